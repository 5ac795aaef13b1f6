// The lists and export lists of margin invoices, correcting invoices, correcting notes and
// daily statements (queries 30, 32, 33, 34 and 51, 53, 54, 55) on one store of documents.
#include "salesquerystore.h"

#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/crtnotedata.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/dailyrecord.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/dailyreportdata.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/saledocumentdata.h"

namespace {

using Salesquerytest::TQueryData;

// A state of a corrected line: quantity and the stored amounts in grosze.
struct TCorrectionState {
    double Quantity;
    // Raw currency values with 10000 to the unit: 5000000 reads as 500 in a result, and the step
    // from it down to 3000000 reads as -200.
    int64_t Net, Tax, Gross;
};

// Stores the same documents anew before each test. The tests compare whole answers, so a document
// added or moved here changes expected numbers, row positions and sums further down. Rows are
// expected in the order of storing and not of dates: the April margin invoice is stored last and
// comes last, though its date is the earliest.
class CorrectionQueries : public Salesquerytest::SalesQueryStore {
protected:
    void SetUp() override
    {
        SalesQueryStore::SetUp();
        // Margin invoices: a duplicate of May with three lines and terms of 14 days; one of
        // the end of May without lines whose payments are kept; a blank number; June; April.
        Zoreradarod::TMarginInvoice first;
        // The head is number, kind, year, month and day. FillHead also gives the parties their
        // texts, so a recipient that should differ has to be changed after this call.
        FillHead(first, {"FM 1/05/2019", 9, 2019, 5, 10});
        first.GetDocumentData()->Duplicate.SetValue(true);
        // Issue on 10 May, sale on 9 May and duplicate on 12 May are three different days, so an
        // export that mixed up its date columns would fail the comparison.
        first.GetDocumentData()->DuplicateDate.SetValue(EncodeDate(2019, 5, 12));
        first.GetDocumentData()->Agreement.SetValue(QStringLiteral("umowa 7/2019"));
        first.GetDocumentData()->Remarks.SetValue(QStringLiteral("uwagi\r\ndrugi wiersz"));
        first.GetSaleData()->DateOfSale.SetValue(EncodeDate(2019, 5, 9));
        first.GetInvoiceData()->Scope.SetValue(1);
        // Mode 2 with a count of 14 runs from the date of issue: 10 May and 14 days give the 24
        // May expected in the export.
        SetTerms(*first.GetPaymentTerms(), 2, 1, 14, TDateTime());
        // Prices are gross: 1234.56 once, then 50 twice and 50 once, which makes the invoice total
        // of 1384.56. The two lines of one name stay separate rows in the export and separate
        // entries in the list's product text.
        AddMarginLine(first, "Obraz olejny", 12345600, 2, 1.0);
        AddMarginLine(first, "Rama", 500000, 0, 2.0);
        AddMarginLine(first, "Rama", 500000, 0, 1.0);
        // Payments in the list that count for nothing while they are not kept.
        AddPayment(*first.GetPayments(), 2019, 5, 11, 100000);
        // The id is known only once the document is stored; the margin list is expected to show it
        // in column 1881.
        FirstMarginId = Store(first);

        Zoreradarod::TMarginInvoice second;
        FillHead(second, {"FM 2/05/2019", 9, 2019, 5, 31});
        // Replaces the name FillHead gave. The margin list shows an empty name here, while the
        // correction list puts the NIP in place of a blank one.
        second.GetRecipient()->Name.SetValue(QString());
        second.GetInvoiceData()->Simplified.SetValue(true);
        second.GetInvoiceData()->StorePaymentInformation.SetValue(true);
        SetTerms(*second.GetPaymentTerms(), 1, 0, 0, EncodeDate(2019, 6, 14));
        // The payments are 10 and 5, the later entry having the earlier date. The list is expected
        // to show 10 May, 15 paid and, against a total of 0 without lines, a balance of -15.
        AddPayment(*second.GetPayments(), 2019, 5, 20, 100000);
        AddPayment(*second.GetPayments(), 2019, 5, 10, 50000);
        Store(second);

        // The invoice with the blank number is dated 15 May and has a line, so neither the period
        // nor a lack of lines can explain its absence from the May answers; the number alone does.
        // The other two lie one day outside May on either side and test the limits of the period.
        for (const Salesquerytest::TSalesDocumentHead& head :
             {Salesquerytest::TSalesDocumentHead{"   ", 9, 2019, 5, 15}, {"FM 1/06/2019", 9, 2019, 6, 1},
              {"FM 9/04/2019", 9, 2019, 4, 30}}) {
            Zoreradarod::TMarginInvoice other;
            FillHead(other, head);
            SetTerms(*other.GetPaymentTerms(), 0, 0, 0, TDateTime());
            AddMarginLine(other, "Rama", 500000, 0, 1.0);
            Store(other);
        }

        // Correcting invoices: a simplified one without the purchaser's name, line by line
        // (method 3), its payments kept; one from net amounts (method 1).
        Zoreradarod::TCrtInvoice simplified;
        FillHead(simplified, {"FK 1/05/2019", 5, 2019, 5, 5});
        // Two spaces and not an empty text, so the list has to recognise a blank name and not
        // merely one of length zero.
        simplified.GetRecipient()->Name.SetValue(QStringLiteral("  "));
        simplified.GetInvoiceData()->Simplified.SetValue(true);
        simplified.GetInvoiceData()->ReverseCharge.SetValue(true);
        simplified.GetInvoiceData()->CalculationMethod.SetValue(3);
        simplified.GetInvoiceData()->StorePaymentInformation.SetValue(true);
        simplified.GetInvoiceData()->Scope.SetValue(3);
        simplified.GetCrtData()->SerialNo.SetValue(QStringLiteral("FV 7/04/2019"));
        simplified.GetCrtData()->DateOfSale.SetValue(EncodeDate(2019, 4, 20));
        // From 5 to 3 pieces: net 500 to 300, VAT 115 to 69, gross 615 to 369. The queries show
        // the differences -2, -200, -46 and -246.
        AddCorrection(simplified, "Drewno bukowe", {5, 5000000, 1150000, 6150000}, {3, 3000000, 690000, 3690000});
        // A refund of 246, equal to the gross difference, so the list's balance comes out as 0.
        AddPayment(*simplified.GetPayments(), 2019, 5, 6, -2460000);
        Store(simplified);

        Zoreradarod::TCrtInvoice fromNet;
        FillHead(fromNet, {"FK 2/05/2019", 5, 2019, 5, 6});
        fromNet.GetInvoiceData()->CalculationMethod.SetValue(1);
        fromNet.GetCrtData()->SerialNo.SetValue(QStringLiteral("FV 8/04/2019"));
        // This line takes 200 off the net and the next adds 100, so the totals must carry the sign
        // of each line: net -100, VAT -23, gross -123.
        AddCorrection(fromNet, "Deska", {5, 5000000, 1150000, 6150000}, {3, 3000000, 690000, 3690000});
        AddCorrection(fromNet, "Listwa", {1, 1000000, 230000, 1230000}, {2, 2000000, 460000, 2460000});
        Store(fromNet);

        Zoreradarod::TCrtInvoice empty;
        // Without lines the correction still stands in the list with amounts of 0, and is left out
        // of the export.
        FillHead(empty, {"FK 3/05/2019", 5, 2019, 5, 7});
        Store(empty);

        // A correcting note.
        Zoreradarod::TCrtNote note;
        FillHead(note, {"NK 1/05/2019", 4, 2019, 5, 6});
        note.GetCrtData()->SerialNo.SetValue(QStringLiteral("FV 3/04/2019"));
        note.GetNoteData()->IncorrectData.SetValue(QStringLiteral("NIP 111-111-11-11"));
        note.GetNoteData()->CorrectedData.SetValue(QStringLiteral("NIP 725-000-00-17"));
        Store(note);

        // Daily statements: two lines of one exempt product from net prices (basis 1); one
        // from gross prices (basis 2); one without lines.
        Zoreradarod::TDailyReport fromNetPrices;
        FillHead(fromNetPrices, {"DZS 1/05/2019", 10, 2019, 5, 7});
        // One day before the statement's date of 7 May, so the export's columns 1858 and 1922 hold
        // different days.
        fromNetPrices.GetReportData()->ReportDate.SetValue(EncodeDate(2019, 5, 6));
        fromNetPrices.GetInvoiceData()->CalculationMethod.SetValue(1);
        // Price 5 and quantity 2 give 10 a line and 20 for the statement. Both lines are alike on
        // purpose: the per-line export must still give two rows and the list two names.
        AddDailyLine(fromNetPrices, "Chleb", -2, 50000, 1, 2.0);
        AddDailyLine(fromNetPrices, "Chleb", -2, 50000, 1, 2.0);
        Store(fromNetPrices);

        Zoreradarod::TDailyReport fromGrossPrices;
        FillHead(fromGrossPrices, {"DZS 2/05/2019", 10, 2019, 5, 8});
        fromGrossPrices.GetInvoiceData()->CalculationMethod.SetValue(2);
        // Gross price 12.30 at a rate of 2300, which is 23 %. The basis 2 belongs to the line's
        // product and goes with method 2 of the document.
        AddDailyLine(fromGrossPrices, "Bułka", 2300, 123000, 2, 1.0);
        Store(fromGrossPrices);

        Zoreradarod::TDailyReport withoutLines;
        FillHead(withoutLines, {"DZS 3/05/2019", 10, 2019, 5, 9});
        Store(withoutLines);
    }

