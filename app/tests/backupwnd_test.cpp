// The local backup window driven through qm's main window: default names, the store and the
// settings written, a chosen archive recognised, and both restores.
#include "app/backup/backupwnd.h"
#include "shelltest.h"

#include "foundation/fileutils.h"
#include "foundation/myapplication.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QProcess>
#include <QTabBar>

namespace {

// Expected messages are looked up by key, so the tests pin down which message comes, not how it is
// worded.
QString BackupTestText(const char* key)
{
    return QDX_LngStrW("BACKUPWND", key);
}

class BackupWndTest : public TShellTest {
protected:
    // The base fixture is set up first and the program started on top of it, so a test body can
    // run commands and read the store at once.
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
    }
    // The default name of the kind at the fixed time, in the folder given.
    static QString Suggested(const QString& folder, const char* kind, const char* extension)
    {
        // Nothing is put between the parts, so the folder must end in a slash. For "/tmp/kopie/",
        // " - ustawienia - " and ".ini" the result is "/tmp/kopie/", the product name made fit for
        // a file name, then " - ustawienia - 20190307 1405.ini". The digits are the fixed clock's
        // 7 March 2019, 14:05:12, without the seconds.
        return folder + MakeSafeFileName(MyApp()->GetProductName()) + QString::fromLatin1(kind)
            + QStringLiteral("20190307 1405") + QString::fromLatin1(extension);
    }
    // Runs the backup command with the window handed to `act`.
    void WithBackupWnd(const std::function<void(TBackupWnd&)>& act)
    {
        // The handler holds `act` by reference, so it is good only while this call lasts. A test
        // that opens the window again must come through here, which puts a new handler in place of
        // the old one. The cast relies on the key: it must name the window that really is a
        // TBackupWnd.
        dialogs.Handlers[QStringLiteral("BackupWnd")] = [&act](Vcl::TForm& form) { act(static_cast<TBackupWnd&>(form)); };
        RunCommand("ABackup");
    }
};

TEST_F(BackupWndTest, TheSuggestedNameFollowsTheKindAndTheFolderOfTheCurrentName)
{
    WithBackupWnd([](TBackupWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Archiwizacja lokalna"));
        EXPECT_EQ(w.PGC->currentWidget(), w.TSBackup);
        EXPECT_TRUE(w.RBDatabase->Checked());
        // The window opens with the database kind chosen, and the first suggestion lies in the
        // data folder. Root() comes without a closing slash, hence the one added here.
        EXPECT_EQ(w.EDestinationFile->text(), Suggested(Root() + u'/', " - baza danych - ", ".bck"));
        EXPECT_TRUE(w.BBackup->isEnabled());
        Screenshot(&w, "backupwnd.png");

        ShellTestClick(w.RBSettings);
        EXPECT_EQ(w.EDestinationFile->text(), Suggested(Root() + u'/', " - ustawienia - ", ".ini"));
        EXPECT_FALSE(w.CBCompress->isEnabled());
        // A change of kind keeps the folder of the current name and replaces the rest:
        // "/tmp/elsewhere/kopia.ini" becomes the database suggestion in "/tmp/elsewhere/".
        w.EDestinationFile->setText(QStringLiteral("/tmp/elsewhere/kopia.ini"));
        ShellTestClick(w.RBDatabase);
        EXPECT_EQ(w.EDestinationFile->text(), Suggested(QStringLiteral("/tmp/elsewhere/"), " - baza danych - ", ".bck"));
        w.EDestinationFile->clear();
        EXPECT_FALSE(w.BBackup->isEnabled());
        // A bare name has no folder: the suggestion goes back to the data folder.
        QTest::keyClicks(w.EDestinationFile, QStringLiteral("kopia.bck"));
        ShellTestClick(w.RBSettings);
        EXPECT_EQ(w.EDestinationFile->text(), Suggested(Root() + u'/', " - ustawienia - ", ".ini"));
    });
}

