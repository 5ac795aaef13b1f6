#include "foundation/vatcalc.h"

#include "foundation/numbers.h"
#include "numberstexts.h"
#include "platform/os/regionalsettings.h"

#include <QScopeGuard>

#include <gtest/gtest.h>
#include <limits>

namespace {

Currency M(long double amount)
{
    return Currency::FromReal(amount);
}

class VatCalc : public ::testing::Test {
protected:
    NumbersTexts::Scope texts;
};

struct GrossItemCase {
    const char* name;
    long double grossUnitPrice;
    double rate;
    double quantity;
    double discount;
    long double net, vat, gross, netUnitPrice;
};

TEST_F(VatCalc, ItemFromGrossPriceKeepsNetPlusVatEqualToGross)
{
    const GrossItemCase cases[] = {
        {"plain 23 %", 123.00L, 23, 1, 0, 100.00L, 23.00L, 123.00L, 100.00L},
        // Net 0.05 leaves VAT 0.00, but 0.05 x 23 % is 0.01: the second try, 0.04, is taken.
        {"first try fails the VAT check", 0.05L, 23, 1, 0, 0.04L, 0.01L, 0.05L, 0.04L},
        {"three at 8 %", 10.00L, 8, 3, 0, 27.78L, 2.22L, 30.00L, 9.26L},
        // 10.99 less 10 % (1.099 rounds to 1.10) is 9.89.
        {"discount rounds the price", 10.99L, 23, 2, 0.1, 16.08L, 3.70L, 19.78L, 8.04L},
        {"exempt", 100.00L, -1, 1, 0, 100.00L, 0, 100.00L, 100.00L},
        {"not applicable", 100.00L, -2, 1, 0, 100.00L, 0, 100.00L, 100.00L},
        {"undefined", 100.00L, -3, 1, 0, 100.00L, 0, 100.00L, 100.00L},
        {"other negative rate counts as 0", 100.00L, -7, 2, 0, 200.00L, 0, 200.00L, 100.00L},
        {"quantity 0 still prices the unit", 123.00L, 23, 0, 0, 0, 0, 0, 100.00L},
        {"full discount", 123.00L, 23, 5, 1, 0, 0, 0, 0},
        {"correction item", -123.00L, 23, 1, 0, -100.00L, -23.00L, -123.00L, -100.00L},
        // The mirror of the 0.05 case: away from zero (-0.05) fails the check, -0.04 is taken.
        {"negative first try fails the VAT check", -0.05L, 23, 1, 0, -0.04L, -0.01L, -0.05L, -0.04L},
        // Beyond 21 million the net in grosze no longer fits 32 bits.
        {"large item", 30000000.00L, 23, 1, 0, 24390243.90L, 5609756.10L, 30000000.00L, 24390243.90L},
    };
    for (const GrossItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        Currency net, vat, gross, netUnit;
        CalcItemFromGrossPrice(M(c.grossUnitPrice), c.rate, c.quantity, c.discount, net, vat, gross, netUnit, 2);
        EXPECT_EQ(net, M(c.net));
        EXPECT_EQ(vat, M(c.vat));
        EXPECT_EQ(gross, M(c.gross));
        EXPECT_EQ(netUnit, M(c.netUnitPrice));
        EXPECT_EQ(net + vat, gross);
    }
}

TEST_F(VatCalc, ItemFromNetPrice)
{
    struct Case {
        const char* name;
        long double netUnitPrice;
        double rate, quantity, discount;
        int decimals;
        long double net, vat, gross, grossUnitPrice;
    } const cases[] = {
        {"discounted three at 23 %", 10.99L, 23, 3, 0.1, 2, 29.67L, 6.82L, 36.49L, 12.16L},
        {"decimals 0 mean 2", 10.99L, 23, 3, 0.1, 0, 29.67L, 6.82L, 36.49L, 12.16L},
        // 1.2345 x 10 is 12.345000000000001 as a double, which rounds up.
        {"four-decimal price, item values to the grosz", 1.2345L, 8, 10, 0, 4, 12.35L, 0.99L, 13.34L, 1.3333L},
        {"exempt", 50.00L, -1, 2, 0, 2, 100.00L, 0, 100.00L, 50.00L},
        {"quantity 0", 10.00L, 23, 0, 0, 2, 0, 0, 0, 12.30L},
        {"discount over 1", 10.00L, 23, 4, 1.5, 2, 0, 0, 0, 0},
        {"fractional quantity", 3.30L, 8, 1.5, 0, 2, 4.95L, 0.40L, 5.35L, 3.56L},
        // A correction item: the values are the negation of the discounted three at 23 %; the
        // unit price does not depend on the quantity.
        {"negative quantity", 10.99L, 23, -3, 0.1, 2, -29.67L, -6.82L, -36.49L, 12.16L},
        {"negative fractional quantity", 3.30L, 8, -1.5, 0, 2, -4.95L, -0.40L, -5.35L, 3.56L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currency net, vat, gross, grossUnit;
        CalcItemFromNetPrice(M(c.netUnitPrice), c.rate, c.quantity, c.discount, net, vat, gross, grossUnit, c.decimals);
        EXPECT_EQ(net, M(c.net));
        EXPECT_EQ(vat, M(c.vat));
        EXPECT_EQ(gross, M(c.gross));
        EXPECT_EQ(grossUnit, M(c.grossUnitPrice));
    }
}

TEST_F(VatCalc, NetPriceFromGrossPriceUsesDecimalsUnchanged)
{
    Currency net;
    NetPriceFromGrossPrice(net, M(123.00L), 23, 2);
    EXPECT_EQ(net, M(100.00L));
    NetPriceFromGrossPrice(net, M(10.00L), 8, 4);
    EXPECT_EQ(net, M(9.2593L));
    // Decimals 0 mean whole units here: 10 / 1.08 = 9.26 rounds up to 10, whose VAT
    // (0.8 -> 1) does not check against 0, so the net is 9.
    NetPriceFromGrossPrice(net, M(10.00L), 8, 0);
    EXPECT_EQ(net, M(9));
}

TEST_F(VatCalc, NetPriceFromGrossPriceWithManyDecimals)
{
    // From 17 decimals on, t x 10^decimals no longer fits a 64-bit integer (123 / 1.23 x 10^17
    // is 10^19); the price must not depend on that.
    struct Case {
        long double gross;
        double rate;
        int decimals;
        long double net;
    } const cases[] = {
        {123.00L, 23, 2, 100.00L},   {123.00L, 23, 6, 100.00L},  {123.00L, 23, 16, 100.00L},
        {123.00L, 23, 17, 100.00L},  {123.00L, 23, 20, 100.00L}, {-123.00L, 23, 17, -100.00L},
        {10.00L, 8, 6, 9.2593L},     {10.00L, 8, 18, 9.2593L},   {10.00L, 8, 20, 9.2593L},
        {-10.00L, 8, 20, -9.2593L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.gross) << " at " << c.rate << " %, "
                                        << c.decimals << " decimals");
        Currency net;
        NetPriceFromGrossPrice(net, M(c.gross), c.rate, c.decimals);
        EXPECT_EQ(net, M(c.net));
    }
    // The gross-price item hands its decimals on unchanged.
    Currency net, vat, gross, netUnit;
    CalcItemFromGrossPrice(M(123.00L), 23, 1, 0, net, vat, gross, netUnit, 17);
    EXPECT_EQ(netUnit, M(100.00L));
    EXPECT_EQ(net, M(100.00L));
}

TEST_F(VatCalc, ResultsBeyondTheAmountRangeRaise)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Currency net, vat, gross, unit;
    // 10.00 x 10^18 pieces is 10^19, beyond the largest amount of some 9.2 x 10^14.
    EXPECT_THROW(CalcItemFromNetPrice(M(10.00L), 23, 1e18, 0, net, vat, gross, unit, 2), ECurrencyOverflow);
    EXPECT_THROW(CalcItemFromGrossPrice(M(10.00L), 23, 1e18, 0, net, vat, gross, unit, 2), ECurrencyOverflow);
    EXPECT_THROW(CalcItemFromNetPrice(M(10.00L), nan, 1, 0, net, vat, gross, unit, 2), ECurrencyOverflow);
    EXPECT_THROW(ExchangeByRate(M(100.00L), 2, inf, 1), ECurrencyOverflow);
    EXPECT_THROW(ExchangeByRate(M(100.00L), 2, nan, 1), ECurrencyOverflow);
    EXPECT_THROW(DivideByRate(M(100.00L), nan, 2), ECurrencyOverflow);
    EXPECT_THROW(DivideByRate(M(100.00L), 1e-300, 2), ECurrencyOverflow);
    EXPECT_THROW(DivideByRate(M(-100.00L), 1e-13, 2), ECurrencyOverflow);
    // Large but representable results still come out.
    EXPECT_EQ(DivideByRate(M(100.00L), 1e-12, 2), M(100000000000000.00L));
    CalcItemFromNetPrice(M(10.00L), 23, 1e12, 0, net, vat, gross, unit, 2);
    EXPECT_EQ(gross, M(12300000000000.00L));
}

