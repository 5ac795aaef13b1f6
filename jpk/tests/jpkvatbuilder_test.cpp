// BuildJpkVat over books made in memory: the classification table, the filters of the walk,
// the texts of the rows and the header, the control totals and the file against the schema.
#include "jpkvatfixture.h"
#include "jpkvatrowamount.h"

#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7_v17data.h"
#include "platform/os/clock.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdtext.h"

#include <algorithm>
#include <map>

using namespace JpkVat_v3_0;
using namespace Qmdataspace;
using Jpktest::Day;
using Jpktest::Money;

namespace {

using JpkVatBuilder = Jpktest::JpkVatTest;

// One classification rule as test data: the entry to put in the book and what the file must show
// for it. The expected values are written out rather than computed, so the table checks the
// builder independently of its own logic. The texts are compared exactly as the file writes them,
// with two decimals, while Due and Input are parsed to amounts and summed.
struct JpkVatRule {
    const char* Name;
    unsigned Qualification;
    // A bit mask, and the rows below give it different weight by qualification. Under 2048 it
    // selects the K_ field or suppresses the row altogether; under 512 the value 8 moves the
    // amounts from K_34 and K_35 to K_32 and K_33. The frequent 48 is 16 and 32 together.
    unsigned Special;
    // Rate, net and tax, in that order. A negative rate stands for no percentage: the rows use -1
    // for exempt and -2 for not applicable, sales abroad and a sale where the buyer is taxed.
    Jpktest::VatLine Line;
    // Whether a row is expected at all, separately from its amounts. The 3% rule expects a sales
    // row although its SalesK is empty, so an empty map must not be read as no row.
    bool SalesRow;
    bool PurchaseRow;
    std::map<int, const char*> SalesK;    // every other K_ of the row is 0.00
    std::map<int, const char*> PurchaseK; // likewise
    // Signed, and not always the tax of Line. Means of transport and motor fuels show a positive
    // K_38 and K_39 but lower the output tax, hence -13.13 and -14.14. The 3% entry has 24.00 of
    // tax yet adds 0, since no K_ field takes it.
    const char* Due;                      // the entry's part of each total
    const char* Input;
};

// One entry per rule of the classification, all in one month of one book.
const std::vector<JpkVatRule>& JpkVatRules()
{
    // The order matters: entries are made in this order and the tests expect the rows of the file
    // to follow it. Being static, the vector outlives its callers, so pointers to its elements can
    // be kept, as the exempt-acquisition test does. A rule added here changes the literal totals
    // in ClassificationTable, and one with an acquisition qualification can change the literals of
    // that other test too.
    static const std::vector<JpkVatRule> rules = {
        {"domestic exempt", 1, 0, {-1, "100.00", "0"}, true, false, {{10, "100.00"}}, {}, "0", "0"},
        {"domestic 0%", 1, 0, {0, "200.00", "0"}, true, false, {{13, "200.00"}}, {}, "0", "0"},
        {"domestic 0% art. 129", 1, 1, {0, "210.00", "0"}, true, false, {{13, "210.00"}, {14, "210.00"}}, {}, "0",
         "0"},
        {"domestic 5%", 1, 48, {5, "300.00", "15.00"}, true, false, {{15, "300.00"}, {16, "15.00"}}, {}, "15.00",
         "0"},
        {"domestic 7%", 1, 48, {7, "400.00", "28.00"}, true, false, {{17, "400.00"}, {18, "28.00"}}, {}, "28.00",
         "0"},
        {"domestic 8%", 1, 48, {8, "500.00", "40.00"}, true, false, {{17, "500.00"}, {18, "40.00"}}, {}, "40.00",
         "0"},
        {"domestic 22%", 1, 48, {22, "600.00", "132.00"}, true, false, {{19, "600.00"}, {20, "132.00"}}, {},
         "132.00", "0"},
        {"domestic 23%", 1, 48, {23, "700.00", "161.00"}, true, false, {{19, "700.00"}, {20, "161.00"}}, {},
         "161.00", "0"},
        {"domestic 3%", 1, 48, {3, "800.00", "24.00"}, true, false, {}, {}, "0", "0"},
        {"domestic not applicable", 1, 48, {-2, "810.00", "0"}, true, false, {}, {}, "0", "0"},
        {"abroad", 2, 0, {-2, "900.00", "0"}, true, false, {{11, "900.00"}}, {}, "0", "0"},
        {"abroad art. 100", 2, 2, {-2, "950.00", "0"}, true, false, {{11, "950.00"}, {12, "950.00"}}, {}, "0", "0"},
        {"intra-Community supply", 4, 0, {0, "1000.00", "0"}, true, false, {{21, "1000.00"}}, {}, "0", "0"},
        {"export", 8, 0, {0, "1100.00", "0"}, true, false, {{22, "1100.00"}}, {}, "0", "0"},
        {"intra-Community acquisition", 16, 48, {23, "1200.00", "276.00"}, true, true,
         {{23, "1200.00"}, {24, "276.00"}}, {{45, "1200.00"}, {46, "276.00"}}, "276.00", "276.00"},
        {"import of goods", 32, 48, {23, "1300.00", "299.00"}, true, true, {{25, "1300.00"}, {26, "299.00"}},
         {{45, "1300.00"}, {46, "299.00"}}, "299.00", "299.00"},
        {"import of services", 64, 48, {23, "1400.00", "322.00"}, true, true, {{27, "1400.00"}, {28, "322.00"}},
         {{45, "1400.00"}, {46, "322.00"}}, "322.00", "322.00"},
        {"import of services art. 28b", 64, 4, {23, "1500.00", "345.00"}, true, true,
         {{29, "1500.00"}, {30, "345.00"}}, {{45, "1500.00"}, {46, "345.00"}}, "345.00", "345.00"},
        {"sale with the buyer taxed", 128, 48, {-2, "1600.00", "0"}, true, false, {{31, "1600.00"}}, {}, "0", "0"},
        {"fixed assets", 256, 48, {23, "1700.00", "391.00"}, false, true, {}, {{43, "1700.00"}, {44, "391.00"}},
         "0", "391.00"},
        {"buyer taxed art. 17 pkt 5", 512, 8, {23, "1800.00", "414.00"}, true, true,
         {{32, "1800.00"}, {33, "414.00"}}, {{45, "1800.00"}, {46, "414.00"}}, "414.00", "414.00"},
        {"buyer taxed, default bits", 512, 48, {23, "1900.00", "437.00"}, true, true,
         {{34, "1900.00"}, {35, "437.00"}}, {{45, "1900.00"}, {46, "437.00"}}, "437.00", "437.00"},
        {"other acquisitions", 1024, 48, {23, "2000.00", "460.00"}, false, true, {},
         {{45, "2000.00"}, {46, "460.00"}}, "0", "460.00"},
        {"other, default bits", 2048, 48, {23, "50.00", "11.11"}, true, false, {{36, "11.11"}}, {}, "11.11", "0"},
        {"other, stock-taking and purchase correction", 2048, 32 | 512, {23, "50.00", "11.50"}, true, false,
         {{36, "11.50"}}, {}, "11.50", "0"},
        {"other, cash registers", 2048, 64, {23, "50.00", "12.12"}, true, false, {{37, "12.12"}}, {}, "12.12", "0"},
        {"other, means of transport", 2048, 128, {23, "50.00", "13.13"}, true, false, {{38, "13.13"}}, {}, "-13.13",
         "0"},
        {"other, motor fuels", 2048, 256, {23, "50.00", "14.14"}, true, false, {{39, "14.14"}}, {}, "-14.14", "0"},
        {"other, fixed-asset correction", 2048, 512, {23, "50.00", "15.15"}, false, true, {}, {{47, "15.15"}}, "0",
         "15.15"},
        {"other, other correction", 2048, 1024, {23, "50.00", "16.16"}, false, true, {}, {{48, "16.16"}}, "0",
         "16.16"},
        {"other, art. 89b ust. 1", 2048, 2048, {23, "50.00", "17.17"}, false, true, {}, {{49, "17.17"}}, "0",
         "17.17"},
        {"other, art. 89b ust. 4", 2048, 4096, {23, "50.00", "18.18"}, false, true, {}, {{50, "18.18"}}, "0",
         "18.18"},
        {"other without a bit", 2048, 0, {23, "50.00", "19.19"}, false, false, {}, {}, "0", "0"},
        {"no qualification", 0, 48, {23, "50.00", "20.20"}, false, false, {}, {}, "0", "0"},
    };
    return rules;
}

// Builds one file from the whole table and walks the rules again beside the rows. Two counters
// track the position in the sales and purchase rows, because a rule may give one row, both or
// none: an acquisition taxed by the buyer advances both, fixed assets only the purchases, and an
// entry without a qualification neither.
TEST_F(JpkVatBuilder, ClassificationTable)
{
    // All entries go in before the single build, so the test also shows that neighbouring entries
    // do not leak amounts into one another's rows.
    for (const JpkVatRule& rule : JpkVatRules())
        Entry(rule.Qualification, rule.Special, {rule.Line});
    Build();

    int sales = 0;
    int purchases = 0;
    Currency due;
    Currency input;
    for (const JpkVatRule& rule : JpkVatRules()) {
        SCOPED_TRACE(rule.Name);
        due += Money(rule.Due);
        input += Money(rule.Input);
        if (rule.SalesRow) {
            // An assertion rather than an expectation, since the next line indexes the row and a
            // missing one must end the test first.
            ASSERT_LT(sales, SalesCount());
            const TJpkVat_SprzedazWiersz* row = Sale(sales++);
            // The counter was already advanced when the row was fetched, so it now equals the
            // row's number counted from 1: the row at index 0 must carry 1.
            EXPECT_EQ(Text(row->LpSprzedazy), QString::number(sales));
            // Goes through every K_ number of the row and not just the expected ones, so that an
            // amount landing in a second field as well is caught. For the 23% rule K_19 and K_20
            // hold 700.00 and 161.00 and the others must read 0.00.
            for (int k = TJpkVat_SprzedazWiersz::KFirst; k <= TJpkVat_SprzedazWiersz::KLast; ++k) {
                const auto expected = rule.SalesK.find(k);
                EXPECT_EQ(Text(Jpktest::Amount(*row, k)), expected == rule.SalesK.end() ? "0.00" : expected->second) << "K_" << k;
                // A zero amount is still an element of the row; it must be written as 0.00 and not
                // left out.
                EXPECT_FALSE(Jpktest::Amount(*row, k)->FAbsent);
            }
        }
        if (rule.PurchaseRow) {
            ASSERT_LT(purchases, PurchaseCount());
            const TJpkVat_ZakupWiersz* row = Purchase(purchases++);
            EXPECT_EQ(Text(row->LpZakupu), QString::number(purchases));
            for (int k = TJpkVat_ZakupWiersz::KFirst; k <= TJpkVat_ZakupWiersz::KLast; ++k) {
                const auto expected = rule.PurchaseK.find(k);
                EXPECT_EQ(Text(Jpktest::Amount(*row, k)), expected == rule.PurchaseK.end() ? "0.00" : expected->second) << "K_" << k;
            }
        }
    }
    // The assertions in the loop catch only too few rows. These equalities catch surplus ones,
    // such as a row made for the 2048 entry without a bit.
    EXPECT_EQ(SalesCount(), sales);
    EXPECT_EQ(PurchaseCount(), purchases);
    EXPECT_EQ(Text(Doc().SprzedazCtrl->LiczbaWierszySprzedazy), QString::number(sales));
    EXPECT_EQ(Text(Doc().ZakupCtrl->LiczbaWierszyZakupow), QString::number(purchases));
    EXPECT_EQ(Text(Doc().SprzedazCtrl->PodatekNalezny), Xsd::FloatToDBStr(due.ToReal(), 2));
    EXPECT_EQ(Text(Doc().ZakupCtrl->PodatekNaliczony), Xsd::FloatToDBStr(input.ToReal(), 2));
    // The two checks above compare with sums taken from the table, so a wrong Due or Input
    // together with a matching fault in the builder could pass. The literals pin the sums
    // themselves: 2503.73 of additions less 27.27 for K_38 and K_39 gives 2476.46.
    EXPECT_EQ(Text(Doc().SprzedazCtrl->PodatekNalezny), QStringLiteral("2476.46"));
    EXPECT_EQ(Text(Doc().ZakupCtrl->PodatekNaliczony), QStringLiteral("3010.66"));
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
    EXPECT_EQ(Jpktest::SchemaErrors(Jpktest::LinesOf(Jpk), "Schemat_JPK_VAT(3)_v1-1.xsd"), QString());
}

// Amounts are gathered per entry, not per VAT line: two lines at 23% and 8% fill two pairs of
// fields in one row. A row for each line would break the count of 1.
TEST_F(JpkVatBuilder, RatesOfOneEntryShareItsRow)
{
    Entry(1, 48, {{23, "100.00", "23.00"}, {8, "50.00", "4.00"}});
    Build();
    ASSERT_EQ(SalesCount(), 1);
    EXPECT_EQ(Text(Sale(0)->K_19), QStringLiteral("100.00"));
    EXPECT_EQ(Text(Sale(0)->K_20), QStringLiteral("23.00"));
    EXPECT_EQ(Text(Sale(0)->K_17), QStringLiteral("50.00"));
    EXPECT_EQ(Text(Sale(0)->K_18), QStringLiteral("4.00"));
}

TEST_F(JpkVatBuilder, ControlTotalsComeFromUnroundedAmounts)
{
    // Four decimals make the two ways of adding differ. Each 0.3349 is written as 0.33, three of
    // them as 0.99, while unrounded they make 1.0047.
    for (int i = 0; i < 3; ++i)
        Entry(1, 48, {{23, "1.4561", "0.3349"}});
    // Qualification 16 gives a sales and a purchase row, so this entry is the fourth sale and also
    // the only purchase. Its negative tax of -2.3049 therefore enters both control totals.
    Entry(16, 48, {{23, "-10.0049", "-2.3049"}});
    Build();
    ASSERT_EQ(SalesCount(), 4);
    EXPECT_EQ(Text(Sale(0)->K_20), QStringLiteral("0.33"));
    // 3 x 0.3349 - 2.3049 = -1.3002, where the written rows would add up to -1.31.
    EXPECT_EQ(Text(Doc().SprzedazCtrl->PodatekNalezny), QStringLiteral("-1.30"));
    EXPECT_EQ(Text(Doc().ZakupCtrl->PodatekNaliczony), QStringLiteral("-2.30"));
    EXPECT_EQ(Text(Sale(3)->K_23), QStringLiteral("-10.00"));
}

// Each entry has its own net amount, which identifies it in the result. Most entries differ from
// an ordinary one in a single property, so a wrong list of nets shows directly which filter
// failed.
TEST_F(JpkVatBuilder, WalkLeavesOutWhatIsNotSettledInThePeriod)
{
    Entry(1, 48, {{23, "1.00", "0.23"}})->DocumentNumber.SetValue(QStringLiteral("kept"));
    Entry(1, 48, {{23, "2.00", "0.46"}})->GetVatRecord()->OutsideVat.SetValue(true);
    // A purchase of other goods serving exempt sales only is left out whole.
    Entry(1024, 48, {{23, "3.00", "0.69"}})->GetVatRecord()->SalesType.SetValue(2);
    Entry(1, 48, {{23, "4.00", "0.92"}})->GetVatRecord()->SalesType.SetValue(2); // a sale is read as usual
    // The period is June 2019 and the VAT date decides. This date is one day past the end and the
    // 31 May below one day before the start, while the 30 June entry must stay, so both limits are
    // tried and the last day counts as inside.
    Entry(1, 48, {{23, "5.00", "1.15"}})->GetVatRecord()->VatDate.SetValue(Day(2019, 7, 1));
    TBookItem* issuedEarlier = Entry(1, 48, {{23, "6.00", "1.38"}});
    // An issue date before the period does not exclude the entry when its VAT date lies within it;
    // the row still carries the earlier issue date.
    issuedEarlier->GetVatRecord()->IssueDate.SetValue(Day(2019, 5, 20));
    issuedEarlier->GetVatRecord()->VatDate.SetValue(Day(2019, 6, 30));
    Entry(1, 48, {{23, "7.00", "1.61"}})->GetVatRecord()->VatDate.SetValue(Day(2019, 5, 31));
    TBookItem* deleted = Entry(1, 48, {{23, "8.00", "1.84"}});
    deleted->SetInserted(false);
    Book->GetMonths()->FindByMonth(6)->GetItems()->MarkDeleted(deleted);
    TBookItem* deletedLine = Entry(1, 48, {{23, "9.00", "2.07"}, {8, "10.00", "0.80"}});
    // Index 0 is the 23% line, so only the 8% line with a net of 10.00 is left. The entry keeps
    // its row, expected below as 0.00/10.00.
    TVatItem* line = deletedLine->GetVatRecord()->GetItems()->GetTypedItem(0);
    line->SetInserted(false);
    deletedLine->GetVatRecord()->GetItems()->MarkDeleted(line);
    // A month before the book's first month and a book outside VAT are not read.
    Book->GetMonths()->FindByMonth(5)->Status.SetValue(msNotApplicable);
    // The VAT date lies inside the period on purpose: only the state of its month can keep this
    // entry out, not the date filter.
    Entry(1, 48, {{23, "11.00", "2.53"}}, Book, 5)->GetVatRecord()->VatDate.SetValue(Day(2019, 6, 3));
    TBook* noVat = NewBook(2019);
    noVat->VatTaxable.SetValue(false);
    Entry(1, 48, {{23, "12.00", "2.76"}}, noVat);
    // Shows that the walk goes on to further books, past the one outside VAT. Its entry comes last
    // in the file, after those of the first book.
    TBook* second = NewBook(2019);
    Entry(1, 48, {{23, "13.00", "2.99"}}, second);
    Build();

    // Each text pairs K_19, the net at 22% and 23%, with K_17, the net at 7% and 8%. Both are
    // needed to recognise the entry that lost its 23% line. The list also fixes the order of the
    // rows.
    QStringList nets;
    for (int i = 0; i < SalesCount(); ++i)
        nets << Text(Sale(i)->K_19) + QLatin1Char('/') + Text(Sale(i)->K_17);
    EXPECT_EQ(nets, QStringList({"1.00/0.00", "4.00/0.00", "6.00/0.00", "0.00/10.00", "13.00/0.00"}));
    EXPECT_EQ(PurchaseCount(), 0);
    // With no purchase rows the control section is left out too, rather than written with a count
    // of 0.
    EXPECT_TRUE(Doc().ZakupCtrl->FAbsent);
    EXPECT_EQ(Text(Sale(2)->DataWystawienia), QStringLiteral("2019-05-20"));
}

// Purchases serving exempt sales only (related sales 2): an acquisition the buyer taxes itself
// keeps its sales row and its output tax, as the classification gives them, and gives no purchase
// row, its input tax not being deductible; any other acquisition gives no row at all. The VAT-7
// declaration of the same books shows the same amounts in the same rows.
TEST_F(JpkVatBuilder, ExemptRelatedAcquisitionsKeepOnlyTheirOutputTaxAsTheDeclarationDoes)
{
    // The qualifications that are acquisitions. The corrections under 2048 also give purchase rows
    // in the table but are not part of this rule, so they are not selected.
    const unsigned acquisitions[] = {16, 32, 64, 256, 512, 1024};
    std::vector<const JpkVatRule*> rules;
    for (const JpkVatRule& rule : JpkVatRules()) {
        if (std::find(std::begin(acquisitions), std::end(acquisitions), rule.Qualification) == std::end(acquisitions))
            continue;
        Entry(rule.Qualification, rule.Special, {rule.Line})->GetVatRecord()->SalesType.SetValue(2);
        rules.push_back(&rule);
    }
    Build();

    int sales = 0;
    Currency due;
    std::map<int, Currency> salesK;
    for (const JpkVatRule* rule : rules) {
        SCOPED_TRACE(rule->Name);
        // Added before the test for a sales row. That is harmless for fixed assets and other
        // acquisitions, whose Due is 0, and keeps the sum complete.
        due += Money(rule->Due);
        if (!rule->SalesRow)
            continue;
        ASSERT_LT(sales, SalesCount());
        const TJpkVat_SprzedazWiersz* row = Sale(sales++);
        for (int k = TJpkVat_SprzedazWiersz::KFirst; k <= TJpkVat_SprzedazWiersz::KLast; ++k) {
            const auto expected = rule->SalesK.find(k);
            EXPECT_EQ(Text(Jpktest::Amount(*row, k)), expected == rule->SalesK.end() ? "0.00" : expected->second)
                << "K_" << k;
            // Collects the expected amounts by K_ number for the comparison with the declaration.
            // Two import-of-services rules and two buyer-taxed rules are in the set, but each goes
            // to its own pair of fields.
            if (expected != rule->SalesK.end())
                salesK[k] += Money(expected->second);
        }
    }
    // Guards against an empty or shortened selection, with which the loop would pass without
    // checking much. The six are 16, 32, two of 64 and two of 512; 256 and 1024 give no sales row.
    EXPECT_EQ(sales, 6);
    EXPECT_EQ(SalesCount(), sales);
    EXPECT_EQ(Text(Doc().SprzedazCtrl->PodatekNalezny), Xsd::FloatToDBStr(due.ToReal(), 2));
    EXPECT_EQ(Text(Doc().SprzedazCtrl->PodatekNalezny), QStringLiteral("2093.00"));
    EXPECT_EQ(PurchaseCount(), 0);
    EXPECT_TRUE(Doc().ZakupCtrl->FAbsent);
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
    EXPECT_EQ(Jpktest::SchemaErrors(Jpktest::LinesOf(Jpk), "Schemat_JPK_VAT(3)_v1-1.xsd"), QString());

    // The amounts are whole zloty, so the declaration's rounding changes none of them.
    TVat7_v17 declaration;
    // Reads the same books over the same period by the declaration's own calculation, so the two
    // outputs are compared directly and not only with the table.
    declaration.CalculateFromBooks(Params.DateFrom, Params.DateTo, *Books);
    const TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    // The box numbers equal the K_ numbers in this range. No selected rule fills K_31, and the
    // map's operator[] then yields a zero amount, so that box must be zero as well.
    for (int k = 23; k <= 35; ++k)
        EXPECT_EQ(boxes.Box(unsigned(k)), salesK[k]) << "box and K_" << k;
    // The boxes for the purchases' net and tax, which must stay empty as the purchase rows do.
    for (unsigned box : {43u, 44u, 45u, 46u})
        EXPECT_EQ(boxes.Box(box), Currency()) << "box " << box;
    EXPECT_EQ(declaration.GetTotalOutputTax(), due);
    EXPECT_EQ(declaration.GetTotalInputTax(), Currency());
}

// A file made in the last second of a day carries that day: the moment's fraction of a second
// is cut, never rounded into the next day.
TEST_F(JpkVatBuilder, AFileMadeInTheLastSecondOfADayCarriesThatDay)
{
    // Has to be set before the build, which stamps the header. Rounding 59.600 seconds to the
    // nearest second would give midnight of 16 June, so only cutting the fraction passes.
    Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 15), QTime(23, 59, 59, 600)));
    Build();
    EXPECT_EQ(Jpktest::ValueOf(Jpktest::LinesOf(Jpk), "DataWytworzeniaJPK"), QByteArray("2019-06-15T23:59:59"));
}

