#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/dbstorage.h"

#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocument.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/dailyreportdata.h"
#include "invoices/model/product.h"
#include "invoices/model/saledocument.h"
#include "invoices/model/saledocumentdata.h"
#include "invoices/model/salesregisterrecord.h"
#include "storage/globalcontainer.h"
#include "storage/objecttreereader.h"
#include "storage/querydata.h"

#include <bitset>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Dbstorage {

namespace {

// The register's documents in the order their rows come out: the regular invoices (the only
// ones a fiscal receipt can belong to), the daily statements, the correcting invoices.
constexpr int RegisterRegularInvoiceType = 28;
constexpr int RegisterTableTypes[] = {RegisterRegularInvoiceType, 38, 58};
constexpr int RegisterDocumentDataType = 20;
constexpr int RegisterInvoiceDataType = 22;
constexpr unsigned RegisterLastDocumentType = 23;
constexpr unsigned RegisterLastTransactionKind = 2;

struct TRegisterOptions {
    TDateTime Begin;
    TDateTime End;
    std::bitset<RegisterLastDocumentType + 1> Types;
    std::bitset<RegisterLastTransactionKind + 1> TransactionKinds;
    bool NoFiscalReceipts = false;
};

// Every line is read without a test of the list's length: a missing one fails as a list read
// past its end, which is no store error, so the caller's error record stays clear.
bool RegisterFlag(const TQueryData& query, qsizetype position)
{
    query.ParameterLine(position);
    return QueryIntParameter(query, position) != 0;
}

TDateTime RegisterDate(const TQueryData& query, qsizetype position)
{
    query.ParameterLine(position);
    return QueryDateParameter(query, position);
}

// The kinds and transactions (lines 2 to 9), then the period (0 and 1), then line 10.
TRegisterOptions ReadRegisterOptions(const TQueryData& query)
{
    TRegisterOptions options;
    const unsigned types[] = {1, 2, 10, 5, 8};
    for (int k = 0; k < 5; ++k)
        options.Types.set(types[k], RegisterFlag(query, 2 + k));
    for (unsigned kind = 0; kind <= RegisterLastTransactionKind; ++kind)
        options.TransactionKinds.set(kind, RegisterFlag(query, 7 + int(kind)));
    options.Begin = RegisterDate(query, 0);
    options.End = RegisterDate(query, 1);
    options.NoFiscalReceipts = RegisterFlag(query, 10);
    return options;
}

// Amounts that can be given in złoty: the document's currency is the home one, or it is
// recalculated into it.
bool IsInRegisterCurrency(const Zoreradarod::TBasicDocumentData& data)
{
    if (data.BaseCurrency.GetValue() == 1)
        return true;
    return data.RecalcCurrency.GetValue() == 1 && data.RecalcBetweenCurrencies.GetValue();
}

bool RegisterIncludesData(const Zoreradarod::TBasicDocumentData& data, const TRegisterOptions& options)
{
    const unsigned type = data.DocumentType.GetValue();
    return !data.SerialNo.IsBlank() && !data.Duplicate.GetValue() &&
           IsInRegisterCurrency(data) && type <= RegisterLastDocumentType && options.Types.test(type);
}

bool RegisterIncludesInvoiceData(const Zoreradarod::TBasicInvoiceData& data, const TRegisterOptions& options)
{
    const unsigned kind = data.Territoriality.GetValue();
    if (kind > RegisterLastTransactionKind || !options.TransactionKinds.test(kind))
        return false;
    const double vatDate = double(data.VatDate.GetValue());
    return vatDate >= std::trunc(double(options.Begin)) && vatDate <= std::trunc(double(options.End));
}

// The tests that need no copy, on the stored document and its stored data objects: a
// document that fails them would fail the same tests on its copy. Only the documents of the
// register's period are loaded. A document whose invoice data is not stored (a damaged
// store) is left out: its copy would carry a new invoice data dated today, and the register
// would list it under a VAT date nobody gave it, a plainly wrong row.
bool PassesStoredRegisterTests(const TDBStorage& store, const TBasicDataObject& stored,
                               const TRegisterOptions& options)
{
    const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(
        LinkedStoredObject(store, stored, 1832, RegisterDocumentDataType));
    const auto* invoiceData = dynamic_cast<const Zoreradarod::TBasicInvoiceData*>(
        LinkedStoredObject(store, stored, 1882, RegisterInvoiceDataType));
    return data && invoiceData && RegisterIncludesData(*data, options) &&
           RegisterIncludesInvoiceData(*invoiceData, options);
}

// The date of sale as the register shows it: a sale document's as stored, the corrected
// invoice's for a correction, the statement's own date for a daily statement.
TDateTime RegisterDateOfSale(const Zoreradarod::TBasicInvoice& document)
{
    if (const auto* sale = dynamic_cast<const Zoreradarod::TSaleDocument*>(&document))
        return sale->GetSaleData() ? sale->GetSaleData()->DateOfSale.GetValue() : TDateTime();
    if (const auto* correction = dynamic_cast<const Zoreradarod::TCrtDocument*>(&document))
        return correction->GetCrtData() ? correction->GetCrtData()->DateOfSale.GetValue() : TDateTime();
    if (const auto* daily = dynamic_cast<const Zoreradarod::TDailyReport*>(&document))
        return daily->GetReportData() ? daily->GetReportData()->ReportDate.GetValue() : TDateTime();
    return TDateTime();
}

// An amount in printf's "%f" form, from the whole count of ten-thousandths: exact to the last
// digit whatever the size.
QByteArray RegisterAmountText(Currency amount)
{
    const int64_t value = amount.Val;
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    QByteArray text = value < 0 ? QByteArrayLiteral("-") : QByteArray();
    text += QByteArray::number(magnitude / 10000u);
    text += '.';
    text += QByteArray::number(magnitude % 10000u).rightJustified(4, '0');
    text += "00";
    return text;
}

void AppendRegisterRows(TQueryData& query, const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TBasicDocumentData& data = *document.GetDocumentData();
    const bool home = data.BaseCurrency.GetValue() == 1;
    const Zoreradarod::TCustomer* recipient = document.GetRecipient();
    // The texts as a register row holds them: one-line texts of at most 255 bytes, so that a
    // line break of the customer's name or address becomes a blank.
    Zoreradarod::TSalesRegisterRecord row;
    row.SerialNo.SetValue(data.SerialNo.GetValue());
    if (recipient) {
        row.CustomerName.SetValue(recipient->Name.GetValue());
        row.CustomerAddress.SetValue(recipient->Address.GetValue());
        row.CustomerNip.SetValue(recipient->Nip.GetValue());
    }
    const QByteArray serialNo = row.SerialNo.AsUtf8String();
    const QByteArray issued = QueryDateText(data.DateOfIssue.GetValue());
    const QByteArray sold = QueryDateText(RegisterDateOfSale(document));
    const QByteArray name = row.CustomerName.AsUtf8String();
    const QByteArray address = row.CustomerAddress.AsUtf8String();
    const QByteArray nip = row.CustomerNip.AsUtf8String();
    const QByteArray totalNet = RegisterAmountText(home ? document.GetNetTotal() : document.GetRecalcNetTotal());
    const QByteArray totalTax = RegisterAmountText(home ? document.GetTaxTotal() : document.GetRecalcTaxTotal());
    const QByteArray totalGross =
        RegisterAmountText(home ? document.GetGrossTotal() : document.GetRecalcGrossTotal());
    const unsigned rates = document.GetTaxRateCount();
    for (unsigned j = 0; j < rates; ++j) {
        const double rate = document.GetTaxRate(j);
        query.Rows.append(serialNo);
        query.Rows.append(issued);
        query.Rows.append(sold);
        query.Rows.append(name);
        query.Rows.append(address);
        query.Rows.append(nip);
        query.Rows.append(totalNet);
        query.Rows.append(totalTax);
        query.Rows.append(totalGross);
        // The rate column gives the number as the store holds it (2300.000000 for 23 %).
        query.Rows.append(QueryFixedText(Zoreradarod::PercentToStoredVatRate(rate)));
        query.Rows.append(RegisterAmountText(home ? document.GetNetAtRate(rate) : document.GetRecalcNetAtRate(rate)));
        query.Rows.append(RegisterAmountText(home ? document.GetTaxAtRate(rate) : document.GetRecalcTaxAtRate(rate)));
        query.Rows.append(
            RegisterAmountText(home ? document.GetGrossAtRate(rate) : document.GetRecalcGrossAtRate(rate)));
    }
}

void DeclareRegisterColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 864, QueryTypeVarchar, "SALESREGISTERRECORD_SERIAL_NO");
    AddQueryColumn(store, query, 865, QueryTypeDate, "SALESREGISTERRECORD_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 866, QueryTypeDate, "SALESREGISTERRECORD_DATE_OF_SALE");
    AddQueryColumn(store, query, 867, QueryTypeVarchar, "SALESREGISTERRECORD_CUSTOMER_NAME");
    AddQueryColumn(store, query, 868, QueryTypeVarchar, "SALESREGISTERRECORD_CUSTOMER_ADDRESS");
    AddQueryColumn(store, query, 869, QueryTypeVarchar, "SALESREGISTERRECORD_CUSTOMER_NIP");
    AddQueryColumn(store, query, 874, QueryTypeCurrency, "SALESREGISTERRECORD_TOTAL_NET");
    AddQueryColumn(store, query, 875, QueryTypeCurrency, "SALESREGISTERRECORD_TOTAL_TAX");
    AddQueryColumn(store, query, 876, QueryTypeCurrency, "SALESREGISTERRECORD_TOTAL_GROSS");
    AddQueryColumn(store, query, 870, QueryTypeDerived, "SALESREGISTERRECORD_TAX_RATE");
    AddQueryColumn(store, query, 871, QueryTypeCurrency, "SALESREGISTERRECORD_NET_VALUE");
    AddQueryColumn(store, query, 872, QueryTypeCurrency, "SALESREGISTERRECORD_TAX_AMOUNT");
    AddQueryColumn(store, query, 873, QueryTypeCurrency, "SALESREGISTERRECORD_GROSS_VALUE");
}

} // namespace