TEST_F(VatCalc, Discounts)
{
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 2, 0.1), M(9.89L));
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 0, 0.1), M(9.89L));
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 4, 0.1234), M(9.6338L));
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 2, 0), M(10.99L));
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 2, -0.5), M(10.99L));
    EXPECT_EQ(GetDiscountedPrice(M(10.99L), 2, 1), Currency());
    Currency price = M(20.00L);
    ApplyDiscount(price, 2, 0.15);
    EXPECT_EQ(price, M(17.00L));
}

TEST_F(VatCalc, ExchangeAtRatePerUnits)
{
    EXPECT_EQ(ExchangeByRate(M(100.00L), 2, 3.5, 100), M(3.50L)); // 3.5 per 100 units
    EXPECT_EQ(ExchangeByRate(M(1000.00L), 2, 4.3215, 1), M(4321.50L));
    EXPECT_EQ(ExchangeByRate(M(10.00L), 4, 4.32157, 1), M(43.2157L));
    EXPECT_EQ(ExchangeByRate(M(10.00L), 0, 4.32157, 1), M(43.22L));
    EXPECT_EQ(ExchangeByRate(M(250.00L), 2, 0, 1), M(250.00L));
    EXPECT_EQ(ExchangeByRate(M(250.00L), 2, -4, 1), M(250.00L));
    EXPECT_EQ(ExchangeByRate(M(250.00L), 2, 4, 0), M(250.00L));
    Currency amount = M(200.00L);
    ExchangeAmount(amount, 2, 14.2, 100);
    EXPECT_EQ(amount, M(28.40L));

    EXPECT_EQ(ExchangeByInverseRate(M(3.50L), 2, 3.5, 100), M(100.00L));
    EXPECT_EQ(ExchangeByInverseRate(M(100.00L), 2, 4.3215, 1), M(23.14L));
    // No rate, no inverse: the amount stays as it is instead of dividing by zero.
    EXPECT_EQ(ExchangeByInverseRate(M(100.00L), 2, 0, 1), M(100.00L));
    EXPECT_EQ(ExchangeByInverseRate(M(100.00L), 2, -1, 1), M(100.00L));
    EXPECT_EQ(ExchangeByInverseRate(M(100.00L), 2, 4.3, 0), M(100.00L));

    EXPECT_EQ(DivideByRate(M(100.00L), 3, 0), M(33.33L));
    EXPECT_EQ(DivideByRate(M(100.00L), 3, 4), M(33.3333L));
    EXPECT_EQ(DivideByRate(M(100.00L), 0, 2), M(100.00L));
}

