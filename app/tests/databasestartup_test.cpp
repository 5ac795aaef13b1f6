// qm's store road on start-up and closing, in a data folder of the test's own.
#include "app/databasestartup.h"

#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/dialogservice.h"
#include "storage/globalcontainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes an error reported while the language loads a failure of the test, with its text, instead
// of letting it pass unseen.
class FailingSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

// Answers every message box with `Answer` and keeps the texts shown.
class TAnsweringDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned flags) override
    {
        Texts << text;
        // Kept beside the texts, index for index, so a test can check the icon and the buttons of
        // a given box.
        Flags.push_back(flags);
        return Answer;
    }
    // The other dialogs are answered as cancelled; these tests expect message boxes only.
    Vcl::TModalResult ShowModal(Vcl::TForm&) override { return Vcl::mrCancel; }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    QStringList Texts;
    std::vector<unsigned> Flags;
    int Answer = Vcl::IDYES;
};

// Each test has a temporary folder as its data folder and a recording dialog service. The store
// itself is reached through a global, so tests load it before relying on its content.
class DatabaseStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Has to come before PrepareDataFolders and DataFileName, which then work inside the
        // temporary folder.
        qputenv("QM_DATA_HOME", root.path().toUtf8());
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        FailingSink sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                              nullptr));
        // The former service is remembered because `dialogs` is a member: TearDown must put the
        // old one back before the fixture is destroyed.
        previous = Vcl::SetDialogService(&dialogs);
        PrepareDataFolders();
    }
    void TearDown() override
    {
        Vcl::SetDialogService(previous);
        Platform::SetProgramFolder(QString());
        qunsetenv("QM_DATA_HOME");
    }
    static void Write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        // A failed ASSERT leaves only this helper, not the test that called it. The bytes are
        // flushed when `out` closes at the end of the function.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray Read(const QString& file)
    {
        QFile in(file);
        // A file that cannot be opened reads as empty, so a missing file fails comparisons of
        // content without an error of its own.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A customer in the store, so that a load that empties it shows.
    static void PutCustomer()
    {
        auto* customer = new Qmdataspace::TCustomer(nullptr, 0, true);
        Dbstorage::GetDBStorage()->FindContainer(16)->Insert(customer);
    }

    QTemporaryDir root;
    TAnsweringDialogs dialogs;
    Vcl::TDialogService* previous = nullptr;
};

TEST_F(DatabaseStartup, AFirstRunStartsEmptyAndClosingWritesAnEmptyArchive)
{
    EXPECT_EQ(DataFileName(), QDir(root.path()).filePath(QStringLiteral("qm.dat")));
    PutCustomer();
    LoadDatabase();
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);

    ASSERT_TRUE(SaveDatabaseOnExit());
    const QByteArray archive = Read(DataFileName());
    // 22 + 31 * 18 is 580 bytes. The signature of the following part starts right at offset 22, as
    // the check two lines below shows.
    EXPECT_EQ(archive.size(), 22 + 31 * 18);
    EXPECT_TRUE(archive.startsWith("QM120MOR13_BCK"));
    EXPECT_EQ(archive.mid(22, 10), QByteArray("QM510MOR18"));

    // The next start reads it back without a word.
    LoadDatabase();
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

