/*
 * Turns invoices and receipts into flat export tables, with one row per document or one per record
 * and the document's own cells repeated around the record's. A select function declares its
 * columns from a static plan, reads the parameters and walks the documents of the period. For each
 * numbered document with records it builds the head and tail cells once, then appends head, record
 * cells and tail for every row. The result is one run of cells without row marks, so a row must
 * hold exactly one cell per declared column, in plan order.
 */
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/reginvoicerecordbase.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "storage/querydata.h"

#include <map>

namespace Dbstorage {

namespace {

// Which of the five export lists has a column: one bit per query, 46 the lowest.
enum : uint8_t {
    ExportVat = 1 << 0, // 46
    ExportVatMp = 1 << 1, // 47
    ExportProforma = 1 << 2, // 48
    ExportInternal = 1 << 3, // 49
    ExportRR = 1 << 4, // 50
    ExportInvoices = ExportVat | ExportVatMp | ExportProforma | ExportInternal,
    // The combined masks are 1 + 2 + 4 + 8 = 15 for the four invoice lists and 15 + 16 = 31 with
    // the RR list. A new list needs its own bit here, at the place that matches its query id, and
    // a decision for each column whether it belongs.
    ExportAll = ExportInvoices | ExportRR,
};

// The index of an entry in its plan matters as much as its content, because the code that fills
// the cells addresses columns by number. Inserting or moving an entry shifts the positions after
// it, so the Add and Has calls, the first position passed for the parties and the order of the
// record cells must change with it.
struct TInvoiceExportColumn {
    uint32_t Column;
    int Type;
    const char* Key;
    // The lists that carry the column, as a mask of the bits above. The receipt plan serves a
    // single query and simply puts 1 in each entry.
    uint8_t In;
};

// The one column plan of the export lists, in the order of the result.
constexpr TInvoiceExportColumn ExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO", ExportAll},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE", ExportAll},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE", ExportAll},
    {1858, QueryTypeDate, "BASICINVOICEDATA_VAT_DATE", ExportVat | ExportVatMp | ExportInternal},
    {1922, QueryTypeDate, "SALEDOCUMENTDATA_DATE_OF_SALE", ExportAll},
    {1886, QueryTypeDerived, "BASICINVOICE_CURRENCY", ExportInvoices},
    {1805, QueryTypeDouble, "BASICDOCUMENTDATA_EXCHANGE_RATE", ExportInvoices},
    {1797, QueryTypeVarchar, "BASICDOCUMENTDATA_AGREEMENT", ExportAll},
    {1864, QueryTypeBoolean, "BASICINVOICEDATA_REVERSE_CHARGE", ExportVat | ExportVatMp | ExportProforma},
    {1865, QueryTypeBoolean, "BASICINVOICEDATA_SIMPLIFIED", ExportVat | ExportVatMp | ExportProforma},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME", ExportAll},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS", ExportAll},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP", ExportAll},
    {1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME", ExportAll},
    {1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS", ExportAll},
    {1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP", ExportAll},
    {1839, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_PESEL", ExportRR},
    {1840, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_ACCOUNT", ExportRR},
    {1841, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_ID", ExportRR},
    {1842, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_ID_ISSUER", ExportRR},
    {1843, QueryTypeDate, "BASICDOCUMENT_RECIPIENT_ID_DATE", ExportRR},
    {213, QueryTypeVarchar, "REGINVOICERECORD_PRODUCT", ExportAll},
    {214, QueryTypeDouble, "REGINVOICERECORD_QUANTITY", ExportAll},
    {464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE", ExportAll},
    {463, QueryTypeVarchar, "PRODUCT_SYMBOL", ExportAll},
    {465, QueryTypeDouble, "PRODUCT_DISCOUNT", ExportAll},
    {466, QueryTypeCurrency, "PRODUCT_NET_PRICE", ExportAll},
    {467, QueryTypeCurrency, "PRODUCT_GROSS_PRICE", ExportAll},
    {468, QueryTypeDouble, "PRODUCT_TAX_RATE", ExportAll},
    {215, QueryTypeCurrency, "REGINVOICERECORD_NET_AMOUNT", ExportAll},
    {216, QueryTypeCurrency, "REGINVOICERECORD_TAX_AMOUNT", ExportAll},
    {217, QueryTypeCurrency, "REGINVOICERECORD_GROSS_AMOUNT", ExportAll},
    {1883, QueryTypeCurrency, "BASICINVOICE_NET_VALUE", ExportAll},
    {1884, QueryTypeCurrency, "BASICINVOICE_TAX_AMOUNT", ExportAll},
    {1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE", ExportAll},
    {1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS", ExportAll},
    {1905, QueryTypeDerived, "PAYMENTTERMS_MODE", ExportAll},
    {1904, QueryTypeDate, "PAYMENTTERMS_DATE", ExportAll},
    {713, QueryTypeDerived, "RRINVOICEDATA_FUND", ExportRR},
    {743, QueryTypeCurrency, "RRINVOICE_FUND_AMOUNT", ExportRR},
    {744, QueryTypeCurrency, "RRINVOICE_PAYABLE_AMOUNT", ExportRR},
    {1891, QueryTypeBoolean, "BASICINVOICE_FISCAL_RECEIPT", ExportVat | ExportVatMp | ExportProforma},
};

// The receipt export's own plan: the invoice export's header without the VAT columns, the
// receipt line's price and amount, the receipt's one total.
constexpr TInvoiceExportColumn ReceiptExportColumns[] = {
    {1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO", 1},
    {1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE", 1},
    {1800, QueryTypeDate, "BASICDOCUMENTDATA_DUPLICATE_DATE", 1},
    {1886, QueryTypeDerived, "BASICINVOICE_CURRENCY", 1},
    {1805, QueryTypeDouble, "BASICDOCUMENTDATA_EXCHANGE_RATE", 1},
    {1797, QueryTypeVarchar, "BASICDOCUMENTDATA_AGREEMENT", 1},
    {1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME", 1},
    {1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS", 1},
    {1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP", 1},
    {1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME", 1},
    {1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS", 1},
    {1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP", 1},
    {213, QueryTypeVarchar, "REGINVOICERECORD_PRODUCT", 1},
    {214, QueryTypeDouble, "REGINVOICERECORD_QUANTITY", 1},
    {464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE", 1},
    {465, QueryTypeDouble, "PRODUCT_DISCOUNT", 1},
    {455, QueryTypeCurrency, "RECEIPTRECORD_PRICE", 1},
    {456, QueryTypeCurrency, "RECEIPTRECORD_AMOUNT", 1},
    {1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE", 1},
    {1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS", 1},
    {1905, QueryTypeDerived, "PAYMENTTERMS_MODE", 1},
    {1904, QueryTypeDate, "PAYMENTTERMS_DATE", 1},
};

constexpr uint32_t ExportFirstQuery = 46;
constexpr uint32_t ExportRRQuery = 50;
// This and the next two numbers are type ids handed to the document walk, not query ids, although
// they lie in a similar range.
constexpr int ExportRegularInvoiceType = 28;
constexpr int ExportRRInvoiceType = 45;
constexpr int ExportReceiptType = 32;
// An RR invoice's fund number that names no fund.
constexpr unsigned ExportNoFund = 100;

// The cells of one document that repeat on each of its rows, split where the record's cells
// go: what comes before them and what comes after.
struct TExportDocumentCells {
    // In the invoice plan the head covers positions 0 to 20 and the tail 32 to 41, which leaves 21
    // to 31 to the record. In the receipt plan the head is 0 to 11, the record 12 to 17 and the
    // tail 18 to 21.
    QList<QByteArray> Head;
    QList<QByteArray> Tail;
};

// Appends the cell of plan column `position` unless the query lacks it.
class TExportCells {
public:
    // The plan is kept as a bare pointer and the target as a reference, so both must outlive this
    // object. The length of the plan is not kept, so a position has to be a valid index into the
    // plan passed here.
    TExportCells(const TInvoiceExportColumn* plan, uint8_t queryBit, QList<QByteArray>& target)
        : FPlan(plan), FBit(queryBit), FTarget(target)
    {
    }
    bool Has(std::size_t position) const { return (FPlan[position].In & FBit) != 0; }
    // The text is computed before the column test runs, so a cell that needs a lookup is better
    // guarded with Has by the caller. Cells must be added in ascending position, because this
    // appends them and does not place them.
    void Add(std::size_t position, QByteArray&& text)
    {
        if (Has(position))
            FTarget.append(std::move(text));
    }

private:
    const TInvoiceExportColumn* FPlan;
    uint8_t FBit;
    QList<QByteArray>& FTarget;
};

QByteArray ExportText(const QString& text)
{
    return text.toUtf8();
}

QByteArray ExportShortestText(double value)
{
    return FloatToDBStr(value, -1).toUtf8();
}

// Applies the same mask test as TExportCells::Has, so the declared columns and the cells added
// later agree for the same bit. Of the 42 invoice columns, query 46 declares 34: the eight marked
// ExportRR alone are left out.
void DeclareInvoiceExportColumns(TDBStorage& store, TQueryData& query, const TInvoiceExportColumn* plan,
                                 std::size_t count, uint8_t queryBit)
{
    for (std::size_t i = 0; i < count; ++i)
        if (plan[i].In & queryBit)
            AddQueryColumn(store, query, plan[i].Column, plan[i].Type, plan[i].Key);
}

// The period bounds when both lines are given, and the per-line switch when the third is.
struct TExportParameters {
    TDateTime Begin;
    TDateTime End;
    bool PerLine = false;
};

TExportParameters ReadExportParameters(const TQueryData& query)
{
    TExportParameters parameters;
    ReadQueryPeriod(query, parameters.Begin, parameters.End);
    // The size is tested first so that the third line is read only when it is there. With fewer
    // than three lines, or a zero in the third, the export writes at most one row per document.
    parameters.PerLine = query.Parameters.size() >= 3 && QueryIntParameter(query, 2) != 0;
    return parameters;
}

// The issuer's and recipient's cells (plan positions 10 to 20).
void AddExportParties(TExportCells& cells, const Zoreradarod::TBasicDocument& document, std::size_t first)
{
    const Zoreradarod::TCustomer* issuer = document.GetIssuer();
    const Zoreradarod::TCustomer* recipient = document.GetRecipient();
    // Six adjacent cells starting at `first`: 10 to 15 in the invoice plan, 6 to 11 in the receipt
    // plan. A missing party gives empty text and not a missing cell, which keeps the later cells
    // under their own columns.
    cells.Add(first, ExportText(issuer ? issuer->Name.GetValue() : QString()));
    cells.Add(first + 1, ExportText(issuer ? issuer->Address.GetValue() : QString()));
    cells.Add(first + 2, ExportText(issuer ? issuer->Nip.GetValue() : QString()));
    cells.Add(first + 3, ExportText(recipient ? recipient->Name.GetValue() : QString()));
    cells.Add(first + 4, ExportText(recipient ? recipient->Address.GetValue() : QString()));
    cells.Add(first + 5, ExportText(recipient ? recipient->Nip.GetValue() : QString()));
}

// The stored duplicate date counts only while the duplicate flag is set. Otherwise the cell is
// made from a default date, so a date left in an unflagged document does not show up.
QByteArray ExportDuplicateDateText(const Zoreradarod::TBasicDocumentData& data)
{
    return QueryDateText(data.Duplicate.GetValue() ? data.DuplicateDate.GetValue() : TDateTime());
}

// The due date is worked out by GetDueDate from the payment terms and the date of issue. A
// document without terms gets the text of a default date.
QByteArray ExportDueDateText(const Zoreradarod::TSaleDocument& document, const Zoreradarod::TBasicDocumentData& data)
{
    const Zoreradarod::TPaymentTerms* terms = document.GetPaymentTerms();
    return QueryDateText(terms ? Zoreradarod::TPaymentTerms::GetDueDate(*terms, data.DateOfIssue.GetValue())
                               : TDateTime());
}

// The names of the payment modes as one export writes them, each looked up in the language
// texts once rather than for every document.
class TExportPaymentModes {
public:
    const QByteArray& Text(const Zoreradarod::TSaleDocument& document)
    {
        const Zoreradarod::TPaymentTerms* terms = document.GetPaymentTerms();
        // Documents without payment terms share the key -1, which is also the number
        // PaymentModeName is given, so that case is cached like the others.
        const int mode = terms ? int(terms->Mode.GetValue()) : -1;
        auto found = FTexts.find(mode);
        if (found == FTexts.end())
            found = FTexts.emplace(mode, PaymentModeName(mode).toUtf8()).first;
        // The reference points into the map, where later insertions leave it valid, and it lasts
        // as long as this object. Callers pass a copy on, since TExportCells::Add takes over its
        // argument and the cached text has to stay.
        return found->second;
    }

private:
    std::map<int, QByteArray> FTexts;
};

QByteArray ExportFundName(const Zoreradarod::TRRInvoice& invoice)
{
    const Zoreradarod::TRRInvoiceData* rr = invoice.GetRRData();
    // A fund is named only when the invoice has RR data, its CompensateFund flag is set and the
    // number is not 100. In the other cases the cell is empty but still present.
    if (!rr || !rr->CompensateFund.GetValue() || rr->Fund.GetValue() == ExportNoFund)
        return QByteArray();
    return QDX_GetListItemW2("DBALIASES", "RRINVOICE_FUNDS", int(rr->Fund.GetValue())).toUtf8();
}

// Builds the cells that the rows of one document share, so lookups and totals are done once
// however many records follow. The document data must exist, as it is dereferenced at once;
// invoice data, sale data and recipient may be null and then give default cells.
TExportDocumentCells InvoiceExportDocumentCells(const TDBStorage& store, const Zoreradarod::TRegularInvoiceBase& document,
                                                const Zoreradarod::TRegularInvoiceRecordsListBase& records,
                                                uint8_t queryBit, TExportPaymentModes& modes)
{
    const Zoreradarod::TBasicDocumentData& data = *document.GetDocumentData();
    const Zoreradarod::TBasicInvoiceData* invoiceData = document.GetInvoiceData();
    const Zoreradarod::TSaleDocumentData* sale = document.GetSaleData();
    const Zoreradarod::TCustomer* recipient = document.GetRecipient();
    TExportDocumentCells result;
    TExportCells head(ExportColumns, queryBit, result.Head);
    head.Add(0, ExportText(data.SerialNo.GetValue()));
    head.Add(1, QueryDateText(data.DateOfIssue.GetValue()));
    head.Add(2, ExportDuplicateDateText(data));
    head.Add(3, QueryDateText(invoiceData ? invoiceData->VatDate.GetValue() : TDateTime()));
    head.Add(4, QueryDateText(sale ? sale->DateOfSale.GetValue() : TDateTime()));
    // Currency and exchange rate carry the same mask, so one test covers both and spares the RR
    // export the currency lookup.
    if (head.Has(5)) {
        head.Add(5, ExportText(CurrencyIsoById(store, data.BaseCurrency.GetValue())));
        head.Add(6, QueryFixedText(data.ExchangeRate.GetValue()));
    }
    head.Add(7, ExportText(data.Agreement.GetValue()));
    head.Add(8, QueryFlagText(invoiceData && invoiceData->ReverseCharge.GetValue()));
    head.Add(9, QueryFlagText(invoiceData && invoiceData->Simplified.GetValue()));
    AddExportParties(head, document, 10);
    // Positions 16 to 20 are all marked ExportRR, and testing the first answers for the five. They
    // must keep a common mask for this to hold.
    if (head.Has(16)) {
        head.Add(16, ExportText(recipient ? recipient->Pesel.GetValue() : QString()));
        head.Add(17, ExportText(recipient ? recipient->Account.GetValue() : QString()));
        head.Add(18, ExportText(recipient ? recipient->IdNo.GetValue() : QString()));
        head.Add(19, ExportText(recipient ? recipient->IdIssuer.GetValue() : QString()));
        head.Add(20, QueryDateText(recipient ? recipient->IdDate.GetValue() : TDateTime()));
    }
    TExportCells tail(ExportColumns, queryBit, result.Tail);
    // The totals cover the whole document, even when only its first record becomes a row. In the
    // per-line form they repeat on each row, so adding up this column over a document of three
    // records counts its total three times.
    tail.Add(32, QueryAmountText(records.GetNetTotal()));
    tail.Add(33, QueryAmountText(records.GetTaxTotal()));
    tail.Add(34, QueryAmountText(records.GetGrossTotal()));
    tail.Add(35, ExportText(data.Remarks.GetValue()));
    tail.Add(36, QByteArray(modes.Text(document)));
    tail.Add(37, ExportDueDateText(document, data));
    // The fund cells need the getters of TRRInvoice, hence the cast. Query 50 declares these
    // columns, so its rows are complete only with documents of this class; for the other four
    // queries Add would drop the cells.
    if (const auto* rr = dynamic_cast<const Zoreradarod::TRRInvoice*>(&document)) {
        tail.Add(38, ExportFundName(*rr));
        tail.Add(39, QueryAmountText(rr->GetFundAmount()));
        tail.Add(40, QueryAmountText(rr->GetPayableAmount()));
    }
    // Tested before the call so that internal and RR exports, which lack the column, do not search
    // the store for a receipt.
    if (tail.Has(41))
        tail.Add(41, QueryFlagText(HasFiscalReceipt(store, document)));
    return result;
}

// A price cell: zero where the invoice's price basis says the price only follows from the other.
QByteArray ExportPriceText(Currency price, bool zeroed, const Zoreradarod::TProduct* product)
{
    // The product's price resolution sets the number of decimals, also for a price that is zeroed.
    // Without a product it is 0.
    const int decimals = product ? int(product->PriceResolution.GetValue()) : 0;
    return CurrencyToText(zeroed ? Currency() : price, decimals).toUtf8();
}

// Appends eleven cells for plan positions 21 to 31 directly, without a mask test. That works
// because these columns are all marked ExportAll; limiting one of them to some lists would call
// for a test here.
void AppendInvoiceExportRecord(TQueryData& query, const Zoreradarod::TRegInvoiceRecordBase& record,
                               unsigned priceBasis)
{
    const Zoreradarod::TProduct* product = record.GetProduct();
    const Zoreradarod::TRegInvoiceAmounts amounts = record.GetAmounts();
    query.Rows.append(ExportText(product ? product->Name.GetValue() : QString()));
    query.Rows.append(ExportShortestText(record.GetQuantity()));
    query.Rows.append(ExportText(product ? product->UnitType.GetValue() : QString()));
    query.Rows.append(ExportText(product ? product->Symbol.GetValue() : QString()));
    query.Rows.append(ExportShortestText(record.GetDiscount()));
    // Basis 2 zeroes the net price and basis 1 the gross price. With other values, including the 0
    // used when there is no invoice data, both are written as the product holds them.
    query.Rows.append(ExportPriceText(product ? product->NetPrice.GetValue() : Currency(), priceBasis == 2, product));
    query.Rows.append(
        ExportPriceText(product ? product->GrossPrice.GetValue() : Currency(), priceBasis == 1, product));
    query.Rows.append(VatRateToText(product ? product->TaxRate.GetValue() : 0.0).toUtf8());
    query.Rows.append(QueryAmountText(amounts.Net));
    query.Rows.append(QueryAmountText(amounts.Tax));
    query.Rows.append(QueryAmountText(amounts.Gross));
}

// Appends six cells, positions 12 to 17 of the receipt plan. The price comes from the record and
// not from the product as in the invoice export; the product only supplies the name, the unit and
// the number of decimals.
void AppendReceiptExportRecord(TQueryData& query, const Zoreradarod::TReceiptRecord& record)
{
    const Zoreradarod::TProduct* product = record.GetProduct();
    query.Rows.append(ExportText(product ? product->Name.GetValue() : QString()));
    query.Rows.append(ExportShortestText(record.GetQuantity()));
    query.Rows.append(ExportText(product ? product->UnitType.GetValue() : QString()));
    query.Rows.append(ExportShortestText(record.GetDiscount()));
    query.Rows.append(ExportPriceText(record.GetGrossPrice(), false, product));
    query.Rows.append(QueryAmountText(record.GetGrossAmount()));
}

// The rows of one document: its first record, and with the per-line switch every further one,
// each between the document's own cells.
template <class TRecord, class TAppend>
void AppendInvoiceExportRows(TQueryData& query, const TExportDocumentCells& cells, unsigned recordCount, bool perLine,
                             TRecord recordAt, TAppend appendRecord)
{
    // Without the switch index 0 is asked for even when the count is 0, so callers drop documents
    // without records beforehand. A document with four records gives one row or four.
    const unsigned rows = perLine ? recordCount : 1;
    for (unsigned n = 0; n < rows; ++n) {
        const auto* record = recordAt(n);
        // A null record gives no row at all, not a row of blanks. The test stands before the head
        // is appended, so no partial row can be left behind.
        if (!record)
            continue;
        // Appending a list adds its elements, so head, record and tail become one unbroken run of
        // cells.
        query.Rows.append(cells.Head);
        appendRecord(*record);
        query.Rows.append(cells.Tail);
    }
}

// The two document classes return their own list types, and the casts bring them to the common
// base that the export reads. Another class gives null, which makes the caller skip the document.
const Zoreradarod::TRegularInvoiceRecordsListBase* ExportRecordsOf(const Zoreradarod::TRegularInvoiceBase& document)
{
    if (const auto* rr = dynamic_cast<const Zoreradarod::TRRInvoice*>(&document))
        return rr->GetRecordsList();
    if (const auto* regular = dynamic_cast<const Zoreradarod::TRegularInvoice*>(&document))
        return regular->GetRecordsList();
    return nullptr;
}

// The document type an invoice must have to enter the list. The 0 that query 50 gets is not
// compared with anything, because RR invoices are chosen by their table type alone.
unsigned ExportKindOf(uint32_t queryId)
{
    switch (queryId) {
    case 46:
        return 1;
    case 47:
        return 2;
    case 48:
        return 6;
    case 49:
        return 8;
    default:
        return 0;
    }
}

} // namespace

void SelectInvoiceExports(TDBStorage& store, TQueryData& query)
{
    // The distance from 46 picks the bit: query 48 gives 1 << 2 = 4, which is ExportProforma. This
    // holds for ids 46 to 50; 51 would give 32, a bit that no column carries.
    const uint8_t queryBit = uint8_t(1u << (query.QueryId - ExportFirstQuery));
    DeclareInvoiceExportColumns(store, query, ExportColumns, std::size(ExportColumns), queryBit);
    const TExportParameters parameters = ReadExportParameters(query);
    const bool rrInvoices = query.QueryId == ExportRRQuery;
    const int type = rrInvoices ? ExportRRInvoiceType : ExportRegularInvoiceType;
    const unsigned kind = ExportKindOf(query.QueryId);
    TExportPaymentModes modes;
    // A first filter on the object as stored, handed to the walk beside the row callback. The
    // callback tests number and kind again on the document itself, so a change to the selection
    // belongs in both places.
    const auto mayList = [&](const TBasicDataObject& stored) {
        const Zoreradarod::TBasicDocumentData* data = NumberedStoredData(store, stored);
        return data && (rrInvoices || data->DocumentType.GetValue() == kind);
    };
    ForEachDocumentInPeriod<Zoreradarod::TRegularInvoiceBase>(
        store, query, type, parameters.Begin, parameters.End, mayList,
        [&](const Zoreradarod::TRegularInvoiceBase& document) {
            if (!HasQueryDocumentNumber(document))
                return;
            if (!rrInvoices && document.GetDocumentData()->DocumentType.GetValue() != kind)
                return;
            const Zoreradarod::TRegularInvoiceRecordsListBase* records = ExportRecordsOf(document);
            if (!records || records->GetCount() == 0)
                return;
            const TExportDocumentCells cells = InvoiceExportDocumentCells(store, document, *records, queryBit, modes);
            const Zoreradarod::TBasicInvoiceData* invoiceData = document.GetInvoiceData();
            const unsigned priceBasis = invoiceData ? invoiceData->CalculationMethod.GetValue() : 0;
            AppendInvoiceExportRows(
                query, cells, records->GetCount(), parameters.PerLine,
                [&](unsigned n) { return records->GetRecord(n); },
                [&](const Zoreradarod::TRegInvoiceRecordBase& record) {
                    AppendInvoiceExportRecord(query, record, priceBasis);
                });
        });
}

void SelectReceiptExport(TDBStorage& store, TQueryData& query)
{
    // Bit 1 matches each entry of the receipt plan, so no column is dropped. The positions used
    // below are those of this plan and differ from the invoice plan: the currency is 3 here and 5
    // there.
    DeclareInvoiceExportColumns(store, query, ReceiptExportColumns, std::size(ReceiptExportColumns), 1);
    const TExportParameters parameters = ReadExportParameters(query);
    TExportPaymentModes modes;
    ForEachDocumentInPeriod<Zoreradarod::TReceipt>(
        store, query, ExportReceiptType, parameters.Begin, parameters.End,
        [&](const TBasicDataObject& stored) { return NumberedStoredData(store, stored) != nullptr; },
        [&](const Zoreradarod::TReceipt& receipt) {
            const Zoreradarod::TReceiptRecordsList* records = receipt.GetRecordsList();
            // These tests stand before the document data is dereferenced and before a cell is
            // built, so a skipped receipt adds nothing to the result.
            if (!HasQueryDocumentNumber(receipt) || !records || records->GetCount() == 0)
                return;
            const Zoreradarod::TBasicDocumentData& data = *receipt.GetDocumentData();
            TExportDocumentCells cells;
            TExportCells head(ReceiptExportColumns, 1, cells.Head);
            head.Add(0, ExportText(data.SerialNo.GetValue()));
            head.Add(1, QueryDateText(data.DateOfIssue.GetValue()));
            head.Add(2, ExportDuplicateDateText(data));
            head.Add(3, ExportText(CurrencyIsoById(store, data.BaseCurrency.GetValue())));
            head.Add(4, QueryFixedText(data.ExchangeRate.GetValue()));
            head.Add(5, ExportText(data.Agreement.GetValue()));
            AddExportParties(head, receipt, 6);
            TExportCells tail(ReceiptExportColumns, 1, cells.Tail);
            // The positions jump from 11, the last party cell, to 18. The six between are filled
            // by AppendReceiptExportRecord for each row.
            tail.Add(18, QueryAmountText(records->GetGrossTotal()));
            tail.Add(19, ExportText(data.Remarks.GetValue()));
            tail.Add(20, QByteArray(modes.Text(receipt)));
            tail.Add(21, ExportDueDateText(receipt, data));
            AppendInvoiceExportRows(
                query, cells, records->GetCount(), parameters.PerLine,
                [&](unsigned n) { return records->GetRecord(n); },
                [&](const Zoreradarod::TReceiptRecord& record) { AppendReceiptExportRecord(query, record); });
        });
}

} // namespace Dbstorage