TEST_F(VatCalc, VatFromNetAndGross)
{
    EXPECT_EQ(VatFromNet(M(100.00L), 23), M(23.00L));
    EXPECT_EQ(VatFromNet(M(0.05L), 23), M(0.01L));
    EXPECT_EQ(VatFromNet(M(100.00L), -1), Currency());
    EXPECT_EQ(VatFromGross(M(123.00L), 23), M(23.00L));
    EXPECT_EQ(VatFromGross(M(100.00L), 8), M(7.41L));
    EXPECT_EQ(VatFromGross(M(100.00L), -2), Currency());
    EXPECT_EQ(VatFromGross(M(-123.00L), 23), M(-23.00L));
}

// The VAT of the books on the digits: the invoices' VatFromNet keeps the double's rounding,
// which takes 2.50 at 23 % (0.575) down to 0.57.
TEST_F(VatCalc, BooksVatGoesHalfAGroszUp)
{
    EXPECT_EQ(VatFromNet(M(2.50L), 23), M(0.57L));
    struct Case {
        long double net;
        double rate;
        long double vat;
    } const cases[] = {
        {2.50L, 23, 0.58L}, {4.50L, 23, 1.04L}, {2.90L, 5, 0.15L}, {-2.50L, 23, -0.58L}, // halves
        {100.00L, 23, 23.00L}, {2.49L, 23, 0.57L}, {12.35L, 8, 0.99L}, {0.05L, 23, 0.01L}, // no halves
        {100.00L, 8.5, 8.50L}, {2.50L, 22.5, 0.56L},                                     // 0.5625
        {100.00L, -1, 0}, {100.00L, -3, 0},                                               // special rates
        {1000.00L, 23.12345, 231.23L}, // 231.2345, a rate of more decimals: the double's road
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExactVatFromNet(M(c.net), c.rate), M(c.vat)) << double(c.net) << " at " << c.rate;
}

