/*
 * Tests how settings objects travel as ini text through files, streams, line lists and strings,
 * with the number forms, special characters, range checks and string scrambler they rely on. Most
 * file tests pair the fixture AppSettingsBaseTest, which supplies a new folder and a fixed clock,
 * with TSampleSettings, whose defaults show whether a load replaced a value or left it.
 * TTempFileSettings adds a record of the temporary files and failures on demand. The clock, the
 * write hook and the scrambler key outlive a single test, so whatever changes one must put it
 * back.
 */
#include "foundation/appsettingsbase.h"
#include "foundation/dbsafememinifile.h"
#include "platform/os/ansicodec.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/filestream.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/testing/ordinaryuser.h"
#include "platform/testing/polishclocale.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <cmath>
#include <stdexcept>

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, so a failed
// comparison shows which it was.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed assertion here ends only this helper, not the test that called it. The data is flushed
// when f goes out of scope, so the file is complete on return.
void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A small settings object of each kind of value.
class TSampleSettings : public TAppSettingsBase {
public:
    // The defaults are test data as well: Name has Polish letters outside ASCII, Note has the
    // characters that need the one-line form, and Rate needs a decimal separator.
    QString Name = QStringLiteral("Zażółć");
    QString Note = QStringLiteral("two\r\nlines \"quoted\"");
    qint32 Count = 5;
    double Rate = 0.23;
    bool Flag = true;

protected:
    void DoLoad(TCustomIniFile& ini) override
    {
        // Each read passes the present value as the default, so a key the file lacks leaves its
        // field alone.
        Name = ini.ReadString(QStringLiteral("MAIN"), QStringLiteral("Name"), Name);
        // The default goes in encoded because whatever comes back, stored or default, is decoded.
        Note = DecodeSpecialChars(ini.ReadString(QStringLiteral("MAIN"), QStringLiteral("Note"), EncodeSpecialChars(Note)));
        Count = ini.ReadInteger(QStringLiteral("MAIN"), QStringLiteral("Count"), Count);
        Rate = ini.ReadFloat(QStringLiteral("MAIN"), QStringLiteral("Rate"), Rate);
        Flag = ini.ReadBool(QStringLiteral("MAIN"), QStringLiteral("Flag"), Flag);
    }
    void DoSave(TCustomIniFile& ini) override
    {
        ini.WriteString(QStringLiteral("MAIN"), QStringLiteral("Name"), Name);
        ini.WriteString(QStringLiteral("MAIN"), QStringLiteral("Note"), EncodeSpecialChars(Note));
        ini.WriteInteger(QStringLiteral("MAIN"), QStringLiteral("Count"), Count);
        ini.WriteFloat(QStringLiteral("MAIN"), QStringLiteral("Rate"), Rate);
        ini.WriteBool(QStringLiteral("MAIN"), QStringLiteral("Flag"), Flag);
    }
};

class AppSettingsBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The saved header carries the time of saving; a fixed clock lets the tests compare it
        // byte for byte.
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 1, 5), QTime(9, 7, 3)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        // A hook left in place would make the file writes of later tests fail.
        Platform::SetAtomicWriteHook(nullptr);
    }
    QString Path(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir FDir;
};

TEST(SpecialChars, OneLineFormHoldsNoneOfTheFourAndDecodesBack)
{
    const QString text = QStringLiteral("a \"b\"\r\nc");
    const QString stored = TAppSettingsBase::EncodeSpecialChars(text);
    // Each special character is replaced by exactly one other, so the length stays.
    EXPECT_EQ(stored.size(), text.size());
    for (QChar c : {QChar(u' '), QChar(u'"'), QChar(u'\r'), QChar(u'\n')})
        EXPECT_FALSE(stored.contains(c));
    // Space becomes U+00F7, the quote U+016F, CR U+0171 and LF U+00FA.
    EXPECT_EQ(stored, QString(QChar(u'a')) + QChar(0x00F7) + QChar(0x016F) + u'b' + QChar(0x016F) + QChar(0x0171)
                          + QChar(0x00FA) + u'c');
    // All four replacements have a byte in Windows-1250, so encoding alone never forces a file
    // into UTF-8. The literal is split because a hex escape would swallow the "b" or "c" behind
    // it.
    EXPECT_EQ(Platform::StringToAnsi(stored), QByteArray("a\xF7\xF9" "b\xF9\xFB\xFA" "c"));
    EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(stored), text);
    // A replacement character already in the text comes back as what it stands for.
    EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(TAppSettingsBase::EncodeSpecialChars(QStringLiteral("\u00F7"))),
              QStringLiteral(" "));
}

