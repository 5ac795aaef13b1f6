#include "fvmodeltest.h"

#include "invoices/model/currency.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/fvtables.h"

#include "foundation/tests/numberstexts.h"

#include <cmath>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;

TEST(FvDocumentTypes, MapToTheirObjectTypes)
{
    const uint16_t expected[] = {0, 28, 28, 45, 44, 58, 28, 32, 28, 35, 38, 52, 52,
                                 51, 61, 61, 66, 72, 81, 81, 84, 84, 0, 96, 0};
    for (unsigned type = 0; type < std::size(expected); ++type)
        EXPECT_EQ(Zoreradarod::DocumentTypeToObjectType(type), expected[type]) << type;
    EXPECT_EQ(Zoreradarod::DocumentTypeToObjectType(1000), 0);
    for (unsigned type = 0; type <= 24; ++type) {
        const bool regular = type == 1 || type == 2 || type == 5 || type == 6;
        EXPECT_EQ(Zoreradarod::IsRegularInvoiceDocumentType(type), regular) << type;
        EXPECT_EQ(Zoreradarod::AllowsVatExemption(type), regular) << type;
    }
    EXPECT_EQ(Zoreradarod::OrderItemStatusDifference(2, 5), -3);
}

// The shipped Polish texts with [HEAD] Symbol, and a currency table of złoty (with its
// sign), euro (sign and ISO code) and dollar (no sign).
class FvAmounts : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        NumbersTexts::Table().insert(QStringLiteral("head/symbol"), QStringLiteral("PL"));
        Zoreradarod::CurrenciesList()->Clear();
        AddFvCurrency(1, "zł", "PLN");
        AddFvCurrency(2, "€", "EUR");
        AddFvCurrency(3, "", "USD");
    }
    void TearDown() override
    {
        Zoreradarod::CurrenciesList()->Clear();
        FvModelTest::TearDown();
    }
    static void AddFvCurrency(uint32_t id, const char* sign, const char* iso)
    {
        Zoreradarod::TCurrency* currency = Zoreradarod::CurrenciesList()->AddNewTyped();
        currency->SetId(id);
        currency->Sign.SetValue(QString::fromUtf8(sign));
        currency->Iso.SetValue(QString::fromUtf8(iso));
    }
    static void SetFvText(const char* key, const char* value)
    {
        NumbersTexts::Table().insert(QString::fromUtf8(key).toLower(), QString::fromUtf8(value));
    }

    NumbersTexts::Scope FTexts;
};

struct FvAmountCase {
    const char* Name;
    const char* Amount;
    uint32_t Currency;
    bool UseSign;
    int Decimals;
    const char* Symbol; // [HEAD] Symbol
    const char* SignPos;
    const char* IsoPos;
    const char* Expected; // UTF-8
};

const FvAmountCase FvAmountCases[] = {
    {"NoCurrency", "1234.5", 0, true, 2, "PL", "after", "after", "1 234,50"},
    {"UnknownCurrency", "1234.5", 9, true, 2, "PL", "after", "after", "1 234,50"},
    {"ZlotySignInPolish", "1234.5", 1, true, 2, "PL", "after", "after", "1 234,50 zł"},
    {"ZlotyIsoWhenNoSignAsked", "1234.5", 1, false, 2, "PL", "after", "after", "1 234,50 PLN"},
    {"ZlotySignGivesWayElsewhere", "1234.5", 1, true, 2, "EN", "before", "before", "PLN 1 234,50"},
    {"OtherSignInAnyLanguage", "99.99", 2, true, 2, "EN", "before", "after", "€ 99,99"},
    {"EmptySignFallsBackToIso", "99.99", 3, true, 2, "PL", "before", "after", "99,99 USD"},
    {"SignPositionTextIgnoresCase", "5", 2, true, 2, "PL", "BEFORE", "after", "€ 5,00"},
    {"NegativeMillions", "-1234567.891", 0, true, 2, "PL", "after", "after", "-1 234 567,89"},
    {"RoundsHalfAwayFromZero", "0.125", 0, true, 2, "PL", "after", "after", "0,13"},
    {"RoundsNegativeHalfAwayFromZero", "-0.125", 0, true, 2, "PL", "after", "after", "-0,13"},
    {"NoDecimals", "999.5", 0, true, 0, "PL", "after", "after", "1 000"},
    {"FourDecimals", "1.2345", 0, true, 4, "PL", "after", "after", "1,2345"},
    {"TinyNegativeRoundsToZero", "-0.001", 0, true, 2, "PL", "after", "after", "0,00"},
};

class FvAmountTexts : public FvAmounts, public ::testing::WithParamInterface<FvAmountCase> {};

