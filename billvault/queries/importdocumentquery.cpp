#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/saledocument.h"
#include "platform/os/clock.h"
#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/querydata.h"

#include <QStringList>

#include <bitset>
#include <memory>
#include <vector>

namespace Dbstorage {

namespace {

// The tables of the sales documents, in the order their rows come out: regular invoices
// first (the only ones a fiscal receipt can belong to), then receipts, margin invoices, daily
// statements, correcting notes, RR invoices and correcting invoices.
constexpr int ImportRegularInvoiceType = 28;
constexpr int ImportDocumentTypes[] = {ImportRegularInvoiceType, 32, 35, 38, 44, 45, 58};
constexpr int ImportLastDocumentType = 23;

struct TImportQueryOptions {
    std::bitset<ImportLastDocumentType + 1> Types;
    TDateTime Begin;
    TDateTime End;
    bool PaymentColumns = false;
    bool Overdue = false;
    bool LatePayment = false;
};

TImportQueryOptions ReadImportOptions(const TQueryData& query)
{
    TImportQueryOptions options;
    const qsizetype count = query.Parameters.size();
    for (int type = 1; type <= ImportLastDocumentType; ++type)
        options.Types.set(type);
    if (count >= 1 && !TrimControls(query.Parameters[0]).isEmpty()) {
        options.Types.reset();
        std::vector<int> types;
        SplitTextToInts(u';', query.Parameters[0], types);
        for (int type : types) {
            if (type >= 1 && type <= ImportLastDocumentType)
                options.Types.set(type);
        }
    }
    // Both bounds or neither: two lines are the types and something else, never a period.
    if (count >= 3) {
        options.Begin = QueryDateParameter(query, 1);
        options.End = QueryDateParameter(query, 2);
    }
    options.PaymentColumns = count >= 4 && QueryIntParameter(query, 3) != 0;
    options.Overdue = count >= 5 && QueryIntParameter(query, 4) != 0;
    options.LatePayment = count >= 6 && QueryIntParameter(query, 5) != 0;
    return options;
}

void DeclareImportColumns(TDBStorage& store, TQueryData& query, bool paymentColumns)
{
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1881, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1792, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1799, QueryTypeVarchar, "BASICDOCUMENTDATA_DUPLICATE");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "BASICINVOICE_CUSTOMER");
    AddQueryColumn(store, query, 1868, QueryTypeDerived, "BASICINVOICEDATA_SCOPE");
    if (paymentColumns) {
        AddQueryColumn(store, query, 1906, QueryTypeDerived, "PAYMENTTERMS_STATUS");
        AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    }
    AddQueryColumn(store, query, 1883, QueryTypeCurrency, "BASICINVOICE_NET_VALUE");
    AddQueryColumn(store, query, 1884, QueryTypeCurrency, "BASICINVOICE_TAX_AMOUNT");
    AddQueryColumn(store, query, 1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE");
    if (paymentColumns) {
        AddQueryColumn(store, query, 1194, QueryTypeDate, "PAYMENT_DATE");
        AddQueryColumn(store, query, 1889, QueryTypeCurrency, "BASICINVOICE_PAID_AMOUNT");
        AddQueryColumn(store, query, 1890, QueryTypeCurrency, "BASICINVOICE_REMAINING_AMOUNT");
        AddQueryColumn(store, query, 1859, QueryTypeBoolean, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION");
    }
    AddQueryColumn(store, query, 326, QueryTypeDerived, "BASICINVOICE_CURRENCY");
    AddQueryColumn(store, query, 1887, QueryTypeText, "BASICINVOICE_PRODUCTS");
    AddQueryColumn(store, query, 1891, QueryTypeBoolean, "BASICINVOICE_FISCAL_RECEIPT");
}

Currency ImportRemainingAmount(const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TInvoicePaymentsList* payments = document.GetPayments();
    return payments ? payments->GetRemainingAmount() : Currency();
}

bool IsOverdue(const Zoreradarod::TBasicInvoice& document, TDateTime today)
{
    if (!StoresPaymentInformation(document) || ImportRemainingAmount(document).Val <= 0)
        return false;
    const TDateTime due = document.GetDueDate();
    return double(due) != 0.0 && double(due) < double(today);
}

bool WasPaidLate(const Zoreradarod::TBasicInvoice& document, TDateTime today)
{
    if (!StoresPaymentInformation(document))
        return false;
    const TDateTime due = document.GetDueDate();
    if (double(due) == 0.0 || double(due) > double(today))
        return false;
    const Zoreradarod::TInvoicePaymentsList* payments = document.GetPayments();
    if (!payments)
        return false;
    for (unsigned i = 0; i < payments->GetCount(); ++i) {
        const Zoreradarod::TPayment* payment = payments->GetTypedItem(i);
        if (payment && payment->Amount.GetValue().Val > 0 && double(payment->Date.GetValue()) > double(due))
            return true;
    }
    return false;
}

void AppendImportRow(TDBStorage& store, TQueryData& query, const TImportQueryOptions& options,
                     const Zoreradarod::TBasicInvoice& document, int tableType)
{
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    const Zoreradarod::TBasicInvoiceData* invoiceData = document.GetInvoiceData();
    const unsigned documentType = data->DocumentType.GetValue();

    query.Rows.append(QByteArray::number(document.GetTypeId()));
    query.Rows.append(QByteArray::number(document.GetId()));
    query.Rows.append(QByteArray::number(documentType));
    query.Rows.append(QueryText(data->SerialNo));
    query.Rows.append(QueryFlagText(data->Duplicate.GetValue()));
    query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
    query.Rows.append(SimplifiedPurchaserText(document, documentType));
    query.Rows.append(store.GetInvoiceScopeName(invoiceData ? int(invoiceData->Scope.GetValue()) : 0).toUtf8());
    if (options.PaymentColumns)
        AppendPaymentTermsCells(query, document);
    AppendAmountCells(query, document.GetNetTotal(), document.GetTaxTotal(), document.GetGrossTotal());
    if (options.PaymentColumns)
        AppendSettlementCells(query, document);
    query.Rows.append(CurrencyIsoById(store, data->BaseCurrency.GetValue()).toUtf8());
    query.Rows.append(ProductNamesText(document));
    query.Rows.append(QueryFlagText(tableType == ImportRegularInvoiceType && HasFiscalReceipt(store, document)));
}

} // namespace

void SelectImportDocuments(TDBStorage& store, TQueryData& query)
{
    const TImportQueryOptions options = ReadImportOptions(query);
    DeclareImportColumns(store, query, options.PaymentColumns);
    const TDateTime today = QDateToDateTime(Platform::CurrentDate());
    for (int tableType : ImportDocumentTypes) {
        const auto mayList = [&](const TBasicDataObject& stored) {
            const Zoreradarod::TBasicDocumentData* data = NumberedStoredData(store, stored);
            const unsigned documentType = data ? data->DocumentType.GetValue() : 0;
            return documentType >= 1 && documentType <= ImportLastDocumentType && options.Types.test(documentType);
        };
        ForEachDocumentInPeriod<Zoreradarod::TBasicInvoice>(
            store, query, tableType, options.Begin, options.End, mayList,
            [&](const Zoreradarod::TBasicInvoice& document) {
                if (!HasQueryDocumentNumber(document))
                    return;
                const unsigned documentType = document.GetDocumentData()->DocumentType.GetValue();
                if (documentType < 1 || documentType > ImportLastDocumentType || !options.Types.test(documentType))
                    return;
                if (options.Overdue && !IsOverdue(document, today))
                    return;
                if (options.LatePayment && !WasPaidLate(document, today))
                    return;
                AppendImportRow(store, query, options, document, tableType);
            });
    }
}

} // namespace Dbstorage