// One row serves both range functions: expected is for the plain one, expectedExponential for the
// one meant for powers.
struct RangeCase {
    const char* name;
    qint32 value, minimum, maximum, expected, expectedExponential;
};

// A value above the maximum also goes to the minimum: 25 in 6 to 20 gives 6. In 2 to 64 the
// exponential form turns 7 into 2, yet leaves 6, which is no power of two either.
const RangeCase kRanges[] = {
    {"BelowGoesToMinimum", 0, 6, 20, 6, 6},
    {"AboveGoesToMinimumNotMaximum", 25, 6, 20, 6, 6},
    {"InsideStays", 12, 6, 20, 12, 12},
    {"OddInsideRefusedOnlyByExponential", 7, 2, 64, 7, 2},
    {"EvenInsideStays", 6, 2, 64, 6, 6},
    {"PowerStays", 16, 2, 64, 16, 16},
    {"AboveExponential", 128, 2, 64, 2, 2},
};

class IntegralRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(IntegralRange, PutsOutOfRangeValuesToTheMinimum)
{
    const RangeCase& c = GetParam();
    qint32 value = c.value;
    TAppSettingsBase::EnsureIntegralRange(value, c.minimum, c.maximum);
    EXPECT_EQ(value, c.expected);
    // The functions change their argument in place, so the value is set anew before the second
    // call.
    value = c.value;
    TAppSettingsBase::EnsureIntegralExponentialRange(value, c.minimum, c.maximum);
    EXPECT_EQ(value, c.expectedExponential);
    // The casts keep the values as they are because the table has no negative numbers.
    quint32 unsignedValue = quint32(c.value);
    TAppSettingsBase::EnsureIntegralRange(unsignedValue, quint32(c.minimum), quint32(c.maximum));
    EXPECT_EQ(unsignedValue, quint32(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegralRange, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored as 32 bits, -1 reads unsigned as 4294967295, which is above 6 and so becomes the minimum
// 1. The signed form sees -1 inside -5 to 6 and leaves it.
TEST(IntegralRange, UnsignedFormTakesAStoredMinusOneAsAboveAnyMaximum)
{
    quint32 value = quint32(qint32(-1));
    EXPECT_EQ(value, 4294967295u);
    TAppSettingsBase::EnsureIntegralRange(value, 1u, 6u);
    EXPECT_EQ(value, 1u);
    qint32 signedValue = -1;
    TAppSettingsBase::EnsureIntegralRange(signedValue, -5, 6);
    EXPECT_EQ(signedValue, -1);
}

struct FloatCase {
    const char* name;
    const char* stored; // nullptr: key missing
    double expected;
};

// Text that cannot be read gives 0, not the default; the default 7.5 comes back only for an empty
// value or a missing key.
const FloatCase kFloats[] = {
    {"PointRead", "2.25", 2.25},
    {"BlanksAround", "  2.25  ", 2.25},
    {"CommaUnreadableGivesZero", "1,5", 0.0},
    {"GarbageGivesZero", "abc", 0.0},
    {"EmptyGivesDefault", "", 7.5},
    {"MissingGivesDefault", nullptr, 7.5},
    {"Negative", "-0.5", -0.5},
    {"Exponent", "1e3", 1000.0},
};

class SafeReadFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(SafeReadFloat, ReadsWithAPointWhateverTheRegionalSettings)
{
    const FloatCase& c = GetParam();
    // The braces matter: with parentheses this line would declare a function instead of an object.
    TDBSafeMemIniFile ini{QString()};
    // A null pointer in the table writes nothing, which is how the missing key is made.
    if (c.stored)
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QString::fromLatin1(c.stored));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("K"), 7.5), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeReadFloat, ::testing::ValuesIn(kFloats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SafeIniFloat, WritesTheShortestGeneralForm)
{
    EXPECT_EQ(SafeIniFloatToStr(0.23), QStringLiteral("0.23"));
    EXPECT_EQ(SafeIniFloatToStr(1.0), QStringLiteral("1"));
    EXPECT_EQ(SafeIniFloatToStr(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(SafeIniFloatToStr(29221.0), QStringLiteral("29221"));
    EXPECT_EQ(SafeIniFloatToStr(-0.1), QStringLiteral("-0.1"));
    EXPECT_DOUBLE_EQ(SafeIniStrToFloat(SafeIniFloatToStr(1e20)), 1e20);
}

// The form keeps fifteen significant digits. Plain notation reaches down to 0.00001 and up to
// fifteen digits before the point; 1e15 and 1.2e-6 already take an exponent, written without a
// plus sign or leading zeros.
TEST(SafeIniFloat, VeryLargeAndSmallValuesTakeTheGeneralExponentForm)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1e-5, "0.00001"},
        {1.2e-6, "1.2E-6"},
        {-3e-7, "-3E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {999999999999999.9, "1E15"}, // rounded to fifteen digits first
        {0.1 + 0.2, "0.3"},
        {29221.25, "29221.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeIniFloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
        // Fifteen digits cannot hold every double, so the value read back may differ in its last
        // digits. The tolerance grows with the value, and for 0 it is 0, so zero must come back
        // exactly.
        EXPECT_NEAR(SafeIniStrToFloat(QString::fromLatin1(c.text)), c.value, std::fabs(c.value) * 1e-14) << c.text;
    }
}

TEST(SafeIniFloat, ThePlatformFormFollowsTheRegionalSettingsButTheSafeOneDoesNot)
{
    // The same call on the two classes gives a comma here and a point below. Only the point form
    // can be read back whatever the regional settings are.
    TMemIniFile plain{QString()};
    plain.WriteFloat(QStringLiteral("S"), QStringLiteral("K"), 1234.5);
    EXPECT_EQ(plain.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("1234,5"));
    TDBSafeMemIniFile safe{QString()};
    safe.WriteFloat(QStringLiteral("S"), QStringLiteral("K"), 1234.5);
    EXPECT_EQ(safe.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("1234.5"));
}

TEST(SafeIniFloat, WritesAPointUnderAPolishProcessLocale)
{
    // Kept outside the block so that the checks run after the locale object is gone, while the
    // writing and reading happen under it.
    double read = 0;
    QString stored;
    {
        Testing::TPolishCLocale polish;
        // Without such a locale the test could prove nothing, so it is skipped rather than passed.
        if (!polish.Active())
            GTEST_SKIP() << "no Polish locale could be had";
        TDBSafeMemIniFile ini{QString()};
        ini.WriteFloat(QStringLiteral("S"), QStringLiteral("K"), 1234.5);
        stored = ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString());
        read = ini.ReadFloat(QStringLiteral("S"), QStringLiteral("K"), 0);
    }
    EXPECT_EQ(stored, QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(read, 1234.5);
}

TEST_F(AppSettingsBaseTest, SavesAWindows1250FileWithTheHeaderFirstAndLoadsItBack)
{
    TSampleSettings saved;
    // These three differ from the defaults, so the loaded object can only have them from the file.
    saved.Count = -12;
    saved.Rate = 8.5;
    saved.Flag = false;
    saved.SaveToFile(Path("qm.ini"));
    const QByteArray bytes = ReadAll(Path("qm.ini"));
    EXPECT_TRUE(bytes.startsWith("[HEAD]\r\nCreationDateTime=2024-01-05 09:07:03\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("Name=Za\xBF\xF3\xB3\xE6\r\n")); // Windows-1250, no BOM
    // The break became FB FA, the space F7 and each quote F9, which keeps the note on one line of
    // the file.
    EXPECT_TRUE(bytes.contains("Note=two\xFB\xFAlines\xF7\xF9quoted\xF9\r\n"));
    // The keys stand in the order DoSave writes them, and a false flag is stored as 0.
    EXPECT_TRUE(bytes.contains("Rate=8.5\r\nFlag=0\r\n"));

    TSampleSettings loaded;
    loaded.LoadFromFile(Path("qm.ini"));
    EXPECT_EQ(loaded.Name, saved.Name);
    EXPECT_EQ(loaded.Note, saved.Note);
    EXPECT_EQ(loaded.Count, -12);
    EXPECT_DOUBLE_EQ(loaded.Rate, 8.5);
    EXPECT_FALSE(loaded.Flag);
}

TEST_F(AppSettingsBaseTest, SavingKeepsKeysAndSectionsTheSettingsDoNotWrite)
{
    // Count is there already with another value, Extra is unknown to the settings, and B3 is a
    // byte outside ASCII that has to survive reading and writing.
    WriteRaw(Path("qm.ini"), "[MAIN]\r\nExtra=kept\r\nCount=1\r\n\r\n[OTHER]\r\nKey=v\xB3\r\n");
    TSampleSettings settings;
    settings.SetIncludeHeader(false);
    settings.SaveToFile(Path("qm.ini"));
    const QByteArray bytes = ReadAll(Path("qm.ini"));
    // Count changes from 1 to 5 in its old place, while Name, which is new, goes behind the keys
    // already there.
    EXPECT_TRUE(bytes.startsWith("[MAIN]\r\nExtra=kept\r\nCount=5\r\nName=")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("[OTHER]\r\nKey=v\xB3\r\n"));
    EXPECT_FALSE(bytes.contains("[HEAD]"));
}

TEST_F(AppSettingsBaseTest, LoadingAMissingFileChangesNothingAndCreatesNoFile)
{
    TSampleSettings settings;
    // 99 is not the default, so a load that reset the fields would be noticed as well.
    settings.Count = 99;
    settings.LoadFromFile(Path("missing.ini"));
    EXPECT_EQ(settings.Count, 99);
    EXPECT_FALSE(QFile::exists(Path("missing.ini")));
}

TEST_F(AppSettingsBaseTest, AFileWithAByteOrderMarkKeepsItsEncoding)
{
    // The name is "Łódź" in UTF-8. Windows-1250 has all its letters, so only the byte-order mark
    // already in the file can keep the saved file in UTF-8.
    WriteRaw(Path("utf8.ini"), "\xEF\xBB\xBF[MAIN]\r\nName=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n");
    TSampleSettings settings;
    settings.LoadFromFile(Path("utf8.ini"));
    EXPECT_EQ(settings.Name, QStringLiteral("Łódź"));
    settings.SaveToFile(Path("utf8.ini"));
    const QByteArray bytes = ReadAll(Path("utf8.ini"));
    // The section that was there stays first: a header added on saving does not move in front of
    // it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[MAIN]\r\n"));
    EXPECT_TRUE(bytes.contains("Name=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"));
}

TEST_F(AppSettingsBaseTest, ACharacterTheCodePageLacksIsSavedInUtf8InsteadOfAsAQuestionMark)
{
    TSampleSettings settings;
    // The dash and the euro sign exist in Windows-1250, but letters such as "ễ" and "Ø" do not.
    // One such letter is enough to turn the whole file to UTF-8.
    settings.Name = QStringLiteral("Nguyễn Trần – Ørsted Ñ €");
    settings.SaveToFile(Path("qm.ini"));
    EXPECT_TRUE(ReadAll(Path("qm.ini")).startsWith("\xEF\xBB\xBF"));
    TSampleSettings loaded;
    loaded.LoadFromFile(Path("qm.ini"));
    EXPECT_EQ(loaded.Name, settings.Name);
    // Polish letters alone stay in the code page.
    settings.Name = QStringLiteral("Łódź");
    // This needs a file of its own: qm.ini now starts with a byte-order mark and would stay in
    // UTF-8.
    settings.SaveToFile(Path("pl.ini"));
    EXPECT_FALSE(ReadAll(Path("pl.ini")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(AppSettingsBaseTest, ACharacterTheCodePageLacksSurvivesTheStreamListAndTextForms)
{
    TSampleSettings saved;
    saved.Name = QStringLiteral("Nguyễn Ørsted €");
    QByteArray stream;
    saved.SaveToStream(stream);
    EXPECT_TRUE(stream.startsWith("\xEF\xBB\xBF[HEAD]\r\n"));
    TSampleSettings fromStream;
    fromStream.LoadFromStream(stream);
    EXPECT_EQ(fromStream.Name, saved.Name);

    const QStringList lines = saved.AsStrings();
    // The byte-order mark belongs to the bytes of the stream; in the list of lines nothing stands
    // before the first section.
    EXPECT_EQ(lines.first(), QStringLiteral("[HEAD]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Nguyễn Ørsted €")));
    TSampleSettings fromLines;
    fromLines.FromStrings(lines);
    EXPECT_EQ(fromLines.Name, saved.Name);

    TSampleSettings fromText;
    fromText.FromString(saved.AsString());
    EXPECT_EQ(fromText.Name, saved.Name);
}

// Settings that write nothing, not even the header, are no lines and an empty text; written
// ones are their text line for line, the break that ends the last line starting no other.
TEST_F(AppSettingsBaseTest, NothingSavedIsNoLinesAndAnEmptyText)
{
    class TSilentSettings : public TAppSettingsBase {
    protected:
        void DoLoad(TCustomIniFile&) override {}
        void DoSave(TCustomIniFile&) override {}
    } silent;
    // The header is written by the base class, so an empty DoSave alone would still give text.
    silent.SetIncludeHeader(false);
    EXPECT_EQ(silent.AsStrings(), QStringList());
    EXPECT_EQ(silent.AsString(), QString());

    TSampleSettings saved;
    QByteArray stream;
    saved.SaveToStream(stream);
    // The comparison below covers the final line break too, so it must be known to be there.
    ASSERT_TRUE(stream.endsWith("\r\n"));
    // This holds because the sample's characters all fit the code page, so the stream has no
    // byte-order mark, and because the fixed clock gives both saves the same header.
    EXPECT_EQ(saved.AsString(), Platform::AnsiToString(stream));
}

TEST_F(AppSettingsBaseTest, ANoBreakSpaceEndingAValueIsKept)
{
    // A number template's prefix may end in one: trimmed away, the issued numbers would no
    // longer match the template and the numbering would start again.
    TSampleSettings settings;
    // Name is stored without EncodeSpecialChars, so nothing but the ini code itself can keep the
    // last character.
    settings.Name = QStringLiteral("DW\u00A0");
    settings.SaveToFile(Path("qm.ini"));
    TSampleSettings loaded;
    loaded.LoadFromFile(Path("qm.ini"));
    EXPECT_EQ(loaded.Name, QStringLiteral("DW\u00A0"));
}

TEST_F(AppSettingsBaseTest, AFailedWriteRaisesAndLeavesTheOldFile)
{
    const QByteArray old("[MAIN]\r\nCount=1\r\n");
    WriteRaw(Path("qm.ini"), old);
    // A hook that returns false makes the write fail; TearDown takes it out again.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; });
    TSampleSettings settings;
    EXPECT_THROW(settings.SaveToFile(Path("qm.ini")), Exception);
    EXPECT_EQ(ReadAll(Path("qm.ini")), old);
    // Beside the old file there must be no leftover of the failed write.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("qm.ini")});
}

TEST_F(AppSettingsBaseTest, AValueWithALineBreakCannotStartASectionOfItsOwn)
{
    TSampleSettings settings;
    // Written as it stands, this text would open a second [MAIN] with Count=7. Instead CR and LF
    // each become a space, which is why two spaces come back on either side of "[MAIN]".
    settings.Name = QStringLiteral("x\r\n[MAIN]\r\nCount=7");
    settings.SaveToFile(Path("qm.ini"));
    TSampleSettings loaded;
    loaded.LoadFromFile(Path("qm.ini"));
    EXPECT_EQ(loaded.Count, 5);
    EXPECT_EQ(loaded.Name, QStringLiteral("x  [MAIN]  Count=7"));
}

TEST_F(AppSettingsBaseTest, StreamsStringListsAndTextsCarryTheSameIniText)
{
    TSampleSettings saved;
    saved.Count = 42;
    saved.Name = QStringLiteral("Źdźbło");
    // Saving must replace what the array held, not add to it.
    QByteArray stream("old content");
    saved.SaveToStream(stream);
    EXPECT_TRUE(stream.startsWith("[HEAD]\r\nCreationDateTime=2024-01-05 09:07:03\r\n"));
    EXPECT_TRUE(stream.contains("Count=42\r\n"));

    TSampleSettings fromStream;
    fromStream.LoadFromStream(stream);
    EXPECT_EQ(fromStream.Count, 42);
    EXPECT_EQ(fromStream.Name, saved.Name);

    const QStringList lines = saved.AsStrings();
    EXPECT_EQ(lines.first(), QStringLiteral("[HEAD]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Count=42")));
    TSampleSettings fromLines;
    fromLines.FromStrings(lines);
    EXPECT_EQ(fromLines.Count, 42);

    TSampleSettings fromText;
    fromText.FromString(saved.AsString());
    EXPECT_EQ(fromText.Count, 42);
    EXPECT_EQ(fromText.Note, saved.Note);

    // An empty stream loads without an error and leaves the fields as they were: 3 stays and does
    // not go back to the default 5.
    TSampleSettings fromEmpty;
    fromEmpty.Count = 3;
    fromEmpty.LoadFromStream(QByteArray());
    EXPECT_EQ(fromEmpty.Count, 3);
}

// Settings whose temporary files are watched: the first attempts get a path in a folder that
// does not exist, so that they fail with the platform's error.
class TTempFileSettings : public TSampleSettings {
public:
    TTempFileSettings(const QString& folder, int failingAttempts)
        : FFolder(folder), FFailing(failingAttempts)
    {
    }
    // One path for each attempt, in order; its size also tells MakeTempFilePath how many attempts
    // came before.
    QStringList Paths;
    bool ThrowOther = false;

protected:
    QString MakeTempFilePath() override
    {
        // With one failing attempt, the first call finds no paths yet and gets the missing folder;
        // the second finds one and gets a real path from the base class.
        const QString path = Paths.size() < FFailing
                                 ? FFolder + QStringLiteral("/missing/settings.tmp")
                                 : TAppSettingsBase::MakeTempFilePath();
        Paths << path;
        return path;
    }
    void DoSave(TCustomIniFile& ini) override
    {
        // Thrown while saving, after the temporary path has been chosen, and of a type that is not
        // the platform's Exception.
        if (ThrowOther)
            throw std::runtime_error("not the platform's error");
        TSampleSettings::DoSave(ini);
    }

private:
    QString FFolder;
    int FFailing;
};

TEST_F(AppSettingsBaseTest, StreamsGoThroughAPrivateTemporaryFileThatIsDeletedAfterwards)
{
    TTempFileSettings saved(FDir.path(), 0);
    saved.Count = 42;
    QByteArray stream;
    saved.SaveToStream(stream);
    // One path means the first attempt was enough. The assertion also guards the calls of first()
    // below, which need a list that is not empty.
    ASSERT_EQ(saved.Paths.size(), 1);
    EXPECT_TRUE(saved.Paths.first().startsWith(Platform::TempFolder()));
    EXPECT_FALSE(QFile::exists(saved.Paths.first()));
    EXPECT_TRUE(stream.contains("Count=42\r\n"));

    TTempFileSettings loaded(FDir.path(), 0);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Count, 42);
    ASSERT_EQ(loaded.Paths.size(), 1);
    EXPECT_FALSE(QFile::exists(loaded.Paths.first()));
}

// The length of the pause between attempts is the benchmarks' to time (settings_bench).
TEST_F(AppSettingsBaseTest, AFailedStreamAttemptIsTriedAgainAfterAPauseUpToThreeTimes)
{
    const struct {
        const char* name;
        int failing;
        bool save;
        bool succeeds;
    } cases[] = {
        {"save, first attempt fails", 1, true, true},
        {"load, two attempts fail", 2, false, true},
        {"save, all three fail", 3, true, false},
    };
    for (const auto& c : cases) {
        TTempFileSettings settings(FDir.path(), c.failing);
        QByteArray stream("[MAIN]\r\nCount=9\r\n");
        bool failed = false;
        try {
            if (c.save)
                settings.SaveToStream(stream);
            else
                settings.LoadFromStream(stream);
        } catch (const Exception&) {
            failed = true;
        }
        EXPECT_EQ(failed, !c.succeeds) << c.name;
        // One failure takes two attempts and two failures take three; after the third failure
        // there is no fourth, hence the limit of 3.
        EXPECT_EQ(settings.Paths.size(), std::min(c.failing + 1, 3)) << c.name;
        if (c.succeeds && c.save)
            EXPECT_TRUE(stream.contains("Count=5\r\n")) << c.name;
        if (c.succeeds && !c.save)
            EXPECT_EQ(settings.Count, 9) << c.name;
        // When every attempt to save fails, the caller's array keeps its former bytes.
        if (!c.succeeds)
            EXPECT_EQ(stream, QByteArray("[MAIN]\r\nCount=9\r\n")) << c.name;
        for (const QString& path : settings.Paths)
            EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
}

TEST_F(AppSettingsBaseTest, AnotherKindOfFailureReachesTheCallerAtOnceAndTheFileIsDeleted)
{
    TTempFileSettings settings(FDir.path(), 0);
    settings.ThrowOther = true;
    QByteArray stream;
    EXPECT_THROW(settings.SaveToStream(stream), std::runtime_error);
    // A single path shows that this error was not tried again, unlike the platform's own.
    ASSERT_EQ(settings.Paths.size(), 1);
    EXPECT_FALSE(QFile::exists(settings.Paths.first()));
}

TEST(IniIntegers, ReadsTheFormsThePlatformReads)
{
    TMemIniFile ini{QString()};
    // Hexadecimal comes with "$" or "0x". The decimal 4294967295 is beyond a signed 32-bit number
    // and gives the default 99, while $FFFFFFFF is taken as a bit pattern and gives -1. Unlike the
    // float reader, "12a" gives the default and not 0.
    const struct {
        const char* stored;
        qint32 expected;
    } cases[] = {{"12", 12}, {" -7 ", -7}, {"$1F", 31}, {"0x10", 16}, {"-1", -1}, {"4294967295", 99},
                 {"2147483647", 2147483647}, {"-2147483648", qint32(-2147483647 - 1)}, {"12a", 99}, {"", 99},
                 {"$FFFFFFFF", -1}};
    for (const auto& c : cases) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QString::fromLatin1(c.stored));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 99), c.expected) << c.stored;
    }
    // A flag is true for a number other than 1 too, and a missing key gives the default passed in.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2"));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("B"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("s"), QStringLiteral("missing"), true));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("s"), QStringLiteral("b"))); // names ignore letter case
}

class Scrambler : public ::testing::Test {
protected:
    // The scrambler's library is looked for in the program folder, so the folder has to be set
    // before the first call that encodes or decodes.
    void SetUp() override { Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR)); }
};

