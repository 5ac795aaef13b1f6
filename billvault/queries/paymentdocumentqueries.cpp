#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/reversesimpleindex.h"
#include "billvault/store/storelookups.h"

#include "datacore/basicobjectlist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/remittanceform.h"
#include "storage/globalcontainer.h"
#include "storage/objecttreereader.h"
#include "storage/querydata.h"

#include <map>
#include <memory>
#include <optional>

namespace Dbstorage {

namespace {

constexpr int PaymentListCashType = 52;
constexpr int PaymentListDocumentDataType = 20;
constexpr int PaymentListRemittanceType = 51;
constexpr uint32_t PaymentListRemittanceAccountsQuery = 64;

// The document kind a query keeps (0: every kind).
unsigned PaymentListKind(uint32_t queryId)
{
    switch (queryId) {
    case 58:
    case 62:
        return 11;
    case 59:
    case 63:
        return 12;
    case 60:
    case 64:
        return 13;
    default:
        return 0;
    }
}

// Queries 58 and 59 list cash documents only, 60 remittance forms only; the rest walk both.
bool PaymentListWalks(uint32_t queryId, int type)
{
    if (queryId == 58 || queryId == 59)
        return type == PaymentListCashType;
    if (queryId == 60)
        return type == PaymentListRemittanceType;
    return true;
}

void DeclarePaymentListColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 781, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1792, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 774, QueryTypeVarchar, "PAYMENTDOCUMENTDATA_RECIPIENT");
    AddQueryColumn(store, query, 772, QueryTypeVarchar, "PAYMENTDOCUMENTDATA_REMITTER");
    AddQueryColumn(store, query, 785, QueryTypeVarchar, "PAYMENTDOCUMENT_TITLE");
    AddQueryColumn(store, query, 783, QueryTypeVarchar, "PAYMENTDOCUMENT_INVOICE");
    AddQueryColumn(store, query, 1882, QueryTypeUnsigned, "BASICINVOICE_DATA");
    AddQueryColumn(store, query, 776, QueryTypeCurrency, "PAYMENTDOCUMENTDATA_AMOUNT");
    AddQueryColumn(store, query, 784, QueryTypeCurrency, "PAYMENTDOCUMENT_BALANCE");
    AddQueryColumn(store, query, 786, QueryTypeDerived, "PAYMENTDOCUMENT_CURRENCY");
    AddQueryColumn(store, query, 787, QueryTypeDerived, "PAYMENTDOCUMENT_CUSTOMER");
    if (query.QueryId == PaymentListRemittanceAccountsQuery) {
        AddQueryColumn(store, query, 804, QueryTypeVarchar, "REMITTANCEFORMDATA_RECIPIENTS_ACCOUNT");
        AddQueryColumn(store, query, 803, QueryTypeVarchar, "REMITTANCEFORMDATA_REMITTERS_ACCOUNT");
        AddQueryColumn(store, query, 806, QueryTypeVarchar, "REMITTANCEFORMDATA_PURPOSE");
        AddQueryColumn(store, query, 802, QueryTypeVarchar, "REMITTANCEFORMDATA_PAYMENT_MODE");
    }
}

// The invoice data id a payment document names: 842 of a cash document, 823 of a form.
uint32_t SettledInvoiceDataId(const Zoreradarod::TPaymentDocument& document)
{
    if (const auto* cash = dynamic_cast<const Zoreradarod::TPaymentReceipt*>(&document))
        return cash->InvoiceDataId.GetValue();
    if (const auto* form = dynamic_cast<const Zoreradarod::TRemittanceForm*>(&document))
        return form->InvoiceDataId.GetValue();
    return 0;
}

