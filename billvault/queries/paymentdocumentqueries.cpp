#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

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
#include "storage/querydata.h"

#include <memory>

namespace Dbstorage {

namespace {

constexpr int PaymentListCashType = 52;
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
    for (int type : {PaymentListCashType, PaymentListRemittanceType}) {
        if (!PaymentListWalks(query.QueryId, type))
            continue;
        const TGlobalContainer* table = store.FindContainer(type);
        if (!table)
            continue;
        for (unsigned i = 0; i < table->Count(); ++i) {
            const TBasicDataObject* stored = table->GetObject(i);
            if (!stored || !store.IsDocumentInPeriod(*stored, begin, end))
                continue;
            std::unique_ptr<TBasicDataObject> copy = LoadFullObject(store, *stored);
            auto* document = dynamic_cast<Zoreradarod::TPaymentDocument*>(copy.get());
            if (!document || !document->GetDocumentData())
                continue;
            if (kind != 0 && document->GetDocumentData()->DocumentType.GetValue() != kind)
                continue;
            // The settled invoice takes the document into its list, so that the document's
            // parties, amount and currency can come from it; the invoice then owns it.
            std::unique_ptr<TBasicDataObject> invoiceCopy;
            Zoreradarod::TBasicInvoice* invoice = nullptr;
            if (const TBasicDataObject* found = invoices.Find(SettledInvoiceDataId(*document))) {
                invoiceCopy = LoadFullObject(store, *found);
                invoice = dynamic_cast<Zoreradarod::TBasicInvoice*>(invoiceCopy.get());
                if (!invoice)
                    continue;
                TBasicObjectList* list = nullptr;
                if (type == PaymentListRemittanceType)
                    list = invoice->GetRemittanceForms();
                else
                    list = invoice->GetPaymentReceipts();
                if (list) {
                    list->Clear();
                    if (list->Add(document))
                        copy.release();
                }
            }
            AppendPaymentListRow(store, query, *document, invoice);
            query.PassRows();
        }
    }
}

} // namespace Dbstorage
