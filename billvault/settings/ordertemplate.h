#pragma once
// The layout of orders: the standard head, the issuer's signature on the left and the
// recipient's on the right of row 4. Ordwell keeps no section for it: it always has its defaults.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TOrderTemplate : public TDocumentTemplate {
public:
    TOrderTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
