/*
 * Tests a store of company folders against a real directory tree made afresh for each test: which
 * folders count as companies, how new numbers are chosen, and how settings, descriptions and data
 * files reach the disk. Helper methods write folders and files directly, the storage object scans
 * or copies them, and the checks then read the disk again, so a result held only in memory does
 * not pass. Companies must be scanned, added or loaded before an item can be fetched by index. The
 * copy tests run the plain and the locked copy through the same steps, and look at leftovers and
 * permissions as well as content.
 */
#include "dbservertexts.h"

#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared ground for the tests. GoogleTest builds a new fixture for each test, so the folders, the
// company list and the settings path start fresh every time.
class MultiStorage : public ::testing::Test {
protected:
    // Both folders exist on disk before the storage object is given their paths, but the settings
    // file is only named: a test that wants one writes it or has it saved.
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        Root = Temp.filePath(QStringLiteral("root"));
        Single = Temp.filePath(QStringLiteral("single"));
        QDir().mkpath(Root);
        QDir().mkpath(Single);
        Storage.SetRootFolder(Root);
        Storage.SetSingleFolder(Single);
        Storage.SetSettingsFile(Temp.filePath(QStringLiteral("multistorage.info")));
        // The lists are changed through the references these calls return. The names are relative
        // to a company's folder or to the single folder, and one test replaces the file list with
        // its own.
        Storage.DataFiles() = {QStringLiteral("qm.dat"), QStringLiteral("qm.ini")};
        Storage.DataFolders() = {QStringLiteral("Autobackup")};
    }
    void TearDown() override
    {
        // The clock and the write hook belong to the process, not to the fixture. Resetting them
        // here also covers a test that a failed ASSERT ended early, so that no fixed time or
        // dangling hook reaches the next one.
        Platform::ResetClock();
        Platform::SetAtomicWriteHook(nullptr);
    }

    // A company folder, with an "info" file holding the description unless it is null.
    void MakeFolder(const QString& name, const char* description = "")
    {
        QDir().mkpath(Root + QLatin1Char('/') + name);
        if (description)
            WriteFile(Root + QLatin1Char('/') + name + QStringLiteral("/info"),
                      QByteArray("[INFO]\r\nDescription=") + description + "\r\n");
    }
    // GoogleTest allows ASSERT macros only in functions returning void, so this helper reports no
    // result. A failed open ends the helper, not the test that called it.
    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // The marker text for a file that cannot be opened keeps an absent file apart from an empty
    // one, which reads as "". The copy tests rely on that difference.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Every file in a folder, hidden ones too: a copy must leave no temporary file behind.
    static QStringList FilesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The folder names in the order the storage lists them, so that one comparison checks the
    // content, the count and the order.
    QStringList Folders() const
    {
        QStringList names;
        for (unsigned i = 0; i < Storage.Count(); ++i)
            names << Storage.GetItem(i)->GetFolder();
        return names;
    }

    // Declared first and therefore destroyed last: the directory is deleted from disk only after
    // the storage object working in it is gone.
    QTemporaryDir Temp;
    QString Root;
    QString Single;
    TMultiStorage Storage;
};

TEST_F(MultiStorage, ScanListsOnlyThreeDigitFoldersWithInfoInNameOrder)
{
    // 005 is made before 001, so the expected order cannot come from the order of creation. The
    // others each break one condition: 002a is too long, 12 too short, abc has no digits, 003
    // lacks "info" and 004 is not a folder.
    MakeFolder(QStringLiteral("005"), "Piąta");
    MakeFolder(QStringLiteral("001"), "Pierwsza");
    MakeFolder(QStringLiteral("002a"));
    MakeFolder(QStringLiteral("12"));
    MakeFolder(QStringLiteral("abc"));
    MakeFolder(QStringLiteral("003"), nullptr);
    WriteFile(Root + QStringLiteral("/004"), "a file, not a folder");
    Storage.ScanFolders();
    EXPECT_EQ(Folders(), (QStringList{QStringLiteral("001"), QStringLiteral("005")}));
    // Only the plain ASCII description is compared. MakeFolder writes the bytes of the literal
    // unchanged, while the storage reads "info" in the ANSI code page, so "Piąta" would need
    // converting first.
    EXPECT_EQ(Storage.GetItem(0)->GetDescription(), QStringLiteral("Pierwsza"));
}

