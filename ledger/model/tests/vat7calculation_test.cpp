// The filling of VAT-7/VAT-7K declarations of every edition from the VAT records of books
// built in memory, as the creation command hands them over once loaded.
#include "datacore/currencyproperty.h"
#include "datacore/itemslistbase.h"
#include "foundation/vatcalc.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7data.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledgertest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

// The books list the creation command loads (a list of TBook, type 21, query 26).
using Books = TItemsListBase<TBook, 21, 26>;

struct Line {
    double Rate;
    const char* Net;
    const char* Vat;
};

TBookMonth* MonthOf(TBook& book, int number)
{
    return book.GetMonths()->FindByMonth(number);
}

TBookItem* AddEntry(TBookMonth& month, TDateTime vatDate, unsigned qualification, std::vector<Line> lines,
                    unsigned special = 0, unsigned salesType = 1)
{
    TBookItem* entry = month.GetItems()->AddNewTyped();
    TVatRecord& record = *entry->GetVatRecord();
    record.VatDate.SetValue(vatDate);
    record.Qualification.SetValue(qualification);
    record.SpecialQualifications.SetValue(special);
    record.SalesType.SetValue(salesType);
    for (const Line& line : lines) {
        TVatItem* item = record.GetItems()->AddNewTyped();
        item->Rate.SetValue(line.Rate);
        item->Net.SetValue(Money(line.Net));
        item->Vat.SetValue(Money(line.Vat));
    }
    return entry;
}

// One declaration of any edition behind one face.
struct Declaration {
    explicit Declaration(int edition)
    {
        switch (edition) {
        case 0: {
            auto* d = new TVat7;
            Object.reset(d);
            Boxes = &d->GetVat7Data()->Boxes();
            Calculate = [d](TDateTime s, TDateTime e, const Books& b) { d->CalculateFromBooks(s, e, b); };
            break;
        }
        case 1: {
            auto* d = new TVat7_v15;
            Object.reset(d);
            Boxes = &d->GetVat7Data()->Boxes();
            Calculate = [d](TDateTime s, TDateTime e, const Books& b) { d->CalculateFromBooks(s, e, b); };
            break;
        }
        case 2: {
            auto* d = new TVat7_v16;
            Object.reset(d);
            Boxes = &d->GetVat7Data()->Boxes();
            Calculate = [d](TDateTime s, TDateTime e, const Books& b) { d->CalculateFromBooks(s, e, b); };
            break;
        }
        default: {
            auto* d = new TVat7_v17;
            Object.reset(d);
            Boxes = &d->GetVat7Data()->Boxes();
            Calculate = [d](TDateTime s, TDateTime e, const Books& b) { d->CalculateFromBooks(s, e, b); };
        }
        }
    }

    // Every money box of the edition, by box number.
    std::map<unsigned, Currency> MoneyBoxes() const
    {
        std::map<unsigned, Currency> values;
        for (const TVat7Column& column : Vat7Columns(Boxes->GetEdition()))
            if (column.TypeCode == 5)
                values[column.Box] = Boxes->Box(column.Box);
        return values;
    }

    std::unique_ptr<TBasicDataObject> Object;
    TVat7Boxes* Boxes = nullptr;
    std::function<void(TDateTime, TDateTime, const Books&)> Calculate;
};

const char* const EditionNames[] = {"first", "15", "16", "17"};

class Vat7Calculation : public LedgerTest {
protected:
    Books FBooks{nullptr, 0, 0};

    TBook& AddBook(int year)
    {
        TBook* book = FBooks.AddNewTyped();
        book->Year.SetValue(year);
        return *book;
    }
};