// Only a change of kind suggests a name: a click on the kind already chosen leaves the name the
// user typed.
TEST_F(BackupWndTest, AClickOnTheChosenKindKeepsATypedName)
{
    WithBackupWnd([](TBackupWnd& w) {
        const QPoint box(6, w.RBDatabase->height() / 2);
        // Entered as the program enters a field: its whole text selected once the entry is told.
        w.EDestinationFile->setFocus();
        // The selection of the field's text comes through the event loop. It has to happen before
        // the typing, so that the typed path replaces the suggestion instead of being added to it.
        QCoreApplication::processEvents();
        Testing::TypeThroughWindow(&w, QStringLiteral("/tmp/kopie/moja kopia.bck"));
        // The database kind is already chosen when the window opens, so this click changes no kind
        // and must leave the typed name. The click on the other button below is a real change: it
        // keeps "/tmp/kopie/" and suggests a new name.
        Testing::ClickThroughWindowAt(w.RBDatabase, box);
        EXPECT_EQ(w.EDestinationFile->text(), QStringLiteral("/tmp/kopie/moja kopia.bck"));
        Testing::ClickThroughWindowAt(w.RBSettings, box);
        EXPECT_EQ(w.EDestinationFile->text(), Suggested(QStringLiteral("/tmp/kopie/"), " - ustawienia - ", ".ini"));
    });
}

TEST_F(BackupWndTest, TheTargetChooserFitsTheKindAndAsksNothingAboutAnExistingFile)
{
    struct Case {
        // A pointer to member lets the table name a button before any window exists; w.*c.kind
        // finds it in the window opened for that pass.
        Vcl::TRadioButton* TBackupWnd::*kind;
        const char* name;
        const char* filter;
        const char* extension;
    };
    const Case cases[] = {
        {&TBackupWnd::RBDatabase, "RBDatabase", "Kopie zapasowe danych (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*", "bck"},
        {&TBackupWnd::RBSettings, "RBSettings", "Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*", "ini"},
    };
    // The file the chooser hands back really exists, so a question about overwriting would have a
    // cause to appear.
    const QString existing = Root() + QStringLiteral("/istniejacy.plik");
    ShellTestWriteBytes(existing, QByteArrayLiteral("x"));
    for (const Case& c : cases) {
        dialogs.SaveFiles = {existing};
        WithBackupWnd([&](TBackupWnd& w) {
            ShellTestClick(w.*c.kind);
            // Read after the kind is set and before the chooser opens, since the chosen file then
            // takes the suggestion's place in the field.
            const QString suggested = w.EDestinationFile->text();
            ShellTestClick(w.SBDestinationFile);
            EXPECT_EQ(dialogs.LastChoice.Filter, QString::fromUtf8(c.filter)) << c.name;
            EXPECT_EQ(dialogs.LastChoice.DefaultExt, QString::fromLatin1(c.extension)) << c.name;
            EXPECT_EQ(dialogs.LastChoice.FileName, suggested) << c.name;
            EXPECT_EQ(dialogs.LastChoice.InitialDir, Root() + u'/') << c.name;
            EXPECT_FALSE(dialogs.LastChoice.ConfirmOverwrite) << c.name;
            EXPECT_TRUE(dialogs.LastChoice.PathMustExist) << c.name;
            EXPECT_EQ(w.EDestinationFile->text(), existing) << c.name;
        });
    }
}

