#include "foundation/fileutils.h"

#include "foundation/folderchooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}


void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(Fileutils, MakeTempFileNameCreatesAPrivateFile)
{
    // The fourth character of the prefix is one mkstemp never produces, so the test can tell
    // that only three characters of it were used.
    const QString a = MakeTempFileName(QStringLiteral("qm_-export"));
    const QString b = MakeTempFileName(QString());
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).isAbsolute());
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("qm_")));
    EXPECT_FALSE(QFileInfo(a).fileName().startsWith(QStringLiteral("qm_-")));
    EXPECT_EQ(QFileInfo(a).size(), 0);
    EXPECT_EQ(ModeOf(a), mode_t(0600));
    QFile::remove(a);
    QFile::remove(b);
}

TEST(Fileutils, MakeTempFileNameWithANumberOnlyFormsTheName)
{
    const QString name = MakeTempFileName(QStringLiteral("abcd"), 0x1234A);
    EXPECT_EQ(QFileInfo(name).fileName(), QStringLiteral("abc234A.tmp"));
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_EQ(QFileInfo(MakeTempFileName(QStringLiteral("../x"), 1)).fileName(), QStringLiteral(".._0001.tmp"));
}

TEST(Fileutils, MakeSafeFileName)
{
    const struct {
        QString in, out;
    } cases[] = {
        {QStringLiteral("a<b>c:d|e?f*g/h\\i\"j"), QStringLiteral("a_b_c_d_e_f_g_h_i_j")},
        {QStringLiteral("Firma Zażółć - baza danych"), QStringLiteral("Firma Zażółć - baza danych")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral(".._.._etc_passwd")},
        {QStringLiteral(" .kropki. "), QStringLiteral(" .kropki. ")},
        {QString(), QString()},
        {QStringLiteral("Sp. z o.o"), QStringLiteral("Sp. z o.o")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSafeFileName(c.in), c.out) << c.in.toStdString();
}

TEST(Fileutils, CreatesPrivateDataFolders)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Firma"));
    const mode_t old = ::umask(0);
    const bool created = CreateDirectoryForEveryone(folder, true);
    ::umask(old);
    ASSERT_TRUE(created);
    EXPECT_EQ(ModeOf(folder), mode_t(0700)) << "never writable by everyone, even with an open umask";

    // An existing folder answers false and is left as it is.
    Touch(folder + QStringLiteral("/keep"));
    EXPECT_FALSE(CreateDirectoryForEveryone(folder, true));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/keep")));
    EXPECT_EQ(ModeOf(folder), mode_t(0700));

    // No parent folder is made on the way.
    EXPECT_FALSE(CreateDirectoryForEveryone(dir.filePath(QStringLiteral("missing/child")), true));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(CreateDirectoryForEveryone(QString(), true));
}

class ListFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Firma B")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("firma a")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".ukryty")));
        for (const char* name : {"pl.lng", "EN.LNG", "readme", "x.lng.bak", "a.b.c", ".hidden.lng", "Łódź.lng"})
            Touch(dir.filePath(QString::fromUtf8(name)));
    }
    QStringList List(const QString& mask, int attributes)
    {
        QStringList list{QStringLiteral("stale")};
        ListFiles(list, dir.path() + u'/' + mask, attributes);
        return list;
    }
    QTemporaryDir dir;
};

TEST_F(ListFilesTest, FolderBitListsOnlyFoldersWithDots)
{
    EXPECT_EQ(List(QStringLiteral("*.*"), faDirectory),
              (QStringList{".", "..", "firma a", "Firma B"}));
    // Any shared bit lists an entry: the hidden bit brings hidden files along too.
    EXPECT_EQ(List(QStringLiteral("*"), faDirectory | faHidden),
              (QStringList{".", "..", ".hidden.lng", ".ukryty", "firma a", "Firma B"}));
}