TEST_F(MultiStorage, AcceptanceRootListsExactlyTheCompanyAndAddPicksFirstFreeNumber)
{
    MakeFolder(QStringLiteral("001"));
    MakeFolder(QStringLiteral("002a"));
    MakeFolder(QStringLiteral("12"));
    MakeFolder(QStringLiteral("abc"));
    MakeFolder(QStringLiteral("003"), nullptr);
    Storage.ScanFolders();
    EXPECT_EQ(Folders(), QStringList{QStringLiteral("001")});
    // 002 is free; 003 exists on disk without "info" and stays taken.
    TMultiStorageItem* added = Storage.AddFolder();
    ASSERT_TRUE(added);
    // The folder 002a does not take the number 002, since only an exact name counts.
    EXPECT_EQ(added->GetFolder(), QStringLiteral("002"));
    // Adding a company only lists it; its folder is made when its description is saved.
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/002")));
    // 002 is now taken by the list alone, as nothing on disk bears that name, and 003 by the disk
    // alone. Both have to be looked at to arrive at 004.
    EXPECT_EQ(Storage.AddFolder()->GetFolder(), QStringLiteral("004"));
}

// A plain file under a free number would make a company whose folder cannot be created.
TEST_F(MultiStorage, AddFolderSkipsANumberThatAPlainFileTakes)
{
    WriteFile(Root + QStringLiteral("/001"), "a file, not a folder");
    Storage.ScanFolders();
    TMultiStorageItem* added = Storage.AddFolder();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetFolder(), QStringLiteral("002"));
    // Saving creates the folder 002 and its "info", which could not work under a number whose name
    // a plain file holds.
    EXPECT_TRUE(added->SaveDescription());
}

