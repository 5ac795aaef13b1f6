#include "billvault/queries/tests/collectionquerytest.h"

#include "invoices/model/appointeddate.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnotepaymentslist.h"
#include "invoices/model/interestnoterecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/reminder.h"
#include "invoices/model/reminderdata.h"
#include "invoices/model/reminderrecordslist.h"
#include "invoices/model/vindicationdocumentdata.h"
#include "platform/os/listerror.h"

namespace {

using Dbstorage::TQueryData;

struct TVindRecordSpec {
    const char* Number;
    TDateTime Date;
    int64_t Total; // raw Currency
    int64_t Paid;
    TDateTime Maturity;
    double Rate;
};

// Reminders and demands (table 61) and interest notes (table 66), in this order:
//  reminders/demands: PRZ 1/2019 (14, three items), WZ 1/2019 (15, one overdue item, pay
//  within 7 days), WZ 2/2019 (15, no items, within 3 weeks), PRZ 2/2019 (14, no items),
//  WZ 5/2018 (15, on the day itself);
//  interest notes: NO 1/2019 (three items, payments kept), NO 2/2019 (paid in cash, no items,
//  payments not kept), NO 1/2018.
class VindicationQueries : public CollectionQueryTest {
protected:
    void SetUp() override
    {
        CollectionQueryTest::SetUp();
        // Pending 800 overdue 28 days, 500 not yet due, 0 overdue 37 days.
        AddReminder("PRZ 1/2019", 14, EncodeDate(2019, 3, 10), 0, 0,
                    {{"FV 1/2019", EncodeDate(2019, 1, 10), 10000000, 2000000, EncodeDate(2019, 2, 10), 11.4999999},
                     {"FV 2/2019", EncodeDate(2019, 3, 1), 5000000, 0, EncodeDate(2019, 3, 15), 8},
                     {"FV 3/2019", EncodeDate(2019, 1, 2), 1000000, 1000000, EncodeDate(2019, 2, 1), 0.08}});
        // 1000.00 at 8 % a year for the 87 days of 2019 up to the demand: 19.07.
        DemandId = AddReminder("WZ 1/2019", 15, EncodeDate(2019, 3, 28), 1, 7,
                               {{"FV 9/2018", EncodeDate(2018, 11, 30), 10000000, 0, EncodeDate(2018, 12, 31), 0.08}});
        AddReminder("WZ 2/2019", 15, EncodeDate(2019, 12, 20), 2, 3, {});
        AddReminder("PRZ 2/2019", 14, EncodeDate(2019, 7, 1), 1, 7, {});
        AddReminder("WZ 5/2018", 15, EncodeDate(2018, 12, 20), 0, 0, {});

        // 1000.00 at 12.05 % for the whole of 2019: 120.50; the other two paid on time.
        AddNote("NO 1/2019", EncodeDate(2019, 5, 10), 1, true,
                {{"FV 4/2018", EncodeDate(2018, 12, 1), 10000000, EncodeDate(2018, 12, 31), EncodeDate(2019, 12, 31),
                  0.1205},
                 {"FV 7/2019", EncodeDate(2019, 2, 1), 2000000, EncodeDate(2019, 3, 1), EncodeDate(2019, 3, 1), 8},
                 {"FV 8/2019", EncodeDate(2019, 2, 2), 3000000, EncodeDate(2019, 3, 2), EncodeDate(2019, 2, 20),
                  11.4999999}},
                {{EncodeDate(2019, 5, 20), 600000}, {EncodeDate(2019, 6, 1), 400000}});
        AddNote("NO 2/2019", EncodeDate(2019, 8, 1), 2, false, {}, {{EncodeDate(2019, 8, 2), 10000}});
        AddNote("NO 1/2018", EncodeDate(2018, 11, 5), 1, true, {}, {});
    }

    uint32_t AddReminder(const char* number, unsigned type, TDateTime issued, unsigned appointedKind,
                         int appointedCount, const QList<TVindRecordSpec>& records)
    {
        Zoreradarod::TReminder reminder;
        FillCollectionDocument(reminder, number, type, issued);
        // Each record's own rate.
        reminder.GetVindicationData()->InterestMode.SetValue(2);
        reminder.GetAppointedDate()->Kind.SetValue(appointedKind);
        reminder.GetAppointedDate()->Count.SetValue(appointedCount);
        for (const TVindRecordSpec& given : records) {
            Zoreradarod::TReminderRecord* record = reminder.GetRecords()->AddNewTyped();
            record->DocumentSeqNo.SetValue(QString::fromUtf8(given.Number));
            record->DocumentDate.SetValue(given.Date);
            record->TotalAmount.SetValue(Currency::FromRaw(given.Total));
            record->PaidAmount.SetValue(Currency::FromRaw(given.Paid));
            record->PaymentMaturity.SetValue(given.Maturity);
            record->InterestRate.SetValue(given.Rate);
        }
        FStore->InsertObjectTree(reminder);
        return reminder.GetId();
    }

