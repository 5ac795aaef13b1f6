#pragma once
// The layout of reminders and of demands for payment: texts before and after the table,
// and the stamp beside the issuer's signature.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TReminderTemplate : public TDocumentTemplate {
public:
    TReminderTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
