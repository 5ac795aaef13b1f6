/*
 * Exercises file writing, private folders and temporary files against a real file system, each
 * case in its own temporary folder. The writer cases compare content, mode, owner and leftover
 * files before and after a write, with failures brought about by a hook or by permissions. Several
 * cases behave differently under root, which can give files to another user. The umask, the
 * environment, the working directory and the write hook belong to the whole process, so a case
 * that changes one puts it back before the next runs.
 */
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/testing/ordinaryuser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace Platform;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // The marker text keeps a file that cannot be opened from passing as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper, not the calling test; the content check that
    // follows there would then fail too.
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
    ASSERT_TRUE(WriteFileAtomic(target, "new content", FileKind::Private, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("new content"));
    // Hidden files are counted as well, since a temporary file's name begins with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

TEST(AtomicFileWriter, KeepsTheOldFileWhenAWriteFailsMidway)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("qm.dat"));
    WriteRaw(target, "the books");
    // The hook stops the write once four bytes are out: "abcd" starts at 0 and passes, "efgh"
    // starts at 4 and is refused.
    SetAtomicWriteHook([](qint64 written, qint64) { return written < 4; });
    AtomicFileWriter writer(target, FileKind::Private);
    ASSERT_TRUE(writer.Open());
    EXPECT_TRUE(writer.Write("abcd"));
    EXPECT_FALSE(writer.Write("efgh"));
    // After a failed write, Commit must refuse too, or a half-written file would take the place of
    // the old one.
    EXPECT_FALSE(writer.Commit());
    // The hook outlives the writer, so it is cleared here, before it can break the writes of later
    // tests.
    SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(writer.Error().isEmpty());
    EXPECT_EQ(ReadAll(target), QByteArray("the books"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFileWriter, ReportsAMissingFolder)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteFileAtomic(dir.filePath(QStringLiteral("no/such/folder/file")), "x", FileKind::UserNamed, &error));
    // Only the end of the message is compared, which is the system's text for the error; the words
    // before it are checked in the refusal cases.
    EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(ENOENT)))) << error.toStdString();
}