    // Sets the four fields together, so a part the terms do not use holds 0 or an empty date; an
    // empty date reads as 1899-12-30 in the results.
    static void SetTerms(Zoreradarod::TPaymentTerms& terms, unsigned mode, unsigned kind, int count, TDateTime date)
    {
        terms.Mode.SetValue(mode);
        terms.Kind.SetValue(kind);
        terms.Count.SetValue(count);
        terms.Date.SetValue(date);
    }

    static void AddPayment(Zoreradarod::TInvoicePaymentsList& payments, int year, int month, int day, int64_t raw)
    {
        // AddNew puts the new item into the list and the cast result is used unchecked, so the
        // list must really make TPayment objects. The same holds for the line helpers below.
        auto* payment = dynamic_cast<Zoreradarod::TPayment*>(payments.AddNew());
        payment->Date.SetValue(EncodeDate(year, month, day));
        payment->Amount.SetValue(Currency::FromRaw(raw));
    }

    static void AddMarginLine(Zoreradarod::TMarginInvoice& invoice, const char* name, int64_t rawGross, int decimals,
                              double quantity)
    {
        auto* line = dynamic_cast<Zoreradarod::TMarginInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
        FillProduct(*line->GetProduct(), name, 2300, rawGross, 2);
        // Set after FillProduct, so this number of decimals stands whatever the filler gives the
        // product. With 0 the export still writes two places: 50.00.
        line->GetProduct()->PriceResolution.SetValue(uint8_t(decimals));
        line->GetQuantityObject()->Quantity.SetValue(quantity);
    }