// Every net from 0.01 to 10,000.00 at the three rates against integer arithmetic on grosze:
// the VAT is net × rate / 100 grosze, a half going up.
TEST_F(VatCalc, BooksVatSweepMatchesIntegerArithmetic)
{
    for (const int rate : {23, 8, 5}) {
        int mismatches = 0;
        for (int64_t grosze = 1; grosze <= 1000000; ++grosze) {
            const int64_t expected = (grosze * rate + 50) / 100;
            if (ExactVatFromNet(Currency::FromRaw(grosze * 100), rate).Val != expected * 100 && ++mismatches <= 5)
                ADD_FAILURE() << "net " << grosze << " grosze at " << rate << " %";
        }
        EXPECT_EQ(mismatches, 0) << rate << " %";
    }
}

TEST_F(VatCalc, InterestYearByYear)
{
    struct Case {
        const char* name;
        TDateTime from, to;
        long double interest;
    } const cases[] = {
        // 31 days of 2023 give 6.7945, 31 days of the leap year 2024 give 6.7759.
        {"across a leap year", EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 31), 13.57L},
        // 2023: 6.7945, 2024 whole: 80.0000, 2025: 6.7945.
        {"three calendar years", EncodeDate(2023, 12, 1), EncodeDate(2025, 1, 31), 93.59L},
        {"a day to itself", EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 15), 0.22L},
        {"whole leap year", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 80.00L},
        {"February of a leap year", EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 1), 6.56L},
        {"end before start", EncodeDate(2024, 3, 2), EncodeDate(2024, 3, 1), 0},
        // Day 0 is the empty date: no interest rather than 125 years of it.
        {"empty start", TDateTime(0), EncodeDate(2024, 3, 1), 0},
        {"empty end", EncodeDate(2024, 3, 1), TDateTime(0), 0},
        {"both empty", TDateTime(0), TDateTime(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalculateInterest(M(1000.00L), 0.08, c.from, c.to), M(c.interest));
    }
}

