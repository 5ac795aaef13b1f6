#include "billvault/queries/tests/collectionquerytest.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnotepaymentslist.h"
#include "invoices/model/accountingnoterecordslist.h"
#include "invoices/model/paymentterms.h"

namespace {

using Dbstorage::TQueryData;

struct TAcnLineSpec {
    const char* Title;
    int64_t Debit; // raw Currency
    int64_t Credit;
};

struct TAcnNoteSpec {
    const char* Number;
    TDateTime Issued;
    unsigned Kind; // of the payment terms
    int Count;
    unsigned Mode;
    QList<TAcnLineSpec> Lines;
    int64_t Payment; // one payment kept when above 0
};

// Accounting notes (table 72) in this order: NK 1/2019 (two lines, a payment of 150.00 kept,
// transfer within 14 days), NK 2/2019 (no lines, paid by transfer, within 3 weeks), NK 3/2019
// (three lines, an unknown kind of terms), NK 9/2018 (a month after 31 January).
class AccountingNoteQueries : public CollectionQueryTest {
protected:
    void SetUp() override
    {
        CollectionQueryTest::SetUp();
        const TAcnNoteSpec notes[] = {
            {"NK 1/2019", EncodeDate(2019, 1, 25), 1, 14, 1, {{"Czynsz za styczeń", 5000000, 0}, {"Korekta", 0, 1000000}},
             1500000},
            {"NK 2/2019", EncodeDate(2019, 12, 20), 2, 3, 3, {}, 0},
            {"NK 3/2019", EncodeDate(2019, 6, 10), 9, 1, 0,
             {{"Opłata", 1000000, 0}, {"Opłata", 505000, 0}, {"Odsetki", 0, 0}}, 0},
            {"NK 9/2018", EncodeDate(2018, 1, 31), 3, 1, 0, {{"Najem", 10000, 0}}, 0},
        };
        for (const TAcnNoteSpec& given : notes)
            AddAccountingNote(given);
    }

    void AddAccountingNote(const TAcnNoteSpec& given)
    {
        Zoreradarod::TAccountingNote note;
        FillCollectionDocument(note, given.Number, 17, given.Issued);
        Zoreradarod::TPaymentTerms* terms = note.GetPaymentTerms();
        terms->Kind.SetValue(given.Kind);
        terms->Count.SetValue(given.Count);
        terms->Mode.SetValue(given.Mode);
        for (const TAcnLineSpec& line : given.Lines) {
            Zoreradarod::TAccountingNoteRecord* record = note.GetRecords()->AddNewTyped();
            record->Title.SetValue(QString::fromUtf8(line.Title));
            record->Debit.SetValue(Currency::FromRaw(line.Debit));
            record->Credit.SetValue(Currency::FromRaw(line.Credit));
        }
        if (given.Payment > 0) {
            note.GetNoteData()->Flag1453.SetValue(true);
            Zoreradarod::TPayment* payment = note.GetPayments()->AddNewTyped();
            payment->Date.SetValue(EncodeDate(2019, 2, 5));
            payment->Amount.SetValue(Currency::FromRaw(given.Payment));
        }
        FStore->InsertObjectTree(note);
    }
};

TEST_F(AccountingNoteQueries, NoteListWithTotalsTitlesAndPayments)
{
    const TQueryData plain = RunCollectionQuery(76, {});
    EXPECT_EQ(plain.ColumnNumbers, (QList<QByteArray>{"1471", "1793", "1795", "422", "1473", "1474", "326", "1492"}));
    EXPECT_EQ(plain.ColumnTypes, (QList<QByteArray>{"3", "6", "8", "6", "5", "5", "12", "10"}));
    EXPECT_EQ(CollectionRow(plain, 0), (QList<QByteArray>{"1", "NK 1/2019", "2019-01-25",
                                                          QStringLiteral("Zakład <Gałąź> & syn").toUtf8(), "500", "100",
                                                          "EUR", QStringLiteral("Czynsz za styczeń\r\nKorekta\r\n").toUtf8()}));
    // No lines: nothing debited or credited and no titles; repeated titles are kept.
    EXPECT_EQ(CollectionColumn(plain, 4), (QList<QByteArray>{"500", "0", "150.5", "1"}));
    EXPECT_EQ(CollectionColumn(plain, 7), (QList<QByteArray>{QStringLiteral("Czynsz za styczeń\r\nKorekta\r\n").toUtf8(),
                                                             "", QStringLiteral("Opłata\r\nOpłata\r\nOdsetki\r\n").toUtf8(),
                                                             "Najem\r\n"}));

    const TQueryData january = RunCollectionQuery(76, {"2019-01-01", "2019-01-31", "1"});
    EXPECT_EQ(january.ColumnNumbers, (QList<QByteArray>{"1471", "1793", "1795", "422", "1905", "1904", "1473", "1474",
                                                        "1194", "1476", "1475", "1453", "326", "1492"}));
    EXPECT_EQ(january.ColumnTypes,
              (QList<QByteArray>{"3", "6", "8", "6", "12", "8", "5", "5", "8", "5", "5", "1", "12", "10"}));
    ASSERT_EQ(CollectionRowCount(january), 1);
    EXPECT_EQ(CollectionRow(january, 0).mid(5, 8),
              (QList<QByteArray>{"2019-02-08", "500", "100", "2019-02-05", "150", "250", "1", "EUR"}));

    // Paid by transfer: no due date; no payments kept: none shown.
    const TQueryData all = RunCollectionQuery(76, {"", "", "1"});
    EXPECT_EQ(CollectionColumn(all, 5), (QList<QByteArray>{"2019-02-08", "1899-12-30", "1899-12-30", "2018-02-28"}));
    EXPECT_EQ(CollectionRow(all, 1).mid(8, 4), (QList<QByteArray>{"1899-12-30", "0", "0", "0"}));
}

struct TAcnCsvCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
    QList<QByteArray> Titles;
};

