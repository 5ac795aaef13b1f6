#include "testmodel.h"

#include "datacore/blobproperty.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/corruptedstorage.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/datetimeproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/textproperty.h"
#include "datacore/timeproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/wordproperty.h"
#include "foundation/datetime.h"
#include "foundation/multivar.h"
#include "platform/os/ansicodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>
#include <QBuffer>

#include <gtest/gtest.h>

using namespace Testmodel;

namespace {

// One owner for the free properties of these tests; its type id is not used by the model.
struct Owner : TBasicDataObject {
    Owner() : TBasicDataObject(OtherType, nullptr, 0, false) {}
};

QByteArray Binary(const TObjectProperty& property)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    property.WriteBinary(buffer);
    return bytes;
}

void ReadFrom(TObjectProperty& property, QByteArray bytes, const QByteArray& sign = "TST300")
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    property.ReadBinary(buffer, sign);
}

class Properties : public ::testing::Test {
protected:
    void SetUp() override { UseTestFactory(); }
    Owner owner;
};

struct TextCase {
    const char* text;
    const char* expected; // AsString after SetAsString
};

} // namespace

TEST_F(Properties, TextFormsReadAsThePartsSay)
{
    TBooleanProperty boolean(&owner, false, 3501);
    TIntegerProperty integer(&owner, 0, 3502);
    TUnsignedIntegerProperty unsignedInt(&owner, 0, 3503);
    TByteProperty byte(&owner, 0, 3504);
    TWordProperty word(&owner, 0, 3505);
    TDoubleProperty dbl(&owner, 0, 3506);
    TCurrencyProperty money(&owner, Currency(), 3507);
    TDateTimeProperty dateTime(&owner, 0, 3508);
    TDateProperty date(&owner, 0, 3509);
    TTimeProperty time(&owner, 0, 3510);
    struct Case {
        TObjectProperty* property;
        const char* text;
        const char* expected;
    } cases[] = {
        {&boolean, "1", "1"},
        {&boolean, "-2", "1"},
        {&boolean, "true", "0"},
        {&boolean, "", "0"},
        {&integer, "12a3", "123"},
        {&integer, "--5", "-5"},
        {&integer, "5-", "5"},
        {&integer, "", "0"},
        {&integer, "1.5", "15"},
        {&integer, "1 000", "1000"},
        {&integer, "4294967297", "1"},   // low 32 bits
        {&integer, "4294967295", "-1"},
        {&unsignedInt, "4294967295", "4294967295"},
        {&unsignedInt, "-1", "4294967295"},
        {&byte, "300", "44"},
        {&word, "65537", "1"},
        {&dbl, "12.5", "12.500000"},
        {&dbl, "0", "0.000000"},
        {&dbl, "1,5", "15.000000"},
        {&dbl, "1e3", "1000.000000"},
        {&dbl, "-2.25", "-2.250000"},
        {&money, "1.5", "1.500000"},
        {&money, "-1.25", "-1.250000"},
        {&money, "0.12345678", "0.123500"}, // to the nearest count
        {&dateTime, "2019-05-07 14:05", "2019-05-07 14:05:00"},
        {&dateTime, "2019-05-07 14:05:3", "1899-12-30 00:00:00"}, // 18 characters
        {&dateTime, "2019-05-07 14:05:0", "1899-12-30 00:00:00"},
        {&dateTime, "2019-05-07 14:0", "1899-12-30 00:00:00"},    // 15 characters
        {&dateTime, "2019-05-07", "2019-05-07 00:00:00"},
        {&date, "2019-05-07xyz", "2019-05-07"},
        {&date, "  2019-05-07  ", "2019-05-07"},
        {&date, "2019-5-7", "1899-12-30"},
        {&date, "2019-02-30", "1899-12-30"},
        {&time, "14:05", "14:05:00"},
        {&time, "14:05:0", "00:00:00"},
        {&time, "14:05:07", "14:05:07"},
        {&time, "25:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        c.property->SetAsString(QString::fromUtf8(c.text));
        EXPECT_EQ(c.property->AsString().toStdString(), c.expected)
            << "type " << c.property->GetTypeCode() << " text '" << c.text << "'";
    }
}

TEST_F(Properties, EmptyDatePrintsAsTheDayZeroAndReadsBackAsZero)
{
    TDateProperty date(&owner, 0, 3509);
    TDateTimeProperty dateTime(&owner, 0, 3508);
    EXPECT_EQ(date.AsString(), "1899-12-30");
    EXPECT_EQ(dateTime.AsString(), "1899-12-30 00:00:00");
    date.SetAsString(date.AsString());
    EXPECT_EQ(double(date.GetValue()), 0.0);
}

TEST_F(Properties, DateAndTimeKeepOnlyTheirPart)
{
    const TDateTime moment = EncodeDate(2019, 5, 7) + double(EncodeTime(15, 30, 0));
    TDateProperty date(&owner, moment, 3509);
    TTimeProperty time(&owner, moment, 3510);
    EXPECT_EQ(double(date.GetValue()), double(EncodeDate(2019, 5, 7)));
    EXPECT_EQ(time.AsString(), "15:30:00");
    date.SetValue(moment + 1.0);
    EXPECT_EQ(date.AsString(), "2019-05-08");
    EXPECT_TRUE(date == moment + 1.0);
    EXPECT_TRUE(date > moment);
}

TEST_F(Properties, ADateKeepsTheWholeDayOfAMomentAtTheEdgesOfTheCalendar)
{
    TDateProperty date(&owner, 0, 3509);
    const double lastDay = EncodeDate(9999, 12, 31);
    const double firstDay = EncodeDate(1, 1, 1);
    const struct {
        double moment;
        double day;
    } cases[] = {
        {EncodeDate(2020, 1, 1) + 0.75, EncodeDate(2020, 1, 1)},
        // Before day 0 the time of day is added to the absolute day count.
        {-0.5, 0.0},
        {-1.25, -1.0},
        {EncodeDate(1899, 12, 1) - 0.999, EncodeDate(1899, 12, 1)},
        {firstDay - 0.5, firstDay},
        {lastDay + 0.5, lastDay},
        // Within half a millisecond of the end of the last day: the next day, outside.
        {lastDay + 0.9999999999, 0.0},
        {firstDay - 0.9999999999, 0.0},
        {std::nan(""), 0.0},
        {INFINITY, 0.0},
        {1e300, 0.0},
        // Whole days: their own, at the calendar's ends too; the day after it and the day
        // before it are outside; -0 is the empty date.
        {firstDay, firstDay},
        {lastDay, lastDay},
        {-1.0, -1.0},
        {EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14)},
        {lastDay + 1, 0.0},
        {firstDay - 1, 0.0},
        {-0.0, 0.0},
    };
    for (const auto& c : cases) {
        date.SetValue(c.moment);
        EXPECT_EQ(double(date.GetValue()), c.day) << c.moment;
        TDateProperty made(&owner, c.moment, 3509);
        EXPECT_EQ(double(made.GetValue()), c.day) << c.moment;
        // Stored as written: the sign of a zero day counts.
        EXPECT_EQ(std::signbit(double(made.GetValue())), std::signbit(c.day)) << c.moment;
        EXPECT_EQ(std::signbit(double(date.GetValue())), std::signbit(c.day)) << c.moment;
        // The same day as the calendar's own parts give (0 for a year it does not hold).
        if (std::isfinite(c.moment) && std::abs(c.moment) < 1e7) {
            int year = 0, month = 0, day = 0;
            DecodeDate(c.moment, year, month, day);
            EXPECT_EQ(double(EncodeDate(year, month, day)), c.day) << c.moment;
        }
    }
}

