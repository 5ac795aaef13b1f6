/*
 * Tests the names, signs and folders that the application object reports. Version texts are looked
 * up in a version block under a key formed from its translation pair, and a field that is set wins
 * over the block. Some tests use the one object behind MyApp(), others build a TestApplication on
 * a block from BlockWith. The folder tests change the program folder and QM_DATA_HOME, which
 * belong to the whole process, so they reset them at the end.
 */
#include "foundation/myapplication.h"
#include "foundation/versionblock.h"
#include "platform/os/programfolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TVersionBlock BlockWith(const QString& fileVersion)
{
    TVersionBlock block;
    // The two numbers written as hex digits one after the other, 0415 and 04E2, form the part
    // 041504E2 of the keys below. They have to agree, or the strings are not found.
    block.Translations.append({0x0415, 0x04E2});
    block.Strings.insert(QStringLiteral("\\StringFileInfo\\041504E2\\FileVersion"), fileVersion);
    // Stays 7.2 whatever file version is asked for. No product name is put in, which
    // BlockWithoutEntryGivesEmptyTexts relies on.
    block.Strings.insert(QStringLiteral("\\StringFileInfo\\041504E2\\ProductVersion"), QStringLiteral("7.2"));
    return block;
}

// Gives the tests a way to set the inherited fields for build and suffix, and a title of its own,
// since the block holds none.
class TestApplication : public TMyApplicationBase {
public:
    explicit TestApplication(const TVersionBlock& block)
        : TMyApplicationBase(block)
    {
        FTitle = QStringLiteral("Test");
    }
    void SetBuild(const QString& build) { FBuild = build; }
    void SetSuffix(const QString& suffix) { FVersionSuffix = suffix; }
};

} // namespace

TEST(MyApplication, NamesComeFromTitleAndVersionBlock)
{
    EXPECT_EQ(MyApp()->Version(), QStringLiteral("5.1"));
    EXPECT_EQ(MyApp()->FileVersion(), QStringLiteral("5.1.0.19115"));
    // The last part of the file version above, which the full name repeats after the word build.
    EXPECT_EQ(MyApp()->Build(), QStringLiteral("19115"));
    EXPECT_EQ(MyApp()->GetShortName(), QStringLiteral("Morvane Quillmark 5.1"));
    EXPECT_EQ(MyApp()->GetFullName(), QStringLiteral("Morvane Quillmark 5.1 build 19115"));
    EXPECT_EQ(MyApp()->ProductName(), QStringLiteral("Morvane Quillmark"));
    EXPECT_FALSE(MyApp()->Copyright().isEmpty());
    // Both calls must give the same object, not a fresh one each time.
    EXPECT_EQ(MyApp(), MyApp());
}