TEST_P(FvAmountTexts, Format)
{
    const FvAmountCase& c = GetParam();
    SetFvText("head/symbol", c.Symbol);
    SetFvText("numbers/currencysignpos", c.SignPos);
    SetFvText("numbers/currencyisocodepos", c.IsoPos);
    const Currency amount = Currency::FromRaw(int64_t(std::llround(QByteArray(c.Amount).toDouble() * 10000)));
    const QByteArray text = Zoreradarod::FormatCurrencyAmount(amount, c.Currency, c.UseSign, c.Decimals);
    EXPECT_EQ(Platform::AnsiToString(text).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FvAmountTexts, ::testing::ValuesIn(FvAmountCases),
                         [](const ::testing::TestParamInfo<FvAmountCase>& info) { return info.param.Name; });

TEST_F(FvAmounts, ShippedTextsPlaceTheDesignationAfterTheAmount)
{
    Zoreradarod::TFvNumberFormat format;
    Zoreradarod::LoadNumberFormatSettings(format);
    EXPECT_EQ(format.DecimalSeparator, QChar(u','));
    EXPECT_EQ(format.ThousandSeparator, QChar(u' '));
    EXPECT_EQ(format.ShortDateFormat, QStringLiteral("dd-mm-yyyy"));
    EXPECT_EQ(format.DateSeparator, QChar(u'-'));
    EXPECT_EQ(format.LongTimeFormat, QStringLiteral("hh:nn"));
    EXPECT_EQ(format.TimeSeparator, QChar(u':'));
    EXPECT_EQ(Platform::AnsiToString(Zoreradarod::FormatCurrencyAmount(FvMoney("1234.50"), 1, true, 2)),
              QStringLiteral("1 234,50 zł"));
}

TEST_F(FvAmounts, FormatSettingsFillGapsInTheTexts)
{
    SetFvText("numbers/decimalseparator", "");
    SetFvText("numbers/thousandseparator", ".");
    SetFvText("numbers/dateformat", "ddmmyyyy");
    SetFvText("numbers/timeformat", "HH.nn");
    Zoreradarod::TFvNumberFormat format;
    Zoreradarod::LoadNumberFormatSettings(format);
    EXPECT_EQ(format.DecimalSeparator, QChar(u','));
    EXPECT_EQ(format.ThousandSeparator, QChar(u'.'));
    EXPECT_TRUE(format.DateSeparator.isNull());
    // Upper-case letters count as separators.
    EXPECT_EQ(format.TimeSeparator, QChar(u'H'));
    EXPECT_EQ(Platform::AnsiToString(Zoreradarod::FormatCurrencyAmount(FvMoney("1234.5"), 0, true, 2)),
              QStringLiteral("1.234,50"));
}

struct FvRecalcCase {
    const char* Name;
    bool Inverse;
    int Mode;
    double VatRate;
    double Rate;
    int Denominator;
    const char* Net;
    const char* Vat;
    const char* Gross;
    const char* ExpectedNet;
    const char* ExpectedVat;
    const char* ExpectedGross;
};

const FvRecalcCase FvRecalcCases[] = {
    {"EachExchanged", false, 1, 23, 4.2, 1, "100.00", "23.00", "123.00", "420.00", "96.60", "516.60"},
    {"NetExchangedVatAnew", false, 2, 23, 1, 1, "100.00", "1.00", "1.00", "100.00", "23.00", "123.00"},
    {"NetExchangedSpecialRate", false, 2, -1, 1, 1, "100.00", "1.00", "1.00", "100.00", "0.00", "100.00"},
    {"NetExchangedPer100Units", false, 2, 8, 350, 100, "10.00", "0", "0", "35.00", "2.80", "37.80"},
    {"GrossExchangedAndSplit", false, 3, 23, 4.3, 1, "0", "0", "100.00", "349.59", "80.41", "430.00"},
    {"UnknownModeChangesNothing", false, 4, 23, 4.2, 1, "1.00", "2.00", "3.00", "1.00", "2.00", "3.00"},
    {"InverseEachExchanged", true, 1, 23, 4, 1, "400.00", "92.00", "492.00", "100.00", "23.00", "123.00"},
    {"InverseNetVatAnew", true, 2, 23, 4, 1, "400.00", "0", "0", "100.00", "23.00", "123.00"},
    {"InverseGrossSplit", true, 3, 8, 4, 1, "0", "0", "432.00", "100.00", "8.00", "108.00"},
    // A rate or denominator not above 0 leaves the exchanged amount as it is; the mode still
    // derives the rest from it, as in the other direction.
    {"InverseZeroRateKeepsNetVatAnew", true, 2, 23, 0, 1, "100.00", "5.00", "105.00", "100.00", "23.00", "123.00"},
    {"InverseNegativeRateKeepsGrossSplit", true, 3, 23, -4, 1, "100.00", "5.00", "123.00", "100.00", "23.00",
     "123.00"},
    {"InverseZeroDenominatorKeepsNetVatAnew", true, 2, 23, 4, 0, "100.00", "5.00", "105.00", "100.00", "23.00",
     "123.00"},
    {"InverseNegativeDenominatorKeepsEach", true, 1, 23, 4, -1, "100.00", "5.00", "105.00", "100.00", "5.00",
     "105.00"},
    {"ZeroRateKeepsNetVatAnew", false, 2, 23, 0, 1, "100.00", "5.00", "105.00", "100.00", "23.00", "123.00"},
};

class FvRecalc : public FvModelTest, public ::testing::WithParamInterface<FvRecalcCase> {};

TEST_P(FvRecalc, Amounts)
{
    const FvRecalcCase& c = GetParam();
    Currency net = FvMoney(c.Net), vat = FvMoney(c.Vat), gross = FvMoney(c.Gross);
    if (c.Inverse)
        Zoreradarod::RecalcAmountsByInverseRate(net, vat, gross, c.VatRate, c.Rate, c.Denominator, c.Mode);
    else
        Zoreradarod::RecalcAmountsByRate(net, vat, gross, c.VatRate, c.Rate, c.Denominator, c.Mode);
    EXPECT_EQ(net, FvMoney(c.ExpectedNet));
    EXPECT_EQ(vat, FvMoney(c.ExpectedVat));
    EXPECT_EQ(gross, FvMoney(c.ExpectedGross));
    if (c.Mode == 3) {
        EXPECT_EQ(net + vat, gross);
    }
}

INSTANTIATE_TEST_SUITE_P(Currencies, FvRecalc, ::testing::ValuesIn(FvRecalcCases),
                         [](const ::testing::TestParamInfo<FvRecalcCase>& info) { return info.param.Name; });

} // namespace
