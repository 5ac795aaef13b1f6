// The accounting notes: the note list (76) with its debits, credits and titles and on request
// its terms and payments, and the CSV list (77) of notes or of their lines.
#include "billvault/queries/documentrows.h"
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnotepaymentslist.h"
#include "invoices/model/accountingnoterecordslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/paymentterms.h"
#include "storage/querydata.h"

#include <QStringList>

namespace Dbstorage {

namespace {

constexpr int AcnNoteTable = 72;

// Every title followed by CR LF, repeated titles kept.
QByteArray AcnTitlesText(const Zoreradarod::TAccountingNoteRecordsList* records)
{
    if (!records)
        return QByteArray();
    QStringList titles;
    records->GetTitles(titles, false);
    QString text;
    for (const QString& title : titles)
        text += title + QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

// 76: one row per note; the switch adds its terms and, when the note keeps them, its payments.
void SelectAccountingNotes(TDBStorage& store, TQueryData& query)
{
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    const bool payments = options.Switch;
    AddQueryColumn(store, query, 1471, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "ACCOUNTINGNOTE_RECIPIENT");
    if (payments) {
        AddQueryColumn(store, query, 1905, QueryTypeDerived, "PAYMENTTERMS_MODE");
        AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    }
    AddQueryColumn(store, query, 1473, QueryTypeCurrency, "ACCOUNTINGNOTE_DEBITED");
    AddQueryColumn(store, query, 1474, QueryTypeCurrency, "ACCOUNTINGNOTE_CREDITED");
    if (payments) {
        // The paid amount comes before the remaining one, against the order of their numbers.
        AddQueryColumn(store, query, 1194, QueryTypeDate, "PAYMENT_DATE");
        AddQueryColumn(store, query, 1476, QueryTypeCurrency, "ACCOUNTINGNOTE_PAID_AMOUNT");
        AddQueryColumn(store, query, 1475, QueryTypeCurrency, "ACCOUNTINGNOTE_REMAINING_AMOUNT");
        AddQueryColumn(store, query, 1453, QueryTypeBoolean, "ACCOUNTINGNOTEDATA_STORE_PAYMENT_INFORMATION");
    }
    AddQueryColumn(store, query, 326, QueryTypeDerived, "ACCOUNTINGNOTE_CURRENCY");
    AddQueryColumn(store, query, 1492, QueryTypeText, "ACCOUNTINGNOTERECORD_TITLE");
    ForEachDocumentInPeriod<Zoreradarod::TAccountingNote>(
        store, query, AcnNoteTable, options.Begin, options.End, [&](const Zoreradarod::TAccountingNote& loaded) {
            const auto* note = &loaded;
            const Zoreradarod::TBasicDocumentData* data = note ? note->GetDocumentData() : nullptr;
            if (!data)
                return;
            const Zoreradarod::TAccountingNoteRecordsList* records = note->GetRecords();
            const Zoreradarod::TPaymentTerms* terms = note->GetPaymentTerms();
            const Zoreradarod::TCustomer* recipient = note->GetRecipient();
            query.Rows.append(QByteArray::number(note->GetId()));
            query.Rows.append(data->SerialNo.GetValue().toUtf8());
            query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
            query.Rows.append(recipient ? recipient->Name.GetValue().toUtf8() : QByteArray());
            if (payments)
                AppendTermsValues(query, terms, data->DateOfIssue.GetValue(), true);
            query.Rows.append(QueryAmountText(records ? records->GetDebitTotal() : Currency()));
            query.Rows.append(QueryAmountText(records ? records->GetCreditTotal() : Currency()));
            if (payments)
                AppendNotePaymentValues(query, note->GetPayments(),
                                        note->GetNoteData() && note->GetNoteData()->Flag1453.GetValue());
            query.Rows.append(CurrencyIsoById(store, data->BaseCurrency.GetValue()).toUtf8());
            query.Rows.append(AcnTitlesText(records));
        });
}

// 77: the parties, the terms with the due date they give, and the note's first line, or
// every line one a row with the per-line switch.
void SelectAccountingNoteCsvList(TDBStorage& store, TQueryData& query)
{
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 1478, QueryTypeVarchar, "ACCOUNTINGNOTE_CURRENCY");
    DeclarePartyColumns(store, query);
    AddQueryColumn(store, query, 1905, QueryTypeVarchar, "PAYMENTTERMS_MODE");
    AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    AddQueryColumn(store, query, 1492, QueryTypeVarchar, "ACCOUNTINGNOTERECORD_TITLE");
    AddQueryColumn(store, query, 1493, QueryTypeCurrency, "ACCOUNTINGNOTERECORD_DEBIT");
    AddQueryColumn(store, query, 1494, QueryTypeCurrency, "ACCOUNTINGNOTERECORD_CREDIT");
    AddQueryColumn(store, query, 1479, QueryTypeCurrency, "ACCOUNTINGNOTE_CSV_DEBITED");
    AddQueryColumn(store, query, 1480, QueryTypeCurrency, "ACCOUNTINGNOTE_CSV_CREDITED");
    AddQueryColumn(store, query, 1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS");
    ForEachDocumentInPeriod<Zoreradarod::TAccountingNote>(
        store, query, AcnNoteTable, options.Begin, options.End, [&](const Zoreradarod::TAccountingNote& loaded) {
            const auto* note = &loaded;
            const Zoreradarod::TBasicDocumentData* data = note ? note->GetDocumentData() : nullptr;
            if (!data)
                return;
            const Zoreradarod::TAccountingNoteRecordsList* records = note->GetRecords();
            const Zoreradarod::TPaymentTerms* terms = note->GetPaymentTerms();
            const QByteArray iso = CurrencyIsoById(store, data->BaseCurrency.GetValue()).toUtf8();
            const QByteArray debited = QueryAmountText(records ? records->GetDebitTotal() : Currency());
            const QByteArray credited = QueryAmountText(records ? records->GetCreditTotal() : Currency());
            const unsigned count = records ? records->GetCount() : 0;
            ForEachItemRow(count, options.Switch, [&](int item) {
                query.Rows.append(data->SerialNo.GetValue().toUtf8());
                query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
                query.Rows.append(iso);
                AppendPartyValues(query, *note);
                // The due date whatever the payment mode: the list exports the terms as set.
                AppendTermsValues(query, terms, data->DateOfIssue.GetValue(), false);
                const Zoreradarod::TAccountingNoteRecord* line = item >= 0 ? records->GetTypedItem(unsigned(item)) : nullptr;
                query.Rows.append(line ? line->Title.GetValue().toUtf8() : QByteArray());
                query.Rows.append(line ? QueryAmountText(line->Debit.GetValue()) : QByteArray());
                query.Rows.append(line ? QueryAmountText(line->Credit.GetValue()) : QByteArray());
                query.Rows.append(debited);
                query.Rows.append(credited);
                query.Rows.append(data->Remarks.GetValue().toUtf8());
            });
        });
}

} // namespace Dbstorage