unsigned FilesModeOf(const QString& path)
{
    struct stat st {};
    // stat follows links, so this is the mode of the final file. A missing file gives 07777, a
    // value that no case expects of a written file.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

bool FilesIsLink(const QString& path)
{
    struct stat st {};
    // lstat looks at the link itself; stat would report the file behind it.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void FilesLink(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

// The folder's entries apart from the files the case made: a temporary file left behind.
QStringList FilesLeftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The umask of the process for the life of the object.
class FilesUmask {
public:
    // umask sets the new mask and returns the old one in the same call, which the destructor puts
    // back.
    explicit FilesUmask(mode_t mask) : FOld(::umask(mask)) {}
    ~FilesUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

// The mode a written file gets: a file the user names keeps its mode, or takes what the umask
// leaves of 0666 when new, as a plain write gives it; the program's own data is 0600 always.
struct ModeCase {
    const char* name;
    FileKind kind;
    int existingMode; // -1: no file yet
    mode_t umask;
    unsigned expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class WrittenFileMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WrittenFileMode, FollowsTheKindOfFile)
{
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("file"));
    if (c.existingMode >= 0) {
        // The file is made and given its mode before the umask changes, so the mask affects only
        // the write under test.
        WriteRaw(target, "old");
        ::chmod(QFile::encodeName(target).constData(), mode_t(c.existingMode));
        // When the tests run as root, the file goes to an ordinary user. A replacement made by
        // root would belong to root unless the writer hands it back, which the owner and group
        // checks below would show.
        if (::geteuid() == 0) // root writes a user's file: it stays the user's
            ASSERT_EQ(::chown(QFile::encodeName(target).constData(), Testing::kOrdinaryUserId, 100), 0);
    }
    const FilesUmask mask(c.umask);
    QString error;
    ASSERT_TRUE(WriteFileAtomic(target, "new", c.kind, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
    EXPECT_EQ(FilesModeOf(target), c.expected);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    if (c.existingMode >= 0 && ::geteuid() == 0) {
        EXPECT_EQ(st.st_uid, Testing::kOrdinaryUserId);
        EXPECT_EQ(st.st_gid, 100u);
    } else {
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
}

// A new user file gets 0666 without the umask's bits: 022 leaves 0644 and 027 leaves 0640. The
// mask 077 must not touch an existing 0644, where a file made afresh would end as 0600. The mask
// 000 takes nothing away, so there the private 0600 must come from the writer itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenFileMode,
    ::testing::Values(ModeCase{"UserFileKeepsItsMode", FileKind::UserNamed, 0640, 022, 0640},
                      ModeCase{"UserFileReadableByAllStaysSo", FileKind::UserNamed, 0644, 077, 0644},
                      ModeCase{"NewUserFileTakesTheUmask", FileKind::UserNamed, -1, 022, 0644},
                      ModeCase{"NewUserFileUnderAStrictUmask", FileKind::UserNamed, -1, 027, 0640},
                      ModeCase{"PrivateFileBecomesPrivate", FileKind::Private, 0644, 022, 0600},
                      ModeCase{"NewPrivateFileIsPrivate", FileKind::Private, -1, 000, 0600}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// What a plain open for writing refuses, the writer refuses with the same error, and the
// file stays as it was; so does the program's own file, or a new one, in a folder the user may
// not write into. Run with an ordinary user's rights: root may write everything.
struct RefusalCase {
    const char* name;
    // Makes what the case writes to in the folder and returns the name written.
    QString (*prepare)(const QString& folder);
    int error;
    FileKind kind = FileKind::UserNamed;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

QString ReadOnlyFile(const QString& folder)
{
    const QString file = folder + QStringLiteral("/pl.lng");
    // The content goes in before the mode changes, because an ordinary user could not open a 0444
    // file for writing.
    WriteRaw(file, "as it was");
    ::chmod(QFile::encodeName(file).constData(), 0444);
    return file;
}

QString LinkToReadOnlyFile(const QString& folder)
{
    const QString link = folder + QStringLiteral("/link.lng");
    // The link is made before its target exists, which symlink allows; the relative name is
    // resolved from the link's own folder.
    FilesLink(QStringLiteral("pl.lng"), link);
    ReadOnlyFile(folder);
    return link;
}

QString FileInReadOnlyFolder(const QString& folder)
{
    const QString sub = folder + QStringLiteral("/locked");
    QDir().mkpath(sub);
    // The file itself stays writable and only its folder is locked: 0500 lets the user enter and
    // list it but not create or rename anything in it.
    WriteRaw(sub + QStringLiteral("/pl.lng"), "as it was");
    ::chmod(QFile::encodeName(sub).constData(), 0500);
    return sub + QStringLiteral("/pl.lng");
}

QString NewFileInReadOnlyFolder(const QString& folder)
{
    const QString sub = folder + QStringLiteral("/locked");
    QDir().mkpath(sub);
    ::chmod(QFile::encodeName(sub).constData(), 0500);
    return sub + QStringLiteral("/new.lng");
}

QString AFolder(const QString& folder)
{
    // The subfolder makes the folder at the target's name a non-empty one.
    QDir().mkpath(folder + QStringLiteral("/pl.lng/inside"));
    return folder + QStringLiteral("/pl.lng");
}

class WriteRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WriteRefusal, LeavesTheFileAsItWas)
{
    const RefusalCase& c = GetParam();
    QTemporaryDir dir;
    // The files are made with the test's own rights and then given to the ordinary user, so that
    // the refusal comes from their modes and not from a foreign owner.
    const QString target = c.prepare(dir.path());
    Testing::GiveToOrdinaryUser(dir.path());
    // For a link this is the file behind it, in whose folder a temporary file would appear. It is
    // empty when the target does not exist, and the leftover check is then skipped.
    const QString final = QFileInfo(target).canonicalFilePath();
    const unsigned mode = FilesModeOf(target);
    // A missing file or a folder reads as the marker text and must still do so afterwards, which
    // also shows that the refused write created nothing.
    const QByteArray before = ReadAll(target);
    QString error;
    bool written = false;
    {
        // The inner scope limits the ordinary user's rights to the write itself; the checks after
        // it run with the test's own.
        const Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        written = WriteFileAtomic(target, "new", c.kind, &error);
    }
    EXPECT_FALSE(written);
    // The message names the path the caller gave, made absolute. For the link case that is the
    // link and not the file it leads to.
    EXPECT_EQ(error, QStringLiteral("Cannot write %1: %2").arg(QFileInfo(target).absoluteFilePath(),
                                                             QString::fromLocal8Bit(std::strerror(c.error))));
    EXPECT_EQ(ReadAll(target), before);
    EXPECT_EQ(FilesModeOf(target), mode);
    if (!final.isEmpty())
        EXPECT_TRUE(FilesLeftovers(QFileInfo(final).absolutePath()).isEmpty());
    // The folders become writable again so that QTemporaryDir can delete them. A case without a
    // "locked" folder just has that chmod fail, which does no harm.
    for (const QString& folder : {dir.path(), dir.filePath(QStringLiteral("locked"))})
        ::chmod(QFile::encodeName(folder).constData(), 0700);
}

// The locked folder refuses a private file although the file itself is writable; a user's file in
// the same place is written, as the next test shows. Cases that give no kind use UserNamed.
INSTANTIATE_TEST_SUITE_P(Cases, WriteRefusal,
                         ::testing::Values(RefusalCase{"ReadOnlyFile", ReadOnlyFile, EACCES},
                                           RefusalCase{"LinkToAReadOnlyFile", LinkToReadOnlyFile, EACCES},
                                           RefusalCase{"PrivateFileInAReadOnlyFolder", FileInReadOnlyFolder, EACCES,
                                                       FileKind::Private},
                                           RefusalCase{"NewFileInAReadOnlyFolder", NewFileInReadOnlyFolder, EACCES},
                                           RefusalCase{"Folder", AFolder, EISDIR}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A folder the user may not write into takes no temporary file, but a file of his in it is his
// to write: one he names is written in place, longer or shorter than it was, and keeps its
// inode and mode; a write that fails before the commit leaves it as it was.
TEST(AtomicFileWriter, AUserFileInAReadOnlyFolderIsWrittenInPlace)
{
    QTemporaryDir dir;
    const QString target = FileInReadOnlyFolder(dir.path());
    ::chmod(QFile::encodeName(target).constData(), 0640);
    Testing::GiveToOrdinaryUser(dir.path());
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);
    // The longer text comes first, so that writing "short" over it must also cut the file: without
    // that, the tail of the longer text would remain.
    const QByteArray contents[] = {"a longer content than the file had", "short"};
    {
        const Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        for (const QByteArray& content : contents) {
            QString error;
            EXPECT_TRUE(WriteFileAtomic(target, content, FileKind::UserNamed, &error)) << error.toStdString();
            EXPECT_EQ(ReadAll(target), content);
        }
        // Here two bytes may pass: "ab" starts at 0 and is accepted, "cd" starts at 2 and is
        // refused.
        SetAtomicWriteHook([](qint64 written, qint64) { return written < 2; });
        AtomicFileWriter writer(target, FileKind::UserNamed);
        EXPECT_TRUE(writer.Open());
        EXPECT_TRUE(writer.Write("ab"));
        EXPECT_FALSE(writer.Write("cd"));
        EXPECT_FALSE(writer.Commit());
        SetAtomicWriteHook(nullptr);
    }
    // Even the accepted "ab" must not show up: the writer may not touch the file in place before
    // the commit.
    EXPECT_EQ(ReadAll(target), QByteArray("short"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
    // An unchanged inode number proves that the file was written in place; a new file renamed over
    // it would bring its own.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    ::chmod(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), 0700);
}

TEST(AtomicFileWriter, WritesTheFinalTargetOfALinkChainAndKeepsTheLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("books"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("links"))));
    const QString target = dir.filePath(QStringLiteral("books/qm.dat"));
    WriteRaw(target, "old");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    // links/first -> second (beside it) -> ../books/qm.dat: relative to each link's folder.
    FilesLink(QStringLiteral("second"), dir.filePath(QStringLiteral("links/first")));
    // From the folder "links", the ".." leads up to the temporary folder and then into "books";
    // resolved from the working directory it would miss.
    FilesLink(QStringLiteral("../books/qm.dat"), dir.filePath(QStringLiteral("links/second")));
    QString error;
    ASSERT_TRUE(WriteFileAtomic(dir.filePath(QStringLiteral("links/first")), "new", FileKind::UserNamed, &error))
        << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
    EXPECT_EQ(FilesModeOf(target), 0640u);
    // Renaming a new file over the name given would have turned the first link into a plain file
    // and left books/qm.dat with its old content.
    EXPECT_TRUE(FilesIsLink(dir.filePath(QStringLiteral("links/first"))));
    EXPECT_TRUE(FilesIsLink(dir.filePath(QStringLiteral("links/second"))));
    // Both folders are searched, because the temporary file could have been made beside the links
    // or beside the target.
    EXPECT_TRUE(FilesLeftovers(dir.filePath(QStringLiteral("links"))).isEmpty());
    EXPECT_TRUE(FilesLeftovers(dir.filePath(QStringLiteral("books"))).isEmpty());
}

TEST(AtomicFileWriter, ADanglingLinkGetsItsTargetCreated)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("export.csv"));
    // Nothing exists under target.csv yet, so the write has to create the file the link names and
    // not replace the link.
    FilesLink(QStringLiteral("target.csv"), link);
    // A fixed mask makes the expected mode certain: 0666 without 022 is 0644, whatever the mask of
    // the shell that runs the tests.
    const FilesUmask mask(022);
    ASSERT_TRUE(WriteFileAtomic(link, "new", FileKind::UserNamed));
    EXPECT_TRUE(FilesIsLink(link));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("target.csv"))), QByteArray("new"));
    EXPECT_EQ(FilesModeOf(dir.filePath(QStringLiteral("target.csv"))), 0644u);
}

TEST(AtomicFileWriter, FollowsNoStrangersLinkInASharedFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link that belongs to someone else";
    // A folder everyone writes into, as /tmp: a link another user put there could lead a write
    // of ours into any file, so the kernel's rule for such links holds here too.
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // The leading 1 is the sticky bit, with which a user may remove or rename only his own entries
    // in a folder that everyone can write into.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = dir.filePath(QStringLiteral("victim"));
    WriteRaw(victim, "as it was");
    const QString link = shared + QStringLiteral("/report.html");
    FilesLink(victim, link);
    // lchown changes the owner of the link and not of the file behind it; a group of -1 leaves the
    // group as it is.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), Testing::kOrdinaryUserId, gid_t(-1)), 0);
    QString error;
    // The test runs as root, whom file modes would not stop, so the refusal can only come from a
    // check of the link's owner.
    EXPECT_FALSE(WriteFileAtomic(link, "new", FileKind::Private, &error));
    EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(EACCES)))) << error.toStdString();
    EXPECT_EQ(ReadAll(victim), QByteArray("as it was"));
    EXPECT_TRUE(FilesIsLink(link));
}

