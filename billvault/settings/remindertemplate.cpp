/*
 * Lays out reminders and demands for payment on the common grid and checks that a changed layout
 * still follows their rules. The constructor fills the grid; Verify holds it against the rule
 * lists and puts the default elements back when they do not match.
 */
#include "billvault/settings/remindertemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules ReminderTemplateRules()
{
    // Every required element except diTable stands in exactly one of the lists above and below.
    static constexpr TDocItemType required[] = {diDocHeader, diDateLocation, diLogo, diIssuer, diRecipient, diForeText,
                                                diTable, diAfterText, diIssuerSignature, diPageFooter, diStamp};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diForeText, diDateLocation};
    static constexpr TDocItemType below[] = {diStamp, diIssuerSignature, diAfterText, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter, diForeText, diAfterText};
    return TLayoutRules{required, above, below, fullWidth, true};
}

} // namespace

TReminderTemplate::TReminderTemplate()
{
    // Inside a constructor the virtual call reaches this class's own version, so a subclass has to
    // fill its grid itself.
    InitializeDefaultMatrix();
}

void TReminderTemplate::InitializeDefaultMatrix()
{
    // The size has to come first, since AddItem refuses cells outside the grid.
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddItem(diIssuer, taLeftJustify, 0, 0, 1, 0);
    AddItem(diDateLocation, taRightJustify, 1, 0, 1, 0);
    AddItem(diLogo, taRightJustify, 0, 1, 1, kLayoutImageFields);
    AddItem(diRecipient, taLeftJustify, 1, 1, 1, 0);
    AddItem(diDocHeader, taCenter, 0, 2, 2, 0);
    AddItem(diForeText, taLeftJustify, 0, 3, 2, difText);
    AddItem(diTable, taCenter, 0, 4, 2, 0);
    AddItem(diAfterText, taLeftJustify, 0, 5, 2, difText);
    AddItem(diStamp, taCenter, 0, 6, 1, kLayoutImageFields);
    AddItem(diIssuerSignature, taRightJustify, 1, 6, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TReminderTemplate::Prolifer() const
{
    return std::make_unique<TReminderTemplate>();
}

bool TReminderTemplate::Verify()
{
    if (LayoutFollowsRules(*this, ReminderTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