TEST_F(JpkVatBuilder, NothingInThePeriodWritesHeaderAndTaxpayerOnly)
{
    // The book is not empty: its entry is dated the day after the period. The sections must
    // therefore disappear because of the filter, not for want of entries.
    Entry(1, 48, {{23, "1.00", "0.23"}})->GetVatRecord()->VatDate.SetValue(Day(2019, 7, 1));
    Build();
    const QList<QByteArray> lines = Jpktest::LinesOf(Jpk);
    for (const char* absent : {"SprzedazWiersz", "SprzedazCtrl", "ZakupWiersz", "ZakupCtrl"})
        EXPECT_TRUE(Jpktest::LinesNamed(lines, absent).isEmpty()) << absent;
    EXPECT_EQ(Jpktest::ValueOf(lines, "DataOd"), QByteArray("2019-06-01"));
    EXPECT_EQ(Jpktest::ValueOf(lines, "DataDo"), QByteArray("2019-06-30"));
    EXPECT_EQ(Jpktest::ValueOf(lines, "DataWytworzeniaJPK"), QByteArray("2019-06-15T12:34:56"));
    // 0 marks a first filing; for a correction the field carries the correction's number, as the
    // taxpayer test shows.
    EXPECT_EQ(Jpktest::ValueOf(lines, "CelZlozenia"), QByteArray("0"));
    EXPECT_EQ(Jpktest::ValueOf(lines, "WariantFormularza"), QByteArray("3"));
    EXPECT_EQ(Jpktest::ValueOf(lines, "NazwaSystemu"), QByteArray("qm 5.1"));
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
    EXPECT_EQ(Jpktest::SchemaErrors(lines, "Schemat_JPK_VAT(3)_v1-1.xsd"), QString());
}