// The platform's file tests: FileExists for files only, DirectoryExists for folders only,
// either through links.
TEST(FileTests, TellFilesFromFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ccratestable.txt"));
    WriteRaw(file, "x");
    // The folder carries a file's extension, so a test that judged by the name would fail here.
    const QString folder = dir.filePath(QStringLiteral("ccdelayratestable.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FilesLink(file, dir.filePath(QStringLiteral("to-file")));
    FilesLink(folder, dir.filePath(QStringLiteral("to-folder")));
    FilesLink(QStringLiteral("nothing"), dir.filePath(QStringLiteral("dangling")));
    // A pipe exists but is neither a regular file nor a folder, so both functions must deny it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    const struct {
        QString path;
        bool file;
        bool folder;
    } cases[] = {
        {file, true, false},
        {folder, false, true},
        {dir.filePath(QStringLiteral("to-file")), true, false},
        {dir.filePath(QStringLiteral("to-folder")), false, true},
        {dir.filePath(QStringLiteral("dangling")), false, false},
        {dir.filePath(QStringLiteral("pipe")), false, false},
        {dir.filePath(QStringLiteral("missing")), false, false},
        {QString(), false, false},
    };
    // Both functions are asked about each path, so a link must count as what it leads to, and a
    // dangling one as nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(DirectoryExists(c.path), c.folder) << c.path.toStdString();
    }
}