TEST_F(Properties, BinaryFormsAreByteExact)
{
    TBooleanProperty boolean(&owner, true, 3501);
    TIntegerProperty integer(&owner, -2, 3502);
    TUnsignedIntegerProperty unsignedInt(&owner, 0x01020304, 3503);
    TByteProperty byte(&owner, 0xAB, 3504);
    TWordProperty word(&owner, 0x0102, 3505);
    TDoubleProperty dbl(&owner, 1.0, 3506);
    TCurrencyProperty money(&owner, Currency::FromRaw(15000), 3507);
    TVarcharProperty varchar(&owner, QString(), 3511);
    TTextProperty text(&owner, QStringLiteral("ab"), 3512);
    TBlobProperty blob(&owner, {}, 3513);
    struct Case {
        const TObjectProperty* property;
        QByteArray bytes;
    } cases[] = {
        {&boolean, QByteArray::fromHex("01")},
        {&integer, QByteArray::fromHex("feffffff")},
        {&unsignedInt, QByteArray::fromHex("04030201")},
        {&byte, QByteArray::fromHex("ab")},
        {&word, QByteArray::fromHex("0201")},
        {&dbl, QByteArray::fromHex("000000000000f03f")},
        {&money, QByteArray::fromHex("983a000000000000")}, // the count 15000
        {&varchar, QByteArray::fromHex("00")},
        {&text, QByteArray::fromHex("02006162")},
        {&blob, QByteArray::fromHex("00000000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Binary(*c.property).toHex(), c.bytes.toHex()) << "type " << c.property->GetTypeCode();
    EXPECT_EQ(money.AsString(), "1.500000");
}

TEST_F(Properties, BinaryFormsReadBackEqual)
{
    TBooleanProperty boolean(&owner, false, 3501);
    ReadFrom(boolean, QByteArray::fromHex("02"));
    EXPECT_EQ(boolean.AsString(), "2"); // the stored byte is kept as read
    EXPECT_TRUE(boolean.GetValue());

    TCurrencyProperty money(&owner, Currency(), 3507);
    ReadFrom(money, QByteArray::fromHex("68c5ffffffffffff"));
    EXPECT_EQ(money.GetValue(), Currency::FromRaw(-15000));

    TTextProperty text(&owner, QString(), 3512);
    ReadFrom(text, QByteArray::fromHex("0400c5bc6f6c"));
    EXPECT_EQ(text.AsString(), QStringLiteral("żol"));

    TBlobProperty blob(&owner, {}, 3513);
    ReadFrom(blob, QByteArray::fromHex("0200000000ab"));
    EXPECT_EQ(blob.AsString(), "00AB");
}

TEST_F(Properties, VarcharJoinsLinesAndCutsToItsByteLimit)
{
    TVarcharProperty varchar(&owner, QString(), 3511);
    varchar.SetAsString(QStringLiteral("a\r\nb\rc\nd"));
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray("a b\rc\nd"));

    varchar.SetAsString(QString(300, u'x'));
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray(255, 'x'));

    // 254 ASCII bytes and a two-byte letter: the letter would end past the limit and goes;
    // a complete letter that fits stays.
    varchar.SetAsString(QString(254, u'x') + QStringLiteral("ł"));
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray(254, 'x'));
    varchar.SetAsString(QString(253, u'x') + QStringLiteral("łx"));
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray(253, 'x') + "\xc5\x82");

    varchar.SetAsUtf8String("a\r\nb");
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray("a b"));
}