TEST_F(VatCalc, RangesOfFractionsAndRates)
{
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{-0.1, 0}, Case{0, 0}, Case{0.25, 0.25}, Case{1, 1}, Case{1.5, 1}}) {
        double v = c.in;
        EnsureFractionRange(v);
        EXPECT_EQ(v, c.out);
    }
    for (const Case c : {Case{-1, -1}, Case{-2, -2}, Case{-3, -3}, Case{-5, 0}, Case{-0.5, 0}, Case{23, 23}}) {
        double v = c.in;
        EnsureVatRateRange(v);
        EXPECT_EQ(v, c.out);
    }
}

TEST_F(VatCalc, StrToVatRateReadsSpecialRatesAndNumbers)
{
    struct Case {
        const char* text;
        double rate;
    } const cases[] = {
        {"Z.W.", -1}, {"zw", -1}, {"ZW.", -1}, {"np", -2}, {"n.p.", -2}, {"NP.", -2}, {"-", -3},
        {"23%", 23}, {"8,5", 8.5}, {"23", 23}, {"-23", 23}, {"abc", 0}, {"", 0}, {"zwolniony", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToVatRate(QString::fromUtf8(c.text)), c.rate);
    }
}

// The accepted words of the special rates come from the text library's list look-up, which
// is handed the typed text lower-cased; only what it does not find is read as a number.
TEST_F(VatCalc, StrToVatRateAsksTheTextLibrarysListLookUp)
{
    static QList<QByteArray> asked;
    asked.clear();
    Guiglossa::Glossa().QDX_GetListItemIndex = [](const char* section, const char* key, const char* item) {
        asked << QByteArray(section) + '/' + key + '/' + item;
        return QByteArray(key) == "TaxNAOptions" && QByteArray(item) == "nie dot." ? 3 : -1;
    };
    EXPECT_EQ(StrToVatRate(QStringLiteral("NIE DOT.")), -2);
    EXPECT_EQ(asked, (QList<QByteArray>{"Numbers/TaxExemptOptions/nie dot.", "Numbers/TaxNAOptions/nie dot."}));
    // The list texts themselves are not read past the look-up: "zw" is no longer known.
    EXPECT_EQ(StrToVatRate(QStringLiteral("zw")), 0);
    EXPECT_EQ(StrToVatRate(QStringLiteral("8,5")), 8.5);
}

TEST(VatCalcWithoutTexts, SpecialRatesNeedTheLanguageTexts)
{
    NumbersTexts::Scope texts(false);
    EXPECT_EQ(StrToVatRate(QStringLiteral("zw")), 0);
    EXPECT_EQ(StrToVatRate(QStringLiteral("-")), 0);
    EXPECT_EQ(StrToVatRate(QStringLiteral("8,5")), 8.5);
    // Before the text library is bound there is no look-up to ask.
    Guiglossa::Glossa().QDX_GetListItemIndex = nullptr;
    EXPECT_EQ(StrToVatRate(QStringLiteral("zw")), 0);
    EXPECT_EQ(StrToVatRate(QStringLiteral("23")), 23);
}

TEST_F(VatCalc, VatRateToStr)
{
    EXPECT_EQ(VatRateToStr(8.5, false, true), QStringLiteral("8,5%"));
    EXPECT_EQ(VatRateToStr(23, false, false), QStringLiteral("23"));
    EXPECT_EQ(VatRateToStr(-1, false, true), QStringLiteral("zw."));
    EXPECT_EQ(VatRateToStr(-2, true, true), QStringLiteral("n.p."));
    EXPECT_EQ(VatRateToStr(-3, false, true), QStringLiteral("-"));
    Platform::RegionalSettings dot = Platform::RegionalSettings::Polish();
    dot.DecimalSeparator = u'.';
    Platform::SetRegionalSettings(dot);
    EXPECT_EQ(VatRateToStr(8.5, true, true), QStringLiteral("8.5%"));
    EXPECT_EQ(VatRateToStr(8.5, false, true), QStringLiteral("8,5%"));
}