    struct TNoteRecordSpec {
        const char* Number;
        TDateTime Date;
        int64_t Amount;
        TDateTime Maturity;
        TDateTime Paid;
        double Rate;
    };
    struct TNotePaymentSpec {
        TDateTime Date;
        int64_t Amount;
    };

    void AddNote(const char* number, TDateTime issued, unsigned mode, bool keepPayments,
                 const QList<TNoteRecordSpec>& records, const QList<TNotePaymentSpec>& payments)
    {
        Zoreradarod::TInterestNote note;
        FillCollectionDocument(note, number, 16, issued);
        note.GetVindicationData()->InterestMode.SetValue(2);
        Zoreradarod::TPaymentTerms* terms = note.GetPaymentTerms();
        terms->Mode.SetValue(mode);
        terms->Kind.SetValue(1);
        terms->Count.SetValue(14);
        note.GetNoteData()->StorePaymentInformation.SetValue(keepPayments);
        for (const TNoteRecordSpec& given : records) {
            Zoreradarod::TInterestNoteRecord* record = note.GetRecords()->AddNewTyped();
            record->DocumentSeqNo.SetValue(QString::fromUtf8(given.Number));
            record->DocumentDate.SetValue(given.Date);
            record->Amount.SetValue(Currency::FromRaw(given.Amount));
            record->PaymentMaturity.SetValue(given.Maturity);
            record->PaymentDate.SetValue(given.Paid);
            record->InterestRate.SetValue(given.Rate);
        }
        for (const TNotePaymentSpec& given : payments) {
            Zoreradarod::TPayment* payment = note.GetPayments()->AddNewTyped();
            payment->Date.SetValue(given.Date);
            payment->Amount.SetValue(Currency::FromRaw(given.Amount));
        }
        FStore->InsertObjectTree(note);
    }

    uint32_t DemandId = 0;
};

struct TVindListCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(VindicationQueries, RemindersAndDemandsByKindAndPeriod)
{
    const TVindListCase cases[] = {
        {"kind 0: both", {"0"}, {"PRZ 1/2019", "WZ 1/2019", "WZ 2/2019", "PRZ 2/2019", "WZ 5/2018"}},
        {"an unreadable kind counts as 0", {"x"}, {"PRZ 1/2019", "WZ 1/2019", "WZ 2/2019", "PRZ 2/2019", "WZ 5/2018"}},
        {"reminders", {"14"}, {"PRZ 1/2019", "PRZ 2/2019"}},
        {"demands of 2019", {"15", "2019-01-01", "2019-12-31"}, {"WZ 1/2019", "WZ 2/2019"}},
        {"a period needs three lines", {"15", "2019-01-01"}, {"WZ 1/2019", "WZ 2/2019", "WZ 5/2018"}},
        {"both kinds of March", {"", "2019-03-01", "2019-03-28"}, {"PRZ 1/2019", "WZ 1/2019"}},
        {"a begin without an end", {"0", "2019-01-01", ""}, {}},
        {"a kind no document has", {"16"}, {}},
    };
    for (const TVindListCase& c : cases) {
        const TQueryData query = RunCollectionQuery(67, c.Parameters);
        EXPECT_EQ(CollectionColumn(query, 2), c.Numbers) << c.Name;
    }
}

TEST_F(VindicationQueries, ReminderListRowsCarryTotalsAndThePaymentDate)
{
    const TQueryData query = RunCollectionQuery(67, {"0"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"1271", "1792", "1793", "1795", "422", "1279", "1275", "1276",
                                                      "326", "1278"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "3", "6", "8", "6", "5", "5", "5", "12", "8"}));
    const QByteArray recipient = QStringLiteral("Zakład <Gałąź> & syn").toUtf8();
    // A reminder charges no interest and names no payment date.
    EXPECT_EQ(CollectionRow(query, 0), (QList<QByteArray>{"1", "14", "PRZ 1/2019", "2019-03-10", recipient, "800", "0",
                                                          "800", "EUR", "1899-12-30"}));
    EXPECT_EQ(CollectionRow(query, 1), (QList<QByteArray>{QByteArray::number(DemandId), "15", "WZ 1/2019",
                                                          "2019-03-28", recipient, "1000", "19.07", "1019.07", "EUR",
                                                          "2019-04-04"}));
    // Three weeks from 20 December run into the next year; kind 0 is the day itself.
    EXPECT_EQ(CollectionColumn(query, 9),
              (QList<QByteArray>{"1899-12-30", "2019-04-04", "2020-01-10", "1899-12-30", "2018-12-20"}));
    EXPECT_EQ(CollectionColumn(query, 7), (QList<QByteArray>{"800", "1019.07", "0", "0", "0"}));
}