    static void AddCorrection(Zoreradarod::TCrtInvoice& invoice, const char* name, TCorrectionState before,
                              TCorrectionState after)
    {
        auto* line = dynamic_cast<Zoreradarod::TCrtInvoiceRecord*>(invoice.GetRecords()->AddNew());
        line->Name.SetValue(QString::fromUtf8(name));
        line->Title.SetValue(QStringLiteral("Zmiana ilości"));
        // Before and after are filled by the same steps, so the two states differ just in the
        // values passed in and in the unit.
        for (auto [state, values] : {std::pair{line->GetBefore(), before}, std::pair{line->GetAfter(), after}}) {
            FillProduct(*state->GetProduct(), name, 2300, 1000000, 1);
            // Only the later state has a unit. The m3 expected in the export therefore proves that
            // the unit is read from the state after the correction.
            state->GetProduct()->UnitType.SetValue(state == line->GetAfter() ? QStringLiteral("m3") : QString());
            state->GetQuantity()->Quantity.SetValue(values.Quantity);
            // The amounts are stored as given and not worked out from price and quantity. Under
            // method 3 the export takes its differences from them; under method 1 the line's VAT
            // and gross read 0 although they are stored here.
            state->NetAmount.SetValue(Currency::FromRaw(values.Net));
            state->TaxAmount.SetValue(Currency::FromRaw(values.Tax));
            state->GrossAmount.SetValue(Currency::FromRaw(values.Gross));
        }
    }