// A month of sales at every rate, purchases of every kind and records that must be passed
// over, in the period's month; the expected boxes per edition (zloty, after rounding).
TEST_F(Vat7Calculation, BookMonthFillsTheBoxesOfEveryEdition)
{
    const int years[] = {2015, 2016, 2016, 2017};
    const int months[] = {3, 3, 9, 3};
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(EditionNames[e]);
        FBooks.Clear();
        const int year = years[e];
        const int m = months[e];
        TBook& book = AddBook(year);
        TBookMonth& month = *MonthOf(book, m);
        month.Status.SetValue(msOpen);
        const TDateTime day = EncodeDate(year, m, 10);

        // Two 23% lines summed before rounding: 1,010.80 gives 1,011, not 1,000 + 10.
        AddEntry(month, day, vqKraj, {{23, "1000.40", "230.09"}, {23, "10.40", "2.39"}});
        AddEntry(month, day, vqKraj, {{8, "200.00", "16.00"}, {5, "100.00", "5.00"}, {0, "300.00", "0"}}, 1);
        AddEntry(month, day, vqKraj, {{-1, "400.00", "0"}, {3, "50.00", "1.50"}, {4, "70.00", "2.80"}});
        AddEntry(month, day, vqKraj, {{-2, "11.00", "0"}, {-3, "12.00", "0"}, {22.5, "13.00", "1.00"}});
        AddEntry(month, day, vqZagranica, {{-2, "600.00", "0"}}, 2);
        AddEntry(month, day, vqWdt, {{0, "700.00", "0"}});
        AddEntry(month, day, vqEksport, {{0, "800.00", "0"}});
        AddEntry(month, day, vqSprzedazPodatnikNabywca, {{-2, "900.00", "0"}});
        // The reverse-charge purchase, goods under art. 17 ust. 1 pkt 5 (edition 17 reads bit 8).
        AddEntry(month, day, vqNabyciePodatnikNabywca, {{23, "500.00", "115.00"}}, 8);
        AddEntry(month, day, vqWnt, {{23, "1000.00", "230.00"}});
        AddEntry(month, day, vqImportTowarow, {{23, "150.00", "34.50"}});
        AddEntry(month, day, vqImportUslug, {{23, "300.00", "69.00"}}, 4);
        AddEntry(month, day, vqNabycieSt, {{23, "2000.00", "460.00"}});
        AddEntry(month, day, vqNabyciePozostale, {{23, "100.00", "23.00"}}, 0, 3);
        // Bought for exempt sales only: no deduction.
        AddEntry(month, day, vqNabyciePozostale, {{23, "800.00", "184.00"}}, 0, 2);
        // Other: edition 17 puts the VAT of the first bit set (32 before 512) into box 36.
        AddEntry(month, day, vqInne, {{23, "99.00", "12.00"}}, 32 | 512);
        AddEntry(month, day, 3, {{23, "1.00", "1.00"}});

        // Passed over: outside VAT, after the period, deleted entry, deleted line.
        AddEntry(month, day, vqKraj, {{23, "5000.00", "1150.00"}})->GetVatRecord()->OutsideVat.SetValue(true);
        AddEntry(month, EncodeDate(year, m + 1, 1), vqKraj, {{23, "5000.00", "1150.00"}});
        AddEntry(month, day, vqKraj, {{23, "5000.00", "1150.00"}})->SetDeleted(true);
        AddEntry(month, day, vqKraj, {{23, "5000.00", "1150.00"}})
            ->GetVatRecord()
            ->GetItems()
            ->GetTypedItem(0)
            ->SetDeleted(true);
        // A month in state 1 and a book without VAT, though their dates fall in the period.
        TBookMonth& notApplicable = *MonthOf(book, m + 1);
        notApplicable.Status.SetValue(msNotApplicable);
        AddEntry(notApplicable, day, vqKraj, {{23, "5000.00", "1150.00"}});
        TBook& noVat = AddBook(year);
        noVat.VatTaxable.SetValue(false);
        AddEntry(*MonthOf(noVat, m), day, vqKraj, {{23, "5000.00", "1150.00"}});
        TBook& deleted = AddBook(year);
        AddEntry(*MonthOf(deleted, m), day, vqKraj, {{23, "5000.00", "1150.00"}});
        deleted.SetDeleted(true);

        // Common to every edition.
        std::map<unsigned, int> expected{{10, 400}, {11, 600}, {13, 300},  {17, 200}, {18, 16},  {19, 1011}, {20, 232},
                                         {21, 700}, {22, 800}, {23, 1000}, {24, 230}, {25, 150}, {26, 35}};
        // Other acquisitions: 500 + 1,000 + 150 + 300 + 100 net, 115 + 230 + 34.50 + 69 + 23 VAT.
        const unsigned other[4][2] = {{41, 42}, {43, 44}, {44, 45}, {45, 46}};
        const unsigned fixed[4][2] = {{39, 40}, {41, 42}, {42, 43}, {43, 44}};
        expected[other[e][0]] = 2050;
        expected[other[e][1]] = 472;
        expected[fixed[e][0]] = 2000;
        expected[fixed[e][1]] = 460;
        switch (e) {
        case 0: // 3% counts with 5%; the buyer's reverse charge shares box 31 with the supplier's.
            expected.insert({{15, 150}, {16, 7}, {27, 300}, {28, 69}, {31, 1400}, {32, 115}});
            break;
        case 1: expected.insert({{15, 150}, {16, 7}, {27, 300}, {28, 69}, {31, 900}, {34, 500}, {35, 115}}); break;
        case 2: expected.insert({{15, 100}, {16, 5}, {27, 300}, {28, 69}, {31, 900}, {34, 500}, {35, 115}}); break;
        default:
            expected.insert({{12, 600},
                             {14, 300},
                             {15, 100},
                             {16, 5},
                             {29, 300},
                             {30, 69},
                             {31, 900},
                             {32, 500},
                             {33, 115},
                             {36, 12}});
        }

        Declaration declaration(e);
        declaration.Boxes->TaxOffice().SetValue("Urząd Skarbowy Warszawa-Bemowo");
        declaration.Boxes->Correction().SetValue(true);
        declaration.Calculate(EncodeDate(year, m, 1), EncodeDate(year, m, DaysInMonth(year, m)), FBooks);

        for (const auto& [box, amount] : declaration.MoneyBoxes()) {
            const auto found = expected.find(box);
            EXPECT_EQ(amount, Currency::FromRaw(int64_t(found == expected.end() ? 0 : found->second) * 10000))
                << "box " << box;
        }
        for (const auto& [box, amount] : expected)
            EXPECT_NE(declaration.Boxes->GetAmount(box), nullptr) << "box " << box;
        EXPECT_FALSE(declaration.Boxes->Quarterly().GetValue());
        EXPECT_EQ(declaration.Boxes->Month().GetValue(), unsigned(m));
        EXPECT_EQ(declaration.Boxes->Year().GetValue(), unsigned(year));
        // The computation leaves what the creation command set.
        EXPECT_EQ(declaration.Boxes->TaxOffice().GetValue(), "Urząd Skarbowy Warszawa-Bemowo");
        EXPECT_TRUE(declaration.Boxes->Correction().GetValue());
        // The books are not changed.
        EXPECT_EQ(month.GetItems()->GetCount(), 21u);
        EXPECT_FALSE(book.IsDeleted());
    }
}