TEST_F(VatCalc, DecimalPlaces)
{
    EXPECT_EQ(GetDecimalPlaces(2.5), 1);
    EXPECT_EQ(GetDecimalPlaces(0.125), 3);
    EXPECT_EQ(GetDecimalPlaces(7), -1);
    EXPECT_EQ(GetDecimalPlaces(0.0000001), -1);
    EXPECT_EQ(GetDecimalPlaces(1.1234567), 6);
    EXPECT_EQ(GetDecimalPlaces(-2.50), 1);

    EXPECT_EQ(GetTextDecimalPlaces(QStringLiteral("12,345")), 3);
    EXPECT_EQ(GetTextDecimalPlaces(QStringLiteral("12")), 0);
    EXPECT_EQ(GetTextDecimalPlaces(QStringLiteral("12.345")), 0); // a point is no separator here
    EXPECT_EQ(GetTextDecimalPlaces(QStringLiteral("1 234,5 zł")), 1);
}

TEST_F(VatCalc, VatIdCharacters)
{
    EXPECT_EQ(AlphanumericOnly(QStringLiteral("PL 123-456-32-18")), QStringLiteral("PL1234563218"));
    EXPECT_EQ(AlphanumericOnly(QStringLiteral("ąb1")), QStringLiteral("b1"));
    EXPECT_EQ(DigitsOnly(QStringLiteral("PL 123-456")), QStringLiteral("123456"));
    EXPECT_TRUE(SameDigits(QStringLiteral("PL 123-456"), QStringLiteral("123456")));
    EXPECT_FALSE(SameDigits(QStringLiteral("123"), QStringLiteral("1234")));
    EXPECT_TRUE(IsEuVatPrefix(QStringLiteral("PL")));
    EXPECT_TRUE(IsEuVatPrefix(QStringLiteral("el")));
    EXPECT_FALSE(IsEuVatPrefix(QStringLiteral("us")));
    EXPECT_FALSE(IsEuVatPrefix(QString()));
}

TEST_F(VatCalc, CompareVatIds)
{
    struct Case {
        const char* a;
        const char* b;
        int result;
    } const cases[] = {
        {"PL 123-456-32-18", "pl1234563218", -1}, // letters by code: case matters
        {"123-456-32-18", "1234563218", 0},
        {"1234563218", "PL1234563218", -1},
        {"PL1234563218", "1234563218", 1},
        {"PL1", "", -1},
        {"", "PL1", 1},
        {"", "--", 0},
        {"DE123", "PL123", -1},
        {"US123", "PL123", -1}, // not an EU prefix: no prefix
        {"12345", "123456", -1},
        {"123457", "123456", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CompareVatIds(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.result);
    }
}

// Different prefixes go by the alphabet of the user's regional locale: Estonian puts z after s
// and y near its end.
TEST_F(VatCalc, CompareVatIdsOrdersPrefixesByTheRegionalLocale)
{
    const auto reset = qScopeGuard([] { Platform::ResetRegionalSettings(); });
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        int result;
    } const cases[] = {
        {QLocale::Polish, QLocale::Poland, 1},
        {QLocale::Estonian, QLocale::Estonia, -1},
    };
    for (const Case& c : cases) {
        Platform::RegionalSettings regional = Platform::RegionalSettings::Polish();
        regional.Locale = QLocale(c.language, c.territory);
        Platform::SetRegionalSettings(regional);
        SCOPED_TRACE(regional.Locale.name().toStdString());
        EXPECT_EQ(CompareVatIds(QStringLiteral("CZ1"), QStringLiteral("CY1")), c.result);
        EXPECT_EQ(CompareVatIds(QStringLiteral("CY1"), QStringLiteral("CZ1")), -c.result);
        // The same prefix goes by the characters' codes, whatever the locale.
        EXPECT_EQ(CompareVatIds(QStringLiteral("CZ1"), QStringLiteral("CZ2")), -1);
    }
}

} // namespace