    // The basis tells which price rawPrice is: 1 for net and 2 for gross. The export fills that
    // price and writes the other as 0.00.
    static void AddDailyLine(Zoreradarod::TDailyReport& report, const char* name, double rate, int64_t rawPrice,
                             unsigned basis, double quantity)
    {
        auto* line = dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew());
        FillProduct(*line->GetProduct(), name, rate, rawPrice, basis);
        line->GetQuantityObject()->Quantity.SetValue(quantity);
    }

    // Set at the end of the first invoice in SetUp and used by the margin list test for the
    // expected id.
    uint32_t FirstMarginId = 0;
};

// One call and the width of its answer. The width must not depend on whether any rows were found.
struct TColumnCountCase {
    uint32_t Query;
    QList<QString> Parameters;
    qsizetype Columns;
};

TEST_F(CorrectionQueries, ColumnCountsWithEachSwitch)
{
    // The switch is the third parameter: absent or 0 leaves it off, and 7 turns it on as 1 does.
    // In {"", "1"} the 1 stands in the place of the period's end and adds no columns. The lists 30
    // and 32 grow by 6 and 4 columns; export 51 keeps its 25, because there the switch changes the
    // rows.
    const TColumnCountCase cases[] = {
        {30, {}, 10},
        {30, {"", "", "1"}, 16},
        {30, {"", "", "0"}, 10},
        {30, {"", "1"}, 10},
        {32, {}, 13},
        {32, {"", "", "7"}, 17},
        {33, {"", "", "1"}, 7},
        {34, {"", "", "1"}, 10},
        {51, {}, 25},
        {51, {"", "", "1"}, 25},
        {53, {}, 27},
        {54, {"", "", "1"}, 12},
        {55, {}, 25},
    };
    for (const TColumnCountCase& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers.size(), c.Columns) << c.Query << " " << c.Parameters.size();
        EXPECT_EQ(query.ColumnTypes.size(), c.Columns) << c.Query;
        // Cells come in one flat list, so a remainder would mean a row cut short and values read
        // under the wrong column.
        EXPECT_EQ(query.Rows.size() % c.Columns, 0) << c.Query;
    }
}