// The input tax box sums the VAT that "Jak do księgi" puts on purchases: 4.50 at 23 % is 1.035,
// now 1.04 (the double's road gave 1.03), and with 0.46 of 2.00 the box holds 1.50, which is
// 2 zloty, not 1.49 and 1.
TEST_F(Vat7Calculation, TheInputTaxBoxSumsTheVatOfLinesWithHalfAGroszUp)
{
    TBook& book = AddBook(2017);
    TBookMonth& month = *MonthOf(book, 3);
    month.Status.SetValue(msOpen);
    const TDateTime day = EncodeDate(2017, 3, 10);
    for (const char* net : {"4.50", "2.00"}) {
        TBookItem* entry = AddEntry(month, day, vqNabyciePozostale, {{23, net, "0"}});
        TVatItem* line = entry->GetVatRecord()->GetItems()->GetTypedItem(0);
        line->Vat.SetValue(ExactVatFromNet(line->Net.GetValue(), 23));
    }
    EXPECT_EQ(month.GetItems()->GetTypedItem(0)->GetVatRecord()->GetItems()->GetTypedItem(0)->Vat.GetValue(), Money("1.04"));
    Declaration declaration(3);
    declaration.Calculate(EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31), FBooks);
    EXPECT_EQ(declaration.Boxes->Box(45), Money("7.00")); // 6.50
    EXPECT_EQ(declaration.Boxes->Box(46), Money("2.00")); // 1.50
}

