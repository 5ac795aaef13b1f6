/*
 * Builds the default grid of the accounting note and checks a loaded one against the rules of this
 * kind. The constructor fills the grid through InitializeDefaultMatrix, and RestoreDefaultItems
 * calls the same method again when Verify finds a broken rule.
 */
#include "billvault/settings/accountingnotetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules AccountingNoteTemplateRules()
{
    // TLayoutRules holds spans that only point at these arrays. They must stay static: automatic
    // arrays would be gone by the time the caller reads the rules.
    static constexpr TDocItemType required[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation,
                                                diTable, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
    static constexpr TDocItemType below[] = {diIssuerSignature, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter};
    return TLayoutRules{required, above, below, fullWidth};
}

} // namespace

TAccountingNoteTemplate::TAccountingNoteTemplate()
{
    InitializeDefaultMatrix();
}

void TAccountingNoteTemplate::InitializeDefaultMatrix()
{
    // The size has to come first, because AddItem refuses an element that does not fit in the
    // grid.
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddStandardLayoutHead(*this);
    AddItem(diIssuerSignature, taRightJustify, 1, 4, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TAccountingNoteTemplate::Prolifer() const
{
    return std::make_unique<TAccountingNoteTemplate>();
}

bool TAccountingNoteTemplate::Verify()
{
    if (LayoutFollowsRules(*this, AccountingNoteTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