TEST_F(BackupWndTest, AStoreBackupIsTheArchiveItselfOrOneZipEntry)
{
    const QString packed = Root() + QStringLiteral("/packed.bck");
    const QString plain = Root() + QStringLiteral("/plain.bck");
    // Puts a record into the store, so that the archives compared below carry data.
    ShellTestAddCustomer();
    WithBackupWnd([&](TBackupWnd& w) {
        ShellTestClick(w.RBDatabase);
        w.EDestinationFile->setText(packed);
        w.CBCompress->SetChecked(true);
        ShellTestClick(w.BBackup);
        w.EDestinationFile->setText(plain);
        w.CBCompress->SetChecked(false);
        ShellTestClick(w.BBackup);
    });
    // One message for each of the two backups made in the same opening of the window.
    EXPECT_EQ(dialogs.Texts, QStringList(2, BackupTestText("CreatedSuccessfully")));
    // Unpacked, the file is byte for byte the archive the store gives in memory, with no wrapping
    // of its own; the next check finds the version sign at its very start.
    EXPECT_EQ(ShellTestFileBytes(plain), ShellTestStoreArchive());
    EXPECT_TRUE(ShellTestFileBytes(plain).startsWith(MyApp()->ArchiveVersionSign().toLatin1()));
    QProcess unzip;
    // With -Z1 unzip prints just the entry names, one to a line, so counting lines counts entries.
    // The program must be installed: if it cannot be started, the wait below fails and the test
    // ends there.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), packed});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0);
    // The closing newline is trimmed first; otherwise the split would give an empty second piece
    // and one entry would count as two.
    EXPECT_EQ(unzip.readAllStandardOutput().trimmed().split('\n').size(), 1);
}

TEST_F(BackupWndTest, ASettingsBackupCarriesItsTimeAndComesBackOnRestore)
{
    const QString settings = Root() + QStringLiteral("/ustawienia.ini");
    Settings()->SetCompanyFullName(QStringLiteral("Pierwotna Spółka"));
    WithBackupWnd([&](TBackupWnd& w) {
        ShellTestClick(w.RBSettings);
        w.EDestinationFile->setText(settings);
        ShellTestClick(w.BBackup);
    });
    // Latin-1 is enough here because only ASCII text is looked for; the company name with its
    // Polish letter is checked after the restore instead.
    const QString ini = QString::fromLatin1(ShellTestFileBytes(settings));
    EXPECT_TRUE(ini.startsWith(QStringLiteral("[HEAD]"))) << ini.left(80).toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("CreationDateTime=2019-03-07 14:05:12")));

    // The same file under a name in capitals is taken for a store archive and refused.
    const QString capitals = Root() + QStringLiteral("/x.INI");
    QFile::copy(settings, capitals);
    // The running name must differ from the saved one, or the restore at the end would prove
    // nothing.
    Settings()->SetCompanyFullName(QStringLiteral("Zmieniona"));
    int restored = 0;
    // The two clicks on the source button take these in order: first the settings file, then its
    // copy in capitals. The second is refused, so the field still shows the first and that is the
    // one restored.
    dialogs.OpenFiles = {settings, capitals};
    dialogs.Texts.clear();
    WithBackupWnd([&](TBackupWnd& w) {
        ShellTestClick(w.SBSourceFile);
        EXPECT_TRUE(dialogs.LastChoice.FileMustExist); // the archive to restore must be there
        EXPECT_EQ(w.ESourceFile->text(), settings);
        EXPECT_EQ(w.LArchiveDateTime->text(), QStringLiteral("Data/czas utworzenia archiwum: 07-03-2019 14:05"));
        EXPECT_EQ(w.LSourceType->text(), QStringLiteral("Rozpoznany typ archiwum: ustawienia"));
        ShellTestClick(w.SBSourceFile);
        EXPECT_EQ(w.ESourceFile->text(), settings);
        // The handler already set is copied into `previous` before the new one replaces it, and is
        // called after the count. Without that call, whatever the program itself does after a
        // settings restore would be left out of the test.
        w.OnAfterSettingsRestore = [&restored, previous = w.OnAfterSettingsRestore](TBackupWnd* sender) {
            ++restored;
            previous(sender);
        };
        ShellTestClick(w.BRestore);
    });
    EXPECT_EQ(dialogs.Texts, QStringList({BackupTestText("ErrorInvalidArchive"), BackupTestText("SettingsRestoreWarning"),
                                          BackupTestText("SettingsRestoredSuccessfully")}));
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Pierwotna Spółka"));
    // The restored settings stay in memory until the program writes its settings file.
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/qm.ini")));
}

