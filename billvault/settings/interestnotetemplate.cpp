/*
 * Defines the default grid of interest notes and the placement rules a layout of this kind must
 * meet. Construction fills the grid, and Verify tests the current one against the rules, going
 * back to the default elements on failure. The grid and the rules describe the same ten elements,
 * so a change to one has to be matched in the other.
 */
#include "billvault/settings/interestnotetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules InterestNoteTemplateRules()
{
    static constexpr TDocItemType required[] = {diDocHeader, diDateLocation, diLogo, diIssuer, diRecipient, diForeText,
                                                diTable, diAfterText, diIssuerSignature, diPageFooter};
    // Six elements above and three below, with the table between them, make up the ten required.
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diForeText, diDateLocation};
    static constexpr TDocItemType below[] = {diIssuerSignature, diPageFooter, diAfterText};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter, diForeText, diAfterText};
    return TLayoutRules{required, above, below, fullWidth, true};
}

} // namespace

TInterestNoteTemplate::TInterestNoteTemplate()
{
    InitializeDefaultMatrix();
}

void TInterestNoteTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddItem(diDocHeader, taLeftJustify, 0, 0, 1, 0);
    AddItem(diDateLocation, taRightJustify, 1, 0, 1, 0);
    AddItem(diIssuer, taLeftJustify, 0, 1, 1, 0);
    AddItem(diLogo, taRightJustify, 1, 1, 1, kLayoutImageFields);
    AddItem(diRecipient, taLeftJustify, 1, 2, 1, 0);
    // Column 0, row 3, span 2: the text fills both columns just above the table in row 4.
    AddItem(diForeText, taLeftJustify, 0, 3, 2, difText);
    AddItem(diTable, taCenter, 0, 4, 2, 0);
    AddItem(diAfterText, taLeftJustify, 0, 5, 2, difText);
    AddItem(diIssuerSignature, taRightJustify, 1, 6, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TInterestNoteTemplate::Prolifer() const
{
    return std::make_unique<TInterestNoteTemplate>();
}

bool TInterestNoteTemplate::Verify()
{
    if (LayoutFollowsRules(*this, InterestNoteTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
