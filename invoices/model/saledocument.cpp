#include "invoices/model/saledocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/saledocumentdata.h"

namespace Zoreradarod {

namespace {

// Name, address or NIP blank; a missing party counts as all blank.
bool SaleDocumentLacksNameAddressOrNip(const TCustomer* party)
{
    return !party || party->Name.IsBlank() || party->Address.IsBlank() || party->Nip.IsBlank();
}

} // namespace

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
        if (SaleDocumentLacksNameAddressOrNip(seller))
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
    } else if (SaleDocumentLacksNameAddressOrNip(purchaser)) {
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