TEST_F(ListFilesTest, MasksMatchLikeWindows)
{
    const struct {
        const char* mask;
        int attributes;
        QStringList expected;
    } cases[] = {
        {"*.lng", faArchive, {"EN.LNG", "pl.lng", "Łódź.lng"}},
        {"*.lng", faAnyFile, {".hidden.lng", "EN.LNG", "pl.lng", "Łódź.lng"}},
        {"??.lng", faArchive, {"EN.LNG", "pl.lng"}},
        {"*.*", faArchive, {"a.b.c", "EN.LNG", "pl.lng", "readme", "x.lng.bak", "Łódź.lng"}},
        {"read*", faAnyFile, {"readme"}},
        {"*.bak", faDirectory, {}},
        {"nothing*", faAnyFile, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(QString::fromUtf8(c.mask), c.attributes), c.expected) << c.mask;
}

TEST_F(ListFilesTest, MissingFolderGivesAnEmptyList)
{
    EXPECT_TRUE(List(QStringLiteral("nowhere/*.*"), faAnyFile).isEmpty());
}

TEST_F(ListFilesTest, ReadOnlyBitMarksFilesTheUserCannotWrite)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("readme")), QFile::ReadOwner));
    EXPECT_EQ(List(QStringLiteral("*"), faReadOnly), QStringList{"readme"});
}

// A chooser that answers like a user would, without a window.
class FakeFolderChooser final : public TFolderChooser {
public:
    bool ChooseFolder(QWidget*, const QString& title, const QString& startFolder, QString& path) override
    {
        askedTitle = title;
        askedStart = startFolder;
        if (answer.isEmpty())
            return false;
        path = answer;
        return true;
    }
    QString answer, askedTitle, askedStart;
};

TEST(Fileutils, BrowseForFolderAsksTheInstalledChooser)
{
    FakeFolderChooser fake;
    SetFolderChooser(&fake);
    QString path = QStringLiteral("unchanged");
    EXPECT_FALSE(BrowseForFolder(nullptr, QStringLiteral("Zaimportuj z katalogu:"), QStringLiteral("/srv"), path));
    EXPECT_EQ(path, QStringLiteral("unchanged"));
    EXPECT_EQ(fake.askedTitle, QStringLiteral("Zaimportuj z katalogu:"));
    EXPECT_EQ(fake.askedStart, QStringLiteral("/srv"));
    fake.answer = QStringLiteral("/home/ksiegowa/firma");
    EXPECT_TRUE(BrowseForFolder(nullptr, QString(), QString(), path));
    EXPECT_EQ(path, QStringLiteral("/home/ksiegowa/firma"));
    SetFolderChooser(nullptr);
}

// Without a program chooser (a headless process) nobody can be asked: a Cancel.
TEST(Fileutils, BrowseForFolderWithoutWindowsEndsAsCancel)
{
    QString path = QStringLiteral("unchanged");
    EXPECT_FALSE(BrowseForFolder(nullptr, QStringLiteral("Folder programu"), QStringLiteral("/srv"), path));
    EXPECT_EQ(path, QStringLiteral("unchanged"));
}

// The program's chooser answers unless a test installed its own; removing that brings it back.
TEST(Fileutils, InstalledChooserGoesBeforeTheProgramsOne)
{
    FakeFolderChooser program, installed;
    program.answer = QStringLiteral("/program");
    installed.answer = QStringLiteral("/installed");
    SetProgramFolderChooser(&program);
    SetFolderChooser(&installed);
    QString path;
    EXPECT_TRUE(BrowseForFolder(nullptr, QString(), QString(), path));
    EXPECT_EQ(path, QStringLiteral("/installed"));
    SetFolderChooser(nullptr);
    EXPECT_TRUE(BrowseForFolder(nullptr, QString(), QString(), path));
    EXPECT_EQ(path, QStringLiteral("/program"));
    SetProgramFolderChooser(nullptr);
}

} // namespace