// Two sales whose nets together leave the money range: the computation stops with the
// out-of-range error where the sum would wrap to a huge negative box.
TEST_F(Vat7Calculation, ABoxSumBeyondTheMoneyRangeIsTheOutOfRangeError)
{
    TBook& book = AddBook(2017);
    book.VatTaxable.SetValue(true);
    TBookMonth& month = *MonthOf(book, 3);
    month.Status.SetValue(msOpen);
    const TDateTime day = EncodeDate(2017, 3, 10);
    AddEntry(month, day, vqKraj, {{23, "500000000000000", "0"}});
    AddEntry(month, day, vqKraj, {{23, "400000000000000", "0"}});
    Declaration declaration(3);
    declaration.Calculate(EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31), FBooks);
    EXPECT_EQ(declaration.Boxes->Box(19), Money("900000000000000"));
    AddEntry(month, day, vqKraj, {{23, "100000000000000", "0"}});
    EXPECT_THROW(declaration.Calculate(EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31), FBooks), ECurrencyOverflow);
}

TEST_F(Vat7Calculation, PeriodRules)
{
    const struct {
        const char* Name;
        int From[3], To[3];
        bool Quarterly;
        unsigned Month, Quarter, Year;
        // VAT dates (year, month, day) and whether each is counted.
        std::vector<std::pair<std::array<int, 3>, bool>> Dates;
    } cases[] = {
        {"a month",
         {2016, 3, 1},
         {2016, 3, 31},
         false,
         3,
         9,
         2016,
         {{{2016, 3, 1}, true}, {{2016, 3, 31}, true}, {{2016, 2, 29}, false}, {{2016, 4, 1}, false}}},
        {"a quarter",
         {2017, 1, 1},
         {2017, 3, 31},
         true,
         9,
         1,
         2017,
         {{{2017, 3, 31}, true}, {{2017, 4, 1}, false}, {{2017, 1, 1}, true}, {{2016, 12, 31}, false}}},
        {"three months that are no quarter",
         {2016, 3, 1},
         {2016, 5, 31},
         true,
         9,
         1,
         2016,
         {{{2016, 3, 1}, true}, {{2016, 5, 31}, true}, {{2016, 6, 1}, false}}},
        {"the fourth quarter", {2016, 10, 1}, {2016, 12, 31}, true, 9, 4, 2016, {{{2016, 11, 15}, true}}},
        {"one month of different years",
         {2016, 3, 1},
         {2017, 3, 31},
         false,
         3,
         9,
         2016,
         {{{2016, 3, 1}, true}, {{2016, 9, 9}, true}, {{2017, 3, 31}, true}, {{2017, 4, 1}, false}}},
    };
    for (const auto& c : cases) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::string(c.Name) + ", edition " + EditionNames[e]);
            FBooks.Clear();
            TBook& book = AddBook(c.From[0]);
            std::vector<bool> counted;
            for (const auto& [date, isCounted] : c.Dates) {
                AddEntry(*MonthOf(book, 1), EncodeDate(date[0], date[1], date[2]), vqWdt, {{0, "1.00", "0"}});
                counted.push_back(isCounted);
            }
            Declaration declaration(e);
            // The column the period does not name keeps its value.
            declaration.Boxes->Month().SetValue(9);
            declaration.Boxes->Quarter().SetValue(9);
            declaration.Calculate(EncodeDate(c.From[0], c.From[1], c.From[2]) + 0.75,
                                  EncodeDate(c.To[0], c.To[1], c.To[2]), FBooks);
            EXPECT_EQ(declaration.Boxes->Quarterly().GetValue(), c.Quarterly);
            EXPECT_EQ(declaration.Boxes->Month().GetValue(), c.Month);
            EXPECT_EQ(declaration.Boxes->Quarter().GetValue(), c.Quarter);
            EXPECT_EQ(declaration.Boxes->Year().GetValue(), c.Year);
            const int expected = int(std::count(counted.begin(), counted.end(), true));
            EXPECT_EQ(declaration.Boxes->Box(21), Currency::FromRaw(int64_t(expected) * 10000));
        }
    }
}

