/*
 * Answers the queries that list goods dispatched and received notes, on screen (82 to 86) and for
 * export (88 to 91). Each query declares its columns, turns its id into tables and a document
 * type, and lets ForEachStockNote hand every matching note to a callback that appends the cells.
 * The cells go into one flat list in the order of the declared columns, so a column declared under
 * a condition needs its cell appended under the same condition. Helpers therefore write empty or
 * zero cells for absent data instead of skipping them.
 */
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecord.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <QStringList>

#include <functional>
#include <span>

namespace Dbstorage {

namespace {

// A correction lies in the same table as the notes it corrects, so the table alone does not
// separate query 83 from 85; the document type does.
constexpr int DispatchedNoteType = 81;
constexpr int ReceivedNoteType = 84;

// The document types of the notes.
enum : unsigned {
    StockDispatchedNote = 18,
    StockDispatchedCorrection = 19,
    StockReceivedNote = 20,
    StockReceivedCorrection = 21,
};

// The price basis of a dispatched note that leaves the other price out of its lines: with
// the gross price given the net is written 0, with the net given the gross.
constexpr unsigned StockNetPriceBasis = 1;
// Any other basis, such as the 0 used for a note without note data, leaves both prices in.
constexpr unsigned StockGrossPriceBasis = 2;

// The notes of the tables, in table order, that lie in the period (parameters 0 and 1, read
// only when both are there) and, when `keptType` is not 0, are of that document type; each
// loaded whole for its row and freed after it.
void ForEachStockNote(TDBStorage& store, TQueryData& query, std::span<const int> tables, unsigned keptType,
                      const std::function<void(const Zoreradarod::TInventoryDocument&)>& row)
{
    TDateTime begin;
    TDateTime end;
    ReadQueryPeriod(query, begin, end);
    for (int tableType : tables) {
        // A missing table is an error here, not an empty list. The test is made when each table's
        // turn comes, so query 82 has already gone through its dispatched notes when the received
        // table proves to be missing.
        if (!store.FindContainer(tableType))
            RaiseStoreError(ErrorNoTable);
        ForEachDocumentInPeriod<Zoreradarod::TInventoryDocument>(
            store, query, tableType, begin, end, [&](const Zoreradarod::TInventoryDocument& note) {
                // Notes without document data are dropped here, which is what lets the callbacks
                // use GetDocumentData() without testing it for null.
                if (note.GetDocumentData() && (keptType == 0 || note.GetDocumentType() == keptType))
                    row(note);
            });
    }
}

// The list queries show a party by its name only; no party gives an empty cell, so the column is
// still filled.
QByteArray StockPartyName(const Zoreradarod::TCustomer* party)
{
    return party ? party->Name.GetValue().toUtf8() : QByteArray();
}

// The names of the note's products, each once, each followed by a line break.
QByteArray StockProductNamesText(const Zoreradarod::TInventoryDocument& note)
{
    QStringList names;
    // The true asks for each name once: two lines of product A give a single "A\r\n", where
    // ProductNamesText of the sales lists would give two.
    note.GetProductNames(names, true);
    QString text;
    for (const QString& name : names)
        text += name + QStringLiteral("\r\n");
    return text.toUtf8();
}

// A note without inventory data counts as not accepted. The two queries write a false result
// differently: -1 in the lists, 0 in the exports.
bool IsStockNoteAccepted(const Zoreradarod::TInventoryDocument& note)
{
    const Zoreradarod::TInventoryDocumentData* data = note.GetInventoryData();
    return data && data->Accepted.GetValue();
}

// Null for a note of another class as well as for a dispatched note without a list; the callers
// take both as zero totals and no lines.
const Zoreradarod::TGoodsDispatchedNoteRecordsList* DispatchedNoteLines(const Zoreradarod::TInventoryDocument& note)
{
    const auto* dispatched = dynamic_cast<const Zoreradarod::TGoodsDispatchedNote*>(&note);
    return dispatched ? dispatched->GetRecords() : nullptr;
}

// Net, tax and gross totals of a dispatched note's lines, then its currency's ISO code.
void AppendDispatchedNoteTotals(TDBStorage& store, TQueryData& query, const Zoreradarod::TInventoryDocument& note)
{
    const Zoreradarod::TGoodsDispatchedNoteRecordsList* lines = DispatchedNoteLines(note);
    query.Rows.append(QueryAmountText(lines ? lines->GetNetTotal() : Currency()));
    query.Rows.append(QueryAmountText(lines ? lines->GetTaxTotal() : Currency()));
    query.Rows.append(QueryAmountText(lines ? lines->GetGrossTotal() : Currency()));
    // Relies on the null test in ForEachStockNote; a call from anywhere else has to make sure of
    // the document data first.
    query.Rows.append(CurrencyIsoById(store, note.GetDocumentData()->BaseCurrency.GetValue()).toUtf8());
}

// The notes a query lists: from which tables, and of which document type (0 all).
struct TStockListKind {
    // Only the first TableCount entries are used; the 0 that fills the second place of a one-table
    // kind is never looked up.
    int Tables[2];
    std::size_t TableCount;
    unsigned DocumentType;