// A restore replaces the books in memory and writes them to the data file at once, before it
// says it succeeded: a crash after that message cannot bring the former books back. The
// settings file and the autobackup folder stay as they were until the program writes them,
// here on closing.
TEST_F(BackupWndTest, AStoreRestoreWritesTheDataFileAtOnceAndClosingTheRest)
{
    const QString archive = Root() + QStringLiteral("/kopia.bck");
    const QString dataFile = Root() + QStringLiteral("/qm.dat");
    const QString iniFile = Root() + QStringLiteral("/qm.ini");
    const QString autobackups = Root() + QStringLiteral("/Autobackup");
    ShellTestAddCustomer();
    dialogs.SaveFiles = {archive};
    WithBackupWnd([&](TBackupWnd& w) {
        ShellTestClick(w.RBDatabase);
        ShellTestClick(w.SBDestinationFile);
        ShellTestClick(w.CBCompress);
        // The click toggles the box, so its outcome depends on the state before it. This makes
        // sure the archive is a packed one and that the restore below has to unpack it.
        ASSERT_TRUE(w.CBCompress->Checked());
        ShellTestClick(w.BBackup);
    });
    // The archive file is compressed, so later comparisons use these bytes, taken from the store
    // while it still holds what was backed up.
    const QByteArray saved = ShellTestStoreArchive();
    ShellTestAddCustomer();
    const QByteArray changed = ShellTestStoreArchive();
    // If a second customer left the archive unchanged, the comparisons after the restore would
    // pass even with nothing restored.
    ASSERT_NE(saved, changed);
    // The files as the program last wrote them, before the restore.
    ShellTestWriteBytes(dataFile, changed);
    // A short content of the test's own, so that any rewriting of the settings file during the
    // restore shows up in the comparison below.
    ShellTestWriteBytes(iniFile, QByteArrayLiteral("[GENERAL]\r\nView=0\r\n"));

    dialogs.OpenFiles = {archive};
    dialogs.Texts.clear();
    QByteArray onDiskWhenTold;
    // Called as a box comes up, so it reads the data file at the moment success is reported.
    // Should that message never come, onDiskWhenTold stays empty and the comparison with `saved`
    // fails.
    dialogs.OnBox = [&](const QString& text) {
        if (text == BackupTestText("DataRestoredSuccessfully"))
            onDiskWhenTold = ShellTestFileBytes(dataFile);
    };
    WithBackupWnd([](TBackupWnd& w) {
        ShellTestClick(w.SBSourceFile);
        EXPECT_EQ(w.LSourceType->text(), QStringLiteral("Rozpoznany typ archiwum: baza danych"));
        EXPECT_EQ(w.LArchiveDateTime->text(), QStringLiteral("Data/czas utworzenia archiwum: 07-03-2019 14:05"));
        ShellTestClick(w.BRestore);
    });
    EXPECT_EQ(dialogs.Texts, QStringList({BackupTestText("DataRestoreWarning"), BackupTestText("DataRestoredSuccessfully")}));
    EXPECT_EQ(ShellTestStoreArchive(), saved);
    EXPECT_EQ(onDiskWhenTold, saved);
    EXPECT_EQ(ShellTestFileBytes(dataFile), saved);
    EXPECT_EQ(ShellTestFileBytes(iniFile), QByteArrayLiteral("[GENERAL]\r\nView=0\r\n"));
    EXPECT_FALSE(QFileInfo::exists(autobackups));

    EXPECT_TRUE(wnd->close());
    EXPECT_EQ(ShellTestFileBytes(dataFile), saved);
    // Closing makes an autobackup of the restored books. Its name carries the fixed time with a
    // dot in place of the colon, 14.05, and its content is the plain archive, not a packed one.
    EXPECT_EQ(ShellTestFileBytes(autobackups + QStringLiteral("/autobackup 2019-03-07 14.05.bck")), saved);
}