TEST_F(AccountingNoteQueries, CsvListOfNotesOrOfTheirLines)
{
    const TAcnCsvCase cases[] = {
        {"every note, its first line",
         {},
         {"NK 1/2019", "NK 2/2019", "NK 3/2019", "NK 9/2018"},
         {QStringLiteral("Czynsz za styczeń").toUtf8(), "", QStringLiteral("Opłata").toUtf8(), "Najem"}},
        {"the lines of 2019",
         {"2019-01-01", "2019-12-31", "1"},
         {"NK 1/2019", "NK 1/2019", "NK 2/2019", "NK 3/2019", "NK 3/2019", "NK 3/2019"},
         {QStringLiteral("Czynsz za styczeń").toUtf8(), "Korekta", "", QStringLiteral("Opłata").toUtf8(),
          QStringLiteral("Opłata").toUtf8(), "Odsetki"}},
        {"two lines are only a period",
         {"2019-06-01", "2019-06-30"},
         {"NK 3/2019"},
         {QStringLiteral("Opłata").toUtf8()}},
    };
    for (const TAcnCsvCase& c : cases) {
        const TQueryData query = RunCollectionQuery(77, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers.size(), 17) << c.Name;
        EXPECT_EQ(CollectionColumn(query, 0), c.Numbers) << c.Name;
        EXPECT_EQ(CollectionColumn(query, 11), c.Titles) << c.Name;
    }
}

TEST_F(AccountingNoteQueries, CsvListRowsRepeatTheNoteOnEveryLine)
{
    const TQueryData query = RunCollectionQuery(77, {"", "", "1"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1478", "1833", "1834", "1835", "1836", "1837", "1838", "1905", "1904",
                                 "1492", "1493", "1494", "1479", "1480", "1801"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"6", "8", "6", "6", "10", "6", "6", "10", "6", "6", "8", "6", "5",
                                                    "5", "5", "5", "10"}));
    ASSERT_EQ(CollectionRowCount(query), 7);
    const QList<QByteArray> head =
        QList<QByteArray>{"NK 3/2019", "2019-06-10", "EUR"} + CollectionPartyTexts() + QList<QByteArray>{"", "1899-12-30"};
    const QList<QByteArray> tail{"150.5", "0", "uwagi do NK 3/2019\r\ndrugi wiersz"};
    EXPECT_EQ(CollectionRow(query, 3).mid(0, 9), head.mid(0, 9));
    // An unknown kind of terms gives the empty date.
    EXPECT_EQ(CollectionRow(query, 3).mid(10, 1), head.mid(10, 1));
    EXPECT_EQ(CollectionRow(query, 3).mid(11), (QList<QByteArray>{QStringLiteral("Opłata").toUtf8(), "100", "0"} + tail));
    EXPECT_EQ(CollectionRow(query, 4).mid(11), (QList<QByteArray>{QStringLiteral("Opłata").toUtf8(), "50.5", "0"} + tail));
    EXPECT_EQ(CollectionRow(query, 5).mid(11), (QList<QByteArray>{"Odsetki", "0", "0"} + tail));
    // Days, weeks across the year end, whole months clipped to February.
    EXPECT_EQ(CollectionColumn(query, 10), (QList<QByteArray>{"2019-02-08", "2019-02-08", "2020-01-10", "1899-12-30",
                                                              "1899-12-30", "1899-12-30", "2018-02-28"}));
    // The CSV list shows the due date whatever the payment mode (NK 2/2019 is paid by transfer).
    EXPECT_EQ(CollectionRow(query, 2).mid(11, 5), (QList<QByteArray>{"", "", "", "0", "0"}));
    EXPECT_EQ(CollectionRow(query, 1).mid(11, 5), (QList<QByteArray>{"Korekta", "0", "100", "500", "100"}));
}

TEST_F(AccountingNoteQueries, SelectXmlIsWellFormed)
{
    ExpectWellFormedSelectXml(RunCollectionQuery(76, {"", "", "1"}), "76");
    ExpectWellFormedSelectXml(RunCollectionQuery(77, {"", "", "1"}), "77");
}

} // namespace
