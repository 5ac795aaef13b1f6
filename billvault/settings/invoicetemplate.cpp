#include "billvault/settings/invoicetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

namespace {

TLayoutRules InvoiceTemplateRules()
{
    static constexpr TDocItemType required[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation,
                                                diTable, diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
    static constexpr TDocItemType below[] = {diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter};
    return TLayoutRules{required, above, below, fullWidth};
}

} // namespace

TInvoiceTemplate::TInvoiceTemplate()
{
    InitializeDefaultMatrix();
}

void TInvoiceTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddStandardLayoutHead(*this);
    AddItem(diRecipientSignature, taLeftJustify, 0, 4, 1, difPrint);
    AddItem(diIssuerSignature, taRightJustify, 1, 4, 1, kLayoutImageFields);
    AddLayoutPageFooter(*this);
}

std::unique_ptr<TDocumentTemplate> TInvoiceTemplate::Prolifer() const
{
    return std::make_unique<TInvoiceTemplate>();
}

bool TInvoiceTemplate::Verify()
{
    if (LayoutFollowsRules(*this, InvoiceTemplateRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
