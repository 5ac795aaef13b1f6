/*
 * Lists sales documents with one row each: regular invoices of one kind, RR invoices or receipts,
 * depending on the query id. The select function settles the member, the payment switch, the table
 * type and the kind, declares the columns, then walks the documents of the period and appends a
 * row for each that passes. Declaring and filling are separate functions that branch on the same
 * conditions, and a row is a plain run of cells. A column added or moved in one must therefore be
 * added or moved at the same place in the other.
 */
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "storage/querydata.h"

namespace Dbstorage {

namespace {

// The document lists: VAT invoices of one kind each (25 to 28), RR invoices (29), receipts (31).
enum class TInvoiceListMember { Vat, RR, Receipt };

constexpr int InvoiceListRegularType = 28;
constexpr int InvoiceListRRType = 45;
constexpr int InvoiceListReceiptType = 32;
// This is a query id, while the 28 above is a table type. The equal numbers are unrelated, so one
// must not stand in for the other.
constexpr uint32_t InvoiceListInternalQuery = 28;

// Called only for the Vat member, where the default case stands for query 28. Query 27, for
// example, lists the documents whose type is 6.
unsigned InvoiceListKind(uint32_t queryId)
{
    switch (queryId) {
    case 25:
        return 1;
    case 26:
        return 2;
    case 27:
        return 6;
    default:
        return 8;
    }
}

QByteArray InvoiceListPartyName(const Zoreradarod::TCustomer* party)
{
    // A missing party gives an empty cell, so the row keeps its width.
    return party ? party->Name.GetValue().toUtf8() : QByteArray();
}

// Works in blocks that the member and the payment switch turn on or off. Query 25 gets 13 columns,
// or 19 with payments: two for the terms and four for the settlement. Query 28 gets 11 without
// payments, as it lacks the scope and the fiscal receipt.
void DeclareInvoiceListColumns(TDBStorage& store, TQueryData& query, TInvoiceListMember member, bool payments)
{
    const bool vat = member == TInvoiceListMember::Vat;
    // Internal invoices have neither a scope nor a fiscal receipt.
    const bool notInternal = vat && query.QueryId != InvoiceListInternalQuery;
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1881, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1799, QueryTypeVarchar, "BASICDOCUMENTDATA_DUPLICATE");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    switch (member) {
    case TInvoiceListMember::Vat:
        AddQueryColumn(store, query, 422, QueryTypeVarchar, "REGULARINVOICE_PURCHASER");
        if (notInternal)
            AddQueryColumn(store, query, 1868, QueryTypeDerived, "BASICINVOICEDATA_SCOPE");
        break;
    case TInvoiceListMember::RR:
        AddQueryColumn(store, query, 422, QueryTypeVarchar, "RRINVOICE_CUSTOMER");
        AddQueryColumn(store, query, 733, QueryTypeVarchar, "RRINVOICE_PURCHASER");
        AddQueryColumn(store, query, 734, QueryTypeVarchar, "RRINVOICE_SUPPLIER");
        break;
    case TInvoiceListMember::Receipt:
        AddQueryColumn(store, query, 422, QueryTypeVarchar, "RECEIPT_PURCHASER");
        break;
    }
    // These two columns belong to AppendPaymentTermsCells, which the row calls at this same place,
    // between the parties and the totals.
    if (payments) {
        AddQueryColumn(store, query, 1905, QueryTypeDerived, "PAYMENTTERMS_MODE");
        AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    }
    switch (member) {
    case TInvoiceListMember::Vat:
        AddQueryColumn(store, query, 273, QueryTypeCurrency, "REGULARINVOICE_NET_VALUE");
        AddQueryColumn(store, query, 274, QueryTypeCurrency, "REGULARINVOICE_TAX_AMOUNT");
        AddQueryColumn(store, query, 275, QueryTypeCurrency, "REGULARINVOICE_GROSS_VALUE");
        break;
    case TInvoiceListMember::RR:
        AddQueryColumn(store, query, 735, QueryTypeCurrency, "RRINVOICE_NET_VALUE");
        AddQueryColumn(store, query, 736, QueryTypeCurrency, "RRINVOICE_TAX_AMOUNT");
        AddQueryColumn(store, query, 737, QueryTypeCurrency, "RRINVOICE_GROSS_VALUE");
        AddQueryColumn(store, query, 743, QueryTypeCurrency, "RRINVOICE_FUND_AMOUNT");
        AddQueryColumn(store, query, 744, QueryTypeCurrency, "RRINVOICE_PAYABLE_AMOUNT");
        break;
    case TInvoiceListMember::Receipt:
        AddQueryColumn(store, query, 503, QueryTypeCurrency, "RECEIPT_VALUE");
        break;
    }
    // These four columns belong to AppendSettlementCells, called right after the totals. Both
    // payment blocks hang on the same switch, so a row has either all six cells or none.
    if (payments) {
        AddQueryColumn(store, query, 1194, QueryTypeDate, "PAYMENT_DATE");
        AddQueryColumn(store, query, 1889, QueryTypeCurrency, "BASICINVOICE_PAID_AMOUNT");
        AddQueryColumn(store, query, 1890, QueryTypeCurrency, "BASICINVOICE_REMAINING_AMOUNT");
        AddQueryColumn(store, query, 1859, QueryTypeBoolean, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION");
    }
    switch (member) {
    case TInvoiceListMember::Vat:
        AddQueryColumn(store, query, 326, QueryTypeDerived, "REGULARINVOICE_CURRENCY");
        AddQueryColumn(store, query, 1887, QueryTypeText, "REGULARINVOICE_PRODUCTS");
        if (notInternal)
            AddQueryColumn(store, query, 1891, QueryTypeBoolean, "BASICINVOICE_FISCAL_RECEIPT");
        break;
    // No currency column for RR invoices; the row leaves out the currency cell for this member as
    // well.
    case TInvoiceListMember::RR:
        AddQueryColumn(store, query, 1887, QueryTypeText, "RRINVOICE_PRODUCTS");
        break;
    case TInvoiceListMember::Receipt:
        AddQueryColumn(store, query, 326, QueryTypeDerived, "RECEIPT_CURRENCY");
        AddQueryColumn(store, query, 1887, QueryTypeText, "RECEIPT_PRODUCTS");
        break;
    }
}

// The RR list's totals come from its records list, the fund columns from the invoice.
void AppendRRInvoiceTotals(TQueryData& query, const Zoreradarod::TRRInvoice& invoice)
{
    // Without a records list the three totals fall back to a default amount, so five cells are
    // appended in either case, matching the five RR columns.
    const Zoreradarod::TRRInvoiceRecordsList* records = invoice.GetRecordsList();
    query.Rows.append(QueryAmountText(records ? records->GetNetTotal() : Currency()));
    query.Rows.append(QueryAmountText(records ? records->GetTaxTotal() : Currency()));
    query.Rows.append(QueryAmountText(records ? records->GetGrossTotal() : Currency()));
    query.Rows.append(QueryAmountText(invoice.GetFundAmount()));
    query.Rows.append(QueryAmountText(invoice.GetPayableAmount()));
}

// The caller must have checked the document first: its document data is read without a null test,
// and its class has to fit the member.
void AppendInvoiceListRow(TDBStorage& store, TQueryData& query, TInvoiceListMember member, bool payments,
                          const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    const bool notInternal = member == TInvoiceListMember::Vat && query.QueryId != InvoiceListInternalQuery;
    query.Rows.append(QByteArray::number(document.GetTypeId()));
    query.Rows.append(QByteArray::number(document.GetId()));
    query.Rows.append(data->SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryFlagText(data->Duplicate.GetValue()));
    query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
    // Null for regular invoices and receipts. It is dereferenced only in the RR cases, and
    // SelectInvoiceLists has by then turned away documents of another class for that member.
    const auto* rr = dynamic_cast<const Zoreradarod::TRRInvoice*>(&document);
    switch (member) {
    case TInvoiceListMember::Vat:
        query.Rows.append(SimplifiedPurchaserText(document, data->DocumentType.GetValue()));
        if (notInternal) {
            const Zoreradarod::TBasicInvoiceData* invoiceData = document.GetInvoiceData();
            // Without invoice data the name of scope 0 is written, so the column still gets its
            // cell.
            query.Rows.append(
                store.GetInvoiceScopeName(invoiceData ? int(invoiceData->Scope.GetValue()) : 0).toUtf8());
        }
        break;
    case TInvoiceListMember::RR:
        query.Rows.append(InvoiceListPartyName(document.GetRecipient()));
        query.Rows.append(InvoiceListPartyName(rr->GetSalePurchaser()));
        query.Rows.append(InvoiceListPartyName(rr->GetSaleSeller()));
        break;
    case TInvoiceListMember::Receipt:
        query.Rows.append(InvoiceListPartyName(document.GetRecipient()));
        break;
    }
    if (payments)
        AppendPaymentTermsCells(query, document);
    switch (member) {
    case TInvoiceListMember::Vat:
        // Regular invoices give their totals themselves, whereas the RR and receipt rows take them
        // from their records lists.
        query.Rows.append(QueryAmountText(document.GetNetTotal()));
        query.Rows.append(QueryAmountText(document.GetTaxTotal()));
        query.Rows.append(QueryAmountText(document.GetGrossTotal()));
        break;
    case TInvoiceListMember::RR:
        AppendRRInvoiceTotals(query, *rr);
        break;
    case TInvoiceListMember::Receipt: {
        // The static_cast checks nothing on its own and relies on the dynamic_cast test in
        // SelectInvoiceLists.
        const Zoreradarod::TReceiptRecordsList* records =
            static_cast<const Zoreradarod::TReceipt&>(document).GetRecordsList();
        query.Rows.append(QueryAmountText(records ? records->GetGrossTotal() : Currency()));
        break;
    }
    }
    if (payments)
        AppendSettlementCells(query, document);
    if (member != TInvoiceListMember::RR)
        query.Rows.append(CurrencyIsoById(store, data->BaseCurrency.GetValue()).toUtf8());
    query.Rows.append(ProductNamesText(document));
    if (notInternal)
        query.Rows.append(QueryFlagText(HasFiscalReceipt(store, document)));
}

} // namespace

void SelectInvoiceLists(TDBStorage& store, TQueryData& query)
{
    // Ids other than 29 and 31 count as Vat, and InvoiceListKind then tells those lists apart.
    const TInvoiceListMember member = query.QueryId == 29   ? TInvoiceListMember::RR
                                      : query.QueryId == 31 ? TInvoiceListMember::Receipt
                                                            : TInvoiceListMember::Vat;
    // The third parameter line turns on the payment columns. It must reach both the declaration
    // and each row unchanged, or cells and columns would no longer line up.
    const bool payments = query.Parameters.size() >= 3 && QueryIntParameter(query, 2) != 0;
    DeclareInvoiceListColumns(store, query, member, payments);
    const int tableType = member == TInvoiceListMember::RR        ? InvoiceListRRType
                          : member == TInvoiceListMember::Receipt ? InvoiceListReceiptType
                                                                  : InvoiceListRegularType;
    // A kind of 0 means no filter by document type, which suits RR invoices and receipts because
    // their table type already selects them.
    const unsigned kind = member == TInvoiceListMember::Vat ? InvoiceListKind(query.QueryId) : 0;
    TDateTime begin;
    TDateTime end;
    ReadQueryPeriod(query, begin, end);
    const auto mayList = [&](const TBasicDataObject& stored) {
        const Zoreradarod::TBasicDocumentData* data = NumberedStoredData(store, stored);
        return data && (kind == 0 || data->DocumentType.GetValue() == kind);
    };
    ForEachDocumentInPeriod<Zoreradarod::TBasicInvoice>(
        store, query, tableType, begin, end, mayList, [&](const Zoreradarod::TBasicInvoice& document) {
            // Comes before the row is built, since AppendInvoiceListRow uses the document as a
            // TRRInvoice or TReceipt without testing again.
            if ((member == TInvoiceListMember::RR && !dynamic_cast<const Zoreradarod::TRRInvoice*>(&document)) ||
                (member == TInvoiceListMember::Receipt && !dynamic_cast<const Zoreradarod::TReceipt*>(&document)))
                return;
            if (!HasQueryDocumentNumber(document))
                return;
            // Repeats the kind test of mayList on the document itself, after the number test, so
            // that a row depends on what the document holds now.
            if (kind != 0 && document.GetDocumentData()->DocumentType.GetValue() != kind)
                return;
            AppendInvoiceListRow(store, query, member, payments, document);
        });
}

} // namespace Dbstorage
