// The collection documents: reminders and demands for payment (67, and their CSV lists 70 and
// 71) and interest notes (69, and the CSV list 72). Totals, delays and interest are the
// model's computations on the loaded document, never sums of their own.
#include "billvault/queries/documentrows.h"
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "foundation/numbers.h"
#include "invoices/model/appointeddate.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnotepaymentslist.h"
#include "invoices/model/interestnoterecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/reminder.h"
#include "invoices/model/reminderrecordslist.h"
#include "storage/querydata.h"

namespace Dbstorage {

namespace {

constexpr int VindReminderTable = 61;
constexpr int VindInterestNoteTable = 66;
constexpr unsigned VindDemandType = 15;
constexpr uint32_t VindRemindersCsvQuery = 70;
constexpr unsigned VindReminderType = 14;

QByteArray VindRecipientName(const Zoreradarod::TBasicDocument& document)
{
    const Zoreradarod::TCustomer* recipient = document.GetRecipient();
    return recipient ? recipient->Name.GetValue().toUtf8() : QByteArray();
}

QByteArray VindCurrencyIso(TDBStorage& store, const Zoreradarod::TBasicDocumentData& data)
{
    return CurrencyIsoById(store, data.BaseCurrency.GetValue()).toUtf8();
}

// Only a demand names the day by which to pay; a reminder shows the empty date.
QByteArray RequestedPaymentDateText(const Zoreradarod::TReminder& reminder,
                                    const Zoreradarod::TBasicDocumentData& data)
{
    const Zoreradarod::TAppointedDate* appointed = reminder.GetAppointedDate();
    if (data.DocumentType.GetValue() != VindDemandType || !appointed)
        return QueryDateText(TDateTime());
    return QueryDateText(appointed->GetDate(data.DateOfIssue.GetValue()));
}

void DeclareVindicationCsvHead(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 1403, QueryTypeVarchar, "VINDICATIONDOCUMENT_CURRENCY");
    DeclarePartyColumns(store, query);
}

void AppendVindicationCsvHead(TDBStorage& store, TQueryData& query, const Zoreradarod::TBasicDocument& document,
                              const Zoreradarod::TBasicDocumentData& data)
{
    query.Rows.append(data.SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryDateText(data.DateOfIssue.GetValue()));
    query.Rows.append(VindCurrencyIso(store, data));
    AppendPartyValues(query, document);
}

void AppendEmptyTexts(TQueryData& query, int count)
{
    for (int n = 0; n < count; ++n)
        query.Rows.append(QByteArray());
}

} // namespace

// 67: both kinds, or the one of the type filter of line 0; a period needs three lines. The
// filter is always read, so a query without parameters fails on the missing line.
void SelectRemindersAndDemands(TDBStorage& store, TQueryData& query)
{
    const int typeFilter = TextToInt(query.ParameterLine(0));
    TDateTime begin;
    TDateTime end;
    if (query.Parameters.size() >= 3) {
        begin = QueryDateParameter(query, 1);
        end = QueryDateParameter(query, 2);
    }
    AddQueryColumn(store, query, 1271, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1792, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "REMINDER_RECIPIENT");
    AddQueryColumn(store, query, 1279, QueryTypeCurrency, "REMINDER_DELAYED_AMOUNT");
    AddQueryColumn(store, query, 1275, QueryTypeCurrency, "REMINDER_INTEREST_AMOUNT");
    AddQueryColumn(store, query, 1276, QueryTypeCurrency, "REMINDER_TOTAL_AMOUNT");
    AddQueryColumn(store, query, 326, QueryTypeDerived, "REMINDER_CURRENCY");
    AddQueryColumn(store, query, 1278, QueryTypeDate, "REMINDER_REQUESTED_PAYMENT_DATE");
    ForEachDocumentInPeriod<Zoreradarod::TReminder>(
        store, query, VindReminderTable, begin, end, [&](const Zoreradarod::TReminder& loaded) {
            const auto* reminder = &loaded;
            const Zoreradarod::TBasicDocumentData* data = reminder ? reminder->GetDocumentData() : nullptr;
            if (!data)
                return;
            const unsigned documentType = data->DocumentType.GetValue();
            if (typeFilter != 0 && documentType != unsigned(typeFilter))
                return;
            const Zoreradarod::TReminderRecordsList* records = reminder->GetRecords();
            query.Rows.append(QByteArray::number(reminder->GetId()));
            query.Rows.append(QByteArray::number(documentType));
            query.Rows.append(data->SerialNo.GetValue().toUtf8());
            query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
            query.Rows.append(VindRecipientName(*reminder));
            query.Rows.append(QueryAmountText(records ? records->GetDelayedTotal() : Currency()));
            query.Rows.append(QueryAmountText(records ? records->GetInterestTotal() : Currency()));
            query.Rows.append(QueryAmountText(records ? records->GetTotal() : Currency()));
            query.Rows.append(VindCurrencyIso(store, *data));
            query.Rows.append(RequestedPaymentDateText(*reminder, *data));
        });
}