TEST(MyApplication, ConstantsOfQm)
{
    const struct {
        const char* what;
        QString value;
        const char* expected;
    } cases[] = {
        {"title", MyApp()->Title(), "Morvane Quillmark"},
        {"suffix", MyApp()->VersionSuffix(), ""},
        {"version sign", MyApp()->VersionSign(), "QM510MOR18"},
        {"archive sign", MyApp()->ArchiveVersionSign(), "QM120MOR13_BCK"},
        {"settings file", MyApp()->IniFile(), "qm.ini"},
        {"data file", MyApp()->DataFile(), "qm.dat"},
        {"legacy data file", MyApp()->LegacyDataFile(), "legacy.dat"},
        {"help file", MyApp()->HelpFile(), "qm.chm"},
        {"mutex", MyApp()->Mutex(), "morvanequillmark"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, QString::fromUtf8(c.expected)) << c.what;
    // The lengths are checked apart from the texts, so a sign changed in the table above cannot
    // change its length unnoticed.
    EXPECT_EQ(MyApp()->VersionSign().size(), 10);
    EXPECT_EQ(MyApp()->ArchiveVersionSign().size(), 14);
    EXPECT_TRUE(MyApp()->MyMail().contains(QLatin1Char('@')));
    EXPECT_FALSE(MyApp()->MyWWW().isEmpty());
}

TEST(MyApplication, FoldersEndWithDelimiter)
{
    // Given without a delimiter at the end, so the one in the result has to be added by the
    // application.
    Platform::SetProgramFolder(QStringLiteral("/opt/qm"));
    EXPECT_EQ(MyApp()->GetDirectory(), QStringLiteral("/opt/qm/"));
    EXPECT_EQ(MyApp()->GetHintsDirectory(), QStringLiteral("/opt/qm/Hints/"));
    // Takes back the folder set above, so that later tests do not see it. Which folder applies
    // then depends on the machine, so only the end of the path is checked.
    Platform::SetProgramFolder(QString());
    EXPECT_TRUE(MyApp()->HintsDirectory().endsWith(QStringLiteral("/Hints/")));
}

TEST(MyApplication, DataDirectoryIsUnderTheDataRoot)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray old = qgetenv("QM_DATA_HOME");
    // The environment holds bytes, so the path is turned into the encoding that file names use.
    qputenv("QM_DATA_HOME", QFile::encodeName(root.path()));
    EXPECT_EQ(MyApp()->GetDataDirectory(), Platform::DataRoot() + QLatin1Char('/'));
    EXPECT_TRUE(MyApp()->GetDataDirectory().startsWith(root.path()));
    // A null value means the variable was not set before, so it is removed again and not left
    // behind as an empty one.
    if (old.isNull())
        qunsetenv("QM_DATA_HOME");
    else
        qputenv("QM_DATA_HOME", old);
}

// The build is whatever follows the last point, so "1.2." ends in an empty one.
TEST(MyApplication, BuildIsTheLastPartOfTheFileVersion)
{
    const struct {
        const char* fileVersion;
        const char* build;
    } cases[] = {
        {"5.1.0.19115", "19115"},
        {"19115", "19115"}, // without a point the whole version is the build
        {"1.2.", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Kept in a variable of its own, declared before app, so that the block outlives the
        // application built on it.
        const TVersionBlock block = BlockWith(QString::fromLatin1(c.fileVersion));
        TestApplication app(block);
        EXPECT_EQ(app.GetBuild(), QString::fromLatin1(c.build)) << c.fileVersion;
    }
}

TEST(MyApplication, FieldsWinOverTheVersionBlock)
{
    const TVersionBlock block = BlockWith(QStringLiteral("7.2.0.5"));
    TestApplication app(block);
    // Only the title is a field so far: 7.2 is the block's product version and 5 the last part of
    // its file version.
    EXPECT_EQ(app.GetFullName(), QStringLiteral("Test 7.2 build 5"));
    // From here on the field replaces the 5 taken from the block.
    app.SetBuild(QStringLiteral("beta"));
    // The suffix is appended just as it is, to the short name and the full one, so it has to bring
    // its own leading blank.
    app.SetSuffix(QStringLiteral(" PRO"));
    EXPECT_EQ(app.GetFullName(), QStringLiteral("Test 7.2 build beta PRO"));
    EXPECT_EQ(app.GetShortName(), QStringLiteral("Test 7.2 PRO"));
}

TEST(MyApplication, BlockWithoutEntryGivesEmptyTexts)
{
    TVersionBlock noTranslation = BlockWith(QStringLiteral("1.0"));
    // The strings stay in the block, but without a translation pair their key cannot be formed, so
    // the lookups come back empty.
    noTranslation.Translations.clear();
    TestApplication app(noTranslation);
    EXPECT_TRUE(app.GetVersion().isEmpty());
    EXPECT_TRUE(app.GetCopyright().isEmpty());

    const TVersionBlock block = BlockWith(QStringLiteral("1.0"));
    TestApplication other(block);
    EXPECT_TRUE(other.GetProductName().isEmpty()); // no such string
    // The argument is only the end of the key, leading backslash included; the part with 041504E2
    // is put in front of it.
    EXPECT_EQ(other.ExtractVersionFromRes(QStringLiteral("\\ProductVersion")), QStringLiteral("7.2"));
}