TEST_F(BackupWndTest, ADamagedArchiveIsRefusedAndTheStoreStaysAsItWas)
{
    const QString damaged = Root() + QStringLiteral("/zepsuta.bck");
    ShellTestWriteBytes(damaged, QByteArrayLiteral("to nie jest archiwum"));
    ShellTestAddCustomer();
    const QByteArray before = ShellTestStoreArchive();
    dialogs.OpenFiles = {damaged};
    WithBackupWnd([](TBackupWnd& w) {
        // The field's text on opening is read rather than assumed: whatever it was, a refused file
        // must not replace it.
        const QString former = w.ESourceFile->text();
        ShellTestClick(w.SBSourceFile);
        EXPECT_EQ(w.ESourceFile->text(), former);
    });
    EXPECT_EQ(dialogs.Texts, QStringList{BackupTestText("ErrorInvalidArchive")});
    EXPECT_EQ(ShellTestStoreArchive(), before);
}

TEST_F(BackupWndTest, ADamagedArchiveAfterAValidOneKeepsTheFormerFileAndItsKind)
{
    const QString settings = Root() + QStringLiteral("/ustawienia.ini");
    const QString damaged = Root() + QStringLiteral("/zepsuta.bck");
    ShellTestWriteBytes(settings, QByteArrayLiteral("[HEAD]\r\nCreationDateTime=2018-01-02 03:04:05\r\n"));
    ShellTestWriteBytes(damaged, QByteArrayLiteral("to nie jest archiwum"));
    dialogs.OpenFiles = {settings, damaged};
    // The restore is asked about and declined: only which question comes matters.
    dialogs.Answers = {Vcl::IDOK, Vcl::IDNO};
    WithBackupWnd([&](TBackupWnd& w) {
        ShellTestClick(w.SBSourceFile);
        ShellTestClick(w.SBSourceFile);
        EXPECT_EQ(w.ESourceFile->text(), settings);
        // 2 is the settings kind and 1 the store kind. The refused .bck must not leave 1 behind,
        // or the restore button would ask about the database while the field names a settings
        // file.
        EXPECT_EQ(w.FArchiveType, 2);
        EXPECT_EQ(w.LSourceType->text(), QStringLiteral("Rozpoznany typ archiwum: ustawienia"));
        EXPECT_EQ(w.LArchiveDateTime->text(), QStringLiteral("Data/czas utworzenia archiwum: 02-01-2018 03:04"));
        ShellTestClick(w.BRestore);
    });
    EXPECT_EQ(dialogs.Texts,
              QStringList({BackupTestText("ErrorInvalidArchive"), BackupTestText("SettingsRestoreWarning")}));
}

// The creation time of a settings file is the value of its first line named CreationDateTime,
// both read as they stand: blanks around the name make another name, blanks around the value
// a text that names no time.
TEST_F(BackupWndTest, ASettingsFilesTimeIsItsFirstLineNamedCreationDateTimeAsItStands)
{
    // Each pair is a file's content and the time expected in the label. The first three differ
    // only in line ends: CR LF, LF and CR all count. In the seventh the tab makes the first line
    // another name, so the second line gives the time. In the last, the first line has the exact
    // name and an empty value; the search ends there, and the good time below it is not used.
    const std::pair<QByteArray, const char*> cases[] = {
        {"[HEAD]\r\nCreationDateTime=2018-01-02 03:04:05\r\n", "02-01-2018 03:04"},
        {"[HEAD]\nCreationDateTime=2018-01-02 03:04:05\n", "02-01-2018 03:04"},
        {"[HEAD]\rCreationDateTime=2018-01-02 03:04:05\r", "02-01-2018 03:04"},
        {"[HEAD]\r\n  CreationDateTime=2018-01-02 03:04:05\r\n", "???"},
        {"[HEAD]\r\nCreationDateTime=2018-01-02 03:04:05 \r\n", "???"},
        {"[HEAD]\r\nCreationDateTime = 2018-01-02 03:04:05\r\n", "???"},
        {"[HEAD]\r\n\tCreationDateTime=2017-05-06 07:08:09\r\nCreationDateTime=2018-01-02 03:04:05\r\n",
         "02-01-2018 03:04"},
        {"[HEAD]\r\nCreationDateTime=\r\nCreationDateTime=2018-01-02 03:04:05\r\n", "???"},
    };
    QStringList files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        files << Root() + QStringLiteral("/ustawienia%1.ini").arg(i);
        ShellTestWriteBytes(files.last(), cases[i].first);
    }
    dialogs.OpenFiles = files;
    WithBackupWnd([&](TBackupWnd& w) {
        // Clicks sent through the window reach only what is on show, so the restore page, tab 1,
        // must be in front before its source button is clicked.
        Testing::ClickThroughWindowAt(w.PGC->tabBar(), w.PGC->tabBar()->tabRect(1).center());
        ASSERT_EQ(w.PGC->currentWidget(), w.TSRestore);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].first.toStdString());
            Testing::ClickThroughWindow(w.SBSourceFile);
            EXPECT_EQ(w.ESourceFile->text(), files[int(i)]);
            EXPECT_EQ(w.LArchiveDateTime->text(),
                      QStringLiteral("Data/czas utworzenia archiwum: ") + QString::fromLatin1(cases[i].second));
        }
    });
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