// 70 reminders, 71 demands: the overdue items one a row on request.
void SelectReminderCsvList(TDBStorage& store, TQueryData& query)
{
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    const unsigned kept = query.QueryId == VindRemindersCsvQuery ? VindReminderType : VindDemandType;
    DeclareVindicationCsvHead(store, query);
    AddQueryColumn(store, query, 1224, QueryTypeVarchar, "REMINDERRECORD_DOCUMENT_SEQ_NO");
    AddQueryColumn(store, query, 1225, QueryTypeDate, "REMINDERRECORD_DOCUMENT_DATE");
    AddQueryColumn(store, query, 1226, QueryTypeCurrency, "REMINDERRECORD_TOTAL_AMOUNT");
    AddQueryColumn(store, query, 1228, QueryTypeCurrency, "REMINDERRECORD_PAID_AMOUNT");
    AddQueryColumn(store, query, 1231, QueryTypeCurrency, "REMINDERRECORD_PENDING_AMOUNT");
    AddQueryColumn(store, query, 1227, QueryTypeDate, "REMINDERRECORD_PAYMENT_MATURITY");
    AddQueryColumn(store, query, 1232, QueryTypeInteger, "REMINDERRECORD_DELAY");
    AddQueryColumn(store, query, 1229, QueryTypeDouble, "REMINDERRECORD_INTEREST_RATE");
    AddQueryColumn(store, query, 1233, QueryTypeCurrency, "REMINDERRECORD_INTEREST_AMOUNT");
    AddQueryColumn(store, query, 1274, QueryTypeCurrency, "REMINDER_PENDING_AMOUNT");
    AddQueryColumn(store, query, 1275, QueryTypeCurrency, "REMINDER_INTEREST_AMOUNT");
    AddQueryColumn(store, query, 1276, QueryTypeCurrency, "REMINDER_TOTAL_AMOUNT");
    AddQueryColumn(store, query, 1278, QueryTypeDate, "REMINDER_REQUESTED_PAYMENT_DATE");
    AddQueryColumn(store, query, 1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS");
    ForEachDocumentInPeriod<Zoreradarod::TReminder>(
        store, query, VindReminderTable, options.Begin, options.End, [&](const Zoreradarod::TReminder& loaded) {
            const auto* reminder = &loaded;
            const Zoreradarod::TBasicDocumentData* data = reminder ? reminder->GetDocumentData() : nullptr;
            if (!data || data->DocumentType.GetValue() != kept)
                return;
            const Zoreradarod::TReminderRecordsList* records = reminder->GetRecords();
            const unsigned count = records ? records->GetCount() : 0;
            ForEachItemRow(count, options.Switch, [&](int item) {
                AppendVindicationCsvHead(store, query, *reminder, *data);
                const Zoreradarod::TReminderRecord* record = item >= 0 ? records->GetTypedItem(unsigned(item)) : nullptr;
                if (record) {
                    query.Rows.append(record->DocumentSeqNo.GetValue().toUtf8());
                    query.Rows.append(QueryDateText(record->DocumentDate.GetValue()));
                    query.Rows.append(QueryAmountText(record->TotalAmount.GetValue()));
                    query.Rows.append(QueryAmountText(record->PaidAmount.GetValue()));
                    query.Rows.append(QueryAmountText(record->GetPendingAmount()));
                    query.Rows.append(QueryDateText(record->PaymentMaturity.GetValue()));
                    query.Rows.append(QByteArray::number(record->GetDelayDays()));
                    query.Rows.append(QueryRateText(record->InterestRate.GetValue()));
                    query.Rows.append(QueryAmountText(record->GetInterest()));
                } else {
                    AppendEmptyTexts(query, 9);
                }
                query.Rows.append(QueryAmountText(records ? records->GetPendingTotal() : Currency()));
                query.Rows.append(QueryAmountText(records ? records->GetInterestTotal() : Currency()));
                query.Rows.append(QueryAmountText(records ? records->GetTotal() : Currency()));
                query.Rows.append(RequestedPaymentDateText(*reminder, *data));
                query.Rows.append(data->Remarks.GetValue().toUtf8());
            });
        });
}

// 69: one row per note; the switch of line 2 adds the terms and the state of its payments.
void SelectInterestNotes(TDBStorage& store, TQueryData& query)
{
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    const bool payments = options.Switch;
    AddQueryColumn(store, query, 1361, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "REMINDER_RECIPIENT");
    if (payments) {
        AddQueryColumn(store, query, 1905, QueryTypeDerived, "PAYMENTTERMS_MODE");
        AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    }
    AddQueryColumn(store, query, 1364, QueryTypeCurrency, "INTERESTNOTE_AMOUNT");
    if (payments) {
        AddQueryColumn(store, query, 1194, QueryTypeDate, "PAYMENT_DATE");
        AddQueryColumn(store, query, 1365, QueryTypeCurrency, "INTERESTNOTE_PAID_AMOUNT");
        AddQueryColumn(store, query, 1366, QueryTypeCurrency, "INTERESTNOTE_REMAINING_AMOUNT");
        AddQueryColumn(store, query, 1343, QueryTypeBoolean, "INTERESTNOTEDATA_STORE_PAYMENT_INFORMATION");
    }
    AddQueryColumn(store, query, 326, QueryTypeDerived, "REMINDER_CURRENCY");
    ForEachDocumentInPeriod<Zoreradarod::TInterestNote>(
        store, query, VindInterestNoteTable, options.Begin, options.End, [&](const Zoreradarod::TInterestNote& loaded) {
            const auto* note = &loaded;
            const Zoreradarod::TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
            if (!noteData)
                return;
            const Zoreradarod::TBasicDocumentData& data = *noteData;
            const Zoreradarod::TInterestNoteRecordsList* records = note->GetRecords();
            const Zoreradarod::TPaymentTerms* terms = note->GetPaymentTerms();
            const bool kept = note->GetNoteData() && note->GetNoteData()->StorePaymentInformation.GetValue();
            query.Rows.append(QByteArray::number(note->GetId()));
            query.Rows.append(data.SerialNo.GetValue().toUtf8());
            query.Rows.append(QueryDateText(data.DateOfIssue.GetValue()));
            query.Rows.append(VindRecipientName(*note));
            if (payments)
                AppendTermsValues(query, terms, data.DateOfIssue.GetValue(), true);
            query.Rows.append(QueryAmountText(records ? records->GetInterestTotal() : Currency()));
            if (payments)
                AppendNotePaymentValues(query, note->GetPayments(), kept);
            query.Rows.append(VindCurrencyIso(store, data));
        });
}

// 72: the parties, the terms and the late payments of each note, one a row on request.
void SelectInterestNoteCsvList(TDBStorage& store, TQueryData& query)
{
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    DeclareVindicationCsvHead(store, query);
    AddQueryColumn(store, query, 1905, QueryTypeVarchar, "PAYMENTTERMS_MODE");
    AddQueryColumn(store, query, 1904, QueryTypeDate, "PAYMENTTERMS_DATE");
    AddQueryColumn(store, query, 1314, QueryTypeVarchar, "INTERESTNOTERECORD_DOCUMENT_SEQ_NO");
    AddQueryColumn(store, query, 1315, QueryTypeDate, "INTERESTNOTERECORD_DOCUMENT_DATE");
    AddQueryColumn(store, query, 1316, QueryTypeCurrency, "INTERESTNOTERECORD_AMOUNT");
    AddQueryColumn(store, query, 1317, QueryTypeDate, "INTERESTNOTERECORD_PAYMENT_MATURITY");
    AddQueryColumn(store, query, 1318, QueryTypeDate, "INTERESTNOTERECORD_PAYMENT_DATE");
    AddQueryColumn(store, query, 1321, QueryTypeInteger, "INTERESTNOTERECORD_DELAY");
    AddQueryColumn(store, query, 1319, QueryTypeDouble, "INTERESTNOTERECORD_INTEREST_RATE");
    AddQueryColumn(store, query, 1322, QueryTypeCurrency, "INTERESTNOTERECORD_INTEREST_AMOUNT");
    AddQueryColumn(store, query, 1364, QueryTypeCurrency, "INTERESTNOTE_AMOUNT");
    AddQueryColumn(store, query, 1801, QueryTypeText, "BASICDOCUMENTDATA_REMARKS");
    ForEachDocumentInPeriod<Zoreradarod::TInterestNote>(
        store, query, VindInterestNoteTable, options.Begin, options.End, [&](const Zoreradarod::TInterestNote& loaded) {
            const auto* note = &loaded;
            const Zoreradarod::TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
            if (!noteData)
                return;
            const Zoreradarod::TBasicDocumentData& data = *noteData;
            const Zoreradarod::TInterestNoteRecordsList* records = note->GetRecords();
            const Zoreradarod::TPaymentTerms* terms = note->GetPaymentTerms();
            const unsigned count = records ? records->GetCount() : 0;
            ForEachItemRow(count, options.Switch, [&](int item) {
                AppendVindicationCsvHead(store, query, *note, data);
                // Unlike the note list, the CSV list shows the due date whatever the payment mode.
                AppendTermsValues(query, terms, data.DateOfIssue.GetValue(), false);
                const Zoreradarod::TInterestNoteRecord* record = item >= 0 ? records->GetTypedItem(unsigned(item)) : nullptr;
                if (record) {
                    query.Rows.append(record->DocumentSeqNo.GetValue().toUtf8());
                    query.Rows.append(QueryDateText(record->DocumentDate.GetValue()));
                    query.Rows.append(QueryAmountText(record->Amount.GetValue()));
                    query.Rows.append(QueryDateText(record->PaymentMaturity.GetValue()));
                    query.Rows.append(QueryDateText(record->PaymentDate.GetValue()));
                    query.Rows.append(QByteArray::number(record->GetDelayDays()));
                    query.Rows.append(QueryRateText(record->InterestRate.GetValue()));
                    query.Rows.append(QueryAmountText(record->GetInterest()));
                } else {
                    AppendEmptyTexts(query, 8);
                }
                query.Rows.append(QueryAmountText(records ? records->GetInterestTotal() : Currency()));
                query.Rows.append(data.Remarks.GetValue().toUtf8());
            });
        });
}

} // namespace Dbstorage