TEST_F(JpkVatBuilder, ContractorTextsAndDates)
{
    // Qualification 16 puts the same contractor into a sales and a purchase row, so one entry
    // exercises the texts of both.
    TBookItem* plain = Entry(16, 48, {{23, "1.00", "0.23"}});
    // Inner blanks and hyphens are dropped from this number, not only the outer blanks. The name
    // and the document number keep their inner blanks.
    plain->GetCustomer()->VatId.SetValue(QStringLiteral(" DE 123-456 789 "));
    plain->GetCustomer()->Address.SetValue(QStringLiteral("  ul. Źródlana 5\r\n01-234 Łódź  "));
    plain->GetCustomer()->Name.SetValue(QStringLiteral("  Zakład & <Syn>  "));
    plain->DocumentNumber.SetValue(QStringLiteral("  FV 1/06  "));
    plain->GetVatRecord()->SaleDate.SetValue(Day(2019, 6, 9));
    TBookItem* bare = Entry(16, 48, {{23, "1.00", "0.23"}});
    bare->GetCustomer()->VatId.SetValue(QString());
    // Not empty as stored, but only blanks remain once the line break is replaced, and trimming
    // leaves nothing. It must end as BRAK like the texts that are empty from the start.
    bare->GetCustomer()->Address.SetValue(QStringLiteral(" \r\n "));
    bare->GetCustomer()->Name.SetValue(QString());
    bare->DocumentNumber.SetValue(QString());
    bare->GetVatRecord()->SaleDate.SetValue(0);
    // Zero is day 0 of the date count, 30 December 1899, which is why the rejected value is listed
    // below in that form.
    bare->GetVatRecord()->ReceptionDate.SetValue(0);
    Build();

    ASSERT_EQ(SalesCount(), 2);
    ASSERT_EQ(PurchaseCount(), 2);
    EXPECT_EQ(Text(Sale(0)->NrKontrahenta), QStringLiteral("DE123456789"));
    EXPECT_EQ(Text(Sale(0)->AdresKontrahenta), QStringLiteral("ul. Źródlana 5 01-234 Łódź"));
    EXPECT_EQ(Text(Sale(0)->NazwaKontrahenta), QStringLiteral("Zakład & <Syn>"));
    EXPECT_EQ(Text(Sale(0)->DowodSprzedazy), QStringLiteral("FV 1/06"));
    EXPECT_EQ(Text(Purchase(0)->AdresDostawcy), QStringLiteral("ul. Źródlana 5 01-234 Łódź"));
    EXPECT_FALSE(Sale(0)->DataSprzedazy->FAbsent);
    EXPECT_EQ(Text(Sale(0)->DataSprzedazy), QStringLiteral("2019-06-09"));
    EXPECT_EQ(Text(Purchase(0)->DataWplywu), QStringLiteral("2019-06-12"));
    for (const TXsdElement* text : std::initializer_list<const TXsdElement*>{Sale(1)->NrKontrahenta, Sale(1)->NazwaKontrahenta, Sale(1)->AdresKontrahenta,
                                    Sale(1)->DowodSprzedazy, Purchase(1)->NrDostawcy, Purchase(1)->NazwaDostawcy,
                                    Purchase(1)->AdresDostawcy, Purchase(1)->DowodZakupu})
        EXPECT_EQ(Text(text), QStringLiteral("BRAK")) << text->FName.toStdString();
    // An empty sale date is left out, and so is one equal to the issue date; the reception
    // date is always written, and an empty one is listed as out of range.
    EXPECT_TRUE(Sale(1)->DataSprzedazy->FAbsent);
    EXPECT_FALSE(Purchase(1)->DataWplywu->FAbsent);
    EXPECT_EQ(Rejected, QStringList({"30.12.1899"}));

    const QList<QByteArray> lines = Jpktest::LinesOf(Jpk);
    // The element's text holds the plain characters; the escaping of & and < and > happens when
    // the lines are written.
    EXPECT_EQ(Jpktest::ValueOf(lines, "NazwaKontrahenta"), QByteArray("Zakład &amp; &lt;Syn&gt;"));
    // Two sales rows but one element: the second row's empty sale date leaves no tag behind,
    // whereas the empty reception date below still writes its pair of tags.
    EXPECT_EQ(Jpktest::LinesNamed(lines, "DataSprzedazy").size(), 1);
    EXPECT_EQ(Jpktest::LinesNamed(lines, "DataWplywu"),
              QList<QByteArray>({"<DataWplywu>2019-06-12</DataWplywu>", "<DataWplywu></DataWplywu>"}));
    const QByteArray bytes = Jpk.FDocument->FileBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<JPK\r\n"));
    EXPECT_TRUE(bytes.endsWith("</JPK>\r\n"));
    EXPECT_TRUE(bytes.contains("Łódź"));
    // The empty reception date the user was shown is the file's one fault.
    const QString schemaErrors = Jpktest::SchemaErrors(lines, "Schemat_JPK_VAT(3)_v1-1.xsd");
    EXPECT_EQ(schemaErrors.count(QStringLiteral("validity error")), 1) << schemaErrors.toStdString();
    EXPECT_TRUE(schemaErrors.contains(QStringLiteral("DataWplywu"))) << schemaErrors.toStdString();
}

