#pragma once
// The layout of accounting notes: the standard head and only the issuer's signature, on
// the right of row 4.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TAccountingNoteTemplate : public TDocumentTemplate {
public:
    TAccountingNoteTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
