#include "billvault/settings/goodsreceivednotetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules GoodsReceivedNoteTemplateRules()
{
    static constexpr TDocItemType required[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation,
                                                diTable, diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
    static constexpr TDocItemType below[] = {diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter};
    return TLayoutRules{required, above, below, fullWidth};
}

} // namespace

TGoodsReceivedNoteTemplate::TGoodsReceivedNoteTemplate()
{
    InitializeDefaultMatrix();
}

void TGoodsReceivedNoteTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddStandardLayoutHead(*this);
    AddItem(diRecipientSignature, taRightJustify, 1, 4, 1, difPrint);
    AddItem(diIssuerSignature, taLeftJustify, 0, 4, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TGoodsReceivedNoteTemplate::Prolifer() const
{
    return std::make_unique<TGoodsReceivedNoteTemplate>();
}

bool TGoodsReceivedNoteTemplate::Verify()
{
    if (LayoutFollowsRules(*this, GoodsReceivedNoteTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
