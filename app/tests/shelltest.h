#pragma once
// What a test of qm's shell windows runs in: its own data root and clock (TAppTestFolders),
// answers to the program's boxes and modal windows given in place of the user, and the real
// start-up and main window over what the test put in the data root.
#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "app/onlinebackup/onlinebackupclient.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "apptestfolders.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/modalanswer.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/framework/xdi.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/databasesaving.h"
#include "ledger/windows/documentwindows.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/timer.h"
#include "storage/globalcontainer.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

// Answers the boxes from a list (Yes once it is used up), acts on each modal window through
// the handler registered under its name (after OnShown, which every one of them meets first),
// and answers the file choosers from their lists (cancel once used up). Told to, it leaves the
// boxes and the choosers to the program's own service instead, so that they show as the user
// meets them and are answered on the keyboard (the desktop tier).
class TShellTestDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Texts << text;
        if (OnBox)
            OnBox(text);
        if (FProgramsBoxes)
            return FProgramsBoxes->MessageBox(text, caption, flags);
        return Answers.isEmpty() ? Vcl::IDYES : Answers.takeFirst();
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return AnswerModal(form, [this](Vcl::TForm& shown) {
            if (OnShown)
                OnShown(shown);
            if (Handlers.contains(shown.Name()))
                Handlers[shown.Name()](shown);
        });
    }
    bool ChooseOpenFile(Vcl::TFileChoice& choice) override
    {
        return FProgramsBoxes ? FProgramsBoxes->ChooseOpenFile(choice) : Choose(choice, OpenFiles);
    }
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        return FProgramsBoxes ? FProgramsBoxes->ChooseSaveFile(choice) : Choose(choice, SaveFiles);
    }
    // The boxes and the choosers shown by the program's own service from now on.
    void LeaveBoxesToTheProgram()
    {
        Vcl::TDialogService* installed = Vcl::SetDialogService(nullptr);
        FProgramsBoxes = &Vcl::DialogService();
        Vcl::SetDialogService(installed);
    }

    QStringList Texts;
    // Told each box's text as it is shown, to look at what stands then.
    std::function<void(const QString&)> OnBox;
    QStringList Modal;
    QList<int> Answers;
    QMap<QString, std::function<void(Vcl::TForm&)>> Handlers;
    std::function<void(Vcl::TForm&)> OnShown;
    QStringList OpenFiles;
    QStringList SaveFiles;
    // What the last file chooser was shown with.
    Vcl::TFileChoice LastChoice;

private:
    Vcl::TDialogService* FProgramsBoxes = nullptr;
    bool Choose(Vcl::TFileChoice& choice, QStringList& answers)
    {
        LastChoice = choice;
        if (answers.isEmpty())
            return false;
        choice.FileName = answers.takeFirst();
        return true;
    }
};

inline QByteArray ShellTestFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void ShellTestWriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The store in memory as the program writes it into the data file.
inline QByteArray ShellTestStoreArchive()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Dbstorage::GetDBStorage()->WriteArchive(buffer, false);
    return buffer.data();
}

// One more customer in the store.
inline void ShellTestAddCustomer()
{
    Dbstorage::TGlobalContainer* customers = Dbstorage::GetDBStorage()->FindContainer(16);
    ASSERT_TRUE(customers);
    customers->Insert(TDataObjectFactory::CreateByType(16, true));
}

// A click where the user clicks: a check box or radio button on its box, which is what
// takes the click when the widget is wider than its text.
inline void ShellTestClick(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    const bool boxed = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    const QPoint at = boxed ? QPoint(qMin(8, button->width() / 2), button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// What a test of the program's windows leaves behind goes with it: the list windows, the main
// window, the windows the program makes once and the windows' seams. The next test in the
// process makes them anew from what it set up (its clock, its company). List windows keep
// some of the others, so they go first.
inline void DropProgramWindows(TQM510MOR18* mainWindow)
{
    GetXDI()->CloseAll();
    delete mainWindow;
    FreeWindowsMadeOnce();
    MainWndWindows() = TMainWndWindows();
    BookWindows() = TBookWindows();
    ReceiptWindows() = TReceiptWindows();
}

class TShellTest : public ::testing::Test, protected TAppTestFolders {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Enter());
        previous = Vcl::SetDialogService(&dialogs);
    }
    // The program's start over what the test has put in the data root.
    void Start()
    {
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")),
                                              Vcl::Application()));
        LoadSettings();
        LoadDatabase();
        MainWndWindows() = TMainWndWindows();
        // The ledger's windows write the data file through the shell, as in the program.
        SetDatabaseSaver([](bool quiet) { return SaveDatabase(quiet); });
        GetXDI()->SetMode(0);
        wnd = new TQM510MOR18(Vcl::Application());
        Guiglossa::Glossa().QDX_UpdateAll();
    }
    void TearDown() override
    {
        Network::GetOnlineBackupClient()->FSessionId.clear();
        DropProgramWindows(wnd);
        SetDatabaseSaver(nullptr);
        Vcl::SetDialogService(previous);
        // A clock a test fixed must not reach the next test's start.
        Platform::ResetClock();
        Leave();
    }
    // The main window activated, and the hint page its first activation shows a moment later
    // in the tip window waited for: it then comes before what the test does next, never at a
    // moment of its own within it. The activation is waited for itself, since a loaded window
    // manager hands it over late and the page's timer starts only then. False when the window
    // was not activated or the page's timer did not run out.
    bool AwaitFirstActivationHint()
    {
        wnd->activateWindow();
        if (!QTest::qWaitForWindowActive(wnd, 10000))
            return false;
        QCoreApplication::processEvents();
        for (int waited = 0; waited < 10000 && wnd->ActivateTimer->Enabled(); waited += 20)
            QTest::qWait(20);
        return !wnd->ActivateTimer->Enabled();
    }
    static QString Root() { return Platform::DataRoot(); }
    void RunCommand(const char* action) { ASSERT_TRUE(wnd->FindAction(QString::fromLatin1(action))->Execute()); }
    static void Screenshot(QWidget* window, const char* name)
    {
        Testing::SaveScreenshot(window, QString::fromLatin1(name));
    }

    TShellTestDialogs dialogs;
    Vcl::TDialogService* previous = nullptr;
    TQM510MOR18* wnd = nullptr;
};