TEST_F(Properties, TextKeepsLineBreaksAndCutsAt65535Bytes)
{
    TTextProperty text(&owner, QString(), 3512);
    text.SetAsString(QStringLiteral("a\r\nb"));
    EXPECT_EQ(text.AsUtf8String(), QByteArray("a\r\nb"));
    text.SetAsString(QString(70000, u'y'));
    EXPECT_EQ(text.AsUtf8String().size(), 65535);
}

TEST_F(Properties, LongTextAssignedToVarcharKeepsAllBytesButWritesTheFirst255)
{
    TTextProperty text(&owner, QString(1000, u'z'), 3512);
    TVarcharProperty varchar(&owner, QString(), 3511);
    varchar.Assign(text);
    EXPECT_EQ(varchar.AsUtf8String().size(), 1000);
    const QByteArray bytes = Binary(varchar);
    ASSERT_EQ(bytes.size(), 256);
    EXPECT_EQ(uint8_t(bytes[0]), 255);
    EXPECT_EQ(bytes.mid(1), QByteArray(255, 'z'));
}

TEST_F(Properties, BlobHexadecimalForms)
{
    TBlobProperty blob(&owner, QByteArray("ignored"), 3513);
    EXPECT_EQ(blob.GetSize(), 0);
    struct Case {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"00ab", QByteArray::fromHex("00ab")},
        {"00AB", QByteArray::fromHex("00ab")},
        {"abc", QByteArray()},
        {"zz", QByteArray(1, '\0')},
        {"", QByteArray()},
    };
    for (const Case& c : cases) {
        blob.SetAsString(QString::fromLatin1(c.text));
        EXPECT_EQ(blob.GetBytes().toHex(), c.bytes.toHex()) << c.text;
    }
    blob.SetAsString(QStringLiteral("00AB"));
    EXPECT_EQ(blob.AsString(), "00AB");
    TBlobProperty copy(&owner, {}, 3513);
    copy.SetFromBase64(blob.AsBase64());
    EXPECT_EQ(copy.GetBytes(), blob.GetBytes());
}