TEST_F(Scrambler, EncodesIntoBlocksOfHexDigitsAndDecodesBack)
{
    // A block is 8 bytes or 16 digits, and there is one block more than the text fills completely:
    // 3 bytes give 16 digits, 8 give 32 and 16 give 48.
    const struct {
        QByteArray text;
        int digits;
    } cases[] = {{"abc", 16}, {"12345678", 32}, {"sixteen bytes!!!", 48}, {"z\xB3oty", 16}};
    for (const auto& c : cases) {
        const QByteArray encoded = TAppSettingsBase::EncodeString(c.text);
        EXPECT_EQ(encoded.size(), c.digits) << c.text.constData();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(QString::fromLatin1(encoded)).hasMatch());
        EXPECT_EQ(TAppSettingsBase::DecodeString(encoded), c.text);
        EXPECT_EQ(TAppSettingsBase::DecodeString(encoded.toLower()), c.text);
    }
    EXPECT_TRUE(TAppSettingsBase::EncodeString(QByteArray()).isEmpty());
}

TEST_F(Scrambler, DecodeRefusesLengthsThatAreNoWholeBlocksAndTrimsTheText)
{
    // These 9 bytes make two blocks, so 15 digits, or 16 with one more, cut a block short. Blanks
    // and control characters at the ends do not survive the round trip.
    const QByteArray encoded = TAppSettingsBase::EncodeString("  padded\t");
    EXPECT_EQ(TAppSettingsBase::DecodeString(encoded), QByteArray("padded"));
    EXPECT_TRUE(TAppSettingsBase::DecodeString(encoded.left(15)).isEmpty());
    EXPECT_TRUE(TAppSettingsBase::DecodeString(encoded.left(16) + "0").isEmpty());
    EXPECT_TRUE(TAppSettingsBase::DecodeString(QByteArray()).isEmpty());
}

