// The store forms and the readers must give the same on every machine: the C library's
// locale (which Qt sets from the environment at start-up) must not leak into them.
#include "foundation/multivar.h"
#include "foundation/numbers.h"
#include "foundation/vatcalc.h"
#include "numberstexts.h"
#include "platform/testing/polishclocale.h"

#include <QStringList>
#include <charconv>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Two values give the same text only when their bits agree, so a difference in the last bit shows
// up. std::to_chars writes no closing NUL, so the length has to come from result.ptr.
QString Exact(double value)
{
    char buffer[64];
    // Hexadecimal shows every bit; to_chars, unlike printf, knows no locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Runs the store forms, the readers and one price calculation in a fixed order and collects every
// outcome as text. The two runs are compared by position, so nothing here may depend on anything
// but the locale.
QStringList Results()
{
    QStringList out;
    for (double v : {1234.5, -0.25, 0.000001, 1e20, 2.675, 1234567.891}) {
        out << FloatToDBStr(v, -1) << FloatToDBStr(v, 2) << FloatToFixedStr(v, -1) << FloatToFixedStr(v, 3)
            << FloatToDisplayStr(v, 2, false, true) << FloatToDisplayStr(v, -1, true, false)
            << QString::number(GetDecimalPlaces(v)) << Exact(RoundToDecimals(v, 2));
    }
    for (const char* text : {"-12.5", "1.5e3", "1234.5678", "0.1", "1e-5"})
        out << Exact(ParseDBFloat(QString::fromLatin1(text)));
    for (const char* text : {"12,5", "12.5", "1 234,50 zł", "-0,001"})
        out << Exact(TextToFloat(QString::fromUtf8(text))) << QString::number(TextToCurr(QString::fromUtf8(text)).Val);
    out << Exact(StrToVatRate(QStringLiteral("8,5"))) << VatRateToStr(8.5, false, true)
        << TMultiVar(1234.5).GetString() << TMultiVar(Currency::FromReal(1234.5L)).GetString()
        << Exact(DBStrToDateTime(QStringLiteral("2024-02-29 12:30:15")))
        << DateTimeToDBStr(EncodeDate(2024, 2, 29) + EncodeTime(12, 30, 15))
        << QString::number(CompareDBStrs(QStringLiteral("1.5"), QStringLiteral("1.25"), 4))
        << QString::number(CompareDBStrs(QStringLiteral("ą"), QStringLiteral("b"), 6))
        << QString::number(CompareVatIds(QStringLiteral("PL123"), QStringLiteral("pl123")));
    Currency net, vat, gross, unit;
    CalcItemFromGrossPrice(Currency::FromReal(0.05L), 23, 1, 0, net, vat, gross, unit, 2);
    out << QString::number(net.Val) << QString::number(vat.Val) << QString::number(unit.Val);
    return out;
}

TEST(NumbersLocale, SameResultsUnderCAndPolishLocales)
{
    // Installed once for both runs, so the program texts and regional settings are equal in them
    // and only the C locale differs.
    NumbersTexts::Scope texts;
    QStringList underC;
    {
        // setlocale returns a pointer into storage that its next call may overwrite, so the name
        // is copied before the locale is changed.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        underC = Results();
        std::setlocale(LC_ALL, saved.c_str());
    }
    // Created only after the saved locale is back, and kept alive to the end of the test so that
    // the second run happens under it.
    Testing::TPolishCLocale polish;
    if (!polish.Active())
        GTEST_SKIP() << "no Polish locale could be had (neither generated nor buildable with localedef)";
    const QStringList underPolish = Results();
    // Must stop the test on failure: the loop below indexes both lists by the length of the first.
    ASSERT_EQ(underC.size(), underPolish.size());
    for (qsizetype i = 0; i < underC.size(); ++i)
        EXPECT_EQ(underC[i].toStdString(), underPolish[i].toStdString()) << "result " << i;
}

} // namespace
