#include "platform/os/files.h"
#include "platform/os/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using namespace Platform;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(Platform, LongDoubleIsTheExtendedType)
{
    // Money arithmetic relies on the 80-bit x87 extended type.
    EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
}

TEST(AtomicFileWriter, ReplacesTheTargetWholly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("qm.ini"));
    WriteRaw(target, "old");
    QString error;
    ASSERT_TRUE(WriteFileAtomic(target, "new content", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("new content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

TEST(AtomicFileWriter, KeepsTheOldFileWhenAWriteFailsMidway)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("qm.dat"));
    WriteRaw(target, "the books");
    SetAtomicWriteHook([](qint64 written, qint64) { return written < 4; });
    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open());
    EXPECT_TRUE(writer.Write("abcd"));
    EXPECT_FALSE(writer.Write("efgh"));
    EXPECT_FALSE(writer.Commit());
    SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(writer.Error().isEmpty());
    EXPECT_EQ(ReadAll(target), QByteArray("the books"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFileWriter, ReportsAReadOnlyFolderAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("qm.dat"));
    WriteRaw(target, "the books");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    QString error;
    EXPECT_FALSE(WriteFileAtomic(target, "lost?", &error));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target), QByteArray("the books"));
}

TEST(AtomicFileWriter, ReportsAMissingFolder)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteFileAtomic(dir.filePath(QStringLiteral("no/such/folder/file")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AtomicFileWriter, KeepsThePrivacyOfTheReplacedFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("private"));
    WriteRaw(target, "x");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    ASSERT_TRUE(WriteFileAtomic(target, "y"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Points the data root at a folder of the test while it lives.
class FilesDataRoot {
public:
    explicit FilesDataRoot(const QString& root) : FOld(qgetenv("QM_DATA_HOME")), FHadOld(qEnvironmentVariableIsSet("QM_DATA_HOME"))
    {
        qputenv("QM_DATA_HOME", QFile::encodeName(root));
    }
    ~FilesDataRoot()
    {
        if (FHadOld)
            qputenv("QM_DATA_HOME", FOld);
        else
            qunsetenv("QM_DATA_HOME");
    }

private:
    QByteArray FOld;
    bool FHadOld;
};

unsigned FilesModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

TEST(AtomicFileWriter, FilesUnderTheDataRootBecomePrivate)
{
    QTemporaryDir dir;
    const FilesDataRoot root(dir.filePath(QStringLiteral("root")));
    ASSERT_TRUE(CreatePrivateFolder(dir.filePath(QStringLiteral("root/company"))));
    for (const char* name : {"root/qm.ini", "root/company/qm.dat"}) {
        const QString target = dir.filePath(QString::fromLatin1(name));
        WriteRaw(target, "old");
        ::chmod(QFile::encodeName(target).constData(), 0644);
        ASSERT_TRUE(WriteFileAtomic(target, "new"));
        EXPECT_EQ(ReadAll(target), QByteArray("new"));
        EXPECT_EQ(FilesModeOf(target), 0600u) << name;
    }
    // A folder beside the root only shares the beginning of its name: not under the root.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("root2"))));
    const QString beside = dir.filePath(QStringLiteral("root2/export.csv"));
    WriteRaw(beside, "old");
    ::chmod(QFile::encodeName(beside).constData(), 0644);
    ASSERT_TRUE(WriteFileAtomic(beside, "new"));
    EXPECT_EQ(FilesModeOf(beside), 0644u);
}

TEST(PrivateFolder, ExistingFoldersUnderTheDataRootAreMadePrivate)
{
    QTemporaryDir dir;
    const QString rootPath = dir.filePath(QStringLiteral("root"));
    const QString company = rootPath + QStringLiteral("/companies/001");
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    for (const QString& folder : {company, chosen}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    ::chmod(QFile::encodeName(rootPath).constData(), 0755);
    const FilesDataRoot root(rootPath);
    EXPECT_EQ(DataRoot(), rootPath);
    EXPECT_EQ(FilesModeOf(rootPath), 0700u);
    ASSERT_TRUE(CreatePrivateFolder(company));
    EXPECT_EQ(FilesModeOf(company), 0700u);
    // A folder the user chose outside the root keeps its mode.
    ASSERT_TRUE(CreatePrivateFolder(chosen));
    EXPECT_EQ(FilesModeOf(chosen), 0755u);
    // A new folder is private wherever it is made.
    ASSERT_TRUE(CreatePrivateFolder(chosen + QStringLiteral("/new/sub")));
    EXPECT_EQ(FilesModeOf(chosen + QStringLiteral("/new")), 0700u);
    EXPECT_EQ(FilesModeOf(chosen + QStringLiteral("/new/sub")), 0700u);
}

TEST(TempFiles, ArePrivateAndUnique)
{
    QTemporaryDir dir;
    const QString a = CreatePrivateTempFile(dir.path(), QStringLiteral("t"), QStringLiteral(".zip"));
    const QString b = CreatePrivateTempFile(dir.path(), QStringLiteral("t"), QStringLiteral(".zip"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".zip")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(CreatePrivateTempFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(DataRoot, ComesFromTheEnvironmentAndIsPrivate)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("QM_DATA_HOME");
    qputenv("QM_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("a/b"))));
    const QString root = DataRoot();
    qputenv("QM_DATA_HOME", old);
    EXPECT_EQ(root, dir.filePath(QStringLiteral("a/b")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(root).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessSet)
{
    EXPECT_EQ(ProgramFolder(), QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath());
    SetProgramFolder(QStringLiteral("/opt/qm/"));
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/opt/qm"));
    SetProgramFolder(QString());
}

} // namespace