TEST_F(MultiStorage, AddFolderSkipsLeftoverFoldersAndRefusesTheThousandth)
{
    MakeFolder(QStringLiteral("001"), nullptr);
    Storage.ScanFolders();
    EXPECT_EQ(Storage.AddFolder()->GetFolder(), QStringLiteral("002"));

    // Padding to three digits turns 3 into "003". With 001 on disk, 002 in the list and 003 to 999
    // made here, no number from 001 to 999 is left.
    for (int n = 3; n <= 999; ++n)
        QDir().mkpath(Root + QStringLiteral("/%1").arg(n, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(Storage.AddFolder(), nullptr);
    // The refused call leaves no half-made entry: the list still holds just 002.
    EXPECT_EQ(Storage.Count(), 1u);
    // The texts are installed before the message is asked for, as the check needs it to be filled
    // in.
    DbserverTexts::Install();
    EXPECT_FALSE(TMultiStorage::TooManyCompaniesText().isEmpty());
}

TEST_F(MultiStorage, SettingsAreReadBackByAStandardIniReader)
{
    MakeFolder(QStringLiteral("001"), "A");
    MakeFolder(QStringLiteral("002"), "B");
    Storage.ScanFolders();
    Storage.SetMode(2);
    ASSERT_TRUE(Storage.GetItem(1)->Select());
    ASSERT_TRUE(Storage.SaveSettings(false));

    // Reading through QSettings checks the file format independently of the class that wrote it:
    // the keys must lie in the INFO section under these exact names.
    QSettings ini(Storage.GetSettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("INFO/Mode")).toInt(), 2);
    EXPECT_EQ(ini.value(QStringLiteral("INFO/SelectedItem")).toString(), QStringLiteral("002"));

    // A second object knows only the root and the settings file. No ScanFolders call is made, so
    // LoadSettings has to find the companies itself before it can resolve "002" to an item.
    TMultiStorage again;
    again.SetRootFolder(Root);
    again.SetSettingsFile(Storage.GetSettingsFile());
    again.LoadSettings();
    EXPECT_EQ(again.GetMode(), 2);
    ASSERT_TRUE(again.GetSelected());
    EXPECT_EQ(again.GetSelected()->GetFolder(), QStringLiteral("002"));
    EXPECT_EQ(again.GetDataFolder(), Root + QStringLiteral("/002/"));
}

TEST_F(MultiStorage, LoadSettingsFallsBackToSingleCompanyMode)
{
    struct Case {
        const char* Name;
        bool Companies;
        const char* Settings; // null: no file
        uint8_t Mode;
        const char* Selected;
    };
    // Mode 2 holds only when the file asks for it and a company exists; otherwise the result is
    // mode 1. The selection is settled separately: 002 stays selected even when mode 3 falls back
    // to 1, whereas the missing 007 gives way to the first company, 001.
    const Case cases[] = {
        {"no settings file", true, nullptr, 1, nullptr},
        {"empty settings file", true, "", 1, nullptr},
        {"no company", false, "[INFO]\r\nMode=2\r\n", 1, nullptr},
        {"mode 3", true, "[INFO]\r\nMode=3\r\nSelectedItem=002\r\n", 1, "002"},
        {"no mode key", true, "[INFO]\r\nSelectedItem=002\r\n", 1, "002"},
        {"selected folder gone", true, "[INFO]\r\nMode=2\r\nSelectedItem=007\r\n", 2, "001"},
        {"selected folder exists", true, "[INFO]\r\nMode=2\r\nSelectedItem=002\r\n", 2, "002"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty root and no settings file, so that folders left by the
        // case before cannot turn "no company" into something else.
        QDir(Root).removeRecursively();
        QDir().mkpath(Root);
        QFile::remove(Storage.GetSettingsFile());
        if (c.Companies) {
            MakeFolder(QStringLiteral("001"));
            MakeFolder(QStringLiteral("002"));
        }
        if (c.Settings)
            WriteFile(Storage.GetSettingsFile(), c.Settings);
        // A new object per case keeps an earlier mode or selection from showing through. The
        // fixture's own storage serves here only to supply the settings path.
        TMultiStorage storage;
        storage.SetRootFolder(Root);
        storage.SetSingleFolder(Single);
        storage.SetSettingsFile(Storage.GetSettingsFile());
        storage.LoadSettings();
        EXPECT_EQ(storage.GetMode(), c.Mode) << c.Name;
        // No selection and a null expected name both become a null QString, so one comparison
        // covers them.
        EXPECT_EQ(storage.GetSelected() ? storage.GetSelected()->GetFolder() : QString(),
                  c.Selected ? QString::fromLatin1(c.Selected) : QString())
            << c.Name;
        // In mode 1 the data folder is the single folder even where a company is selected, as in
        // the "mode 3" case.
        if (c.Mode == 1) {
            EXPECT_EQ(storage.GetDataFolder(), Single + QLatin1Char('/')) << c.Name;
        }
    }
}

TEST_F(MultiStorage, FindIgnoresLetterCase)
{
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows: \xb3d would be read as one escape too large for a char.
    MakeFolder(QStringLiteral("001"), "Firma \xc5\x81\xc3\xb3""d\xc5\xba");
    // The "info" file is in the ANSI code page: write it the way SaveDescription does.
    Storage.ScanFolders();
    Storage.GetItem(0)->SetDescription(QStringLiteral("Firma Łódź"));
    ASSERT_TRUE(Storage.GetItem(0)->SaveDescription());
    // Scanning again takes the description from disk, so the search also depends on the Polish
    // letters surviving the save and the reading back.
    Storage.ScanFolders();
    // The case differs in both directions, Firma against FIRMA and Ł against ł, with letters
    // outside ASCII among them, so folding A to Z alone would not find the company.
    EXPECT_EQ(Storage.FindByDescription(QStringLiteral("FIRMA łÓDŹ")), Storage.GetItem(0));
    EXPECT_EQ(Storage.FindByFolder(QStringLiteral("001")), Storage.GetItem(0));
    EXPECT_EQ(Storage.FindByDescription(QStringLiteral("Inna")), nullptr);
}

TEST_F(MultiStorage, SaveDescriptionCreatesAPrivateFolderAndRemoveKeepsTheData)
{
    TMultiStorageItem* item = Storage.AddFolder();
    ASSERT_TRUE(item);
    item->SetDescription(QStringLiteral("Nowa firma"));
    // With true, the company is written too: this call leaves behind the folder 001 that is
    // checked next.
    ASSERT_TRUE(Storage.SaveSettings(true));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Root + QStringLiteral("/001")).constData(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries.
    // 0700 gives access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    WriteFile(Root + QStringLiteral("/001/qm.dat"), "data");

    // Removal deletes "info", which is what makes a folder a company, and takes the entry off the
    // list. The item pointer is not used after this.
    ASSERT_TRUE(item->Remove());
    EXPECT_EQ(Storage.Count(), 0u);
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/001/info")));
    EXPECT_EQ(ReadFile(Root + QStringLiteral("/001/qm.dat")), QByteArray("data"));
    // The folder 001 still holds data, so its number is not given out again: a new company there
    // would take over the old archive.
    EXPECT_EQ(Storage.AddFolder()->GetFolder(), QStringLiteral("002"));
}

TEST_F(MultiStorage, CopyRenewsAutobackupWithATimeStamp)
{
    // A fixed time makes the name of the set-aside folder predictable: 9 March 2024, 14:05:07
    // becomes "20240309 140507".
    Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)));
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    WriteFile(Single + QStringLiteral("/qm.dat"), "archive");
    WriteFile(Single + QStringLiteral("/qm.ini"), "[Settings]\r\n");
    QDir().mkpath(Root + QStringLiteral("/001/Autobackup"));
    WriteFile(Root + QStringLiteral("/001/Autobackup/old.bck"), "old");

    ASSERT_TRUE(Storage.GetItem(0)->ImportFromSingleFolder());
    EXPECT_EQ(ReadFile(Root + QStringLiteral("/001/qm.dat")), QByteArray("archive"));
    EXPECT_EQ(ReadFile(Root + QStringLiteral("/001/qm.ini")), QByteArray("[Settings]\r\n"));
    EXPECT_EQ(ReadFile(Root + QStringLiteral("/001/Autobackup_20240309 140507/old.bck")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(Root + QStringLiteral("/001/Autobackup")).isDir());
    // The old backups moved away with the renamed folder, and the single folder has no Autobackup
    // to bring in, so the renewed one is empty.
    EXPECT_TRUE(QDir(Root + QStringLiteral("/001/Autobackup")).isEmpty());
}

