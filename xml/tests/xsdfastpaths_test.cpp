// The short ways a large file takes (amounts rounded on their ten-thousandths, dates and names
// written straight into the line) give what the general ways give.
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdtext.h"
#include "xml/xsdxmlwriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(XsdFastPaths, AmountsRoundAsTheirValues)
{
    const qint64 amounts[] = {0,        1,         49,         50,          -50,          12345,  -12345,
                              1234567,  -1234567,  99999999,   -99999999,   100000000005, 5,      -5,
                              999999999999995, -999999999999995};
    for (qint64 raw : amounts) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            long double fast = 0;
            ASSERT_TRUE(Xsd::RoundTenThousandthsToDecimals(raw, decimals, fast)) << raw;
            EXPECT_EQ(fast, Xsd::RoundToDecimals(raw / 10000.0L, decimals)) << raw << " " << decimals;
        }
    }
    long double unused = 0;
    EXPECT_FALSE(Xsd::RoundTenThousandthsToDecimals(1000000000000000LL, 2, unused));
    EXPECT_FALSE(Xsd::RoundTenThousandthsToDecimals(12345, 5, unused));
}

TEST(XsdFastPaths, AmountSetAsCurrencyIsRoundedOnItsDigits)
{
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
    ASSERT_TRUE(Xsd::TryEncodeDateTime(2019, 6, 5, 7, 8, 9, moment));
    struct TCase {
        const char16_t* Format;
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
        TXsdXmlWriter out;
        date.WriteXmlText(out);
        EXPECT_EQ(out.TakeBytes(), QByteArray(text));
    }
    TXsdDateTime empty(nullptr);
    empty.SetValue(Xsd::TMultiVar::FromDateTime(0));
    TXsdXmlWriter out;
    empty.WriteXmlText(out);
    EXPECT_EQ(out.TakeBytes(), QByteArray());
}

TEST(XsdFastPaths, NamesWrittenAsUtf8AndForgottenWithTheBytes)
{
    const QString names[] = {QStringLiteral("K_10"), QStringLiteral("Ż\u00f3\u0142w"), QString(), QStringLiteral("K_11"),
                             QString(40, u'x')};
    QByteArray expected;
    TXsdXmlWriter out;
    for (int round = 0; round < 3; ++round)
        for (const QString& name : names) {
            out.PutName(name);
            expected += name.toUtf8();
        }
    EXPECT_EQ(out.TakeBytes(), expected);
    // After the bytes are taken a name at the same place may be another one.
    QString reused = QStringLiteral("ABCD");
    out.PutName(reused);
    EXPECT_EQ(out.TakeBytes(), QByteArray("ABCD"));
    reused[0] = u'Z';
    out.PutName(reused);
    EXPECT_EQ(out.TakeBytes(), QByteArray("ZBCD"));
}

TEST(XsdFastPaths, SharedTextsOfValuesWrittenAsTheirText)
{
    // Texts shared by many values (markup, Polish letters, line breaks, characters XML cannot
    // carry, one too long to remember) between texts each value holds alone, more of them
    // than the writer keeps, over and over: every value writes what its text gives.
    QStringList shared = {QStringLiteral("Hurtownia \"Łódź\" & <Syn>"), QStringLiteral("a\r\nb\tc\u0001d"),
                          QStringLiteral("BRAK"), QString(200, u'&')};
    for (int i = 0; i < 5000; ++i)
        shared << QStringLiteral("Kontrahent %1 'x'").arg(i);
    std::vector<std::unique_ptr<TXsdValue>> values;
    QByteArray expected;
    for (int round = 0; round < 3; ++round)
        for (qsizetype i = 0; i < shared.size(); i += round + 1) {
            auto token = std::make_unique<TXsdToken>(nullptr);
            token->FMaxLength = -1;
            token->FValue = shared[i];
            auto own = std::make_unique<TXsdString>(nullptr);
            own->FValue = QStringLiteral("FV/%1/2019 ż").arg(i);
            expected += Xsd::XmlValueUtf8(token->GetText()) + Xsd::XmlValueUtf8(own->GetText());
            values.push_back(std::move(token));
            values.push_back(std::move(own));
        }
    TXsdXmlWriter out;
    for (const auto& value : values)
        value->WriteXmlText(out);
    EXPECT_TRUE(out.TakeBytes() == expected);
    // After the bytes are taken a text at the same place may be another one.
    QString reused = QStringLiteral("ABCD");
    TXsdToken first(nullptr);
    first.FValue = reused;
    first.WriteXmlText(out);
    EXPECT_EQ(out.TakeBytes(), QByteArray("ABCD"));
    first.FValue = QString();
    reused[0] = u'<';
    TXsdToken second(nullptr);
    second.FValue = reused;
    second.WriteXmlText(out);
    EXPECT_EQ(out.TakeBytes(), QByteArray("&lt;BCD"));
    // A value of another kind writes its text the general way.
    TXsdToken number(nullptr);
    number.FValue = Xsd::TMultiVar::FromInt64(42);
    number.WriteXmlText(out);
    EXPECT_EQ(out.TakeBytes(), QByteArray("42"));
}