// The kind is read without a look at the parameters: the missing line fails as a list read,
// not as a store error.
TEST_F(VindicationQueries, ReminderListWithoutParametersFails)
{
    EXPECT_THROW(RunCollectionQuery(67, {}), EListError);
}

TEST_F(VindicationQueries, CsvListsKeepTheirKindAndListItemsOnRequest)
{
    const TVindListCase cases[] = {
        {"reminders of the first half", {"2019-01-01", "2019-06-30"}, {"PRZ 1/2019"}},
        {"one row per item", {"2019-01-01", "2019-06-30", "1"}, {"PRZ 1/2019", "PRZ 1/2019", "PRZ 1/2019"}},
        {"every reminder", {}, {"PRZ 1/2019", "PRZ 2/2019"}},
        {"a switch without a period", {"", "", "1"}, {"PRZ 1/2019", "PRZ 1/2019", "PRZ 1/2019", "PRZ 2/2019"}},
        {"a switch of 0", {"", "", "0"}, {"PRZ 1/2019", "PRZ 2/2019"}},
    };
    for (const TVindListCase& c : cases) {
        const TQueryData query = RunCollectionQuery(70, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers.size(), 23) << c.Name;
        EXPECT_EQ(CollectionColumn(query, 0), c.Numbers) << c.Name;
    }
    EXPECT_EQ(CollectionColumn(RunCollectionQuery(71, {"", "", "1"}), 0),
              (QList<QByteArray>{"WZ 1/2019", "WZ 2/2019", "WZ 5/2018"}));
}

TEST_F(VindicationQueries, ReminderCsvListItemsAndTotals)
{
    const TQueryData query = RunCollectionQuery(70, {"", "", "1"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1403", "1833", "1834", "1835", "1836", "1837", "1838", "1224", "1225",
                                 "1226", "1228", "1231", "1227", "1232", "1229", "1233", "1274", "1275", "1276", "1278",
                                 "1801"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"6", "8", "6", "6", "10", "6", "6", "10", "6", "6", "8", "5", "5",
                                                    "5", "8", "2", "4", "5", "5", "5", "5", "8", "10"}));
    const QList<QByteArray> head = QList<QByteArray>{"PRZ 1/2019", "2019-03-10", "EUR"} + CollectionPartyTexts();
    // The total adds interest to the overdue amounts only: 1300 pending, 800 to pay.
    const QList<QByteArray> tail{"1300", "0", "800", "1899-12-30", "uwagi do PRZ 1/2019\r\ndrugi wiersz"};
    const QList<QList<QByteArray>> items{
        {"FV 1/2019", "2019-01-10", "1000", "200", "800", "2019-02-10", "28", "11.5", "0"},
        {"FV 2/2019", "2019-03-01", "500", "0", "500", "2019-03-15", "0", "8", "0"},
        {"FV 3/2019", "2019-01-02", "100", "100", "0", "2019-02-01", "37", "0.08", "0"},
    };
    for (qsizetype row = 0; row < items.size(); ++row)
        EXPECT_EQ(CollectionRow(query, row), head + items[row] + tail) << row;
    // A reminder without items: nine empty item texts and totals of 0.
    const QList<QByteArray> empty = CollectionRow(query, 3);
    EXPECT_EQ(empty.mid(9, 9), QList<QByteArray>(9));
    EXPECT_EQ(empty.mid(18, 4), (QList<QByteArray>{"0", "0", "0", "1899-12-30"}));

    const TQueryData demands = RunCollectionQuery(71, {"2019-03-01", "2019-03-31"});
    ASSERT_EQ(CollectionRowCount(demands), 1);
    EXPECT_EQ(CollectionRow(demands, 0).mid(9),
              (QList<QByteArray>{"FV 9/2018", "2018-11-30", "1000", "0", "1000", "2018-12-31", "87", "0.08", "19.07",
                                 "1000", "19.07", "1019.07", "2019-04-04", "uwagi do WZ 1/2019\r\ndrugi wiersz"}));
}