TEST_F(Vat7Calculation, EmptyVatDateIsNotCounted)
{
    TBook& book = AddBook(2017);
    AddEntry(*MonthOf(book, 1), TDateTime(0), vqWdt, {{0, "1.00", "0"}});
    AddEntry(*MonthOf(book, 1), EncodeDate(2017, 1, 2), vqWdt, {{0, "2.00", "0"}});
    TVat7_v17 declaration;
    declaration.CalculateFromBooks(EncodeDate(2017, 1, 1), EncodeDate(2017, 1, 31), FBooks);
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().Box(21), Money("2"));
}

TEST_F(Vat7Calculation, EmptyBooksListGivesThePeriodAndZeroBoxes)
{
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(EditionNames[e]);
        Declaration declaration(e);
        // Whatever was there before goes: amounts, ticks, the VAT-ZD count.
        for (const TVat7Column& column : Vat7Columns(declaration.Boxes->GetEdition())) {
            if (column.TypeCode == 5)
                declaration.Boxes->GetAmount(column.Box)->SetValue(Money("12.34"));
            if (column.TypeCode == 1 && column.Box >= 10)
                declaration.Boxes->GetTick(column.Box)->SetValue(true);
        }
        declaration.Boxes->VatZdCount().SetValue(2);
        declaration.Boxes->Quarterly().SetValue(true);
        declaration.Calculate(EncodeDate(2016, 7, 1), EncodeDate(2016, 7, 31), FBooks);
        for (const auto& [box, amount] : declaration.MoneyBoxes())
            EXPECT_EQ(amount, Currency()) << "box " << box;
        for (const TVat7Column& column : Vat7Columns(declaration.Boxes->GetEdition()))
            if (column.TypeCode == 1 && column.Box >= 10) {
                EXPECT_FALSE(declaration.Boxes->GetTick(column.Box)->GetValue()) << "box " << column.Box;
            }
        EXPECT_EQ(declaration.Boxes->VatZdCount().GetValue(), 0u);
        EXPECT_FALSE(declaration.Boxes->Quarterly().GetValue());
        EXPECT_EQ(declaration.Boxes->Month().GetValue(), 7u);
        EXPECT_EQ(declaration.Boxes->Year().GetValue(), 2016u);
    }
}

TEST_F(Vat7Calculation, AmountsAreRoundedOnceAfterSumming)
{
    TBook& book = AddBook(2016);
    const TDateTime day = EncodeDate(2016, 3, 15);
    AddEntry(*MonthOf(book, 3), day, vqKraj, {{23, "10.40", "2.39"}});
    AddEntry(*MonthOf(book, 3), day, vqKraj, {{23, "10.40", "2.39"}});
    AddEntry(*MonthOf(book, 3), day, vqKraj, {{8, "-0.50", "-0.04"}});
    TVat7_v15 declaration;
    declaration.CalculateFromBooks(EncodeDate(2016, 3, 1), EncodeDate(2016, 3, 31), FBooks);
    const TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    EXPECT_EQ(boxes.Box(19), Money("21"));
    EXPECT_EQ(boxes.Box(20), Money("5"));
    EXPECT_EQ(boxes.Box(17), Money("-1"));
    EXPECT_EQ(boxes.Box(18), Money("0"));
    EXPECT_EQ(declaration.GetTotalOutputTax(), Money("5"));
    EXPECT_EQ(declaration.GetTaxPayable(), Money("5"));
}

TEST_F(Vat7Calculation, AnAcquisitionServingExemptSalesStillDeclaresItsOutputTax)
{
    // A dentist, whose sales are all exempt, buys a chair in Germany: the tax on the acquisition
    // is due whatever sales it serves, and only its input tax is not deducted. A purchase of
    // other goods serving exempt sales is left out whole, a sale never; related sales 3 (mixed)
    // count in full.
    TBook& book = AddBook(2017);
    const TDateTime day = EncodeDate(2017, 5, 5);
    AddEntry(*MonthOf(book, 5), day, vqWnt, {{23, "10000.00", "2300.00"}}, 0, 2);
    AddEntry(*MonthOf(book, 5), day, vqNabyciePozostale, {{23, "1000.00", "230.00"}}, 0, 2);
    AddEntry(*MonthOf(book, 5), day, vqNabyciePozostale, {{23, "100.00", "23.00"}}, 0, 3);
    AddEntry(*MonthOf(book, 5), day, vqKraj, {{23, "200.00", "46.00"}}, 0, 2);
    AddEntry(*MonthOf(book, 5), day, vqWnt, {{23, "10.00", "2.30"}}, 0, 3);
    TVat7_v17 declaration;
    declaration.CalculateFromBooks(EncodeDate(2017, 5, 1), EncodeDate(2017, 5, 31), FBooks);
    const TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    EXPECT_EQ(boxes.Box(23), Money("10010"));
    EXPECT_EQ(boxes.Box(24), Money("2302"));
    EXPECT_EQ(boxes.Box(19), Money("200"));
    EXPECT_EQ(boxes.Box(45), Money("110"));
    EXPECT_EQ(boxes.Box(46), Money("25"));
    EXPECT_EQ(declaration.GetTotalOutputTax(), Money("2348"));
    EXPECT_EQ(declaration.GetTotalInputTax(), Money("25"));
}

