// Payments: documents settled with a payment of what is still due, and the transfer forms and
// cash vouchers of an invoice made to stand on their own.
#include "billvault/server/dbserver.h"

#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/smartcolsrange.h"
#include "foundation/strutils.h"
#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnotepaymentslist.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnotepaymentslist.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/remittanceform.h"
#include "storage/globalcontainer.h"

#include <memory>
#include <vector>

namespace Network {

namespace {

constexpr int PaymentInvalidRequest = 7;
constexpr uint32_t PaymentRemittanceLinkColumn = 823;
constexpr uint32_t PaymentVoucherLinkColumn = 842;
constexpr int PaymentRemittanceType = 51;
constexpr int PaymentVoucherType = 52;

// What settling needs of a loaded document: the data object that carries the flag, the flag
// and what remains to be paid. Null data for a document that is not of its type's class.
struct TSettledDocument {
    TBasicDataObject* Data = nullptr;
    TBooleanProperty* Flag = nullptr;
    Currency Remaining;
};

TSettledDocument SettlingPartsOf(TBasicDataObject& document, unsigned documentType)
{
    TSettledDocument parts;
    if (documentType <= 9) {
        auto* invoice = dynamic_cast<Zoreradarod::TBasicInvoice*>(&document);
        if (!invoice || !invoice->GetInvoiceData() || !invoice->GetPayments())
            return {};
        parts.Data = invoice->GetInvoiceData();
        parts.Flag = &invoice->GetInvoiceData()->StorePaymentInformation;
        parts.Remaining = invoice->GetPayments()->GetRemainingAmount();
    } else if (documentType == 16) {
        auto* note = dynamic_cast<Zoreradarod::TInterestNote*>(&document);
        if (!note || !note->GetNoteData() || !note->GetPayments())
            return {};
        parts.Data = note->GetNoteData();
        parts.Flag = &note->GetNoteData()->StorePaymentInformation;
        parts.Remaining = note->GetPayments()->GetRemainingAmount();
    } else {
        auto* note = dynamic_cast<Zoreradarod::TAccountingNote*>(&document);
        if (!note || !note->GetNoteData() || !note->GetPayments())
            return {};
        parts.Data = note->GetNoteData();
        parts.Flag = &note->GetNoteData()->Flag1453;
        parts.Remaining = note->GetPayments()->GetRemainingAmount();
    }
    return parts;
}

bool IsSettledDocumentType(unsigned type)
{
    switch (type) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 16: case 17:
        return true;
    default:
        return false;
    }
}

void SendOnlyColumn(TBasicDataObject& object, uint32_t column)
{
    TSmartColsRange send;
    send.Include(column);
    object.SetSendColumns(send);
}

// Writes a payment document back with every column, then each of its stored sub-objects.
void WriteBackWhole(Dbstorage::TDBStorage& store, TBasicDataObject& document)
{
    SendOnlyColumn(document, 0);
    store.UpdateObject(document);
    for (unsigned i = 0; i < document.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = document.GetSubObject(i);
        if (sub->IsObjectList() || sub->IsReferential() || sub->GetId() == 0)
            continue;
        SendOnlyColumn(*sub, 0);
        store.UpdateObject(*sub);
    }
}

} // namespace

void TDBServer::DoSettleDocuments()
{
    if (!RequireFields({"id", "documenttype"}))
        return;
    std::vector<int> ids;
    std::vector<int> types;
    SplitTextToInts(u';', FPostArray.GetText("id"), ids);
    SplitTextToInts(u';', FPostArray.GetText("documenttype"), types);
    if (ids.size() != types.size()) {
        WriteError(PaymentInvalidRequest);
        return;
    }
    Dbstorage::TDBStorage& store = InvoiceStore();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const unsigned documentType = unsigned(types[i]);
        if (!IsSettledDocumentType(documentType))
            continue;
        const uint16_t objectType = Zoreradarod::DocumentTypeToObjectType(documentType);
        const Dbstorage::TGlobalContainer* table = objectType ? store.FindContainer(objectType) : nullptr;
        if (!table)
            continue;
        std::unique_ptr<TBasicDataObject> document(TDataObjectFactory::CreateByType(objectType, false));
        if (!document)
            continue;
        document->SetId(uint32_t(ids[i]));
        // Loading a document the store does not hold fails as every load does, and nothing is
        // recorded for it (documents settled before it in the list stay settled, in memory).
        LoadObjectTree(*document);
        const TSettledDocument parts = SettlingPartsOf(*document, documentType);
        if (!parts.Data)
            continue;
        if (parts.Flag->GetValue() && parts.Remaining == Currency())
            continue;
        parts.Flag->SetValue(true);
        SendOnlyColumn(*parts.Data, parts.Flag->GetColumn());
        store.UpdateObject(*parts.Data);
        Zoreradarod::TPayment payment;
        payment.DocumentId.SetValue(parts.Data->GetId());
        payment.DocumentType.SetValue(parts.Data->GetTypeId());
        payment.Amount.SetValue(parts.Remaining);
        store.InsertObject(payment);
    }
    WriteOk();
}

void TDBServer::DoDetachInvoicePayments()
{
    if (!RequireFields({"id", "objecttype"}))
        return;
    const uint32_t objectType = FPostArray.GetUInt("objecttype");
    std::unique_ptr<TBasicDataObject> object(
        objectType <= 0xFFFF ? TDataObjectFactory::CreateByType(uint16_t(objectType), false) : nullptr);
    auto* invoice = dynamic_cast<Zoreradarod::TBasicInvoice*>(object.get());
    if (!invoice) {
        WriteOk();
        return;
    }
    Dbstorage::TDBStorage& store = InvoiceStore();
    invoice->SetId(FPostArray.GetUInt("id"));
    // An invoice the store does not hold fails as every load does: nothing to detach is no
    // success.
    LoadObjectTree(*invoice);
    uint32_t link = 0;
    bool detached = false;
    // The document keeps what it showed of the invoice and no longer names it.
    auto detach = [&](Zoreradarod::TPaymentDocument& document, TUnsignedIntegerProperty& column) {
        document.FreezeParentValues();
        link = column.GetValue();
        column.SetValue(0);
        WriteBackWhole(store, document);
        detached = true;
    };
    if (Zoreradarod::TRemittanceFormsList* forms = invoice->GetRemittanceForms())
        for (unsigned i = 0; i < forms->GetCount(); ++i)
            if (auto* form = dynamic_cast<Zoreradarod::TRemittanceForm*>(forms->GetItem(i)))
                detach(*form, form->InvoiceDataId);
    if (Zoreradarod::TPaymentReceiptsList* vouchers = invoice->GetPaymentReceipts())
        for (unsigned i = 0; i < vouchers->GetCount(); ++i)
            if (auto* voucher = dynamic_cast<Zoreradarod::TPaymentReceipt*>(vouchers->GetItem(i)))
                detach(*voucher, voucher->InvoiceDataId);
    // The store already moved them under 0 as each was written; nothing may still list them
    // under the invoice.
    if (detached && link != 0) {
        for (const auto& [type, column] : {std::pair{PaymentRemittanceType, PaymentRemittanceLinkColumn},
                                           std::pair{PaymentVoucherType, PaymentVoucherLinkColumn}})
            if (Dbstorage::TGlobalContainer* table = store.FindContainer(type))
                if (Dbstorage::TDataObjectsMultiIndex* index = table->FindIndex(column))
                    index->RemoveKey(link);
    }
    WriteOk();
}

} // namespace Network