TEST(XsdFastPaths, LargeFileKeepsEveryByteAsItsBufferGrows)
{
    // Well past the stretch mapped ahead of the writing, with pieces of every size crossing
    // its ends.
    TXsdXmlWriter out;
    QByteArray expected;
    const QString value = QStringLiteral("Łódź & <Syn> ") + QString(300, u'x');
    for (int i = 0; expected.size() < 12 * 1024 * 1024; ++i) {
        const QByteArray piece = QByteArray::number(i) + QByteArray(i % 97, char('a' + i % 26));
        out.Put(piece);
        expected += piece;
        if (i % 5 == 0) {
            out.PutXmlValue(QStringView(value).left(i % value.size()));
            expected += Xsd::XmlValueUtf8(value.left(i % value.size()));
        }
        out.EndLine();
        expected += "\r\n";
    }
    EXPECT_EQ(out.Size(), expected.size());
    EXPECT_TRUE(out.TakeBytes() == expected);
    // The writer starts over empty.
    out.PutLiteral("<a>");
    EXPECT_EQ(out.TakeBytes(), QByteArray("<a>"));
}

TEST(XsdFastPaths, RepeatedDatesWrittenAsFormattedInEachFormat)
{
    // More days than the writer keeps, each in two formats, over and over.
    const QString formats[] = {QStringLiteral("yyyy-mm-dd"), QStringLiteral("dd.mm.yyyy'T'hh:nn")};
    TXsdXmlWriter out;
    QByteArray expected;
    for (int round = 0; round < 3; ++round)
        for (int day = 0; day < 200; day += round + 1) {
            double moment = 0;
            ASSERT_TRUE(Xsd::TryEncodeDateTime(2019, 1 + day % 12, 1 + day % 28, day % 24, day % 60, 0, moment));
            for (const QString& format : formats) {
                ASSERT_TRUE(out.PutDateTime(format, moment));
                expected += Xsd::FormatDateTime(format, moment).toUtf8();
            }
        }
    EXPECT_EQ(out.TakeBytes(), expected);
    // A text the fast way cannot write is left to the general way, and stays so.
    const QString escaped = QStringLiteral("yyyy'&'mm");
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(out.PutDateTime(escaped, 43000));
    EXPECT_EQ(out.Size(), 0);
    // After the bytes are taken a format at the same place may be another one.
    QString reused = QStringLiteral("yyyy-mm-dd");
    EXPECT_TRUE(out.PutDateTime(reused, 43000));
    EXPECT_EQ(out.TakeBytes(), Xsd::FormatDateTime(reused, 43000).toUtf8());
    reused[4] = u'/';
    EXPECT_TRUE(out.PutDateTime(reused, 43000));
    EXPECT_EQ(out.TakeBytes(), Xsd::FormatDateTime(reused, 43000).toUtf8());
}

} // namespace
