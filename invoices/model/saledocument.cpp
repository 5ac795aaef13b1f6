#include "invoices/model/saledocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocument.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/saledocumentdata.h"

namespace Zoreradarod {

TSaleDocument::TSaleDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicInvoice(parent, linkColumn, shallow, referential)
{
    FTypeId = 26;
    if (!shallow)
        FSaleData = new TSaleDocumentData(this, 202, false, false);
}

unsigned TSaleDocument::GetMissingDataFlags() const
{
    unsigned flags = TBasicInvoice::GetMissingDataFlags();
    const TCustomer* seller = GetSaleSeller();
    const TCustomer* purchaser = GetSalePurchaser();
    const bool rrInvoice = GetDocumentType() == 3;

    if (!rrInvoice) {
        if (LacksNameAddressOrNip(seller))
            flags |= 2;
    } else if (!seller || seller->Name.IsBlank() || seller->Address.IsBlank()
               || (seller->Nip.IsBlank() && seller->Pesel.IsBlank())
               || (seller->Category.GetValue() == 1 && (seller->IdNo.IsBlank() || seller->IdIssuer.IsBlank()))) {
        flags |= 2;
    }

    const TBasicDocumentData* data = GetDocumentData();
    const bool undefinedRecipient = data && data->UndefinedRecipient.GetValue();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (invoiceData && invoiceData->Simplified.GetValue()) {
        if (!undefinedRecipient && (!purchaser || purchaser->Nip.IsBlank()))
            flags |= 4;
    } else if (!rrInvoice) {
        if (!undefinedRecipient && (!purchaser || purchaser->Name.IsBlank() || purchaser->Address.IsBlank()))
            flags |= 4;
    } else if (LacksNameAddressOrNip(purchaser)) {
        flags |= 4;
    }
    return flags;
}

TCustomer* TSaleDocument::GetPayer() const
{
    return GetSalePurchaser();
}

TCustomer* TSaleDocument::GetPayee() const
{
    return GetSaleSeller();
}

TDateTime TSaleDocument::GetDueDate() const
{
    const TBasicDocumentData* data = GetDocumentData();
    return TPaymentTerms::GetEffectiveDueDate(GetPaymentTerms(), data ? data->DateOfIssue.GetValue() : TDateTime());
}

void TSaleDocument::FillCorrectingDocument(TCrtDocument* target, bool fromRecipient) const
{
    TBasicInvoice::FillCorrectingDocument(target, fromRecipient);
    TCrtDocumentData* crtData = target ? target->GetCrtData() : nullptr;
    if (!crtData || !FSaleData)
        return;
    crtData->DateOfSale.SetValue(FSaleData->DateOfSale.GetValue());
    crtData->ContinuousSale.SetValue(FSaleData->ContinuousSale.GetValue());
    if (TCustomer* seller = target->GetCorrectedSeller(); seller && GetSaleSeller())
        seller->AssignValues(*GetSaleSeller(), false, false);
    if (TCustomer* purchaser = target->GetCorrectedPurchaser(); purchaser && GetSalePurchaser())
        purchaser->AssignValues(*GetSalePurchaser(), false, false);
}

TCustomer* TSaleDocument::GetSaleSeller() const
{
    return GetIssuer();
}

TCustomer* TSaleDocument::GetSalePurchaser() const
{
    return GetRecipient();
}

TPaymentTerms* TSaleDocument::GetPaymentTerms() const
{
    return FSaleData ? FSaleData->GetPaymentTerms() : nullptr;
}

void TSaleDocument::FillHeaderFromDispatchNote(const TGoodsDispatchedNote*)
{
}

void TSaleDocument::AddDownPaymentLines(const TDownPaymentRequest*)
{
}

void TSaleDocument::AppendPreviousInvoiceTexts(QStringList&, const TDownPaymentRequest*) const
{
}

void TSaleDocument::AppendEstimateTexts(QStringList&, const TDownPaymentRequest*) const
{
}

void TSaleDocument::FillFromDispatchNote(const TGoodsDispatchedNote*)
{
}

void TSaleDocument::FillFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>&)
{
}

void TSaleDocument::FillDispatchNote(TGoodsDispatchedNote*) const
{
}

void TSaleDocument::FillDownPaymentInvoice(const TDownPaymentRequest*)
{
}

} // namespace Zoreradarod
