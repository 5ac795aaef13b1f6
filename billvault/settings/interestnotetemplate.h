#pragma once
// The layout of interest notes: texts before and after the table, no stamp.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TInterestNoteTemplate : public TDocumentTemplate {
public:
    TInterestNoteTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