// One call and the document numbers it must give, compared in order and with repeats, so both a
// missing row and a doubled one are noticed.
struct TListPeriodCase {
    const char* Name;
    uint32_t Query;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(CorrectionQueries, PeriodsAndBlankNumbersChooseTheDocuments)
{
    // Both ends of the period belong to it, and a time on the end does not change the day. With
    // both ends empty there is no limit. With one of them empty, that end acts as a date before
    // all documents: an empty end finds nothing, and an empty begin finds what was issued up to 10
    // May, the April invoice included.
    const TListPeriodCase cases[] = {
        {"margin, no period", 30, {}, {"FM 1/05/2019", "FM 2/05/2019", "FM 1/06/2019", "FM 9/04/2019"}},
        {"margin, May with payments", 30, {"2019-05-01", "2019-05-31", "1"}, {"FM 1/05/2019", "FM 2/05/2019"}},
        {"an end with a time", 30, {"2019-05-01", "2019-05-31 23:59"}, {"FM 1/05/2019", "FM 2/05/2019"}},
        {"a begin without an end", 30, {"2019-05-01", ""}, {}},
        {"an end without a begin", 30, {"", "2019-05-10"}, {"FM 1/05/2019", "FM 9/04/2019"}},
        {"one day", 32, {"2019-05-06", "2019-05-06"}, {"FK 2/05/2019"}},
        {"notes", 33, {"2019-05-01", "2019-05-31", "1"}, {"NK 1/05/2019"}},
        {"statements, with or without lines", 34, {}, {"DZS 1/05/2019", "DZS 2/05/2019", "DZS 3/05/2019"}},
        // The export lists leave out documents without lines.
        {"margin export", 51, {}, {"FM 1/05/2019", "FM 1/06/2019", "FM 9/04/2019"}},
        {"margin export of May", 51, {"2019-05-01", "2019-05-31"}, {"FM 1/05/2019"}},
        {"margin export per line", 51, {"2019-05-01", "2019-05-31", "1"},
         {"FM 1/05/2019", "FM 1/05/2019", "FM 1/05/2019"}},
        {"correction export per line", 53, {"", "", "1"}, {"FK 1/05/2019", "FK 2/05/2019", "FK 2/05/2019"}},
        {"note export", 54, {"2019-05-01", "2019-05-31", "1"}, {"NK 1/05/2019"}},
        {"statement export", 55, {"", "", "0"}, {"DZS 1/05/2019", "DZS 2/05/2019"}},
        {"statement export per line", 55, {"", "", "1"}, {"DZS 1/05/2019", "DZS 1/05/2019", "DZS 2/05/2019"}},
    };
    // Column 1793 holds the document number in lists and exports alike, so one comparison serves
    // both kinds of query.
    for (const TListPeriodCase& c : cases)
        EXPECT_EQ(ColumnOf(Run(c.Query, c.Parameters), "1793"), c.Numbers) << c.Name;
}

// A number is blank as a text property reads it (IsBlank): nothing but characters up to the
// space, control characters included. A no-break space is a character of the number, and its
// document is listed like any other.
TEST_F(CorrectionQueries, BlankNumbersAreThoseOfTheTextProperty)
{
    struct TBlankNumberCase {
        const char* Name;
        const char* Number;
        bool Listed;
    } cases[] = {
        {"a no-break space", "\xc2\xa0", true},
        {"an ideographic space", "\xe3\x80\x80", true},
        {"control characters", "\x01\x1f", false},
        {"a tab and a space", "\t ", false},
    };
    // Each invoice on a day of its own in January 2020, asked for by that day.
    int day = 1;
    for (const TBlankNumberCase& c : cases) {
        Zoreradarod::TMarginInvoice invoice;
        // The fixture's documents are all of 2019, so a day in 2020 can find nothing but the
        // invoice stored in this round.
        FillHead(invoice, {c.Number, 9, 2020, 1, day});
        SetTerms(*invoice.GetPaymentTerms(), 0, 0, 0, TDateTime());
        // The line is needed for query 51, which leaves out documents without lines; without it
        // the listed cases would fail there.
        AddMarginLine(invoice, "Rama", 500000, 0, 1.0);
        Store(invoice);
        // The day goes up only here, after FillHead has used it, so the invoice and the period
        // have the same date. The padding to two digits turns 1 into 2020-01-01.
        const QString date = QStringLiteral("2020-01-%1").arg(day++, 2, 10, QLatin1Char('0'));
        // The list and the export must agree on what a blank number is.
        for (uint32_t query : {30u, 51u}) {
            const QList<QByteArray> numbers = ColumnOf(Run(query, {date, date}), "1793");
            EXPECT_EQ(numbers, c.Listed ? QList<QByteArray>{QByteArray(c.Number)} : QList<QByteArray>{})
                << c.Name << " " << query;
        }
    }
}

TEST_F(CorrectionQueries, MarginListWithPaymentColumns)
{
    // The period leaves the two May invoices that have a number, and the switch adds the payment
    // columns, which makes 16.
    const TQueryData query = Run(30, {"2019-05-01", "2019-05-31", "1"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"12", "1881", "1793", "1799", "1795", "422", "1868", "1905",
                                                      "1904", "543", "1194", "1889", "1890", "1859", "326", "1887"}));
    // Types stand in the order of the column numbers above: the dates 1795, 1904 and 1194 have
    // type 8, the amounts 543, 1889 and 1890 type 5.
    EXPECT_EQ(query.ColumnTypes,
              (QList<QByteArray>{"3", "3", "6", "6", "8", "6", "12", "12", "8", "5", "8", "5", "5", "1", "12", "10"}));
    // The duplicate with its terms of 14 days by card: no due date in the list (only cash and
    // transfer have one), payments not kept; the invoice without lines, its payments kept.
    EXPECT_EQ(RowOf(query, 0),
              (QList<QByteArray>{"35", QByteArray::number(FirstMarginId), "FM 1/05/2019", "1", "2019-05-10",
                                 "Odbiorca FM 1/05/2019", "", "", "1899-12-30", "1384.56", "1899-12-30", "0", "0", "0",
                                 "PLN", "Obraz olejny\r\nRama\r\nRama\r\n"}));
    // Starts at the number and so passes over the kind and the id, which differs with the order of
    // storing.
    EXPECT_EQ(RowOf(query, 1).mid(2, 4), (QList<QByteArray>{"FM 2/05/2019", "0", "2019-05-31", ""}));
    // From the due date on: the fixed date of the terms, total 0, the payment date, 15 paid and 0
    // - 15 = -15 left.
    EXPECT_EQ(RowOf(query, 1).mid(8), (QList<QByteArray>{"2019-06-14", "0", "2019-05-10", "15", "-15", "1", "PLN", ""}));
}