// A data file missing in the source: the plain copy leaves the destination's file as it was,
// the locked copy leaves it empty; an absent destination file stays absent, or is made empty.
TEST_F(MultiStorage, MissingSourceFileIsSkippedByTheCopyAndEmptiedByTheLockedCopy)
{
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    TMultiStorageItem* item = Storage.GetItem(0);
    WriteFile(Single + QStringLiteral("/qm.dat"), "new archive");
    struct Case {
        bool locked;
        bool destinationHasFile;
        QByteArray settingsAfter;
    };
    // Only qm.ini is missing in the source. "kept" is the destination's earlier content, and
    // "<missing>" is what ReadFile gives for a file that is not there.
    const Case cases[] = {
        {false, true, "kept"},
        {false, false, "<missing>"},
        {true, true, ""},
        {true, false, ""},
    };
    const QString dest = Root + QStringLiteral("/001");
    for (const Case& c : cases) {
        QFile::remove(dest + QStringLiteral("/qm.ini"));
        if (c.destinationHasFile)
            WriteFile(dest + QStringLiteral("/qm.ini"), "kept");
        // Removed before every pass, so that finding "new archive" proves this pass copied it and
        // not the one before.
        QFile::remove(dest + QStringLiteral("/qm.dat"));
        ASSERT_TRUE(c.locked ? item->CopyDataFilesLocked(Single, dest) : item->CopyDataFiles(Single, dest));
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("new archive")) << c.locked;
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.ini")), c.settingsAfter) << c.locked << c.destinationHasFile;
        // The folder holds "info" and qm.dat, which makes 2, and qm.ini as the third where it is
        // expected to exist, if only empty.
        EXPECT_EQ(FilesIn(dest).size(), c.settingsAfter == "<missing>" ? 2 : 3) << c.locked; // no leftovers
    }
}