TEST_F(Properties, AssignCopiesSameClassDirectlyAndOtherwiseThroughText)
{
    TDoubleProperty dbl(&owner, 1.23456789, 3506);
    TCurrencyProperty money(&owner, Currency(), 3507);
    money.Assign(dbl); // through "%f": six decimals on the way
    EXPECT_EQ(money.GetValue(), Currency::FromRaw(12346));

    int calls = 0;
    TUnsignedIntegerProperty a(&owner, 5, 3503), b(&owner, 9, 3503);
    a.OnSet = [&](uint32_t* value) {
        ++calls;
        *value += 1;
    };
    a.Assign(b); // same class: stored directly, no handler
    EXPECT_EQ(a.GetValue(), 9u);
    EXPECT_EQ(calls, 0);
    a.SetAsString(QStringLiteral("3")); // the handler runs and may change what is stored
    EXPECT_EQ(a.GetValue(), 4u);
    a.SetValue(4);
    EXPECT_EQ(calls, 2);
}

// A handler is whatever callable the model gives: a lambda of one pointer, one holding more
// (a list of accepted values), a function; a null function or an empty std::function is none.
TEST_F(Properties, SetHandlerOfAnyShapeRunsUntilClearedOrReplaced)
{
    TCurrencyProperty money(&owner, Currency(), 3507);
    EXPECT_FALSE(money.OnSet);

    Currency* seen = nullptr;
    money.OnSet = [&seen](Currency* value) { seen = value; };
    money.SetValue(Currency::FromRaw(1));
    EXPECT_NE(seen, nullptr);

    const std::vector<int64_t> accepted{10000, 20000, 30000};
    money.OnSet = [&money, accepted](Currency* value) {
        if (std::find(accepted.begin(), accepted.end(), value->Val) == accepted.end())
            *value = money.GetValue();
    };
    money.SetValue(Currency::FromRaw(20000));
    money.SetValue(Currency::FromRaw(25000));
    EXPECT_EQ(money.GetValue(), Currency::FromRaw(20000));

    static int functionCalls = 0;
    void (*function)(Currency*) = [](Currency* value) {
        ++functionCalls;
        value->Val = 7;
    };
    money.OnSet = function;
    money.SetValue(Currency::FromRaw(20000));
    EXPECT_EQ(money.GetValue(), Currency::FromRaw(7));
    EXPECT_EQ(functionCalls, 1);

    void (*none)(Currency*) = nullptr;
    for (int shape = 0; shape < 3; ++shape) {
        money.OnSet = [](Currency* value) { value->Val = 0; };
        if (shape == 0)
            money.OnSet = nullptr;
        else if (shape == 1)
            money.OnSet = none;
        else
            money.OnSet = std::function<void(Currency*)>();
        EXPECT_FALSE(money.OnSet) << shape;
        money.SetValue(Currency::FromRaw(5));
        EXPECT_EQ(money.GetValue(), Currency::FromRaw(5)) << shape;
    }
}