TEST_F(Vat7Calculation, ExemptRelatedSalesLeaveOnlyTheOutputTaxOfAnAcquisitionInEveryEdition)
{
    // Boxes per edition (first, 15, 16, 17) of a 100 + 23 record whose purchases serve exempt
    // sales only: an acquisition the buyer taxes itself keeps its output boxes and loses its
    // input boxes, any other acquisition adds nothing, a sale counts as ever.
    using TBoxes = std::map<unsigned, int>;
    const struct {
        const char* Name;
        unsigned Qualification;
        unsigned Special;
        std::array<TBoxes, 4> Boxes;
    } cases[] = {
        {"intra-community acquisition", vqWnt, 0,
         {{{{23, 100}, {24, 23}}, {{23, 100}, {24, 23}}, {{23, 100}, {24, 23}}, {{23, 100}, {24, 23}}}}},
        {"import of goods", vqImportTowarow, 0,
         {{{{25, 100}, {26, 23}}, {{25, 100}, {26, 23}}, {{25, 100}, {26, 23}}, {{25, 100}, {26, 23}}}}},
        {"import of services", vqImportUslug, 0,
         {{{{27, 100}, {28, 23}}, {{27, 100}, {28, 23}}, {{27, 100}, {28, 23}}, {{27, 100}, {28, 23}}}}},
        {"import of services under art. 28b", vqImportUslug, 4,
         {{{{27, 100}, {28, 23}}, {{27, 100}, {28, 23}}, {{27, 100}, {28, 23}}, {{29, 100}, {30, 23}}}}},
        {"buyer is the taxpayer", vqNabyciePodatnikNabywca, 0,
         {{{{31, 100}, {32, 23}}, {{34, 100}, {35, 23}}, {{34, 100}, {35, 23}}, {{34, 100}, {35, 23}}}}},
        {"buyer is the taxpayer, art. 17 ust. 1 pkt 5", vqNabyciePodatnikNabywca, 8,
         {{{{31, 100}, {32, 23}}, {{34, 100}, {35, 23}}, {{34, 100}, {35, 23}}, {{32, 100}, {33, 23}}}}},
        {"fixed assets", vqNabycieSt, 0, {}},
        {"other acquisitions", vqNabyciePozostale, 0, {}},
        {"domestic sale", vqKraj, 0, {{{{19, 100}, {20, 23}}, {{19, 100}, {20, 23}}, {{19, 100}, {20, 23}},
                                        {{19, 100}, {20, 23}}}}},
        {"intra-community supply", vqWdt, 0, {{{{21, 100}}, {{21, 100}}, {{21, 100}}, {{21, 100}}}}},
    };
    for (const auto& c : cases) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::string(c.Name) + ", edition " + EditionNames[e]);
            FBooks.Clear();
            TBook& book = AddBook(2017);
            AddEntry(*MonthOf(book, 2), EncodeDate(2017, 2, 2), c.Qualification, {{23, "100.00", "23.00"}}, c.Special,
                     2);
            Declaration declaration(e);
            declaration.Calculate(EncodeDate(2017, 2, 1), EncodeDate(2017, 2, 28), FBooks);
            const TBoxes& wanted = c.Boxes[e];
            for (const auto& [box, amount] : declaration.MoneyBoxes()) {
                const auto found = wanted.find(box);
                EXPECT_EQ(amount, Currency::FromRaw(int64_t(found == wanted.end() ? 0 : found->second) * 10000))
                    << "box " << box;
            }
        }
    }
}

