// The short ways a large file takes (amounts rounded on their ten-thousandths, dates and names
// written straight into the line) give what the general ways give.
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdtext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(XsdFastPaths, AmountsRoundAsTheirValues)
{
    // The raws count ten-thousandths, so 12345 stands for 1.2345. Around the half at two decimals,
    // 49 (0.0049) goes to 0.00 while 50 (0.0050) goes to 0.01. The fifteen-digit raws lie just
    // under the size refused further down.
    const qint64 amounts[] = {0,        1,         49,         50,          -50,          12345,  -12345,
                              1234567,  -1234567,  99999999,   -99999999,   100000000005, 5,      -5,
                              999999999999995, -999999999999995};
    for (qint64 raw : amounts) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            long double fast = 0;
            ASSERT_TRUE(Xsd::RoundTenThousandthsToDecimals(raw, decimals, fast)) << raw;
            // The comparison is exact, so the quick way has to land on the very same long double,
            // not merely near it.
            EXPECT_EQ(fast, Xsd::RoundToDecimals(raw / 10000.0L, decimals)) << raw << " " << decimals;
        }
    }
    // A false return sends the caller to the general way. The first raw has sixteen digits; the
    // second is a size accepted above, so its refusal comes from the five decimals.
    long double unused = 0;
    EXPECT_FALSE(Xsd::RoundTenThousandthsToDecimals(1000000000000000LL, 2, unused));
    EXPECT_FALSE(Xsd::RoundTenThousandthsToDecimals(12345, 5, unused));
}

TEST(XsdFastPaths, AmountSetAsCurrencyIsRoundedOnItsDigits)
{
    // These raws fall on both sides of the quick way's limit: 1234567 is 123.4567 and becomes
    // 123.46, -1234550 is a negative half and becomes -123.46, and the last raw is far too long
    // for the quick way.
    for (qint64 raw : {qint64(1234567), qint64(-1234550), qint64(5), qint64(0), qint64(7000000000000000000)}) {
        TXsdDecimal amount(nullptr);
        amount.FFractionDigits = 2;
        amount.SetValue(Xsd::TMultiVar::FromCurrencyRaw(raw));
        EXPECT_EQ(amount.Value().Kind(), Xsd::TMultiVar::vkFloat);
        // As an exact decimal: the value's digits rounded, whichever way was taken.
        EXPECT_EQ(amount.Value().GetFloat(), Xsd::RoundToDecimals(raw / 10000.0L, 2)) << raw;
    }
}

TEST(XsdFastPaths, DatesWrittenAsFormatted)
{
    double moment = 0;
    // Month, day, hour, minute and second are single digits, so a missing leading zero would show.
    ASSERT_TRUE(Xsd::TryEncodeDateTime(2019, 6, 5, 7, 8, 9, moment));
    struct TCase {
        const char16_t* Format;
        // The formats marked false hold a markup character, a letter outside ASCII, or a run of 35
        // letters.
        bool Direct; // false: the text must take the general way
    } const cases[] = {
        {u"yyyy-mm-dd", true},
        {u"yyyy-mm-dd'T'hh:nn:ss", true},
        {u"dd.mm.yyyy hh", true},
        {u"yyy-m-d", true},
        {u"", true},
        {u"'unclosed", true},
        {u"yyyy'<'mm", false},
        {u"yyyy&mm", false},
        {u"dd'\u0141'", false},
        {u"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy", false},
    };
    for (const TCase& c : cases) {
        const QString format = QString::fromUtf16(c.Format);
        char bytes[32];
        const int written = Xsd::WriteDateTime(bytes, format, moment);
        const QString text = Xsd::FormatDateTime(format, moment);
        // A count of 0 stands both for a refused format and for an empty text, so a direct format
        // with an empty text is also expected to give 0.
        if (c.Direct && !text.isEmpty())
            EXPECT_EQ(QByteArray(bytes, written), text.toUtf8()) << format.toStdString();
        else
            EXPECT_EQ(written, 0) << format.toStdString();
    }
}

TEST(XsdFastPaths, DateValueWritesItsText)
{
    for (const char* text : {"2019-06-05", "1900-01-01", "2030-12-31"}) {
        TXsdDate date(nullptr);
        date.SetText(QString::fromLatin1(text));
        // The line already holds a tag, because the value must add to what stands there and not
        // replace it.
        QByteArray line = "<D>";
        date.AppendXmlText(line);
        EXPECT_EQ(line, "<D>" + QByteArray(text));
    }
    // The date-time 0 has an empty text, so nothing may be added.
    TXsdDateTime empty(nullptr);
    empty.SetValue(Xsd::TMultiVar::FromDateTime(0));
    QByteArray line;
    empty.AppendXmlText(line);
    EXPECT_EQ(line, QByteArray());
}

TEST(XsdFastPaths, NamesAppendedAsUtf8)
{
    // All names go into one line, so a wrong byte count for one, such as a two-byte Polish letter,
    // would shift those after it.
    const QString names[] = {QStringLiteral("K_10"), QStringLiteral("Ż\u00f3\u0142w"), QString(), QString(40, u'x')};
    QByteArray line = "<";
    QByteArray expected = "<";
    for (const QString& name : names) {
        Xsd::AppendUtf8(line, name);
        expected += name.toUtf8();
    }
    EXPECT_EQ(line, expected);
}

TEST(XsdFastPaths, TextsOfValuesWrittenAsTheirText)
{
    // Texts shared by many values (markup, Polish letters, line breaks, characters XML cannot
    // carry, a long one) between texts each value holds alone: every value writes what its
    // text gives.
    QStringList shared = {QStringLiteral("Hurtownia \"Łódź\" & <Syn>"), QStringLiteral("a\r\nb\tc\u0001d"),
                          QStringLiteral("BRAK"), QString(200, u'&')};
    for (int i = 0; i < 500; ++i)
        shared << QStringLiteral("Kontrahent %1 'x'").arg(i);
    std::vector<std::unique_ptr<TXsdValue>> values;
    QByteArray expected;
    // The step grows with the round: every text, then every second, then every third. Text 6 is
    // thus used three times and text 1 once.
    for (int round = 0; round < 3; ++round)
        for (qsizetype i = 0; i < shared.size(); i += round + 1) {
            auto token = std::make_unique<TXsdToken>(nullptr);
            token->FMaxLength = -1;
            // The field is set directly, so SetValue plays no part in what is stored.
            token->FValue = shared[i];
            auto own = std::make_unique<TXsdString>(nullptr);
            own->FValue = QStringLiteral("FV/%1/2019 ż").arg(i);
            expected += Xsd::XmlValueUtf8(token->GetText()) + Xsd::XmlValueUtf8(own->GetText());
            values.push_back(std::move(token));
            values.push_back(std::move(own));
        }
    QByteArray line;
    for (const auto& value : values)
        value->AppendXmlText(line);
    // A plain truth test keeps both long byte arrays out of the failure message.
    EXPECT_TRUE(line == expected);
    // A value of another kind writes its text the general way.
    TXsdToken number(nullptr);
    number.FValue = Xsd::TMultiVar::FromInt64(42);
    line.clear();
    number.AppendXmlText(line);
    EXPECT_EQ(line, QByteArray("42"));
}

} // namespace