TEST_F(Properties, CurrencyOperatorsRoundAsMoneyDoes)
{
    TCurrencyProperty money(&owner, Currency(), 3507);
    money = 2.5;
    EXPECT_EQ(money.GetValue().Val, 25000);
    money = 12;
    EXPECT_EQ(money.GetValue().Val, 120000);
    money = Currency::FromRaw(12345);
    money.Round(2);
    EXPECT_EQ(money.GetValue().Val, 12300);
    money += Currency::FromRaw(50);
    EXPECT_EQ(money.GetValue().Val, 12350);
}

TEST_F(Properties, ColumnNewerThanTheStoredDataReadsNothing)
{
    TIntegerProperty newer(&owner, 7, 3520, "TST200");
    TByteProperty next(&owner, 0, 3521);
    QByteArray bytes = QByteArray::fromHex("05");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    newer.ReadBinary(buffer, "TST100");
    next.ReadBinary(buffer, "TST100");
    EXPECT_EQ(newer.GetValue(), 7);
    EXPECT_EQ(next.GetValue(), 5);
}

TEST_F(Properties, ShortOrCraftedBinaryFormsAreCorruptedStorage)
{
    TIntegerProperty integer(&owner, 0, 3502);
    TTextProperty text(&owner, QString(), 3512);
    TVarcharProperty varchar(&owner, QString(), 3511);
    TBlobProperty blob(&owner, {}, 3513);
    TDateProperty date(&owner, 0, 3509);
    struct Case {
        TObjectProperty* property;
        QByteArray bytes;
    } cases[] = {
        {&integer, QByteArray::fromHex("0102")},
        {&text, QByteArray::fromHex("ffff6162")},
        {&varchar, QByteArray::fromHex("05616263")},
        {&blob, QByteArray::fromHex("ffffffff00")}, // 4 GB announced, one byte present
        {&blob, QByteArray::fromHex("0000")},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ReadFrom(*c.property, c.bytes), Dbstorage::ECorruptedStorage) << c.bytes.toHex().constData();
}

TEST_F(Properties, AStoredDateOutsideTheCalendarReadsAsTheEmptyDate)
{
    // Whatever was written reads back: one odd date costs that date, not the archive.
    TDateProperty date(&owner, 0, 3509);
    TDateTimeProperty moment(&owner, 0, 3508);
    TTimeProperty time(&owner, 0, 3510);
    const struct {
        TObjectProperty* property;
        const char* value;
    } cases[] = {{&date, "2019-05-10"}, {&moment, "2019-05-10 12:30:00"}, {&time, "12:30:00"}};
    for (const auto& c : cases) {
        for (double stored : {std::nan(""), 3000000.0, -700000.0}) {
            QByteArray bytes(8, '\0');
            std::memcpy(bytes.data(), &stored, 8);
            c.property->Clear();
            const QString empty = c.property->AsString();
            c.property->SetAsString(QString::fromLatin1(c.value));
            ASSERT_NE(c.property->AsString(), empty) << c.value;
            ReadFrom(*c.property, bytes);
            EXPECT_EQ(c.property->AsString(), empty) << c.value << " " << stored;
        }
    }
}