void AppendPaymentListRow(const TDBStorage& store, TQueryData& query, const Zoreradarod::TPaymentDocument& document,
                          const Zoreradarod::TBasicInvoice* invoice)
{
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    const Zoreradarod::TBasicDocumentData* invoiceData = invoice ? invoice->GetDocumentData() : nullptr;
    query.Rows.append(QByteArray::number(document.GetTypeId()));
    query.Rows.append(QByteArray::number(document.GetId()));
    query.Rows.append(QByteArray::number(data->DocumentType.GetValue()));
    query.Rows.append(data->SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
    query.Rows.append(document.GetRecipientText().toUtf8());
    query.Rows.append(document.GetRemitterText().toUtf8());
    query.Rows.append(data->Agreement.GetValue().toUtf8());
    query.Rows.append(invoiceData ? invoiceData->SerialNo.GetValue().toUtf8() : QByteArray());
    query.Rows.append(QByteArray::number(SettledInvoiceDataId(document)));
    query.Rows.append(QueryAmountText(document.GetAmount()));
    query.Rows.append(QueryAmountText(document.GetBalance()));
    query.Rows.append(CurrencyIsoById(store, document.GetCurrency()).toUtf8());
    query.Rows.append(document.GetTitle().toUtf8());
    if (query.QueryId == PaymentListRemittanceAccountsQuery) {
        const auto* form = dynamic_cast<const Zoreradarod::TRemittanceForm*>(&document);
        query.Rows.append(form ? form->GetRecipientsAccount().toUtf8() : QByteArray());
        query.Rows.append(form ? form->GetRemittersAccount().toUtf8() : QByteArray());
        // Neither the purpose nor the payment mode is exported.
        query.Rows.append(QByteArray());
        query.Rows.append(QByteArray());
    }
}

// A payment document lent to the list of the invoice it settles for the time of its row, since
// the document's parties, amount and currency come from that invoice: the list shows the
// document alone, as a new copy of the invoice that took the document in would. Afterwards the
// document is the reader's own again and the invoice's items are back in its list's order, so
// that both trees can be read again for the next row.
class TLentPaymentDocument {
public:
    TLentPaymentDocument(TBasicObjectList& list, TBasicDataObject& document) : FList(list), FDocument(document)
    {
        FList.Clear();
        FLent = FList.Add(&FDocument);
    }
    TLentPaymentDocument(const TLentPaymentDocument&) = delete;
    TLentPaymentDocument& operator=(const TLentPaymentDocument&) = delete;
    ~TLentPaymentDocument()
    {
        FList.Clear();
        if (FLent)
            FDocument.SetParent(nullptr);
        // Emptying the order left the items attached, in the order they were added.
        for (unsigned i = 0; i < FList.GetSubObjectCount(); ++i)
            FList.Add(FList.GetSubObject(i));
    }

private:
    TBasicObjectList& FList;
    TBasicDataObject& FDocument;
    bool FLent = false;
};

} // namespace

void SelectPaymentDocuments(TDBStorage& store, TQueryData& query)
{
    DeclarePaymentListColumns(store, query);
    TReverseSimpleIndex invoices;
    invoices.BuildOverInvoices(store);
    const unsigned kind = PaymentListKind(query.QueryId);
    TDateTime begin;
    TDateTime end;
    ReadQueryPeriod(query, begin, end);
    // The trees of the settled invoices, one reader for each invoice table.
    std::map<uint16_t, std::unique_ptr<TObjectTreeReader>> invoiceReaders;
    for (int type : {PaymentListCashType, PaymentListRemittanceType}) {
        if (!PaymentListWalks(query.QueryId, type))
            continue;
        const TGlobalContainer* table = store.FindContainer(type);
        if (!table)
            continue;
        TObjectTreeReader reader(store, uint16_t(type));
        for (unsigned i = 0; i < table->Count(); ++i) {
            const TBasicDataObject* stored = table->GetObject(i);
            if (!stored || !store.IsDocumentInPeriod(*stored, begin, end))
                continue;
            // Stored data of another kind is what the loaded document would show; without
            // stored data the kind is that of a new document, known once it is read.
            const auto* storedData = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(
                LinkedStoredObject(store, *stored, 1832, PaymentListDocumentDataType));
            if (kind != 0 && storedData && storedData->DocumentType.GetValue() != kind)
                continue;
            auto* document = dynamic_cast<Zoreradarod::TPaymentDocument*>(reader.Read(stored->GetId()));
            if (!document || !document->GetDocumentData())
                continue;
            if (kind != 0 && document->GetDocumentData()->DocumentType.GetValue() != kind)
                continue;
            Zoreradarod::TBasicInvoice* invoice = nullptr;
            TBasicObjectList* list = nullptr;
            if (const TBasicDataObject* found = invoices.Find(SettledInvoiceDataId(*document))) {
                std::unique_ptr<TObjectTreeReader>& invoiceReader = invoiceReaders[found->GetTypeId()];
                if (!invoiceReader)
                    invoiceReader = std::make_unique<TObjectTreeReader>(store, found->GetTypeId());
                invoice = dynamic_cast<Zoreradarod::TBasicInvoice*>(invoiceReader->Read(found->GetId()));
                if (!invoice)
                    continue;
                if (type == PaymentListRemittanceType)
                    list = invoice->GetRemittanceForms();
                else
                    list = invoice->GetPaymentReceipts();
            }
            {
                std::optional<TLentPaymentDocument> lent;
                if (list)
                    lent.emplace(*list, *document);
                AppendPaymentListRow(store, query, *document, invoice);
            }
            query.PassRows();
        }
    }
}

} // namespace Dbstorage