TEST_F(Scrambler, TheKeyIsASettingThatRefusesBadKeys)
{
    const QByteArray original = TAppSettingsBase::ScramblerKey();
    EXPECT_EQ(original.size(), 8);
    const QByteArray encoded = TAppSettingsBase::EncodeString("value");
    // The first key has the wrong length; the second has 8 bytes but contains a space.
    EXPECT_FALSE(TAppSettingsBase::SetScramblerKey("short"));
    EXPECT_FALSE(TAppSettingsBase::SetScramblerKey("with spc"));
    ASSERT_TRUE(TAppSettingsBase::SetScramblerKey("Other#K1"));
    // An EXPECT, not an ASSERT: after a failure here the test still goes on to restore the key.
    EXPECT_NE(TAppSettingsBase::EncodeString("value"), encoded);
    // Later tests in this process share the key. That the old text decodes again shows that the
    // restored key really is in use.
    ASSERT_TRUE(TAppSettingsBase::SetScramblerKey(original));
    EXPECT_EQ(TAppSettingsBase::DecodeString(encoded), QByteArray("value"));
}

// The binding is tried in a fresh process each time, so no earlier load hides the failure.
void EncodeWithProgramFolder(const QString& folder)
{
    // Runs in the child process of a death test and does not return. Exit code 3 stands for the
    // platform's exception, whose message goes to the error output for the caller to match; code 0
    // means that no error came and fails the expectation.
    Platform::SetProgramFolder(folder);
    try {
        TAppSettingsBase::EncodeString("abc");
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(3);
    }
    std::exit(0);
}

