/*
 * Pins down how the two builds of the ini model read, change and write text. The CIniFile tests
 * feed UTF-8 or UTF-16 bytes from memory and check the model that results; the CIniFileAnsi tests
 * go through files in a temporary folder and compare exact bytes, file modes and number formats.
 * The builds differ on purpose in places, such as tabs and byte-order marks, so an expectation
 * from one must not be carried over to the other.
 */
#include "glossa/inifile.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/vcl/memorystream.h"
#include "platform/testing/polishclocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Guiglossa;

namespace {

// Reads UTF-8 bytes as glossa does, from a stream.
bool Read(CIniFile& ini, const QByteArray& utf8)
{
    Vcl::TMemoryStream stream(utf8);
    return ini.LoadText(&stream);
}

// Key names are held in the ANSI code page, so a name with national letters must be converted
// before it is looked up.
QByteArray Ansi(const char16_t* text)
{
    return Platform::StringToAnsi(QString::fromUtf16(text));
}

} // namespace

TEST(CIniFile, ReaderRules)
{
    struct Case {
        const char* name;
        QByteArray text;
        bool result;
        QByteArray key;       // first key's name
        QByteArray valueName; // its first value's name
        QString value;        // and value
    };
    // The last closing bracket ends a header, so "[A]x]y" names the key "A]x". Two rows give their
    // length explicitly because the text contains NUL bytes, at which a plain literal would be
    // cut: the UTF-16 row is 18 bytes, and its pair 42 01 is U+0142 in little-endian order. A
    // value before any header goes to a key with an empty name.
    const Case cases[] = {
        {"bom and head", "\xEF\xBB\xBF[HEAD]\r\nSymbol\t=PL\r\n", true, "HEAD", "Symbol", "PL"},
        {"blank after = belongs to value", "[A]\nSymbol\t= PL \n", true, "A", "Symbol", " PL "},
        {"empty value", "[A]\r\nLDirectoryNotConnected\t\t=\r\n", true, "A", "LDirectoryNotConnected", ""},
        {"semicolon after =", "[A]\nK=Wygasła sesja; należy\n", true, "A", "K", QString::fromUtf8("Wygasła sesja; należy")},
        {"$include is a value", "[A]\n$include\t\t=X;Y;\n", true, "A", "$include", "X;Y;"},
        {"header up to last ]", "[A]x]y\nK=1\n", true, "A]x", "K", "1"},
        {"blank header name", "[  ]\nK=1\n", true, "", "K", "1"},
        {"value before header", "K=v\n", true, "", "K", "v"},
        {"lone CR lines", "[A]\rK=1\r\rL=2\r", true, "A", "K", "1"},
        {"utf16 le", QByteArray("\xFF\xFE[\0A\0]\0\n\0K\0=\0\x42\x01\n\0", 18), true, "A", "K", QString(QChar(0x142))},
        {"nul ends the text", QByteArray("[A]\nK=1\n\0[B]\n", 13), true, "A", "K", "1"},
        {"comments only", ";one\n#two\n", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIniFile ini;
        EXPECT_EQ(Read(ini, c.text), c.result);
        if (!c.result)
            continue;
        EXPECT_EQ(ini.KeyNameAt(0), c.key);
        EXPECT_EQ(ini.ValueNameAt(0, 0), c.valueName);
        // The fallback text is one that no row expects, so the "empty value" row proves that the
        // value exists and is empty.
        EXPECT_EQ(ini.ValueAt(0, 0, "fallback"), c.value);
    }
}

TEST(CIniFile, CommentsAndIgnoredLines)
{
    // Comments before the first header belong to the file, later ones to the current key. Blanks
    // before the semicolon go and those after it stay. In "x ; K=1" the text after the semicolon
    // becomes a comment, not a value. "[B" has no closing bracket and opens no key, so K=2 still
    // lands in A.
    CIniFile ini;
    ASSERT_TRUE(Read(ini, ";top\n  ; spaced\n[A]\nx ; K=1\n[B\nnothing here\n#hash\nK=2\n"));
    EXPECT_EQ(ini.headerComments, (QList<QByteArray>{"top", " spaced"}));
    EXPECT_EQ(ini.KeyCount(), 1u);
    EXPECT_EQ(ini.keys[0].comments, (QList<QByteArray>{" K=1", "hash"}));
    EXPECT_EQ(ini.ReadValue("a", "k", "-"), "2");
}

TEST(CIniFile, RepeatedHeaderFillsTheFirstKey)
{
    // FillShellFromIni relies on this: the repeat stays in the list as key 2 with no values, while
    // its name resolves to index 0, and that lower index is the sign to skip it.
    CIniFile ini;
    ASSERT_TRUE(Read(ini, "[GENERAL]\nA=1\n[X]\n[general]\nA=2\nB=3\n"));
    ASSERT_EQ(ini.KeyCount(), 3u);
    EXPECT_EQ(ini.KeyNameAt(2), "general");
    EXPECT_EQ(ini.ValueCount(2), 0u);
    EXPECT_EQ(ini.IndexOfKey("general"), 0);
    EXPECT_EQ(ini.ValueCount(0), 2u);
    EXPECT_EQ(ini.ValueAt(0, 0, ""), "2"); // the later text, at the first place
}

TEST(CIniFile, CaseFoldingIsAsciiOnly)
{
    // The two letters differ in case alone, yet they stay separate keys, whereas "GENERAL" and
    // "general" count as one.
    CIniFile ini;
    ASSERT_TRUE(Read(ini, QString::fromUtf8("[Ą]\nK=1\n[ą]\nK=2\n").toUtf8()));
    EXPECT_EQ(ini.IndexOfKey(Ansi(u"ą")), 1);
    EXPECT_EQ(ini.IndexOfKey(Ansi(u"Ą")), 0);
}

TEST(CIniFile, FirstCharacterRule)
{
    // The letter ł is U+0142, decimal 322. At the start of a later line it stops the reading, so
    // M=3 is not reached; as the very first character of the text it is passed over. GoogleTest
    // allows one stdout capture at a time, so the first must be fetched before the next begins.
    testing::internal::CaptureStdout();
    CIniFile ini;
    EXPECT_FALSE(Read(ini, QString::fromUtf8("[A]\nK=1\nłL=2\nM=3\n").toUtf8()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failing on char 322\n");
    EXPECT_EQ(ini.ValueCount(0), 1u); // what came before stays

    CIniFile first;
    EXPECT_TRUE(Read(first, QString::fromUtf8("ł[A]\n\tK=1\n").toUtf8()));
    EXPECT_EQ(first.KeyNameAt(0), "A");
    EXPECT_EQ(first.ReadValue("A", "K", "-"), "1");

    CIniFile binary;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Read(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
    testing::internal::GetCapturedStdout();
}

TEST(CIniFile, AccessorsOutOfRange)
{
    // 4294967295 is what -1 becomes as unsigned. Reads out of range give the fallback, an empty
    // name or -1, and WriteValue with false as its last argument does not create the missing key
    // B.
    CIniFile ini;
    ASSERT_TRUE(Read(ini, "[A]\nK=1\n"));
    EXPECT_EQ(ini.ValueAt(4294967295u, 0, "fb"), "fb");
    EXPECT_EQ(ini.ValueNameAt(0, 7), "");
    EXPECT_EQ(ini.IndexOfValue(3, "K"), -1);
    EXPECT_FALSE(ini.AddKeyComment("nope", "c"));
    EXPECT_FALSE(ini.AddKeyComment(5u, "c"));
    EXPECT_TRUE(ini.keys[0].comments.isEmpty());
    EXPECT_FALSE(ini.WriteValue("B", "K", "x", false));
    EXPECT_EQ(ini.KeyCount(), 1u);
}

TEST(CIniFile, MissingFileFailsAndLeavesModel)
{
    CIniFile ini("/nonexistent/file.lng");
    EXPECT_FALSE(ini.LoadText());
    EXPECT_EQ(ini.KeyCount(), 0u);
}

// feecalc's build

namespace {

// The path must be the one the model was constructed with, since WriteToFile takes none. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
QByteArray WriteAndRead(const CIniFileAnsi& model, const QString& path)
{
    EXPECT_TRUE(model.WriteToFile());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

// The key's comment is added after its first value but written directly under the header. Floats
// get six decimals, 2.5 becoming "2.500000", and an empty line closes the header comments and each
// key, the last one included.
TEST(CIniFileAnsi, WriterIsByteExactAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cc.ini");
    CIniFileAnsi model(Platform::StringToAnsi(path));
    model.AddHeaderComment(" settings");
    model.AppendKey("GENERAL");
    model.WriteValue("GENERAL", "LastActive", "2", true);
    model.AddKeyComment("GENERAL", " rates");
    model.WriteFloatValue("GENERAL", "Rate", 2.5);
    model.AppendKey("X");
    EXPECT_EQ(WriteAndRead(model, path),
              "; settings\r\n\r\n[GENERAL]\r\n; rates\r\nLastActive=2\r\nRate=2.500000\r\n\r\n[X]\r\n\r\n");

    CIniFileAnsi back(Platform::StringToAnsi(path));
    ASSERT_TRUE(back.LoadText());
    EXPECT_EQ(back.headerComments, model.headerComments);
    EXPECT_EQ(back.keyNames, model.keyNames);
    EXPECT_EQ(back.keys[0].valueNames, model.keys[0].valueNames);
    EXPECT_EQ(back.keys[0].values, model.keys[0].values);
    EXPECT_EQ(back.keys[0].comments, model.keys[0].comments);
}

TEST(CIniFileAnsi, WriterEdges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cc.ini");
    CIniFileAnsi empty(Platform::StringToAnsi(path));
    EXPECT_EQ(WriteAndRead(empty, path), "");
    empty.AddHeaderComment("c");
    EXPECT_EQ(WriteAndRead(empty, path), ";c\r\n\r\n");

    // AppendKey does not look for an existing name, so two keys K result, and a write by name
    // reaches the first of them.
    CIniFileAnsi twice(Platform::StringToAnsi(path));
    twice.AppendKey("K");
    twice.AppendKey("K");
    twice.WriteIntValue("K", "V", -3);
    EXPECT_EQ(WriteAndRead(twice, path), "[K]\r\nV=-3\r\n\r\n[K]\r\n\r\n");

    CIniFileAnsi nowhere("/nonexistent-folder/cc.ini");
    nowhere.AppendKey("K");
    EXPECT_FALSE(nowhere.WriteToFile());
}

// A save that cannot be written whole answers false and leaves the earlier file as it was,
// where truncating in place would have lost it and still answered true.
TEST(CIniFileAnsi, AFailedSaveKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cc.ini");
    CIniFileAnsi model(Platform::StringToAnsi(path));
    model.WriteIntValue("GENERAL", "LastActive", 2);
    ASSERT_TRUE(model.WriteToFile());
    model.WriteIntValue("GENERAL", "LastActive", 3);
    // The hook is process-wide and must be removed before any assertion can leave the test, or
    // later saves would fail too. That is why the result is stored first and checked afterwards.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; }); // the disk is full
    const bool saved = model.WriteToFile();
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(saved);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[GENERAL]\r\nLastActive=2\r\n\r\n");
    // Hidden files are listed as well, so a temporary file left behind by the failed save would
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cc.ini"});
}

// cc.ini holds no secret: a new file gets the mode the user's umask leaves, an existing one
// keeps its own, as a plain write would have it.
TEST(CIniFileAnsi, TheFileGetsTheModeOfAPlainWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cc.ini");
    CIniFileAnsi model(Platform::StringToAnsi(path));
    model.WriteIntValue("GENERAL", "LastActive", 2);
    // With a mask of 022, 0666 leaves 0644. The umask belongs to the whole process, so it is put
    // back before the assertions.
    const mode_t mask = ::umask(022);
    const bool saved = model.WriteToFile();
    ::umask(mask);
    ASSERT_TRUE(saved);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    // Replacing a file by renaming a new one over it brings in the new file's mode, so the group's
    // write permission survives just when the writer carries the old mode over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    ASSERT_TRUE(model.WriteToFile());
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST(CIniFileAnsi, NumericAccessors)
{
    // The fallback serves a missing value, not an unreadable one: "abc" gives 0 and not 7. A float
    // fallback is itself rounded to six decimals, 0.1234567 coming back as 0.123457.
    CIniFileAnsi ini;
    ini.WriteValue("K", "I", "12abc", true);
    ini.WriteValue("K", "J", "abc", true);
    ini.WriteValue("K", "F", " -1.5e2x", true);
    EXPECT_EQ(ini.ReadIntValue("K", "missing", -5), -5);
    EXPECT_EQ(ini.ReadIntValue("K", "I", 0), 12);
    EXPECT_EQ(ini.ReadIntValue("K", "J", 7), 0);
    EXPECT_DOUBLE_EQ(ini.ReadFloatValue("K", "missing", 0.1234567), 0.123457);
    EXPECT_DOUBLE_EQ(ini.ReadFloatValue("K", "F", 0), -150.0);
    // Texts that begin with no digits give 0, whatever a wider parser would make of them.
    for (const char* text : {"inf", "-infinity", "nan", "+-5", "- 5", "0x1p3"}) {
        // "0x1p3" counts as its leading 0; a parser that takes hexadecimal floats would give 8.
        SCOPED_TRACE(text);
        ini.WriteValue("K", "X", text, true);
        EXPECT_EQ(ini.ReadFloatValue("K", "X", 7), 0.0);
    }
    ini.WriteValue("K", "X", ".5", true);
    EXPECT_DOUBLE_EQ(ini.ReadFloatValue("K", "X", 7), 0.5);
    ini.WriteFloatValue("K", "G", 0.12345678);
    EXPECT_EQ(ini.ReadValue("K", "G", ""), "0.123457");
}

// Numbers in the files read and write the same on a Polish desktop, whose C library writes
// "1,5" and reads the leading number up to a comma.
TEST(CIniFileAnsi, NumbersIgnoreAPolishDesktopLocale)
{
    Testing::TPolishCLocale polish;
    if (!polish.Active())
        GTEST_SKIP() << "no Polish C locale could be had";
    struct Case {
        const char* Stored;
        int Int;
        double Float;
    };
    // "1,5" must give 1 for both types, since the comma ends the number, where a Polish strtod
    // would give 1.5. The literal "\xA0" "5" is split because the hex escape would otherwise take
    // in the 5; the byte A0 is not skipped as a blank, so the result is 0. A lone "-" gives 0
    // rather than the fallback 99.
    const Case cases[] = {
        {"12abc", 12, 12},     {" \t-12.75", -12, -12.75}, {"+7", 7, 7},        {"-", 0, 0},
        {"1,5", 1, 1},         {".25", 0, 0.25},           {"\xA0" "5", 0, 0}, {"2147483647", 2147483647, 2147483647},
    };
    CIniFileAnsi ini;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        ini.WriteValue("K", "X", c.Stored, true);
        EXPECT_EQ(ini.ReadIntValue("K", "X", 99), c.Int);
        EXPECT_DOUBLE_EQ(ini.ReadFloatValue("K", "X", 99), c.Float);
    }
    ini.WriteFloatValue("K", "G", -1234.5);
    EXPECT_EQ(ini.ReadValue("K", "G", ""), "-1234.500000");
}

TEST(CIniFileAnsi, ReaderKeepsBytesAndFailsOnTabOrBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cc.ini");
    // Opening for writing truncates, so each call replaces the whole file, and the QFile closes at
    // the end of the lambda, before a model reads it.
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Blanks inside the brackets and around the value's name are part of the names here, so
    // look-ups must include them.
    write("[ K ]\r\r\n V =x \r\n");
    CIniFileAnsi ini(Platform::StringToAnsi(path));
    ASSERT_TRUE(ini.LoadText());
    EXPECT_EQ(ini.KeyNameAt(0), " K ");
    EXPECT_EQ(ini.ReadValue(" K ", " V ", "-"), "x ");

    // Only a CR before an LF goes with the line end: at the end of a file without a last LF,
    // of two CRs one is taken off and the other stays in the value.
    write("[A]\r\nK=1\r\r");
    CIniFileAnsi unended(Platform::StringToAnsi(path));
    ASSERT_TRUE(unended.LoadText());
    EXPECT_EQ(unended.ReadValue("A", "K", "-"), "1\r");

    // The printed number is the first character as a signed char: a tab is 9, and the mark's first
    // byte EF is 239 - 256 = -17. CIniFile accepts both texts.
    for (const auto& [bytes, printed] : {std::pair<QByteArray, std::string>{"[A]\n\tK=1\n", "9"},
                                         std::pair<QByteArray, std::string>{"\xEF\xBB\xBF[A]\n", "-17"}}) {
        write(bytes);
        CIniFileAnsi bad(Platform::StringToAnsi(path));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(bad.LoadText());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failing on char " + printed + "\n");
    }
}