TEST_F(MultiStorage, AFailedCopyReplacesNoFile)
{
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    TMultiStorageItem* item = Storage.GetItem(0);
    const QString dest = Root + QStringLiteral("/001");
    WriteFile(Single + QStringLiteral("/qm.dat"), "new archive");
    WriteFile(Single + QStringLiteral("/qm.ini"), "new settings");
    WriteFile(dest + QStringLiteral("/qm.dat"), "old archive");
    WriteFile(dest + QStringLiteral("/qm.ini"), "old settings");

    // Another program holds the second file.
    const int fd = ::open(QFile::encodeName(Single + QStringLiteral("/qm.ini")).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // flock locks belong to the open file description, so the copy's own opening of the file
    // conflicts with this one even within the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    for (bool locked : {false, true}) {
        EXPECT_FALSE(locked ? item->CopyDataFilesLocked(Single, dest) : item->CopyDataFiles(Single, dest));
        // qm.dat comes first in the file list and its source is free to read, yet it must stay
        // old: no target may be replaced until every source has been copied.
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("old archive")) << locked;
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.ini")), QByteArray("old settings")) << locked;
        EXPECT_EQ(FilesIn(dest), (QStringList{QStringLiteral("info"), QStringLiteral("qm.dat"),
                                              QStringLiteral("qm.ini")}))
            << locked;
    }
    ::close(fd);
    // Closing the descriptor released the lock. The same copy now succeeds, so the lock was what
    // stopped it.
    EXPECT_TRUE(item->CopyDataFiles(Single, dest));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.ini")), QByteArray("new settings"));
}

TEST_F(MultiStorage, AFolderInPlaceOfATargetReplacesNoFile)
{
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    TMultiStorageItem* item = Storage.GetItem(0);
    const QString dest = Root + QStringLiteral("/001");
    WriteFile(Single + QStringLiteral("/qm.dat"), "NEW");
    WriteFile(Single + QStringLiteral("/qm.ini"), "NEW SETTINGS");
    WriteFile(dest + QStringLiteral("/qm.dat"), "OLD");
    // A folder bearing the target's name cannot be replaced by a file. It stands at the second
    // name, so the first target, qm.dat, shows whether anything was replaced before the failure.
    QDir().mkpath(dest + QStringLiteral("/qm.ini"));

    for (bool locked : {false, true}) {
        EXPECT_FALSE(locked ? item->CopyDataFilesLocked(Single, dest) : item->CopyDataFiles(Single, dest));
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("OLD")) << locked;
        EXPECT_TRUE(QFileInfo(dest + QStringLiteral("/qm.ini")).isDir()) << locked;
        EXPECT_EQ(FilesIn(dest), (QStringList{QStringLiteral("info"), QStringLiteral("qm.dat")})) << locked;
    }

    // rmdir removes only an empty folder, so its success also shows that neither copy put anything
    // inside.
    ASSERT_TRUE(QDir().rmdir(dest + QStringLiteral("/qm.ini")));
    ASSERT_TRUE(item->CopyDataFiles(Single, dest));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("NEW"));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.ini")), QByteArray("NEW SETTINGS"));
    EXPECT_EQ(FilesIn(dest),
              (QStringList{QStringLiteral("info"), QStringLiteral("qm.dat"), QStringLiteral("qm.ini")}));
}