TEST_F(Properties, StringOperations)
{
    TVarcharProperty varchar(&owner, QStringLiteral("  Łódź\t"), 3511);
    EXPECT_EQ(varchar.AsTrimmed(), QStringLiteral("Łódź"));
    EXPECT_EQ(varchar.AsUpperCase(), QStringLiteral("  ŁÓDŹ\t"));
    EXPECT_EQ(varchar.GetLength(), 7);
    EXPECT_EQ(varchar.GetChar(3), QChar(u'Ł'));
    EXPECT_THROW(varchar.GetChar(0), Exception);
    EXPECT_THROW(varchar.GetChar(8), Exception);
    EXPECT_TRUE(varchar == QStringLiteral("  Łódź\t"));
    EXPECT_FALSE(varchar == QStringLiteral("  łódź\t"));
    EXPECT_EQ(varchar.GetAnsiValue(), QByteArray("  \xa3\xf3\x64\x9f\t"));
    varchar.SetAsString(QStringLiteral(" \t "));
    EXPECT_TRUE(varchar.IsBlank());
    EXPECT_FALSE(varchar.IsEmpty());
}

TEST_F(Properties, XmlAndUtf8Forms)
{
    TVarcharProperty varchar(&owner, QStringLiteral("a<b & \"ż\""), 3511);
    EXPECT_EQ(varchar.AsXmlValue(), QByteArray("a&lt;b &amp; &quot;\xc5\xbc&quot;"));
    EXPECT_EQ(varchar.AsUtf8String(), QByteArray("a<b & \"\xc5\xbc\""));
    TIntegerProperty integer(&owner, 0, 3502);
    integer.SetAsUtf8String("-42");
    EXPECT_EQ(integer.AsXmlValue(), QByteArray("-42"));
}

TEST_F(Properties, FirstPropertyOfAColumnFixesItsTypeSignAndCaption)
{
    // The column's record belongs to the first property made for it: a later property of
    // another class, or of the same class with other arguments, reports that record.
    TIntegerProperty first(&owner, 0, 3530, "TST300", "first", "SIB100");
    TVarcharProperty second(&owner, QString(), 3530, "", "second", "SIB200");
    TIntegerProperty third(&owner, 0, 3530, "", "");
    for (const TObjectProperty* property : std::initializer_list<const TObjectProperty*>{&first, &second, &third}) {
        EXPECT_EQ(property->GetTypeCode(), 2);
        EXPECT_EQ(property->GetVersionSign(), QByteArray("TST300"));
        EXPECT_EQ(property->GetColumnCaption(), QByteArray("first"));
        EXPECT_EQ(property->GetSiblingSign(), QByteArray("SIB100"));
    }
    // A column declared without a sibling sign has none.
    TIntegerProperty plain(&owner, 0, 3532, "TST300");
    EXPECT_EQ(plain.GetSiblingSign(), QByteArray());
    // The value is still the class's own: the text form of the Varchar is its text.
    second.SetAsString(QStringLiteral("12a"));
    EXPECT_EQ(second.AsString(), QStringLiteral("12a"));

    // A free-standing property that the object XML reader makes for a column a model class
    // already used reports the model class's type code.
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"9\" id=\"1\">\r\n"
                                    "<record accessmode=\"1\" type=\"9\" id=\"1\" >\r\n"
                                    "<fld column=\"3530\" value=\"x\" type=\"6\" />\r\n</record>\r\n</object>"));
    ASSERT_NE(generic.GetPropertyByColumn(3530), nullptr);
    EXPECT_EQ(generic.GetPropertyByColumn(3530)->AsString(), QStringLiteral("x"));
    EXPECT_EQ(generic.GetPropertyByColumn(3530)->GetTypeCode(), 2);

    // A column first made without a sign is read from every stored version, whatever sign a
    // later property of it passes.
    TByteProperty everyVersion(&owner, 0, 3531);
    TByteProperty laterSign(&owner, 9, 3531, "TST300");
    ReadFrom(laterSign, QByteArray::fromHex("05"), "TST100");
    EXPECT_EQ(laterSign.GetValue(), 5);
}

