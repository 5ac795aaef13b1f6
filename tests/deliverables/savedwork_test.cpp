// Saved work survives what ends a program badly: qm killed with SIGKILL right after a stored
// change reached the data file loses nothing of it, and an unreadable data file found at
// start is reported and set aside byte for byte, and stays so through edits, close and the
// next start.
#include "shelltest.h"
#include "tools/demodata/demodata.h"

#include "datacore/dataserverlink.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/bookwindows.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>

namespace {

class SavedWork : public TShellTest {
protected:
    static uint32_t WriteSavedWorkDemo()
    {
        Demodata::TDemoOptions options;
        options.Entries = 24;
        options.Year = 2019;
        return Demodata::WriteDemoCompany(options).BookId;
    }
    static std::unique_ptr<Qmdataspace::TBook> LoadSavedWorkBook(uint32_t id)
    {
        auto book = std::make_unique<Qmdataspace::TBook>();
        book->SetId(id);
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    static unsigned SavedWorkEntries()
    {
        return Dbstorage::GetDBStorage()->ObjectCount(Qmdataspace::TBookItem().GetTypeId());
    }
    void Restart()
    {
        delete wnd;
        wnd = nullptr;
        Start();
    }
};

TEST_F(SavedWork, AProgramKilledRightAfterAStoredChangeLosesNothingOfIt)
{
    const uint32_t bookId = WriteSavedWorkDemo();
    ASSERT_NE(bookId, 0u);
    const QString changed = QStringLiteral("Sprzedaż pieczywa – korekta po awarii zasilania");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QM_STORED_CHANGE), {QString::number(bookId), changed});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (!said.contains("stored\n") && clock.elapsed() < 60000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        said += program.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("stored\n")) << program.readAllStandardError().constData();
    // Killed at once, as a power cut or the OOM killer would end it: nothing of the
    // program's close runs.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGKILL), 0);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    Start();
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_EQ(SavedWorkEntries(), 24u);
    const auto book = LoadSavedWorkBook(bookId);
    Qmdataspace::TBookItemsList* january = book->GetMonths()->FindByMonth(1)->GetItems();
    ASSERT_EQ(january->GetCount(), 2u);
    EXPECT_EQ(january->GetTypedItem(0)->Description.GetValue(), changed);
    EXPECT_EQ(january->GetTypedItem(1)->Description.GetValue(), QStringLiteral("Zakup towarów handlowych"));
    EXPECT_FALSE(QFileInfo::exists(DataFileName() + QStringLiteral("_bck")));
}

TEST_F(SavedWork, AnUnreadableDataFileIsSetAsideAndSurvivesEditsCloseAndTheNextStart)
{
    ASSERT_NE(WriteSavedWorkDemo(), 0u);
    const QString file = DataFileName();
    const QString aside = file + QStringLiteral("_bck");
    // The books cut short, as a full disk or a bad copy leaves them.
    const QByteArray whole = ShellTestFileBytes(file);
    const QByteArray damaged = whole.left(whole.size() / 2);
    ShellTestWriteBytes(file, damaged);

    Start();
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].contains(file)) << dialogs.Texts[0].toStdString();
    EXPECT_TRUE(dialogs.Texts[0].contains(aside)) << dialogs.Texts[0].toStdString();
    EXPECT_EQ(ShellTestFileBytes(aside), damaged);
    EXPECT_EQ(SavedWorkEntries(), 0u);

    // The bookkeeper goes on: a new book stored and written, then the program closed.
    Qmdataspace::TBook book;
    book.Year.SetValue(2019);
    ASSERT_TRUE(StoreBookAndWrite(book));
    EXPECT_EQ(ShellTestFileBytes(aside), damaged);
    ASSERT_TRUE(CloseApplication());
    EXPECT_EQ(ShellTestFileBytes(aside), damaged);

    // The next start reads the new file and leaves the rescued one as it is.
    Restart();
    EXPECT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(book.GetTypeId()), 1u);
    EXPECT_EQ(ShellTestFileBytes(aside), damaged);
    EXPECT_EQ(QDir(Root()).entryList({QStringLiteral("qm.dat_bck*")}, QDir::Files), QStringList{QStringLiteral("qm.dat_bck")});
}

} // namespace