// Points the data root at a folder of the test while it lives.
class FilesDataRoot {
public:
    // qgetenv gives an empty array both for an unset variable and for an empty one; the flag tells
    // them apart, so the destructor restores exactly what was there.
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
    // The data root moves only after the folders stand with mode 0755, so they count as existing
    // folders that an earlier run could have left.
    const FilesDataRoot root(rootPath);
    // This call also makes the root itself private, which the next check relies on.
    EXPECT_EQ(DataRoot(), rootPath);
    EXPECT_EQ(FilesModeOf(rootPath), 0700u);
    ASSERT_TRUE(CreatePrivateFolder(company));
    EXPECT_EQ(FilesModeOf(company), 0700u);
    // A folder the user chose outside the root keeps its mode.
    ASSERT_TRUE(CreatePrivateFolder(chosen));
    // This folder lies beside the root and not below it, so IsUnderDataRoot is false and its mode
    // is not touched.
    EXPECT_EQ(FilesModeOf(chosen), 0755u);
    // A new folder is private wherever it is made.
    ASSERT_TRUE(CreatePrivateFolder(chosen + QStringLiteral("/new/sub")));
    // Two levels are missing here, and the parent that CreatePrivateFolder makes on the way must
    // be as private as the folder asked for.
    EXPECT_EQ(FilesModeOf(chosen + QStringLiteral("/new")), 0700u);
    EXPECT_EQ(FilesModeOf(chosen + QStringLiteral("/new/sub")), 0700u);
}