TEST_F(Vat7Calculation, TimesOfDayOfThePeriodEndsAreIgnored)
{
    TBook& book = AddBook(2017);
    const TDateTime first = EncodeDate(2017, 3, 1);
    const TDateTime last = EncodeDate(2017, 3, 31);
    AddEntry(*MonthOf(book, 3), first + 0.5, vqWdt, {{0, "1.00", "0"}});
    AddEntry(*MonthOf(book, 3), last, vqWdt, {{0, "10.00", "0"}});
    AddEntry(*MonthOf(book, 3), last + 0.95, vqWdt, {{0, "100.00", "0"}});
    AddEntry(*MonthOf(book, 3), last + 1, vqWdt, {{0, "1000.00", "0"}});
    TVat7_v17 declaration;
    declaration.CalculateFromBooks(first + 0.75, last + 0.9, FBooks);
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().Box(21), Money("111"));
}

TEST_F(Vat7Calculation, OtherWithTheRecordsDefaultSpecialQualificationGoesToBox36)
{
    TBook& book = AddBook(2017);
    TBookItem* entry = MonthOf(book, 2)->GetItems()->AddNewTyped();
    TVatRecord& record = *entry->GetVatRecord();
    record.VatDate.SetValue(EncodeDate(2017, 2, 2));
    record.Qualification.SetValue(vqInne);
    TVatItem* line = record.GetItems()->AddNewTyped();
    line->Rate.SetValue(23);
    line->Net.SetValue(Money("100.00"));
    line->Vat.SetValue(Money("23.00"));
    ASSERT_EQ(record.SpecialQualifications.GetValue(), 48u);
    Declaration declaration(3);
    declaration.Calculate(EncodeDate(2017, 2, 1), EncodeDate(2017, 2, 28), FBooks);
    for (const auto& [box, amount] : declaration.MoneyBoxes())
        EXPECT_EQ(amount, box == 36 ? Money("23") : Currency()) << "box " << box;
}

TEST_F(Vat7Calculation, EditionSeventeenSpecialQualifications)
{
    const struct {
        const char* Name;
        unsigned Qualification, Special;
        std::map<unsigned, int> Boxes;
    } cases[] = {
        {"0% without art. 129", vqKraj, 0, {{13, 100}}},
        {"outside the country without art. 100", vqZagranica, 0, {{11, 100}}},
        {"services bought not under art. 28b", vqImportUslug, 48, {{27, 100}, {28, 23}, {45, 100}, {46, 23}}},
        {"reverse charge not under pkt 5", vqNabyciePodatnikNabywca, 0, {{34, 100}, {35, 23}, {45, 100}, {46, 23}}},
        {"other with no bit", vqInne, 0, {}},
        {"other, bit 16 is not read", vqInne, 16, {}},
        {"other, stock-taking", vqInne, 32, {{36, 23}}},
        {"other, cash register return", vqInne, 64, {{37, 23}}},
        {"other, transport", vqInne, 128, {{38, 23}}},
        {"other, fuels", vqInne, 256, {{39, 23}}},
        {"other, fixed-asset correction", vqInne, 512 | 4096, {{47, 23}}},
        {"other, other correction", vqInne, 1024, {{48, 23}}},
        {"other, art. 89b ust. 1", vqInne, 2048, {{49, 23}}},
        {"other, art. 89b ust. 4", vqInne, 4096, {{50, 23}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FBooks.Clear();
        TBook& book = AddBook(2017);
        AddEntry(*MonthOf(book, 2), EncodeDate(2017, 2, 2), c.Qualification,
                 {{c.Qualification == vqKraj ? 0.0 : 23.0, "100.00", "23.00"}}, c.Special);
        Declaration declaration(3);
        declaration.Calculate(EncodeDate(2017, 2, 1), EncodeDate(2017, 2, 28), FBooks);
        for (const auto& [box, amount] : declaration.MoneyBoxes()) {
            const auto found = c.Boxes.find(box);
            EXPECT_EQ(amount, Currency::FromRaw(int64_t(found == c.Boxes.end() ? 0 : found->second) * 10000))
                << "box " << box;
        }
    }
}

} // namespace