TEST(ScramblerBinding, ReportsAMissingLibraryAndAMissingEntry)
{
    // In this style the child starts the test program afresh instead of continuing as a copy of
    // this process, so it has no library loaded by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir empty;
    // The two messages differ only in their end: no stop when the library is missing, a stop when
    // it loads but an entry is missing. The line break in the pattern tells them apart.
    EXPECT_EXIT(EncodeWithProgramFolder(empty.path()), ::testing::ExitedWithCode(3),
                "Cannot initialize libfolioview\\.so\n");

    // A library that loads but has none of the entries (one the process has not loaded: a
    // second copy of a loaded one would define its globals twice).
    QTemporaryDir wrong;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QM_STUB_GLOSSA_DIR "/libglossa.so"),
                            wrong.filePath(QStringLiteral("libfolioview.so"))));
    EXPECT_EXIT(EncodeWithProgramFolder(wrong.path()), ::testing::ExitedWithCode(3),
                "Cannot initialize libfolioview\\.so\\.\n");
}

// A settings file that cannot be written or read raises the file stream's error: the file's
// name and the system's reason, with no stop after it, so that a message quoting it reads on.
TEST_F(AppSettingsBaseTest, AFileThatCannotBeWrittenOrReadRaisesTheFileStreamsError)
{
    // Turns the outcome into one text, the kind of error followed by its message, so a single
    // comparison checks both. Other exceptions pass through and fail the test.
    const auto failure = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const EFCreateError& e) {
            return QStringLiteral("create: ") + e.Message();
        } catch (const EFOpenError& e) {
            return QStringLiteral("open: ") + e.Message();
        }
        return QStringLiteral("no error");
    };
    TSampleSettings settings;
    settings.Count = 7;

    // A folder in the file's place cannot be written over; read, it names no file.
    const QString folder = Path("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    // The system's reason is taken from strerror and not spelled out, since its wording depends on
    // the locale.
    EXPECT_EQ(failure([&] { settings.SaveToFile(folder); }),
              QStringLiteral("create: Cannot create file \"%1\". %2").arg(folder, QString::fromLocal8Bit(std::strerror(EISDIR))));
    EXPECT_EQ(failure([&] { settings.LoadFromFile(folder); }), QStringLiteral("no error"));

    // A file the user may not read cannot be loaded, nor saved, which reads its keys first.
    const QString locked = Path("locked.ini");
    WriteRaw(locked, "[MAIN]\r\nCount=9\r\n");
    // Taking all permissions away does not stop a superuser from reading, so the attempts below
    // run as an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    Testing::GiveToOrdinaryUser(FDir.path());
    const QString refused = QStringLiteral("open: Cannot open file \"%1\". %2").arg(locked, QString::fromLocal8Bit(std::strerror(EACCES)));
    {
        Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        EXPECT_EQ(failure([&] { settings.LoadFromFile(locked); }), refused);
        // The error is that of opening, not of creating: the save stops at reading the old keys
        // and never comes to write.
        EXPECT_EQ(failure([&] { settings.SaveToFile(locked); }), refused);
    }
    // The locked file says 9, so 7 shows that the failed load changed nothing.
    EXPECT_EQ(settings.Count, 7);
    EXPECT_FALSE(refused.endsWith(u'.'));
}

} // namespace