// The VAT sales register of a period: one row per VAT rate of every document it includes,
// in złoty.
void SelectSalesRegister(TDBStorage& store, TQueryData& query)
{
    DeclareRegisterColumns(store, query);
    const TRegisterOptions options = ReadRegisterOptions(query);
    for (int tableType : RegisterTableTypes) {
        TGlobalContainer* table = store.FindContainer(tableType);
        if (!table)
            continue;
        const bool testFiscal = tableType == RegisterRegularInvoiceType && options.NoFiscalReceipts;
        TObjectTreeReader reader(store, uint16_t(tableType));
        for (unsigned i = 0; i < table->Count(); ++i) {
            const TBasicDataObject* stored = table->GetObject(i);
            if (!stored || !PassesStoredRegisterTests(store, *stored, options))
                continue;
            const auto* document = dynamic_cast<const Zoreradarod::TBasicInvoice*>(reader.Read(stored->GetId()));
            const Zoreradarod::TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
            const Zoreradarod::TBasicInvoiceData* invoiceData = document ? document->GetInvoiceData() : nullptr;
            if (!data || !invoiceData || !RegisterIncludesData(*data, options) ||
                !RegisterIncludesInvoiceData(*invoiceData, options))
                continue;
            if (testFiscal && HasFiscalReceipt(store, *document))
                continue;
            AppendRegisterRows(query, *document);
            query.PassRows();
        }
    }
}

} // namespace Dbstorage
