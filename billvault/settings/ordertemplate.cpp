#include "billvault/settings/ordertemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules OrderTemplateRules()
{
    static constexpr TDocItemType required[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation,
                                                diTable, diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
    static constexpr TDocItemType below[] = {diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter};
    return TLayoutRules{required, above, below, fullWidth};
}

} // namespace

TOrderTemplate::TOrderTemplate()
{
    InitializeDefaultMatrix();
}

void TOrderTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddStandardLayoutHead(*this);
    AddItem(diRecipientSignature, taRightJustify, 1, 4, 1, difPrint);
    AddItem(diIssuerSignature, taLeftJustify, 0, 4, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TOrderTemplate::Prolifer() const
{
    return std::make_unique<TOrderTemplate>();
}

bool TOrderTemplate::Verify()
{
    if (LayoutFollowsRules(*this, OrderTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