TEST(TempFiles, ArePrivateAndUnique)
{
    QTemporaryDir dir;
    const QString a = CreatePrivateTempFile(dir.path(), QStringLiteral("t"), QStringLiteral(".zip"));
    const QString b = CreatePrivateTempFile(dir.path(), QStringLiteral("t"), QStringLiteral(".zip"));
    ASSERT_FALSE(a.isEmpty());
    // Both calls have the same folder, prefix and suffix, so the difference must come from a part
    // the function adds.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".zip")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A missing folder gives an empty name; it is neither created nor replaced by another place.
    EXPECT_TRUE(CreatePrivateTempFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// The temporary folder is the one $TMPDIR names, made absolute, whether it exists or not: a
// missing one makes no temporary file anywhere, least of all in the working directory.
TEST(TempFiles, TheFolderIsTheOneNamedEvenWhenItIsMissing)
{
    QTemporaryDir work;
    // The working directory is reported with its links resolved, so the expected paths must start
    // from the resolved name too.
    const QString workPath = QDir(work.path()).canonicalPath();
    const QString previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workPath));
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray old = qgetenv("TMPDIR");
    // An empty TMPDIR counts as none and gives /tmp. A relative one is joined to the working
    // directory and tidied as text: missing/../absent/ becomes absent without its last slash,
    // though neither folder exists.
    struct Case {
        const char* Named;
        QString Folder;
        bool Makes;
    } const cases[] = {
        {"", QStringLiteral("/tmp"), true},
        {"present", workPath + QStringLiteral("/present"), true},
        {"missing", workPath + QStringLiteral("/missing"), false},
        {"missing/../absent/", workPath + QStringLiteral("/absent"), false},
    };
    ASSERT_TRUE(QDir(workPath).mkdir(QStringLiteral("present")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Named);
        qputenv("TMPDIR", c.Named);
        EXPECT_EQ(TempFolder(), c.Folder);
        const QString made = CreatePrivateTempFile();
        EXPECT_EQ(made.isEmpty(), !c.Makes);
        if (!made.isEmpty()) {
            EXPECT_EQ(QFileInfo(made).absolutePath(), c.Folder);
            QFile::remove(made);
        }
        // The list must stay empty after each case, so no file has slipped into the working
        // directory; the folder "present" is not counted, since only files are listed.
        EXPECT_EQ(QDir(workPath).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    if (wasSet)
        qputenv("TMPDIR", old);
    else
        qunsetenv("TMPDIR");
    // The process leaves the temporary folder before QTemporaryDir deletes it; later tests would
    // otherwise run in a directory that is gone.
    QDir::setCurrent(previousDir);
}

TEST(DataRoot, ComesFromTheEnvironmentAndIsPrivate)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("QM_DATA_HOME");
    // Neither "a" nor "b" exists yet, so DataRoot has to make both levels.
    qputenv("QM_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("a/b"))));
    const QString root = DataRoot();
    // The old value returns before the checks, so a failed ASSERT cannot leave it changed. If the
    // variable was unset it is now empty, which DataRootPath treats the same way.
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
    // An empty folder removes the override, so later tests see the executable's own folder again.
    SetProgramFolder(QString());
}

} // namespace