TEST_F(Properties, ClearSetsTheEmptyValue)
{
    TCurrencyProperty money(&owner, Currency::FromRaw(5), 3507);
    TTextProperty text(&owner, QStringLiteral("x"), 3512);
    TDateProperty date(&owner, EncodeDate(2020, 1, 1), 3509);
    for (TObjectProperty* property : std::initializer_list<TObjectProperty*>{&money, &text, &date})
        property->Clear();
    EXPECT_EQ(money.GetValue().Val, 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(double(date.GetValue()), EmptyDate);
}

TEST_F(Properties, FormatUsesTheDateTimePatterns)
{
    const TDateTime moment = EncodeDate(2019, 5, 7) + double(EncodeTime(14, 5, 9));
    TDateTimeProperty dateTime(&owner, moment, 3508);
    EXPECT_EQ(dateTime.Format("yyyy-mm-dd hh:nn:ss"), QByteArray("2019-05-07 14:05:09"));
    EXPECT_EQ(dateTime.Format("d.m.yy 'r.' h:mm"), QByteArray("7.5.19 r. 14:05"));
}

TEST_F(Properties, FormatFollowsTheClassicPatternLanguage)
{
    // Tuesday 7 May 2019 at 14:30:09, and Monday 7 October 2019 just after midnight and at noon.
    const TDateTime afternoon = EncodeDate(2019, 5, 7) + double(EncodeTime(14, 30, 9));
    const TDateTime midnight = EncodeDate(2019, 10, 7) + double(EncodeTime(0, 5, 0));
    const TDateTime noon = EncodeDate(2019, 10, 7) + double(EncodeTime(12, 0, 0));
    const struct {
        TDateTime Moment;
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {afternoon, "hh:mm", "14:30"},
        {afternoon, "h:m:s", "14:30:9"},
        {afternoon, "hh mm", "14 30"},
        {afternoon, "hh'h'mm", "14h30"},
        {afternoon, "hhmm", "1430"},
        {afternoon, "dd mm hh", "07 05 14"},
        {afternoon, "hh:nn mm", "14:30 05"},
        {afternoon, "hh:mmm", "14:30"},
        {afternoon, "mm/dd/yy", "05.07.19"},
        {afternoon, "h:nn am/pm", "2:30 pm"},
        {afternoon, "hh:nn AM/PM", "02:30 PM"},
        {afternoon, "h Am/Pm", "2 Pm"},
        {afternoon, "h a/p", "2 p"},
        {afternoon, "h A/P 'h' hh", "2 P h 02"},
        {afternoon, "am/pm h:nn", "pm 2:30"},
        {afternoon, "h:nn ampm", "2:30 "},
        {afternoon, "aaa aaaa", "Wt wtorek"},
        {midnight, "h:nn am/pm", "12:05 am"},
        {noon, "hh:nn a/p", "12:00 p"},
        {midnight, "ddd dddd, d mmmm (mmm)", "Pn poniedziałek, 7 październik (paź)"},
        {midnight, "dddddd", "7 października 2019"},
        {midnight, "ddddd t", "07.10.2019 00:05"},
        {afternoon, "c", "07.05.2019 14:30:09"},
        {afternoon, "tt", "14:30:09"},
    };
    for (const auto& c : cases) {
        TDateTimeProperty dateTime(&owner, c.Moment, 3508);
        // The 8-bit text is in the system's code page, which holds the Polish letters.
        EXPECT_EQ(Platform::AnsiToString(dateTime.Format(c.Pattern)).toStdString(), std::string(c.Expected)) << c.Pattern;
    }
}

TEST_F(Properties, TaggedValuesCarryTheKindOfTheProperty)
{
    TIntegerProperty integer(&owner, -3, 3502);
    TCurrencyProperty money(&owner, Currency::FromRaw(25000), 3507);
    TVarcharProperty varchar(&owner, QStringLiteral("zł"), 3511);
    TDateProperty date(&owner, EncodeDate(2020, 2, 29), 3509);
    EXPECT_EQ(TMultiVar(integer).GetInt64(), -3);
    EXPECT_EQ(TMultiVar(money).Kind(), mvCurrency);
    EXPECT_EQ(TMultiVar(varchar).GetString(), QStringLiteral("zł"));
    EXPECT_EQ(TMultiVar(date).Kind(), mvDateTime);
}