TEST_F(MultiStorage, ARenameFailingHalfwayPutsTheReplacedFilesBack)
{
    // The second file lives in a sub-folder that vanishes once every copy is written, so its
    // rename fails after the first target was already replaced.
    Storage.DataFiles() = {QStringLiteral("qm.dat"), QStringLiteral("conf/qm.ini"), QStringLiteral("qm.idx")};
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    TMultiStorageItem* item = Storage.GetItem(0);
    const QString dest = Root + QStringLiteral("/001");
    QDir().mkpath(Single + QStringLiteral("/conf"));
    WriteFile(Single + QStringLiteral("/qm.dat"), "NEW");
    WriteFile(Single + QStringLiteral("/conf/qm.ini"), "NEW SETTINGS");
    WriteFile(Single + QStringLiteral("/qm.idx"), "NEW INDEX");
    WriteFile(dest + QStringLiteral("/qm.dat"), "OLD");
    ::chmod(QFile::encodeName(dest + QStringLiteral("/qm.dat")).constData(), 0640);

    for (bool locked : {false, true}) {
        // The hook of the pass before renamed conf to gone. Each pass needs conf present and gone
        // absent, or the rename in the hook could not take place.
        QDir(dest + QStringLiteral("/gone")).removeRecursively();
        QDir().mkpath(dest + QStringLiteral("/conf"));
        int writes = 0;
        // The hook counts the writes; each of the three short files is expected to cause one. It
        // holds references to writes and dest, so it has to be taken off before they go out of
        // scope.
        Platform::SetAtomicWriteHook([&](qint64, qint64) {
            if (++writes == 3)
                QDir().rename(dest + QStringLiteral("/conf"), dest + QStringLiteral("/gone"));
            return true;
        });
        EXPECT_FALSE(locked ? item->CopyDataFilesLocked(Single, dest) : item->CopyDataFiles(Single, dest));
        Platform::SetAtomicWriteHook(nullptr);
        EXPECT_EQ(writes, 3) << locked;
        EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("OLD")) << locked;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dest + QStringLiteral("/qm.dat")).constData(), &st), 0);
        // The mode 0640 was set once, before the loop, and a finished copy gives 0600. Finding
        // 0640 shows that the original file itself came back, not a new file with the old content.
        EXPECT_EQ(st.st_mode & 0777, 0640u) << locked;
        // The third target did not exist and still does not; no copy or set-aside file stays.
        EXPECT_EQ(FilesIn(dest), (QStringList{QStringLiteral("info"), QStringLiteral("qm.dat")})) << locked;
    }

    QDir(dest + QStringLiteral("/gone")).removeRecursively();
    QDir().mkpath(dest + QStringLiteral("/conf"));
    ASSERT_TRUE(item->CopyDataFiles(Single, dest));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.dat")), QByteArray("NEW"));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/conf/qm.ini")), QByteArray("NEW SETTINGS"));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("/qm.idx")), QByteArray("NEW INDEX"));
    // A company's data files are the user's alone, a replaced one as a new one.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dest + QStringLiteral("/qm.dat")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dest + QStringLiteral("/qm.idx")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesIn(dest),
              (QStringList{QStringLiteral("info"), QStringLiteral("qm.dat"), QStringLiteral("qm.idx")}));
    EXPECT_EQ(FilesIn(dest + QStringLiteral("/conf")), QStringList{QStringLiteral("qm.ini")});
}