TEST_F(CorrectionQueries, CorrectionAndStatementLists)
{
    const TQueryData corrections = Run(32, {"", "", "1"});
    EXPECT_EQ(corrections.ColumnNumbers,
              (QList<QByteArray>{"12", "1881", "1793", "1799", "1795", "642", "422", "1868", "1163", "1164", "1165",
                                 "1194", "1889", "1890", "1859", "326", "1887"}));
    // The simplified correction without a name shows the NIP; its amounts are the signed
    // differences of its line; the refund it kept was paid. (The scope's name is empty here:
    // no language is loaded.)
    EXPECT_EQ(RowOf(corrections, 0).mid(0, 1), (QList<QByteArray>{"58"}));
    EXPECT_EQ(RowOf(corrections, 0).mid(2),
              (QList<QByteArray>{"FK 1/05/2019", "0", "2019-05-05", "FV 7/04/2019", "725-000-00-17", "",
                                 "-200", "-46", "-246", "2019-05-06", "-246", "0", "1", "PLN", "Drewno bukowe\r\n"}));
    // The second value is the sum of two lines, -200 + 100. The third belongs to the correction
    // without lines, which reads 0 and not empty.
    EXPECT_EQ(ColumnOf(corrections, "1163"), (QList<QByteArray>{"-200", "-100", "0"}));

    const TQueryData notes = Run(33, {});
    EXPECT_EQ(notes.ColumnNumbers, (QList<QByteArray>{"12", "1881", "1793", "1799", "1795", "642", "422"}));
    // Column 642 gives the number of the corrected document, next to the note's own number in
    // 1793.
    EXPECT_EQ(RowOf(notes, 0).mid(2),
              (QList<QByteArray>{"NK 1/05/2019", "0", "2019-05-06", "FV 3/04/2019", "Odbiorca NK 1/05/2019"}));
    EXPECT_EQ(ColumnOf(notes, "12"), QList<QByteArray>{"44"});

    const TQueryData statements = Run(34, {});
    EXPECT_EQ(statements.ColumnNumbers,
              (QList<QByteArray>{"12", "1881", "1793", "1799", "1795", "603", "604", "605", "326", "1887"}));
    // Two lines of 2 at 5 each give net 20; the exempt rate adds no VAT, so gross is 20 as well.
    // The product text ends each name with a line break, the last one included.
    EXPECT_EQ(RowOf(statements, 0).mid(5), (QList<QByteArray>{"20", "0", "20", "PLN", "Chleb\r\nChleb\r\n"}));
    EXPECT_EQ(ColumnOf(statements, "12"), (QList<QByteArray>{"38", "38", "38"}));
    // A statement without lines stays in the list with zero sums and an empty product text, though
    // the export leaves it out.
    EXPECT_EQ(RowOf(statements, 2).mid(5), (QList<QByteArray>{"0", "0", "0", "PLN", ""}));
}