    // The span points into this object, so the object must outlive it; the queries keep theirs in
    // a local for the whole walk.
    std::span<const int> TableTypes() const { return {Tables, TableCount}; }
};

// A list and its export share one entry, so both pick the same notes: 85 and 90 each give table 81
// with document type 19.
TStockListKind StockListKindOf(uint32_t queryId)
{
    switch (queryId) {
    case 83:
    case 88:
        return {{DispatchedNoteType, 0}, 1, StockDispatchedNote};
    case 85:
    case 90:
        return {{DispatchedNoteType, 0}, 1, StockDispatchedCorrection};
    case 84:
    case 89:
        return {{ReceivedNoteType, 0}, 1, StockReceivedNote};
    case 86:
    case 91:
        return {{ReceivedNoteType, 0}, 1, StockReceivedCorrection};
    // Query 82 ends up here: both tables, dispatched first by their place in the array, and type 0
    // so that no document type is filtered out. An id not named above would be treated the same
    // way.
    default:
        return {{DispatchedNoteType, ReceivedNoteType}, 2, 0};
    }
}

// Quantities and discounts are written through here; money goes through QueryAmountText or
// CurrencyToText instead.
QByteArray StockNumberText(double value)
{
    return FloatToDBStr(value, -1).toUtf8();
}

// The five columns both exports begin with. They match the number, the date and the three issuer
// cells that open each export row, so a change here must be made there too.
void DeclareStockNoteHead(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME");
    AddQueryColumn(store, query, 1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS");
    AddQueryColumn(store, query, 1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP");
}

// Appends three cells whatever is missing. Product and quantity are tested apart, so a line that
// has only its product still shows the name and the unit around an empty quantity.
void AppendReceivedNoteLine(TQueryData& query, const Zoreradarod::TGoodsReceivedNoteSimpleRecord* line)
{
    const Zoreradarod::TProduct* product = line ? line->GetProduct() : nullptr;
    const Zoreradarod::TProductQuantity* quantity = line ? line->GetQuantityObject() : nullptr;
    query.Rows.append(product ? product->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(quantity ? StockNumberText(quantity->Quantity.GetValue()) : QByteArray());
    query.Rows.append(product ? product->UnitType.GetValue().toUtf8() : QByteArray());
}

// Appends eleven cells in every case, but unlike a received line it is all or nothing: without
// either the product or the quantity the whole line stays empty.
void AppendDispatchedNoteLine(TQueryData& query, const Zoreradarod::TRegInvoiceRecordBase* line, unsigned priceBasis)
{
    const Zoreradarod::TProduct* product = line ? line->GetProduct() : nullptr;
    const Zoreradarod::TProductQuantity* quantity = line ? line->GetQuantityObject() : nullptr;
    if (!product || !quantity) {
        // The 11 is the number of cells appended below and of the export's columns from
        // GDNRECORD_PRODUCT to GDNRECORD_GROSS_AMOUNT; adding a line column means raising it as
        // well.
        for (int n = 0; n < 11; ++n)
            query.Rows.append(QByteArray());
        return;
    }
    // The product's own price resolution applies to the two unit prices only; the line amounts
    // further down use the shortest form.
    const int decimals = product->PriceResolution.GetValue();
    query.Rows.append(product->Name.GetValue().toUtf8());
    query.Rows.append(StockNumberText(quantity->Quantity.GetValue()));
    query.Rows.append(product->UnitType.GetValue().toUtf8());
    query.Rows.append(product->Symbol.GetValue().toUtf8());
    query.Rows.append(StockNumberText(line->GetDiscount()));
    // With basis 2 the net price is written as 0 and the gross as stored, with basis 1 the other
    // way round, with any other value both as stored. The line's net, tax and gross amounts do not
    // depend on it.
    query.Rows.append(
        CurrencyToText(priceBasis == StockGrossPriceBasis ? Currency() : product->NetPrice.GetValue(), decimals).toUtf8());
    query.Rows.append(
        CurrencyToText(priceBasis == StockNetPriceBasis ? Currency() : product->GrossPrice.GetValue(), decimals).toUtf8());
    query.Rows.append(VatRateToText(product->TaxRate.GetValue()).toUtf8());
    query.Rows.append(QueryAmountText(line->GetNetAmount()));
    query.Rows.append(QueryAmountText(line->GetTaxAmount()));
    query.Rows.append(QueryAmountText(line->GetGrossAmount()));
}

} // namespace

// 82 all notes, dispatched first; 83 and 85 dispatched notes and their corrections with
// totals; 84 and 86 received notes and their corrections.
void SelectStockDocuments(TDBStorage& store, TQueryData& query)
{
    const uint32_t id = query.QueryId;
    // Decides both the extra columns and the extra cells: rows have thirteen cells for 83 and 85,
    // nine for the others. Query 82 lists dispatched notes too, but without totals, as its
    // received notes have none to show.
    const bool dispatched = id == 83 || id == 85;
    // The caption changes with the query, the source does not: what 84 and 86 call the supplier is
    // the note's recipient, as in the other lists.
    const char* recipientKey = id == 82 ? "INVENTORYDOCUMENT_CUSTOMER" : dispatched ? "GDN_RECIPIENT" : "GRN_SUPPLIER";
    // The first three columns carry the note's type id, id and document type and have no caption.
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1591, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1792, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 1811, QueryTypeVarchar, recipientKey);
    AddQueryColumn(store, query, 1810, QueryTypeVarchar, dispatched ? "GDN_ISSUER" : "INVENTORYDOCUMENT_ISSUER");
    if (dispatched) {
        AddQueryColumn(store, query, 1665, QueryTypeCurrency, "GDN_NET_VALUE");
        AddQueryColumn(store, query, 1666, QueryTypeCurrency, "GDN_TAX_AMOUNT");
        AddQueryColumn(store, query, 1667, QueryTypeCurrency, "GDN_GROSS_VALUE");
        AddQueryColumn(store, query, 326, QueryTypeDerived, "GDN_CURRENCY");
    }
    AddQueryColumn(store, query, 1595, QueryTypeText, "INVENTORYDOCUMENT_PRODUCTS");
    // Declared as a whole number: an unaccepted note is -1 here, unlike the export lists.
    AddQueryColumn(store, query, 1573, QueryTypeInteger, "INVENTORYDOCUMENTDATA_ACCEPTED");

    const TStockListKind kind = StockListKindOf(id);
    ForEachStockNote(store, query, kind.TableTypes(), kind.DocumentType, [&](const Zoreradarod::TInventoryDocument& note) {
        const Zoreradarod::TBasicDocumentData* data = note.GetDocumentData();
        query.Rows.append(QByteArray::number(note.GetTypeId()));
        query.Rows.append(QByteArray::number(note.GetId()));
        query.Rows.append(QByteArray::number(data->DocumentType.GetValue()));
        query.Rows.append(data->SerialNo.GetValue().toUtf8());
        query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
        // Recipient first, then issuer, as declared above; the exports put the issuer first.
        query.Rows.append(StockPartyName(note.GetRecipient()));
        query.Rows.append(StockPartyName(note.GetIssuer()));
        // Must stay the same condition as the one that declares the four totals columns, or all
        // later cells shift.
        if (dispatched)
            AppendDispatchedNoteTotals(store, query, note);
        query.Rows.append(StockProductNamesText(note));
        query.Rows.append(IsStockNoteAccepted(note) ? QByteArrayLiteral("1") : QByteArrayLiteral("-1"));
    });
}

// 88 and 90 dispatched notes and their corrections, 89 and 91 received notes and their
// corrections, for export: the note's data followed by its first line's, or, with parameter
// 2 set, one row per line repeating the note's data. A note without lines gives one row with
// empty line cells.
void SelectStockDocumentsCsv(TDBStorage& store, TQueryData& query)
{
    const uint32_t id = query.QueryId;
    const bool dispatched = id == 88 || id == 90;
    // A request that stops after the period has no third line and gets one row per note, the same
    // as with "0" there.
    const bool allLines = query.Parameters.size() >= 3 && QueryIntParameter(query, 2) != 0;
    DeclareStockNoteHead(store, query);
    // With the five head columns a dispatched row has 24 cells and a received row 12.
    if (dispatched) {
        AddQueryColumn(store, query, 1669, QueryTypeVarchar, "GDN_RECIPIENT_NAME");
        AddQueryColumn(store, query, 1670, QueryTypeVarchar, "GDN_RECIPIENT_ADDRESS");
        AddQueryColumn(store, query, 1671, QueryTypeVarchar, "GDN_RECIPIENT_NIP");
        AddQueryColumn(store, query, 1665, QueryTypeCurrency, "GDN_NET_VALUE");
        AddQueryColumn(store, query, 1666, QueryTypeCurrency, "GDN_TAX_AMOUNT");
        AddQueryColumn(store, query, 1667, QueryTypeCurrency, "GDN_GROSS_VALUE");
        AddQueryColumn(store, query, 1668, QueryTypeDerived, "GDN_CURRENCY");
        AddQueryColumn(store, query, 1573, QueryTypeBoolean, "INVENTORYDOCUMENTDATA_ACCEPTED");
        AddQueryColumn(store, query, 1613, QueryTypeVarchar, "GDNRECORD_PRODUCT");
        AddQueryColumn(store, query, 1614, QueryTypeDouble, "GDNRECORD_QUANTITY");
        AddQueryColumn(store, query, 464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE");
        AddQueryColumn(store, query, 463, QueryTypeVarchar, "PRODUCT_SYMBOL");
        AddQueryColumn(store, query, 465, QueryTypeDouble, "PRODUCT_DISCOUNT");
        AddQueryColumn(store, query, 466, QueryTypeCurrency, "PRODUCT_NET_PRICE");
        AddQueryColumn(store, query, 467, QueryTypeCurrency, "PRODUCT_GROSS_PRICE");
        AddQueryColumn(store, query, 468, QueryTypeDouble, "PRODUCT_TAX_RATE");
        AddQueryColumn(store, query, 1615, QueryTypeCurrency, "GDNRECORD_NET_AMOUNT");
        AddQueryColumn(store, query, 1616, QueryTypeCurrency, "GDNRECORD_TAX_AMOUNT");
        AddQueryColumn(store, query, 1617, QueryTypeCurrency, "GDNRECORD_GROSS_AMOUNT");
    } else {
        // Filled from the note's recipient, through the same AppendQueryParty call that serves the
        // dispatched notes.
        AddQueryColumn(store, query, 1714, QueryTypeVarchar, "GRN_SUPPLIER_NAME");
        AddQueryColumn(store, query, 1715, QueryTypeText, "GRN_SUPPLIER_ADDRESS");
        AddQueryColumn(store, query, 1716, QueryTypeVarchar, "GRN_SUPPLIER_NIP");
        AddQueryColumn(store, query, 1573, QueryTypeBoolean, "INVENTORYDOCUMENTDATA_ACCEPTED");
        AddQueryColumn(store, query, 1732, QueryTypeVarchar, "GRNSIMPLERECORD_PRODUCT");
        AddQueryColumn(store, query, 1733, QueryTypeDouble, "GRNSIMPLERECORD_QUANTITY");
        AddQueryColumn(store, query, 464, QueryTypeVarchar, "PRODUCT_UNIT_TYPE");
    }

    const TStockListKind kind = StockListKindOf(id);
    ForEachStockNote(store, query, kind.TableTypes(), kind.DocumentType, [&](const Zoreradarod::TInventoryDocument& note) {
        const Zoreradarod::TBasicDocumentData* data = note.GetDocumentData();
        const Zoreradarod::TGoodsDispatchedNoteRecordsList* dispatchedLines = DispatchedNoteLines(note);
        const auto* received = dynamic_cast<const Zoreradarod::TGoodsReceivedNote*>(&note);
        const Zoreradarod::TGoodsReceivedNoteSimpleRecordsList* receivedLines =
            received ? received->GetRecords() : nullptr;
        // A note with no list of either kind counts 0 lines and goes on to the row with empty line
        // cells.
        const unsigned lineCount = dispatchedLines ? dispatchedLines->GetCount()
                                   : receivedLines ? receivedLines->GetCount()
                                                   : 0;
        const auto* dispatchedNote = dynamic_cast<const Zoreradarod::TGoodsDispatchedNote*>(&note);
        const Zoreradarod::TGoodsDispatchedNoteData* noteData = dispatchedNote ? dispatchedNote->GetNoteData() : nullptr;
        const unsigned priceBasis = noteData ? noteData->CalculationMethod.GetValue() : 0;
        // The exit test stands at the end so that each note gives at least one row. Three lines
        // with allLines set give rows for r = 0, 1 and 2, then r becomes 3 and the loop stops; no
        // lines give one row, as r becomes 1 and 1 >= 0. Without allLines the loop ends after the
        // first row and r is not advanced.
        for (unsigned r = 0;;) {
            query.Rows.append(data->SerialNo.GetValue().toUtf8());
            query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
            AppendQueryParty(query, note.GetIssuer());
            AppendQueryParty(query, note.GetRecipient());
            // These are totals of the whole note, repeated on each of its rows: a gross total of
            // 100 on a note of three lines appears three times, so adding up the column counts it
            // three times.
            if (dispatched)
                AppendDispatchedNoteTotals(store, query, note);
            query.Rows.append(QueryFlagText(IsStockNoteAccepted(note)));
            // False only on the single row of a note without lines; GetRecord is then not called,
            // and the null line makes the helper write its empty cells.
            const bool hasLine = r < lineCount;
            if (dispatched)
                AppendDispatchedNoteLine(query, hasLine ? dispatchedLines->GetRecord(r) : nullptr, priceBasis);
            else
                AppendReceivedNoteLine(query, hasLine ? receivedLines->GetRecord(r) : nullptr);
            if (!allLines || ++r >= lineCount)
                break;
        }
    });
}

} // namespace Dbstorage