TEST_F(DatabaseStartup, ACorruptDataFileIsReportedCopiedAsideAndStartUpGoesOnEmpty)
{
    const QString file = DataFileName();
    // Shaped like the real signature but with other numbers, so the file is readable as bytes and
    // refused as an archive.
    const QByteArray damaged("QM999MOR99_BCK and nothing a store could read");
    Write(file, damaged);
    // An older copy already in place shows that the new one replaces it.
    Write(file + QStringLiteral("_bck"), "an older copy");
    PutCustomer();
    LoadDatabase();
    ASSERT_EQ(dialogs.Texts.size(), 1);
    // QString::arg fills both places marked %1 with the file's name in one call.
    EXPECT_EQ(dialogs.Texts[0],
              QStringLiteral("Plik danych %1 ma nieprawidłową strukturę i nie można odczytać z niego danych. Ponieważ w "
                             "dalszym toku działania programu zostanie w jego miejsce utworzony nowy plik, dotychczasowy "
                             "zostanie teraz skopiowany jako %1_bck (o ile to możliwe).")
                  .arg(file));
    // The icon is held in the second hex digit of the flags and the buttons in the first: 0x34 &
    // 0xF0 gives 0x30, the warning icon.
    EXPECT_EQ(dialogs.Flags[0] & 0xF0, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
    // The next save writes a sound file over the damaged one.
    ASSERT_TRUE(SaveDatabaseOnExit());
    EXPECT_TRUE(Read(file).startsWith("QM120MOR13_BCK"));
}

TEST_F(DatabaseStartup, ADamagedDataFileThatCannotBeCopiedIsMovedAside)
{
    const QString file = DataFileName();
    const QByteArray damaged("QM999MOR99_BCK and nothing a store could read");
    Write(file, damaged);
    Write(file + QStringLiteral("_bck"), "an older copy");
    // The hook makes atomic writes fail, so copying is impossible and only a move can save the
    // damaged file. It applies to the whole program and is removed before the save below, which
    // has to write.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; }); // the disk is full
    LoadDatabase();
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(dialogs.Texts.size(), 1);
    // The books are kept beside, and the next save cannot write over them.
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(SaveDatabaseOnExit());
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
}

TEST_F(DatabaseStartup, AnUnreadableDataFileIsReportedWithTheSystemsMessage)
{
    const QString file = DataFileName();
    // A folder cannot be opened as a file whatever the user's rights, unlike a file merely marked
    // unreadable.
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    LoadDatabase();
    ASSERT_EQ(dialogs.Texts.size(), 1);
    // Only the program's own words are compared, as the system's message after them varies.
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można odczytać pliku danych %1. Komunikat błędu: ").arg(file)))
        << dialogs.Texts[0].toStdString();
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
}

TEST_F(DatabaseStartup, AFailedSaveAsksWhetherToCloseAnyway)
{
    const QString file = DataFileName();
    // With something inside it, the folder at the data file's path cannot be replaced by a file,
    // so the save fails each time.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocked")));
    dialogs.Answer = Vcl::IDNO;
    // False tells the caller to stay open, true to close although nothing was saved. The question
    // is put again on each attempt, hence two texts.
    EXPECT_FALSE(SaveDatabaseOnExit());
    dialogs.Answer = Vcl::IDYES;
    EXPECT_TRUE(SaveDatabaseOnExit());
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można zapisać pliku danych %1. Komunikat błędu: ").arg(file)));
    EXPECT_TRUE(dialogs.Texts[0].endsWith(QStringLiteral("(naciśnij NIE)?")));
    EXPECT_EQ(dialogs.Flags[0] & 0x0F, unsigned(Vcl::MB_YESNO));
}

TEST_F(DatabaseStartup, ClosingTheMainWindowSavesTheStore)
{
    // Empties the store first; otherwise customers left by an earlier test would change the size
    // checked below.
    LoadDatabase();
    {
        // The block ends this window before the second part, which attaches the saving to a window
        // of its own.
        QMainWindow window;
        SaveDatabaseOnClose(window);
        window.show();
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(Read(DataFileName()).size(), 22 + 31 * 18);

    // A save that fails and a user who wants to repair it keep the window open.
    ASSERT_TRUE(QFile::remove(DataFileName()));
    ASSERT_TRUE(QDir().mkpath(DataFileName() + QStringLiteral("/blocked")));
    dialogs.Answer = Vcl::IDNO;
    QMainWindow window;
    SaveDatabaseOnClose(window);
    window.show();
    // QWidget::close returns false when the close event is refused, which is how the answer "no"
    // reaches the caller.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.Texts.size(), 1);
}

} // namespace
