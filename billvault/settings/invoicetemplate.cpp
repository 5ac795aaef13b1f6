/*
 * Builds the default invoice layout from the shared head and page footer plus two signatures, and
 * returns to it when the current layout breaks the invoice rules.
 */
#include "billvault/settings/invoicetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

TInvoiceTemplate::TInvoiceTemplate()
{
    InitializeDefaultMatrix();
}

void TInvoiceTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddStandardLayoutHead(*this);
    // Column 0 with span 1 leaves column 1 of the row to the issuer's signature.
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
    if (LayoutFollowsRules(*this, InvoiceLayoutRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
