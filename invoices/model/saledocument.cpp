#include "invoices/model/saledocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocument.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"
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

void TSaleDocument::FillHeaderFromDispatchNote(const TGoodsDispatchedNote* note)
{
    const TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
    TBasicDocumentData* data = GetDocumentData();
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (!noteData || !note->GetNoteData() || !data || !invoiceData)
        return;
    if (GetIssuer() && note->GetIssuer())
        GetIssuer()->AssignAsNew(*note->GetIssuer(), false);
    if (GetRecipient() && note->GetRecipient())
        GetRecipient()->AssignAsNew(*note->GetRecipient(), false);
    data->BaseCurrency.SetValue(noteData->BaseCurrency.GetValue());
    const TGoodsDispatchedNoteData& noteOwnData = *note->GetNoteData();
    invoiceData->CalculationMethod.SetValue(noteOwnData.CalculationMethod.GetValue());
    invoiceData->SourceDocumentId.SetValue(note->GetId());
    invoiceData->SourceDocumentType.SetValue(noteData->DocumentType.GetValue());
    invoiceData->DiscountType.SetValue(noteOwnData.DiscountType.GetValue());
    invoiceData->Discount.SetValue(noteOwnData.Discount.GetValue());
    invoiceData->Scope.SetValue(0);
    invoiceData->OrderId.SetValue(note->GetInventoryData()->OrderId.GetValue());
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

void TSaleDocument::FillFromDispatchNote(const TGoodsDispatchedNote* note)
{
    if (!note)
        return;
    FillHeaderFromDispatchNote(note);
    const TGoodsDispatchedNoteRecordsList* noteLines = note->GetRecords();
    TStockManagingRecordsListBase* lines = GetRecordsList();
    if (!noteLines || !lines)
        return;
    for (unsigned n = 0; n < noteLines->GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = noteLines->GetActiveRecord(n))
            lines->AppendCopyOf(*line);
}

namespace {

bool SaleDocumentPartyIsBlank(const TCustomer* party)
{
    return !party || (party->Name.IsBlank() && party->Address.IsBlank() && party->Nip.IsBlank());
}

// Product names compare in lower case without surrounding spaces.
QString SaleDocumentMergeKey(const TStockManagingRecordBase& line)
{
    return line.GetProduct() ? line.GetProduct()->Name.GetValue().trimmed().toLower() : QString();
}

} // namespace

void TSaleDocument::FillFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>& notes)
{
    TStockManagingRecordsListBase* lines = GetRecordsList();
    bool first = true;
    for (const TGoodsDispatchedNote* note : notes) {
        if (!note)
            continue;
        if (first || SaleDocumentPartyIsBlank(GetIssuer()) || SaleDocumentPartyIsBlank(GetRecipient()))
            FillHeaderFromDispatchNote(note);
        first = false;
        const TGoodsDispatchedNoteRecordsList* noteLines = note->GetRecords();
        if (!noteLines || !lines)
            continue;
        for (unsigned n = 0; n < noteLines->GetActiveCount(); ++n) {
            const TRegInvoiceRecordBase* noteLine = noteLines->GetActiveRecord(n);
            if (!noteLine)
                continue;
            const QString key = SaleDocumentMergeKey(*noteLine);
            TStockManagingRecordBase* same = nullptr;
            for (unsigned k = 0; k < lines->GetActiveCount() && !same; ++k) {
                auto* line = dynamic_cast<TStockManagingRecordBase*>(lines->GetActiveItem(k));
                if (line && line->GetQuantityObject() && SaleDocumentMergeKey(*line) == key)
                    same = line;
            }
            if (same)
                same->GetQuantityObject()->Quantity.SetValue(same->GetQuantity() + noteLine->GetQuantity());
            else
                lines->AppendCopyOf(*noteLine);
        }
    }
}

void TSaleDocument::FillDispatchNote(TGoodsDispatchedNote* note) const
{
    if (!note || !note->GetDocumentData() || !note->GetNoteData())
        return;
    if (note->GetIssuer() && GetIssuer())
        note->GetIssuer()->AssignAsNew(*GetIssuer(), false);
    if (note->GetRecipient() && GetRecipient())
        note->GetRecipient()->AssignAsNew(*GetRecipient(), false);
    FillDispatchNoteSettingsAndLines(*note);
}

void TSaleDocument::FillDispatchNoteSettingsAndLines(TGoodsDispatchedNote& note) const
{
    TBasicDocumentData* noteData = note.GetDocumentData();
    const TBasicDocumentData* data = GetDocumentData();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (!noteData || !note.GetNoteData() || !data || !invoiceData)
        return;
    noteData->BaseCurrency.SetValue(data->BaseCurrency.GetValue());
    TGoodsDispatchedNoteData& noteOwnData = *note.GetNoteData();
    noteOwnData.CalculationMethod.SetValue(invoiceData->CalculationMethod.GetValue());
    noteOwnData.DiscountType.SetValue(invoiceData->DiscountType.GetValue());
    noteOwnData.Discount.SetValue(invoiceData->Discount.GetValue());
    note.GetInventoryData()->OrderId.SetValue(invoiceData->OrderId.GetValue());
    const TStockManagingRecordsListBase* lines = GetRecordsList();
    TGoodsDispatchedNoteRecordsList* noteLines = note.GetRecords();
    if (!lines || !noteLines)
        return;
    for (unsigned n = 0; n < lines->GetActiveCount(); ++n) {
        const auto* line = dynamic_cast<const TStockManagingRecordBase*>(lines->GetActiveItem(n));
        if (line && line->GetStockItemId() != 0)
            noteLines->AppendCopyOf(*line);
    }
}

void TSaleDocument::FillDownPaymentInvoice(const TDownPaymentRequest*)
{
}

} // namespace Zoreradarod
