#pragma once
// The layout of invoices (and of bills): the standard head, the buyer's signature on the
// left and the issuer's on the right of row 4.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TInvoiceTemplate : public TDocumentTemplate {
public:
    TInvoiceTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