TEST_F(CorrectionQueries, MarginExportRepeatsTheHeadOnEveryLine)
{
    const TQueryData query = Run(51, {"2019-05-01", "2019-05-31", "1"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1800", "1922", "1886", "1805", "1797", "1833", "1834", "1835", "1836",
                                 "1837", "1838", "213", "214", "464", "463", "465", "565", "566", "468", "1885", "1801",
                                 "1905", "1904"}));
    // Positions 18 to 20 are columns 565, 566 and 468: two amounts and then the rate, which this
    // export gives as text of type 6.
    EXPECT_EQ(query.ColumnTypes.mid(18, 3), (QList<QByteArray>{"5", "5", "6"}));
    // Stops the test here if rows are missing, since the comparisons below read by row position.
    ASSERT_EQ(RowCount(query), 3);
    // The export gives the terms' date for a card payment too: 14 days from 10 May. (Code
    // names are empty here: no language is loaded.)
    EXPECT_EQ(RowOf(query, 0),
              (QList<QByteArray>{"FM 1/05/2019", "2019-05-10", "2019-05-12", "2019-05-09", "PLN", "1.000000",
                                 "umowa 7/2019", "Sprzedawca sp. z o.o.", "ul. Polna 2\r\n00-950 Warszawa",
                                 "521-000-00-00", "Odbiorca FM 1/05/2019", QStringLiteral("ul. Łąkowa 1, 90-001 Łódź").toUtf8(),
                                 "725-000-00-17", "Obraz olejny", "1", "szt.", "S-Obr", "0", "1234.56", "1234.56", "23",
                                 "1384.56", "uwagi\r\ndrugi wiersz", "",
                                 "2019-05-24"}));
    // Lines with no price decimals are written with two.
    EXPECT_EQ(ColumnOf(query, "565"), (QList<QByteArray>{"1234.56", "50.00", "50.00"}));
    EXPECT_EQ(ColumnOf(query, "214"), (QList<QByteArray>{"1", "2", "1"}));
    // Unit price times quantity for each line: 1234.56, 50 x 2 = 100 and 50 x 1 = 50. Together
    // they make the 1384.56 of the next check.
    EXPECT_EQ(ColumnOf(query, "566"), (QList<QByteArray>{"1234.56", "100", "50"}));
    // The document total stands on each of its rows, so adding this column up over the rows would
    // count the invoice three times.
    EXPECT_EQ(ColumnOf(query, "1885"), (QList<QByteArray>{"1384.56", "1384.56", "1384.56"}));
    // Fixed-date terms without a date; a document that is no duplicate.
    const TQueryData june = Run(51, {"2019-06-01", "2019-06-30"});
    // Without the switch the export gives one row for the document, hence lists of a single value.
    // Dates that were not set read as 1899-12-30.
    EXPECT_EQ(ColumnOf(june, "1904"), QList<QByteArray>{"1899-12-30"});
    EXPECT_EQ(ColumnOf(june, "1800"), QList<QByteArray>{"1899-12-30"});
}