// Contractor and document texts lose blanks and control characters at their ends, as the
// platform's Trim takes them; a no-break space is a character of the text and stays. An
// address's line break becomes a blank before the ends are trimmed.
TEST_F(JpkVatBuilder, ContractorTextsTrimBlanksAndControlsOnly)
{
    struct TTrimCase {
        const char* Name;
        QString Stored;
        QString Written;
        QString Address; // of Stored, a line break and Stored again
    };
    const QString nbsp(QChar(0xA0));
    const QString name = QStringLiteral("Zakład Łąka");
    const TTrimCase cases[] = {
        {"blanks and tabs", " \t" + name + "  ", name, name + "    \t" + name},
        {"control characters", "\x01" + name + "\x1f", name, name + "\x1f \x01" + name},
        {"no-break spaces", nbsp + name + nbsp, nbsp + name + nbsp, nbsp + name + nbsp + u' ' + nbsp + name + nbsp},
    };
    for (const TTrimCase& c : cases) {
        TBookItem* item = Entry(16, 48, {{23, "1.00", "0.23"}});
        item->GetCustomer()->Name.SetValue(c.Stored);
        item->GetCustomer()->Address.SetValue(c.Stored + "\r\n" + c.Stored);
        item->DocumentNumber.SetValue(c.Stored);
    }
    Build();
    ASSERT_EQ(SalesCount(), int(std::size(cases)));
    ASSERT_EQ(PurchaseCount(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const TTrimCase& c = cases[i];
        EXPECT_EQ(Text(Sale(i)->NazwaKontrahenta), c.Written) << c.Name;
        EXPECT_EQ(Text(Sale(i)->DowodSprzedazy), c.Written) << c.Name;
        EXPECT_EQ(Text(Sale(i)->AdresKontrahenta), c.Address) << c.Name;
        EXPECT_EQ(Text(Purchase(i)->NazwaDostawcy), c.Written) << c.Name;
        EXPECT_EQ(Text(Purchase(i)->DowodZakupu), c.Written) << c.Name;
        EXPECT_EQ(Text(Purchase(i)->AdresDostawcy), c.Address) << c.Name;
    }
}

TEST_F(JpkVatBuilder, SaleDateEqualToIssueDateIsLeftOut)
{
    // The entry is used as the fixture makes it, with its sale date equal to its issue date.
    Entry(1, 48, {{23, "1.00", "0.23"}});
    Build();
    ASSERT_EQ(SalesCount(), 1);
    EXPECT_TRUE(Sale(0)->DataSprzedazy->FAbsent);
}

struct JpkVatNameCase {
    bool Partnership;
    const char* Full;
    const char* First;
    const char* Last;
    const char* Expected;
};

TEST_F(JpkVatBuilder, TaxpayerNameEmailAndPurpose)
{
    // The parts are trimmed one by one and joined with single blanks, and a blank full name adds
    // no leading blank. A partnership is named by its full name alone, even when first and last
    // names are filled in.
    const JpkVatNameCase cases[] = {
        {false, " Usługi Kowalski ", " Jan ", " Kowalski ", "Usługi Kowalski Jan Kowalski"},
        {false, "  ", "Jan", "Kowalski", "Jan Kowalski"},
        {true, " Spółka Jawna ", "Jan", "Kowalski", "Spółka Jawna"},
    };
    for (const JpkVatNameCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        // A fresh document for each case, so nothing written for one name remains for the next.
        // Its elements are built first, and Collect is called before the values go in.
        TJpkVat jpk;
        jpk.Build();
        Collect(jpk);
        Company->IsPartnership.SetValue(c.Partnership);
        Company->FullName.SetValue(QString::fromUtf8(c.Full));
        Company->FirstName.SetValue(QString::fromUtf8(c.First));
        Company->LastName.SetValue(QString::fromUtf8(c.Last));
        Company->Email.SetValue(QStringLiteral("  biuro@firma.pl "));
        Params.Jpk = &jpk;
        // The partnership flag doubles as the correction flag to save a field in the cases. The
        // number 2 is set every time but must be written only for a correction; otherwise the
        // purpose is 0.
        Params.IsCorrection = c.Partnership;
        Params.CorrectionNo = 2;
        Qmjpk::BuildJpkVat(Params);
        EXPECT_EQ(Text(jpk.GetJpk()->Podmiot1->PelnaNazwa), QString::fromUtf8(c.Expected));
        EXPECT_EQ(Text(jpk.GetJpk()->Podmiot1->Email), QStringLiteral("biuro@firma.pl"));
        EXPECT_EQ(Text(jpk.GetJpk()->Naglowek->CelZlozenia), c.Partnership ? "2" : "0");
    }
    Company->Email.SetValue(QStringLiteral("   "));
    // Params still points to the last document of the loop, which no longer exists. It must point
    // to the fixture's document again before the build.
    Params.Jpk = &Jpk;
    Build();
    // An email of blanks only is left out as an element and is not reported as a failing value.
    EXPECT_TRUE(Doc().Podmiot1->Email->FAbsent);
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
}

TEST_F(JpkVatBuilder, FailingValuesReachTheEventOnceEach)
{
    // Unlike a contractor's number, the taxpayer's own is not stripped of its hyphens, so it fails
    // as entered and is reported in that form.
    Company->Nip.SetValue(QStringLiteral("526-104-08-28"));
    Company->FullName.SetValue(QStringLiteral("   "));
    Params.DateTo = Day(2030, 1, 2);
    Build();
    // In the order of the file; a date is reported in the user's form.
    EXPECT_EQ(Rejected, QStringList({"02.01.2030", "526-104-08-28", ""}));

    // Without a handler the first failing value stops the build with the runtime's exception.
    TJpkVat unhandled;
    // Built without Collect, so no handler is attached. The same Params still hold the failing end
    // date, number and name.
    unhandled.Build();
    Params.Jpk = &unhandled;
    EXPECT_THROW(Qmjpk::BuildJpkVat(Params), EXsdValueOutOfRange);
}

} // namespace