TEST_F(VindicationQueries, InterestNotesWithTheirPaymentState)
{
    const TQueryData plain = RunCollectionQuery(69, {});
    EXPECT_EQ(plain.ColumnNumbers, (QList<QByteArray>{"1361", "1793", "1795", "422", "1364", "326"}));
    EXPECT_EQ(CollectionColumn(plain, 1), (QList<QByteArray>{"NO 1/2019", "NO 2/2019", "NO 1/2018"}));
    EXPECT_EQ(CollectionColumn(plain, 4), (QList<QByteArray>{"120.5", "0", "0"}));
    EXPECT_EQ(CollectionRowCount(RunCollectionQuery(69, {"2019-01-01", "2019-12-31", "0"})), 2);

    const TQueryData query = RunCollectionQuery(69, {"2019-01-01", "2019-12-31", "1"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"1361", "1793", "1795", "422", "1905", "1904", "1364", "1194",
                                                      "1365", "1366", "1343", "326"}));
    EXPECT_EQ(query.ColumnTypes,
              (QList<QByteArray>{"3", "6", "8", "6", "12", "8", "5", "8", "5", "5", "1", "12"}));
    ASSERT_EQ(CollectionRowCount(query), 2);
    // Transfer within 14 days; 120.50 of interest with 100.00 paid in two payments.
    EXPECT_EQ(CollectionRow(query, 0).mid(5, 7),
              (QList<QByteArray>{"2019-05-24", "120.5", "2019-06-01", "100", "20.5", "1", "EUR"}));
    // Paid in cash: no due date; payments not kept: none shown, whatever the list holds.
    EXPECT_EQ(CollectionRow(query, 1).mid(5, 7),
              (QList<QByteArray>{"1899-12-30", "0", "1899-12-30", "0", "0", "0", "EUR"}));
}

TEST_F(VindicationQueries, InterestNoteCsvListShowsItemsAndTheDueDate)
{
    const TQueryData query = RunCollectionQuery(72, {"2019-01-01", "2019-12-31", "1"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1403", "1833", "1834", "1835", "1836", "1837", "1838", "1905", "1904",
                                 "1314", "1315", "1316", "1317", "1318", "1321", "1319", "1322", "1364", "1801"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"6", "8", "6", "6", "10", "6", "6", "10", "6", "6", "8", "6", "8",
                                                    "5", "8", "8", "2", "4", "5", "5", "10"}));
    ASSERT_EQ(CollectionRowCount(query), 4);
    const QList<QList<QByteArray>> items{
        {"FV 4/2018", "2018-12-01", "1000", "2018-12-31", "2019-12-31", "365", "0.1205", "120.5"},
        {"FV 7/2019", "2019-02-01", "200", "2019-03-01", "2019-03-01", "0", "8", "0"},
        {"FV 8/2019", "2019-02-02", "300", "2019-03-02", "2019-02-20", "0", "11.5", "0"},
    };
    for (qsizetype row = 0; row < items.size(); ++row) {
        const QList<QByteArray> values = CollectionRow(query, row);
        EXPECT_EQ(values[0], QByteArray("NO 1/2019")) << row;
        EXPECT_EQ(values[10], QByteArray("2019-05-24")) << row;
        EXPECT_EQ(values.mid(11, 8), items[row]) << row;
        EXPECT_EQ(values[19], QByteArray("120.5")) << row;
    }
    // Paid in cash, yet the CSV list shows the date the terms give; eight empty item texts.
    const QList<QByteArray> cash = CollectionRow(query, 3);
    EXPECT_EQ(cash[0], QByteArray("NO 2/2019"));
    EXPECT_EQ(cash[10], QByteArray("2019-08-15"));
    EXPECT_EQ(cash.mid(11, 8), QList<QByteArray>(8));
    EXPECT_EQ(cash[19], QByteArray("0"));

    const TQueryData firstItems = RunCollectionQuery(72, {});
    EXPECT_EQ(CollectionColumn(firstItems, 11), (QList<QByteArray>{"FV 4/2018", "", ""}));
}

TEST_F(VindicationQueries, SelectXmlIsWellFormed)
{
    const struct {
        uint32_t Query;
        QList<QString> Parameters;
    } runs[] = {{67, {"0"}}, {70, {"", "", "1"}}, {71, {}}, {69, {"", "", "1"}}, {72, {"", "", "1"}}};
    for (const auto& run : runs)
        ExpectWellFormedSelectXml(RunCollectionQuery(run.Query, run.Parameters), qPrintable(QString::number(run.Query)));
}

} // namespace