TEST_F(CorrectionQueries, CorrectionExportShowsTheDifferences)
{
    const TQueryData query = Run(53, {"", "", "1"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1800", "1858", "644", "642", "1886", "1805", "1864", "1865", "1833",
                                 "1834", "1835", "1836", "1837", "1838", "213", "214", "464", "1123", "215", "216",
                                 "217", "1883", "1884", "1885", "1801"}));
    // One line of the first correction and two of the second; the third has none and gives no row.
    ASSERT_EQ(RowCount(query), 3);
    // The head up to column 1865. The sale date 20 April and the number FV 7/04/2019 belong to the
    // corrected document, the two dates of 5 May to the correction.
    EXPECT_EQ(RowOf(query, 0).mid(0, 10),
              (QList<QByteArray>{"FK 1/05/2019", "2019-05-05", "1899-12-30", "2019-05-05", "2019-04-20",
                                 "FV 7/04/2019", "PLN", "1.000000", "1", "1"}));
    // From 5 to 3: -2 and the amounts' differences, line by line (method 3).
    EXPECT_EQ(RowOf(query, 0).mid(16),
              (QList<QByteArray>{"Drewno bukowe", "-2", "m3", QStringLiteral("Zmiana ilości").toUtf8(), "-200", "-46",
                                 "-246", "-200", "-46", "-246", ""}));
    // From net amounts (method 1): no VAT nor gross difference on a line; the totals per
    // rate: net -200 + 100, VAT 23 % of it.
    EXPECT_EQ(RowOf(query, 1).mid(16, 10),
              (QList<QByteArray>{"Deska", "-2", "m3", QStringLiteral("Zmiana ilości").toUtf8(), "-200", "0", "0", "-100",
                                 "-23", "-123"}));
    // From 1 to 2 pieces gives a difference of 1 and net 100. The stored VAT rises from 23 to 46,
    // but method 1 leaves the line's VAT and gross at 0. The totals are not read again here, as
    // they stand on the row above.
    EXPECT_EQ(RowOf(query, 2).mid(16, 7),
              (QList<QByteArray>{"Listwa", "1", "m3", QStringLiteral("Zmiana ilości").toUtf8(), "100", "0", "0"}));
}

TEST_F(CorrectionQueries, NoteAndStatementExports)
{
    const TQueryData notes = Run(54, {"", "", "1"});
    // The switch does not multiply the rows of a note, which is described by its two texts and not
    // by lines.
    ASSERT_EQ(RowCount(notes), 1);
    EXPECT_EQ(RowOf(notes, 0),
              (QList<QByteArray>{"NK 1/05/2019", "2019-05-06", "1899-12-30", "FV 3/04/2019", "Sprzedawca sp. z o.o.",
                                 "ul. Polna 2\r\n00-950 Warszawa", "521-000-00-00", "Odbiorca NK 1/05/2019",
                                 QStringLiteral("ul. Łąkowa 1, 90-001 Łódź").toUtf8(), "725-000-00-17", "NIP 111-111-11-11",
                                 "NIP 725-000-00-17"}));

    const TQueryData statements = Run(55, {"", "", "1"});
    EXPECT_EQ(statements.ColumnNumbers,
              (QList<QByteArray>{"1793", "1795", "1800", "1858", "1922", "1833", "1834", "1835", "1886", "1805", "213",
                                 "214", "464", "463", "465", "466", "467", "468", "215", "216", "217", "1883", "1884",
                                 "1885", "1801"}));
    // Position 17 is column 468, the rate. Here it has type 4 and carries -2 for the exempt
    // product, while the margin export gives the same column type 6.
    EXPECT_EQ(statements.ColumnTypes[17], QByteArray("4"));
    // Two rows for the first statement and one for the second, so row 2 read below is the one with
    // gross prices.
    ASSERT_EQ(RowCount(statements), 3);
    // Net prices given (basis 1): the gross unit price is left out; the statement's own date
    // stands as the date of sale.
    EXPECT_EQ(RowOf(statements, 0),
              (QList<QByteArray>{"DZS 1/05/2019", "2019-05-07", "1899-12-30", "2019-05-07", "2019-05-06",
                                 "Sprzedawca sp. z o.o.", "ul. Polna 2\r\n00-950 Warszawa", "521-000-00-00", "PLN",
                                 "1.000000", "Chleb", "2", "szt.", "S-Chl", "0", "5.00", "0.00", "-2", "10", "0", "0",
                                 "20", "0", "20", ""}));
    // Gross prices given (basis 2): the net unit price is left out.
    EXPECT_EQ(RowOf(statements, 2).mid(15, 2), (QList<QByteArray>{"0.00", "12.30"}));
}

} // namespace