TEST_F(MultiStorage, TheSelectedCompanyIsNotRemoved)
{
    MakeFolder(QStringLiteral("001"), "A");
    MakeFolder(QStringLiteral("002"), "B");
    Storage.ScanFolders();
    Storage.SetMode(2);
    TMultiStorageItem* selected = Storage.GetItem(0);
    ASSERT_TRUE(selected->Select());
    ASSERT_TRUE(Storage.SaveSettings(false));
    // The bytes are kept so that the comparison after the refusals shows that the settings file
    // was not changed by them.
    const QByteArray settings = ReadFile(Storage.GetSettingsFile());

    // Removal can be asked of the item or of the storage, and both have to refuse. The checks
    // after them cover the list, the selection, the item, its "info" and the data folder.
    EXPECT_FALSE(selected->Remove());
    EXPECT_FALSE(Storage.RemoveFolder(selected));
    EXPECT_EQ(Folders(), (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(Storage.GetSelected(), selected);
    EXPECT_EQ(selected->GetDescription(), QStringLiteral("A"));
    EXPECT_TRUE(QFileInfo(Root + QStringLiteral("/001/info")).isFile());
    EXPECT_EQ(Storage.GetDataFolder(), Root + QStringLiteral("/001/"));
    EXPECT_EQ(ReadFile(Storage.GetSettingsFile()), settings);

    // Any other company goes as before.
    EXPECT_TRUE(Storage.GetItem(1)->Remove());
    EXPECT_EQ(Folders(), QStringList{QStringLiteral("001")});
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/002/info")));
}

TEST_F(MultiStorage, ExportCopiesTheCompanyIntoTheSingleFolder)
{
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    WriteFile(Root + QStringLiteral("/001/qm.dat"), "company archive");
    // The company has no qm.ini, and that does not make the export fail: the missing file is
    // skipped, as in the plain copy.
    ASSERT_TRUE(Storage.GetItem(0)->ExportToSingleFolder());
    EXPECT_EQ(ReadFile(Single + QStringLiteral("/qm.dat")), QByteArray("company archive"));
}

// The company's files replace the single folder's of the same names, which are kept
// nowhere; a file the company lacks leaves the single folder's in place.
TEST_F(MultiStorage, ExportOverwritesTheSingleFolderFilesOfTheSameNames)
{
    MakeFolder(QStringLiteral("001"), "A");
    Storage.ScanFolders();
    WriteFile(Root + QStringLiteral("/001/qm.dat"), "company archive");
    WriteFile(Single + QStringLiteral("/qm.dat"), "single archive");
    WriteFile(Single + QStringLiteral("/qm.ini"), "single settings");
    ASSERT_TRUE(Storage.GetItem(0)->ExportToSingleFolder());
    EXPECT_EQ(ReadFile(Single + QStringLiteral("/qm.dat")), QByteArray("company archive"));
    // The single folder can therefore end up with the company's archive beside its own earlier
    // settings.
    EXPECT_EQ(ReadFile(Single + QStringLiteral("/qm.ini")), QByteArray("single settings"));
    EXPECT_EQ(FilesIn(Single), (QStringList{QStringLiteral("qm.dat"), QStringLiteral("qm.ini")}));
}

TEST_F(MultiStorage, ModeBytesAndDataFolder)
{
    // A mode the byte cannot express becomes 0 in either direction, as 3 and 7 do here.
    // LoadSettings differs: it turns a mode 3 in the file into 1.
    EXPECT_EQ(Storage.ModeToByte(2), 2);
    EXPECT_EQ(Storage.ModeToByte(3), 0);
    EXPECT_EQ(Storage.ModeFromByte(7), 0);
    // The single folder is already set, but a new storage is not yet in single mode, so there is
    // no data folder until a mode is chosen.
    EXPECT_EQ(Storage.GetDataFolder(), QString());
    Storage.SetMode(2);
    EXPECT_EQ(Storage.GetDataFolder(), QString()); // no company selected
    Storage.SetSingleMode();
    EXPECT_EQ(Storage.GetDataFolder(), Single + QLatin1Char('/'));
}

TEST_F(MultiStorage, DefaultFoldersLiveUnderTheDataRoot)
{
    // The variable belongs to the whole process, so its value is kept and put back. A null
    // QByteArray means it was not set, which differs from set but empty, and decides between
    // unsetting and restoring.
    const QByteArray previous = qgetenv("QM_DATA_HOME");
    qputenv("QM_DATA_HOME", QFile::encodeName(Temp.filePath(QStringLiteral("data"))));
    TMultiStorage storage;
    // The result is stored and checked only after the environment is restored, since a failing
    // ASSERT returns at once and would leave the changed value for later tests.
    const bool created = storage.SetDefaultFolders();
    if (previous.isNull())
        qunsetenv("QM_DATA_HOME");
    else
        qputenv("QM_DATA_HOME", previous);
    ASSERT_TRUE(created);
    EXPECT_EQ(storage.GetSettingsFile(), Temp.filePath(QStringLiteral("data/multistorage.info")));
    EXPECT_TRUE(QFileInfo(storage.GetRootFolder()).isDir());
    EXPECT_TRUE(storage.GetRootFolder().startsWith(Temp.filePath(QStringLiteral("data"))));
}

} // namespace
