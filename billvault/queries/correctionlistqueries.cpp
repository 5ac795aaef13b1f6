/*
 * Answers four list queries, numbers 30, 32, 33 and 34, over margin invoices, corrected invoices,
 * correction notes and daily reports. The query number and one payment switch first fix the
 * columns; a walk over the documents of the requested period then appends one run of cells for
 * each document that passes the number test. The cells go into one flat list with no row marks
 * written here, so they match the columns by count and order alone. The declaring function and the
 * row function therefore repeat the same conditions in the same order and have to change together.
 */
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/paymentterms.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <memory>

namespace Dbstorage {

namespace {

// The four lists: the query numbers and the tables they walk.
constexpr uint32_t MarginListQuery = 30;
constexpr uint32_t CrtInvoiceListQuery = 32;
constexpr uint32_t CrtNoteListQuery = 33;
constexpr uint32_t DailyReportListQuery = 34;

// Maps a query number to the table type the walk reads: 30 gives 35, 32 gives 58 and 33 gives 44.
// Number 34 has no case of its own and reaches 38 through the default, as would a new list number
// added without a case.
int CorrectionListTableType(uint32_t queryId)
{
    switch (queryId) {
    case MarginListQuery:
        return 35;
    case CrtInvoiceListQuery:
        return 58;
    case CrtNoteListQuery:
        return 44;
    default:
        return 38;
    }
}

// The conditions below give list 30 ten columns, or 16 with payments, list 32 thirteen or 17, list
// 33 seven and list 34 ten. The row function has to append just as many cells for a document,
// since one cell too many or too few shifts those after it.
void DeclareCorrectionListColumns(TDBStorage& store, TQueryData& query, bool payments)
{
    const uint32_t id = query.QueryId;
    const bool margin = id == MarginListQuery;
    const bool crtInvoice = id == CrtInvoiceListQuery;
    const bool daily = id == DailyReportListQuery;
    // The first two columns have no name key; the row function fills them with the type id and the
    // id of the document.
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1881, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1799, QueryTypeVarchar, "BASICDOCUMENTDATA_DUPLICATE");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    if (crtInvoice || id == CrtNoteListQuery)
        AddQueryColumn(store, query, 642, QueryTypeVarchar, "CRTDOCUMENTDATA_CI_SERIAL_NO");
    if (!daily) {
        // Number 422 serves three of the lists, and only the name key differs between them. The
        // daily report list goes without it.
        const char* key = margin ? "MARGININVOICE_PURCHASER" : crtInvoice ? "CRTINVOICE_CI_PURCHASER" : "CRTNOTE_RECIPIENT";
        AddQueryColumn(store, query, 422, QueryTypeVarchar, key);
    }
    if (margin || crtInvoice)
        AddQueryColumn(store, query, 1868, QueryTypeDerived, "BASICINVOICEDATA_SCOPE");
    if (margin && payments) {
        AddQueryColumn(store, query, 1905, QueryTypeDerived, "PAYMENTTERMS_MODE");
        AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    }
    if (margin)
        AddQueryColumn(store, query, 543, QueryTypeCurrency, "MARGININVOICE_VALUE");
    if (crtInvoice) {
        AddQueryColumn(store, query, 1163, QueryTypeCurrency, "CRTINVOICE_NET_VALUE");
        AddQueryColumn(store, query, 1164, QueryTypeCurrency, "CRTINVOICE_TAX_AMOUNT");
        AddQueryColumn(store, query, 1165, QueryTypeCurrency, "CRTINVOICE_GROSS_VALUE");
    }
    if (daily) {
        AddQueryColumn(store, query, 603, QueryTypeCurrency, "DAILYREPORT_NET_VALUE");
        AddQueryColumn(store, query, 604, QueryTypeCurrency, "DAILYREPORT_TAX_AMOUNT");
        AddQueryColumn(store, query, 605, QueryTypeCurrency, "DAILYREPORT_GROSS_VALUE");
    }
    if ((margin || crtInvoice) && payments) {
        AddQueryColumn(store, query, 1194, QueryTypeDate, "PAYMENT_DATE");
        AddQueryColumn(store, query, 1889, QueryTypeCurrency, margin ? "BASICINVOICE_PAID_AMOUNT" : "CRTINVOICE_SETTLED_AMOUNT");
        AddQueryColumn(store, query, 1890, QueryTypeCurrency,
                       margin ? "BASICINVOICE_REMAINING_AMOUNT" : "CRTINVOICE_REMAINING_AMOUNT");
        AddQueryColumn(store, query, 1859, QueryTypeBoolean, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION");
    }
    if (id != CrtNoteListQuery) {
        AddQueryColumn(store, query, 326, QueryTypeDerived,
                       margin ? "MARGININVOICE_CURRENCY" : crtInvoice ? "CRTINVOICE_CURRENCY" : "DAILYREPORT_CURRENCY");
        AddQueryColumn(store, query, 1887, QueryTypeText,
                       margin ? "MARGININVOICE_PRODUCTS" : crtInvoice ? "CRTINVOICE_PRODUCTS" : "DAILYREPORT_PRODUCTS");
    }
}

// A document without correction data gives an empty text, which the caller appends like any other
// cell, so the row keeps its length.
QByteArray CorrectedInvoiceNumber(const Zoreradarod::TCrtDocument& document)
{
    const Zoreradarod::TCrtDocumentData* data = document.GetCrtData();
    return data ? data->SerialNo.GetValue().toUtf8() : QByteArray();
}

// Without invoice data the scope name is looked up for 0 instead of the cell being left out.
QByteArray InvoiceScopeText(const TDBStorage& store, const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TBasicInvoiceData* data = document.GetInvoiceData();
    return store.GetInvoiceScopeName(data ? int(data->Scope.GetValue()) : 0).toUtf8();
}

void AppendCorrectionListRow(TDBStorage& store, TQueryData& query, bool payments,
                             const Zoreradarod::TBasicInvoice& document)
{
    const uint32_t id = query.QueryId;
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    // These casts pick the money cells by the real class of the object, while other cells are
    // picked by query number. A row fits its columns only when the table read for list 30 holds
    // margin invoices, the one for 32 corrected invoices and the one for 34 daily reports.
    const auto* margin = dynamic_cast<const Zoreradarod::TMarginInvoice*>(&document);
    const auto* crtInvoice = dynamic_cast<const Zoreradarod::TCrtInvoice*>(&document);
    const auto* daily = dynamic_cast<const Zoreradarod::TDailyReport*>(&document);
    const auto* correction = dynamic_cast<const Zoreradarod::TCrtDocument*>(&document);

    query.Rows.append(QByteArray::number(document.GetTypeId()));
    query.Rows.append(QByteArray::number(document.GetId()));
    query.Rows.append(data->SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryFlagText(data->Duplicate.GetValue()));
    query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
    if (id == CrtInvoiceListQuery || id == CrtNoteListQuery)
        query.Rows.append(correction ? CorrectedInvoiceNumber(*correction) : QByteArray());
    // List 32 gets its purchaser text from the document and its document type, lists 30 and 33
    // take the recipient's name, empty if there is none. List 34 adds nothing here, as it declares
    // no column 422.
    if (id == CrtInvoiceListQuery) {
        query.Rows.append(SimplifiedPurchaserText(document, data->DocumentType.GetValue()));
    } else if (id != DailyReportListQuery) {
        const Zoreradarod::TCustomer* recipient = document.GetRecipient();
        query.Rows.append(recipient ? recipient->Name.GetValue().toUtf8() : QByteArray());
    }
    if (id == MarginListQuery || id == CrtInvoiceListQuery)
        query.Rows.append(InvoiceScopeText(store, document));
    // Missing terms still yield both cells: the mode is looked up with -1, and the due date is
    // worked out from the null terms and the date of issue.
    if (margin && payments) {
        const Zoreradarod::TPaymentTerms* terms = margin->GetPaymentTerms();
        query.Rows.append(PaymentModeName(terms ? int(terms->Mode.GetValue()) : -1).toUtf8());
        query.Rows.append(QueryDateText(
            Zoreradarod::TPaymentTerms::GetEffectiveDueDate(terms, data->DateOfIssue.GetValue())));
    }
    if (margin) {
        const Zoreradarod::TMarginInvoiceRecordsList* records = margin->GetRecordsList();
        query.Rows.append(QueryAmountText(records ? records->GetGrossTotal() : Currency()));
    }
    // Net, tax, gross is the order in which columns 1163, 1164 and 1165 were declared. A document
    // without records gets three default amounts in their place.
    if (crtInvoice) {
        const Zoreradarod::TCrtInvoiceRecordsList* records = crtInvoice->GetRecords();
        if (records)
            AppendAmountCells(query, records->GetNetTotal(), records->GetTaxTotal(), records->GetGrossTotal());
        else
            AppendAmountCells(query, Currency(), Currency(), Currency());
    }
    if (daily) {
        const Zoreradarod::TDailyRecordsList* records = daily->GetRecordsList();
        if (records)
            AppendAmountCells(query, records->GetNetTotal(), records->GetTaxTotal(), records->GetGrossTotal());
        else
            AppendAmountCells(query, Currency(), Currency(), Currency());
    }
    // This one call has to fill the four columns 1194, 1889, 1890 and 1859, in that order, so its
    // condition must stay equal to the one that declares them.
    if ((id == MarginListQuery || id == CrtInvoiceListQuery) && payments)
        AppendSettlementCells(query, document);
    // A row of list 33 is complete after its seventh cell, the recipient; the other lists close
    // with currency and products.
    if (id != CrtNoteListQuery) {
        query.Rows.append(CurrencyIsoById(store, data->BaseCurrency.GetValue()).toUtf8());
        query.Rows.append(ProductNamesText(document));
    }
}

} // namespace

void SelectCorrectionDocumentLists(TDBStorage& store, TQueryData& query)
{
    const uint32_t id = query.QueryId;
    // The payment switch is read before any column exists; the note and statement lists have
    // no payment columns and never read a third line.
    const bool payments = (id == MarginListQuery || id == CrtInvoiceListQuery) && query.Parameters.size() >= 3 &&
                          QueryIntParameter(query, 2) != 0;
    // Columns and rows get the same switch value. List 30 with two parameters, or with a third
    // that reads as 0, has payments off and declares ten columns. The size test comes first, so
    // index 2 is read only when it exists.
    DeclareCorrectionListColumns(store, query, payments);
    TDateTime begin;
    TDateTime end;
    ReadQueryPeriod(query, begin, end);
    // The documents arrive as their common base TBasicInvoice, and the row function finds the
    // concrete class. One that fails the number test adds no cell at all, so it never leaves a
    // partial row.
    ForEachDocumentInPeriod<Zoreradarod::TBasicInvoice>(
        store, query, CorrectionListTableType(id), begin, end, [&](const Zoreradarod::TBasicInvoice& document) {
            if (HasQueryDocumentNumber(document))
                AppendCorrectionListRow(store, query, payments, document);
        });
}

} // namespace Dbstorage
