#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/crtnotedata.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/dailyreportdata.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/saledocumentdata.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <memory>

namespace Dbstorage {

namespace {

constexpr uint32_t MarginExportQuery = 51;
constexpr uint32_t CrtInvoiceExportQuery = 53;
constexpr uint32_t CrtNoteExportQuery = 54;
constexpr uint32_t DailyReportExportQuery = 55;

struct TExportColumn {
    uint32_t Column;
    int Type;
    const char* Key;
};

const TExportColumn MarginExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO"},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE"},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE"},
    {1922, QueryTypeDate, "SALEDOCUMENTDATA_DATE_OF_SALE"},
    {1886, QueryTypeDerived, "BASICINVOICE_CURRENCY"},
    {1805, QueryTypeDouble, "BASICDOCUMENTDATA_EXCHANGE_RATE"},
    {1797, QueryTypeVarchar, "BASICDOCUMENTDATA_AGREEMENT"},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME"},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS"},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP"},
    {1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME"},
    {1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS"},
    {1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP"},
    {213, QueryTypeVarchar, "REGINVOICERECORD_PRODUCT"},
    {214, QueryTypeDouble, "REGINVOICERECORD_QUANTITY"},
    {464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE"},
    {463, QueryTypeVarchar, "PRODUCT_SYMBOL"},
    {465, QueryTypeDouble, "PRODUCT_DISCOUNT"},
    {565, QueryTypeCurrency, "MARGININVOICERECORD_PRICE"},
    {566, QueryTypeCurrency, "MARGININVOICERECORD_AMOUNT"},
    {468, QueryTypeVarchar, "PRODUCT_TAX_RATE"},
    {1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE"},
    {1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS"},
    {1905, QueryTypeDerived, "PAYMENTTERMS_MODE"},
    {1904, QueryTypeDate, "PAYMENTTERMS_DATE"},
};

const TExportColumn DailyReportExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO"},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE"},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE"},
    {1858, QueryTypeDate, "BASICINVOICEDATA_VAT_DATE"},
    {1922, QueryTypeDate, "SALEDOCUMENTDATA_DATE_OF_SALE"},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME"},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS"},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP"},
    {1886, QueryTypeDerived, "BASICINVOICE_CURRENCY"},
    {1805, QueryTypeDouble, "BASICDOCUMENTDATA_EXCHANGE_RATE"},
    {213, QueryTypeVarchar, "REGINVOICERECORD_PRODUCT"},
    {214, QueryTypeDouble, "REGINVOICERECORD_QUANTITY"},
    {464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE"},
    {463, QueryTypeVarchar, "PRODUCT_SYMBOL"},
    {465, QueryTypeDouble, "PRODUCT_DISCOUNT"},
    {466, QueryTypeCurrency, "PRODUCT_NET_PRICE"},
    {467, QueryTypeCurrency, "PRODUCT_GROSS_PRICE"},
    {468, QueryTypeDouble, "PRODUCT_TAX_RATE"},
    {215, QueryTypeCurrency, "REGINVOICERECORD_NET_AMOUNT"},
    {216, QueryTypeCurrency, "REGINVOICERECORD_TAX_AMOUNT"},
    {217, QueryTypeCurrency, "REGINVOICERECORD_GROSS_AMOUNT"},
    {1883, QueryTypeCurrency, "BASICINVOICE_NET_VALUE"},
    {1884, QueryTypeCurrency, "BASICINVOICE_TAX_AMOUNT"},
    {1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE"},
    {1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS"},
};

const TExportColumn CrtNoteExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO"},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE"},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE"},
    {642, QueryTypeVarchar, "CRTDOCUMENTDATA_CI_SERIAL_NO"},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME"},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS"},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP"},
    {1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME"},
    {1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS"},
    {1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP"},
    {672, QueryTypeText, "CRTNOTEDATA_INCORRECT_DATA"},
    {673, QueryTypeText, "CRTNOTEDATA_CORRECTED_DATA"},
};

const TExportColumn CrtInvoiceExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO"},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE"},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE"},
    {1858, QueryTypeDate, "BASICINVOICEDATA_VAT_DATE"},
    {644, QueryTypeDate, "CRTDOCUMENTDATA_CI_DATE_OF_SALE"},
    {642, QueryTypeVarchar, "CRTDOCUMENTDATA_CI_SERIAL_NO"},
    {1886, QueryTypeDerived, "BASICINVOICE_CURRENCY"},
    {1805, QueryTypeDouble, "BASICDOCUMENTDATA_EXCHANGE_RATE"},
    {1864, QueryTypeBoolean, "BASICINVOICEDATA_REVERSE_CHARGE"},
    {1865, QueryTypeBoolean, "BASICINVOICEDATA_SIMPLIFIED"},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME"},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS"},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP"},
    {1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME"},
    {1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS"},
    {1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP"},
    {213, QueryTypeVarchar, "REGINVOICERECORD_PRODUCT"},
    {214, QueryTypeDouble, "REGINVOICERECORD_QUANTITY"},
    {464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE"},
    {1123, QueryTypeVarchar, "CRTINVOICERECORD_TITLE"},
    {215, QueryTypeCurrency, "REGINVOICERECORD_NET_AMOUNT"},
    {216, QueryTypeCurrency, "REGINVOICERECORD_TAX_AMOUNT"},
    {217, QueryTypeCurrency, "REGINVOICERECORD_GROSS_AMOUNT"},
    {1883, QueryTypeCurrency, "BASICINVOICE_NET_VALUE"},
    {1884, QueryTypeCurrency, "BASICINVOICE_TAX_AMOUNT"},
    {1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE"},
    {1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS"},
};

template <std::size_t N>
void DeclareExportColumns(TDBStorage& store, TQueryData& query, const TExportColumn (&columns)[N])
{
    for (const TExportColumn& column : columns)
        AddQueryColumn(store, query, column.Column, column.Type, column.Key);
}

QByteArray ExportNumberText(double value)
{
    return FloatToDBStr(value, -1).toUtf8();
}

// A Double property's own text form ("%f").
QByteArray ExportDoubleText(double value)
{
    return QueryFixedText(value);
}

// Number, date of issue and, only on a duplicate, the date of the duplicate.
void AppendExportHead(TQueryData& query, const Zoreradarod::TBasicDocumentData& data)
{
    query.Rows.append(data.SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryDateText(data.DateOfIssue.GetValue()));
    query.Rows.append(QueryDateText(data.Duplicate.GetValue() ? data.DuplicateDate.GetValue() : TDateTime()));
}

void AppendPartyCells(TQueryData& query, const Zoreradarod::TCustomer* party)
{
    query.Rows.append(party ? party->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Address.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Nip.GetValue().toUtf8() : QByteArray());
}

// The document's currency and its exchange rate.
void AppendCurrencyCells(const TDBStorage& store, TQueryData& query, const Zoreradarod::TBasicDocumentData& data)
{
    query.Rows.append(CurrencyIsoById(store, data.BaseCurrency.GetValue()).toUtf8());
    query.Rows.append(ExportDoubleText(data.ExchangeRate.GetValue()));
}

TDateTime ExportVatDate(const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TBasicInvoiceData* data = document.GetInvoiceData();
    return data ? data->VatDate.GetValue() : TDateTime();
}

void AppendProductHead(TQueryData& query, const Zoreradarod::TProduct* product,
                       const Zoreradarod::TProductQuantity* quantity, double discount)
{
    query.Rows.append(product ? product->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(ExportNumberText(quantity ? quantity->Quantity.GetValue() : 0.0));
    query.Rows.append(product ? product->UnitType.GetValue().toUtf8() : QByteArray());
    query.Rows.append(product ? product->Symbol.GetValue().toUtf8() : QByteArray());
    query.Rows.append(ExportNumberText(discount));
}

int ExportPriceDecimals(const Zoreradarod::TProduct* product)
{
    return product ? int(product->PriceResolution.GetValue()) : 0;
}

unsigned MarginRecordCount(const Zoreradarod::TMarginInvoice& invoice)
{
    const Zoreradarod::TMarginInvoiceRecordsList* records = invoice.GetRecordsList();
    return records ? records->GetCount() : 0;
}

void AppendMarginExportRow(const TDBStorage& store, TQueryData& query, const Zoreradarod::TMarginInvoice& invoice,
                           unsigned recordIndex)
{
    const Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    const Zoreradarod::TSaleDocumentData* sale = invoice.GetSaleData();
    const Zoreradarod::TMarginInvoiceRecordsList* records = invoice.GetRecordsList();
    const Zoreradarod::TMarginInvoiceRecord* record = records->GetRecord(recordIndex);
    const Zoreradarod::TProduct* product = record ? record->GetProduct() : nullptr;

    AppendExportHead(query, data);
    query.Rows.append(QueryDateText(sale ? sale->DateOfSale.GetValue() : TDateTime()));
    AppendCurrencyCells(store, query, data);
    query.Rows.append(data.Agreement.GetValue().toUtf8());
    AppendPartyCells(query, invoice.GetIssuer());
    AppendPartyCells(query, invoice.GetRecipient());
    AppendProductHead(query, product, record ? record->GetQuantityObject() : nullptr,
                      record ? record->GetDiscount() : 0.0);
    query.Rows.append(
        CurrencyToText(record ? record->GetGrossPrice() : Currency(), ExportPriceDecimals(product)).toUtf8());
    query.Rows.append(QueryAmountText(record ? record->GetGrossAmount() : Currency()));
    query.Rows.append(VatRateToText(product ? product->TaxRate.GetValue() : 0.0).toUtf8());
    query.Rows.append(QueryAmountText(records->GetGrossTotal()));
    query.Rows.append(data.Remarks.GetValue().toUtf8());
    // Unlike the document list, the export gives the terms' date whatever the payment mode.
    const Zoreradarod::TPaymentTerms* terms = invoice.GetPaymentTerms();
    query.Rows.append(PaymentModeName(terms ? int(terms->Mode.GetValue()) : -1).toUtf8());
    query.Rows.append(QueryDateText(
        terms ? Zoreradarod::TPaymentTerms::GetDueDate(*terms, data.DateOfIssue.GetValue()) : TDateTime()));
}

unsigned DailyRecordCount(const Zoreradarod::TDailyReport& report)
{
    const Zoreradarod::TDailyRecordsList* records = report.GetRecordsList();
    return records ? records->GetCount() : 0;
}

void AppendDailyExportRow(const TDBStorage& store, TQueryData& query, const Zoreradarod::TDailyReport& report,
                          unsigned recordIndex)
{
    const Zoreradarod::TBasicDocumentData& data = *report.GetDocumentData();
    const Zoreradarod::TDailyReportData* reportData = report.GetReportData();
    const Zoreradarod::TBasicInvoiceData* invoiceData = report.GetInvoiceData();
    const Zoreradarod::TDailyRecordsList* records = report.GetRecordsList();
    const Zoreradarod::TRegInvoiceRecordBase* record = records->GetRecord(recordIndex);
    const Zoreradarod::TProduct* product = record ? record->GetProduct() : nullptr;
    // The price that follows from the given one is left out: with the net price given
    // (basis 1) the gross unit price is 0, with the gross price given (2) the net one.
    const unsigned basis = invoiceData ? invoiceData->CalculationMethod.GetValue() : 0;
    const int decimals = ExportPriceDecimals(product);

    AppendExportHead(query, data);
    query.Rows.append(QueryDateText(ExportVatDate(report)));
    query.Rows.append(QueryDateText(reportData ? reportData->ReportDate.GetValue() : TDateTime()));
    AppendPartyCells(query, report.GetIssuer());
    AppendCurrencyCells(store, query, data);
    AppendProductHead(query, product, record ? record->GetQuantityObject() : nullptr,
                      record ? record->GetDiscount() : 0.0);
    const Currency netPrice = product && basis != 2 ? product->NetPrice.GetValue() : Currency();
    const Currency grossPrice = product && basis != 1 ? product->GrossPrice.GetValue() : Currency();
    query.Rows.append(CurrencyToText(netPrice, decimals).toUtf8());
    query.Rows.append(CurrencyToText(grossPrice, decimals).toUtf8());
    query.Rows.append(VatRateToText(product ? product->TaxRate.GetValue() : 0.0).toUtf8());
    if (record)
        AppendAmountCells(query, record->GetNetAmount(), record->GetTaxAmount(), record->GetGrossAmount());
    else
        AppendAmountCells(query, Currency(), Currency(), Currency());
    AppendAmountCells(query, records->GetNetTotal(), records->GetTaxTotal(), records->GetGrossTotal());
    query.Rows.append(data.Remarks.GetValue().toUtf8());
}

unsigned CrtInvoiceRecordCount(const Zoreradarod::TCrtInvoice& invoice)
{
    const Zoreradarod::TCrtInvoiceRecordsList* records = invoice.GetRecords();
    return records ? records->GetCount() : 0;
}

void AppendCrtInvoiceExportRow(const TDBStorage& store, TQueryData& query, const Zoreradarod::TCrtInvoice& invoice,
                               unsigned recordIndex)
{
    const Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    const Zoreradarod::TCrtDocumentData* corrected = invoice.GetCrtData();
    const Zoreradarod::TBasicInvoiceData* invoiceData = invoice.GetInvoiceData();
    const Zoreradarod::TCrtInvoiceRecordsList* records = invoice.GetRecords();
    const Zoreradarod::TCrtInvoiceRecord* record = records->GetRecord(recordIndex);
    const Zoreradarod::TCrtSubrecord* after = record ? record->GetAfter() : nullptr;
    const Zoreradarod::TProduct* afterProduct = after ? after->GetProduct() : nullptr;

    AppendExportHead(query, data);
    query.Rows.append(QueryDateText(ExportVatDate(invoice)));
    query.Rows.append(QueryDateText(corrected ? corrected->DateOfSale.GetValue() : TDateTime()));
    query.Rows.append(corrected ? corrected->SerialNo.GetValue().toUtf8() : QByteArray());
    AppendCurrencyCells(store, query, data);
    query.Rows.append(QueryFlagText(invoiceData && invoiceData->ReverseCharge.GetValue()));
    query.Rows.append(QueryFlagText(invoiceData && invoiceData->Simplified.GetValue()));
    AppendPartyCells(query, invoice.GetIssuer());
    AppendPartyCells(query, invoice.GetRecipient());
    query.Rows.append(record ? record->Name.GetValue().toUtf8() : QByteArray());
    const Zoreradarod::TProductQuantity* difference = record ? record->GetQuantityDifference() : nullptr;
    query.Rows.append(ExportNumberText(difference ? difference->Quantity.GetValue() : 0.0));
    query.Rows.append(afterProduct ? afterProduct->UnitType.GetValue().toUtf8() : QByteArray());
    query.Rows.append(record ? record->Title.GetValue().toUtf8() : QByteArray());
    if (record)
        AppendAmountCells(query, record->GetNetDifference(), record->GetTaxDifference(), record->GetGrossDifference());
    else
        AppendAmountCells(query, Currency(), Currency(), Currency());
    AppendAmountCells(query, records->GetNetTotal(), records->GetTaxTotal(), records->GetGrossTotal());
    query.Rows.append(data.Remarks.GetValue().toUtf8());
}

void AppendCrtNoteExportRow(TQueryData& query, const Zoreradarod::TCrtNote& note)
{
    const Zoreradarod::TBasicDocumentData& data = *note.GetDocumentData();
    const Zoreradarod::TCrtDocumentData* corrected = note.GetCrtData();
    const Zoreradarod::TCrtNoteData* noteData = note.GetNoteData();
    AppendExportHead(query, data);
    query.Rows.append(corrected ? corrected->SerialNo.GetValue().toUtf8() : QByteArray());
    AppendPartyCells(query, note.GetIssuer());
    AppendPartyCells(query, note.GetRecipient());
    query.Rows.append(noteData ? noteData->IncorrectData.GetValue().toUtf8() : QByteArray());
    query.Rows.append(noteData ? noteData->CorrectedData.GetValue().toUtf8() : QByteArray());
}

// Rows of one document: the note one row; the others none without records, else the row of
// the first record and, per record when asked, one for each further record.
void AppendExportRows(const TDBStorage& store, TQueryData& query, const Zoreradarod::TBasicInvoice& document,
                      bool perRecord)
{
    unsigned count = 0;
    if (query.QueryId == CrtNoteExportQuery) {
        if (const auto* note = dynamic_cast<const Zoreradarod::TCrtNote*>(&document))
            AppendCrtNoteExportRow(query, *note);
        return;
    }
    const auto* margin = dynamic_cast<const Zoreradarod::TMarginInvoice*>(&document);
    const auto* crtInvoice = dynamic_cast<const Zoreradarod::TCrtInvoice*>(&document);
    const auto* daily = dynamic_cast<const Zoreradarod::TDailyReport*>(&document);
    if (margin)
        count = MarginRecordCount(*margin);
    else if (crtInvoice)
        count = CrtInvoiceRecordCount(*crtInvoice);
    else if (daily)
        count = DailyRecordCount(*daily);
    const unsigned rows = count == 0 ? 0 : perRecord ? count : 1;
    for (unsigned record = 0; record < rows; ++record) {
        if (margin)
            AppendMarginExportRow(store, query, *margin, record);
        else if (crtInvoice)
            AppendCrtInvoiceExportRow(store, query, *crtInvoice, record);
        else
            AppendDailyExportRow(store, query, *daily, record);
    }
}

int DeclareExportQuery(TDBStorage& store, TQueryData& query)
{
    switch (query.QueryId) {
    case MarginExportQuery:
        DeclareExportColumns(store, query, MarginExportColumns);
        return 35;
    case CrtInvoiceExportQuery:
        DeclareExportColumns(store, query, CrtInvoiceExportColumns);
        return 58;
    case CrtNoteExportQuery:
        DeclareExportColumns(store, query, CrtNoteExportColumns);
        return 44;
    default:
        DeclareExportColumns(store, query, DailyReportExportColumns);
        return 38;
    }
}

} // namespace

void SelectCorrectionExportLists(TDBStorage& store, TQueryData& query)
{
    const int tableType = DeclareExportQuery(store, query);
    TDateTime begin;
    TDateTime end;
    ReadQueryPeriod(query, begin, end);
    const bool perRecord =
        query.QueryId != CrtNoteExportQuery && query.Parameters.size() >= 3 && QueryIntParameter(query, 2) != 0;
    ForEachDocumentInPeriod<Zoreradarod::TBasicInvoice>(
        store, query, tableType, begin, end, [&](const Zoreradarod::TBasicInvoice& document) {
            if (HasQueryDocumentNumber(document))
                AppendExportRows(store, query, document, perRecord);
        });
}

} // namespace Dbstorage