TEST_F(BackupWndTest, TheTabsTakeAShareOfTheWidthAndTheCloseButtonsHeight)
{
    WithBackupWnd([](TBackupWnd& w) {
        for (int i = 0; i < 2; ++i) {
            const QRect tab = w.PGC->tabBar()->tabRect(i);
            // Whole-number arithmetic, multiplied before dividing: a width of 401 gives 18045 /
            // 100 = 180. Dividing first would lose far more.
            EXPECT_EQ(tab.width(), w.PGC->width() * 45 / 100) << i;
            EXPECT_EQ(tab.height(), w.BClose->height()) << i;
        }
    });
}

TEST_F(BackupWndTest, ASettingsArchiveThatCannotBeReadLeavesTheRunningSettings)
{
    // A folder under the name of a settings file: recognised by its name, unreadable.
    const QString unreadable = Root() + QStringLiteral("/folder.ini");
    QDir().mkpath(unreadable);
    Settings()->SetCompanyFullName(QStringLiteral("Bieżąca"));
    int handlers = 0;
    dialogs.OpenFiles = {unreadable};
    WithBackupWnd([&handlers](TBackupWnd& w) {
        ShellTestClick(w.SBSourceFile);
        EXPECT_EQ(w.LArchiveDateTime->text(), QStringLiteral("Data/czas utworzenia archiwum: ???"));
        // Counts calls in place of the handler set before. The count must stay 0: the file has to
        // prove readable before anything is told that a restore begins.
        w.OnBeforeSettingsRestore = [&handlers](TBackupWnd*) { ++handlers; };
        ShellTestClick(w.BRestore);
        EXPECT_TRUE(w.isVisible());
    });
    // The question and then one more message, whose text is left open here. The size is asserted
    // so that the index below stays within the list.
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_EQ(dialogs.Texts[0], BackupTestText("SettingsRestoreWarning"));
    EXPECT_EQ(handlers, 0);
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Bieżąca"));
}

TEST(BackupWndArchiveType, OnlyALowerCaseIniExtensionIsASettingsFile)
{
    // The window is made directly, without the shell fixture. The kind is judged from the name
    // alone; none of these paths needs to exist.
    TBackupWnd w;
    // Only the ending of the last path part counts, and its case matters: "/a/b.ini/qm" has .ini
    // in a folder name and "qm.ini.bck" has it before the last dot, so both give 1, the store
    // kind. A file named just ".ini" gives 2.
    const std::pair<const char*, int> cases[] = {
        {"/a/b/qm.ini", 2}, {"/a/b/qm.INI", 1}, {"/a/b/qm.Ini", 1}, {"/a/b/qm.bck", 1},
        {"/a/b.ini/qm", 1}, {"qm.ini.bck", 1},  {".ini", 2},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(w.ArchiveTypeOfFile(QString::fromLatin1(name)), type) << name;
}

} // namespace
