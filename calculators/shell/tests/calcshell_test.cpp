#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcprogram.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/licenceform.h"

#include "foundation/windows/messageboxes.h"
#include "foundation/windows/openurl.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/exception.h"
#include "platform/testing/linkgestures.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/application.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QUrl>


#include <gtest/gtest.h>

namespace {

QList<QUrl> gCalcShellOpened;

bool RecordCalcShellOpen(const QUrl& url)
{
    gCalcShellOpened << url;
    return true;
}

class CalcShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator próbny"));
        gCalcShellOpened.clear();
        FPreviousOpener = SetUrlOpener(RecordCalcShellOpen);
    }
    void TearDown() override { SetUrlOpener(FPreviousOpener); }
    // Runs the program in the test's application; the shell's window pointers and the boxes'
    // caption are let go afterwards.
    static int Run(const Calcshell::TCalcProgram& program)
    {
        const int result = Calcshell::RunCalcProgramIn(*qApp, program);
        Calcshell::AboutWnd = nullptr;
        Calcshell::LicenceWnd = nullptr;
        Calcshell::CalendarWnd = nullptr;
        SetMsgBoxCaption(QString());
        return result;
    }
    // Ends the program's run as the user does, by closing its main window.
    static void CloseProgram(QWidget* mainWindow)
    {
        mainWindow->close();
        QCoreApplication::quit();
    }

    TRecordingDialogService FDialogs;

private:
    TUrlOpener FPreviousOpener = nullptr;
};

TEST_F(CalcShellTest, ApplicationObjectReadsItsVersionBlock)
{
    Calcshell::TMyApplication* app = Calcshell::MyApp();
    EXPECT_EQ(app->Title(), "Kalkulator próbny");
    EXPECT_EQ(app->GetFileVersion(), "2.2.0.18032");
    EXPECT_EQ(app->GetVersion(), "2.2");
    EXPECT_TRUE(app->GetCopyright().contains(u'©'));
    EXPECT_EQ(app->VersionSign(), "CLV220MOR18");
    EXPECT_TRUE(app->MyWWW().endsWith("/kalkulatory/index.php?id=0&action=about"));
}

TEST_F(CalcShellTest, AboutBoxTextsLinkAndTerms)
{
    Calcshell::TAboutWnd about;
    EXPECT_EQ(about.windowTitle(), "O programie...");
    EXPECT_EQ(about.LTitle->Caption(), "Morvane Kalkulatory 2018");
    EXPECT_EQ(about.LVersion->Caption(), "Kalkulator próbny 2.2.0.18032");
    EXPECT_EQ(about.LCopyright->Caption(), Calcshell::MyApp()->GetCopyright());
    EXPECT_FALSE(about.BLicence->isHidden());

    about.show();
    QTest::mouseClick(about.LWebsite, Qt::LeftButton);
    QTest::mouseClick(about.LWebsite, Qt::LeftButton);
    ASSERT_EQ(gCalcShellOpened.size(), 2);
    EXPECT_EQ(gCalcShellOpened[0].toString(), Calcshell::MyApp()->MyWWW());
    EXPECT_EQ(Calcshell::CalcTextColour(about.LWebsite), Vcl::clPurple);

    Testing::SaveScreenshot(&about, QStringLiteral("calc_about.png"));

    // The terms window, opened twice, shows its text from the first line each time.
    QStringList firstLines;
    FDialogs.OnModal = [&firstLines](Vcl::TForm& form) {
        auto* licence = static_cast<Calcshell::TLicenceWnd*>(&form);
        firstLines << licence->Memo->toPlainText().section(u'\n', 0, 0);
        EXPECT_EQ(licence->Memo->textCursor().blockNumber(), 0);
        licence->Memo->moveCursor(QTextCursor::End);
        EXPECT_EQ(licence->windowTitle(), "Licencja");
    };
    Calcshell::TLicenceWnd licence;
    Calcshell::LicenceWnd = &licence;
    about.BLicence->click();
    about.BLicence->click();
    Calcshell::LicenceWnd = nullptr;
    ASSERT_EQ(firstLines.size(), 2);
    EXPECT_TRUE(firstLines[0].startsWith("Morvane Kalkulatory 2018")) << firstLines[0].toStdString();
    EXPECT_TRUE(firstLines[0].contains(u'©'));
    EXPECT_EQ(firstLines[1], firstLines[0]);
    EXPECT_TRUE(licence.Memo->toPlainText().contains(QStringLiteral("ODPOWIEDZIALNOŚĆ")));
}

TEST_F(CalcShellTest, EscapeClosesTheAboutBox)
{
    Calcshell::TAboutWnd about;
    FDialogs.OnModal = [](Vcl::TForm& form) { QTest::keyClick(&form, Qt::Key_Escape); };
    about.ShowModal();
    EXPECT_FALSE(about.isVisible());
}

// Unlike the about box, the terms window has no cancel button: Escape leaves it open, "OK"
// closes it.
TEST_F(CalcShellTest, OnlyOkClosesTheTermsWindow)
{
    Calcshell::TLicenceWnd licence;
    bool openAfterEscape = false;
    FDialogs.OnModal = [&openAfterEscape](Vcl::TForm& form) {
        auto& terms = static_cast<Calcshell::TLicenceWnd&>(form);
        QTest::keyClick(terms.Memo, Qt::Key_Escape);
        QTest::keyClick(&terms, Qt::Key_Escape);
        openAfterEscape = terms.isVisible() && terms.ModalResult() == Vcl::mrNone;
        terms.BOK->click();
    };
    licence.ShowModal();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(licence.isVisible());
}

// The about box has a dialog border: a close box only, and no sizing once shown. The terms
// window, a window of its own over the about box as the start-up makes it, can be sized and
// maximised but not minimised, and never shrinks below 400 x 320.
TEST_F(CalcShellTest, AboutBoxIsFixedAndTermsWindowSizesAndMaximises)
{
    QWidget mainWindow;
    Calcshell::TAboutWnd about(nullptr, &mainWindow);
    Calcshell::TLicenceWnd licence(nullptr, &about);
    struct Case {
        Vcl::TForm* Window;
        bool Sizeable;
        bool Maximise;
    };
    const Case cases[] = {{&about, false, false}, {&licence, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window->windowTitle().toStdString());
        c.Window->show();
        ASSERT_TRUE(c.Window->isWindow());
        const Qt::WindowFlags flags = c.Window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.Maximise);
        EXPECT_EQ(c.Window->minimumSize() != c.Window->maximumSize(), c.Sizeable);
        c.Window->hide();
    }
    // Never smaller than 400 x 320, frame included.
    licence.show();
    QApplication::processEvents();
    licence.resize(1, 1);
    EXPECT_EQ(licence.frameGeometry().size(), QSize(400, 320));
}

TEST_F(CalcShellTest, OnlineLinkCarriesTheCalculatorType)
{
    Calcshell::TGoOnlineFrame frame;
    frame.show();
    EXPECT_EQ(frame.LLink->Caption(), "Kliknij tutaj, aby przejść do wersji on-line");
    QTest::mouseClick(frame.LLink, Qt::LeftButton);
    frame.CalcType = cvtMileage;
    QTest::mouseClick(frame.LLink, Qt::LeftButton);
    ASSERT_EQ(gCalcShellOpened.size(), 2);
    EXPECT_TRUE(gCalcShellOpened[0].toString().endsWith("/runcalc.php?id=0"));
    EXPECT_TRUE(gCalcShellOpened[1].toString().endsWith("/runcalc.php?id=8"));
    EXPECT_EQ(Calcshell::CalcTextColour(frame.LLink), Vcl::clNavy);
}

// The links click as a classic label does, through the window system: a press and its release
// over the link open its page, a double click opens it once (a click, then a double click the
// link does nothing with), and a press dragged off the link opens nothing.
TEST_F(CalcShellTest, TheLinksOpenTheirPageOnAClickAndOnceOnADoubleClick)
{
    QWidget host;
    host.resize(400, 120);
    auto* frame = new Calcshell::TGoOnlineFrame(nullptr, &host);
    frame->setGeometry(0, 0, 400, 40);
    frame->CalcType = cvtCSalary;
    Calcshell::TAboutWnd about;
    const struct {
        const char* Name;
        QWidget* Window;
        Vcl::TLabel* Link;
        QString Address;
    } links[] = {
        {"online link", &host, frame->LLink, frame->OnlineAddress()},
        {"about box's address", &about, about.LWebsite, Calcshell::MyApp()->MyWWW()},
    };
    for (const auto& link : links) {
        link.Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(link.Window));
        for (const auto& gesture : Testing::LinkGestures()) {
            SCOPED_TRACE(std::string(link.Name) + ", " + gesture.Name);
            gCalcShellOpened.clear();
            gesture.Gesture(link.Link);
            ASSERT_EQ(gCalcShellOpened.size(), gesture.Opened);
            if (gesture.Opened > 0)
                EXPECT_EQ(gCalcShellOpened[0].toString(), link.Address);
        }
        link.Window->hide();
    }
}

// A handler that throws while the loop runs: the application shows the exception in an error
// box with the program's title, and the program goes on with its window.
TEST_F(CalcShellTest, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator próbny");
    program.CalcType = cvtDepreciation;
    bool shownAfterwards = false;
    program.CreateMainWindow = [&]() -> TBaseForm* {
        auto* mainWindow = new TBaseForm;
        auto* calc = new Vcl::TButton(mainWindow, mainWindow);
        int clicks = 0;
        QObject::connect(calc, &QPushButton::clicked, mainWindow, [clicks]() mutable {
            if (++clicks == 1)
                throw Exception(QStringLiteral("Coś poszło źle"));
            throw 42;
        });
        QTimer::singleShot(0, mainWindow, [&, mainWindow, calc] {
            QTest::mouseClick(calc, Qt::LeftButton);
            QTest::mouseClick(calc, Qt::LeftButton);
            shownAfterwards = mainWindow->isVisible();
            CloseProgram(mainWindow);
        });
        return mainWindow;
    };
    EXPECT_EQ(Run(program), 0);
    EXPECT_TRUE(shownAfterwards);
    ASSERT_EQ(FDialogs.Boxes.size(), 2);
    EXPECT_EQ(FDialogs.Boxes[0].Text, "Coś poszło źle");
    EXPECT_EQ(FDialogs.Boxes[0].Caption, "Kalkulator próbny");
    EXPECT_EQ(FDialogs.Boxes[0].Flags, unsigned(Vcl::MB_OK | Vcl::MB_ICONERROR));
    EXPECT_EQ(FDialogs.Boxes[1].Text, "");
    EXPECT_EQ(FDialogs.Boxes[1].Caption, "Kalkulator próbny");
}

// A calculator that sets no title (mileage, currencies) leaves the application's own, the
// program's file name, and that captions the error box of an exception.
TEST_F(CalcShellTest, WithoutATitleOfItsOwnTheErrorBoxCarriesTheProgramsName)
{
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // The application's title as a program starts, whatever an earlier run in this process set.
    Vcl::Application()->SetTitle(programName);
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator próbny");
    program.CalcType = cvtMileage;
    program.SetsTitle = false;
    program.CreateMainWindow = [&]() -> TBaseForm* {
        auto* mainWindow = new TBaseForm;
        mainWindow->SetCaption(Calcshell::MyApp()->Title());
        auto* calc = new Vcl::TButton(mainWindow, mainWindow);
        QObject::connect(calc, &QPushButton::clicked, mainWindow,
                         [] { throw Exception(QStringLiteral("Coś poszło źle")); });
        QTimer::singleShot(0, mainWindow, [&, mainWindow, calc] {
            Testing::ClickThroughWindow(calc);
            CloseProgram(mainWindow);
        });
        return mainWindow;
    };
    EXPECT_EQ(Run(program), 0);
    ASSERT_EQ(FDialogs.Boxes.size(), 1);
    EXPECT_EQ(FDialogs.Boxes[0].Text, "Coś poszło źle");
    EXPECT_EQ(FDialogs.Boxes[0].Caption, programName);
    EXPECT_EQ(Vcl::Application()->Title(), programName);
}

// The desktop's window system appends the application's display name to the caption of every
// window that does not end with it already: a program that set it would show the about box as
// "O programie... — <title>". The title stays the main window's caption alone.
TEST_F(CalcShellTest, TheProgramTitleStaysOffTheOtherWindowsCaptions)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator próbny");
    program.CalcType = cvtDepreciation;
    QString displayName;
    QString aboutCaption;
    QString licenceCaption;
    program.CreateMainWindow = [&]() -> TBaseForm* {
        auto* mainWindow = new TBaseForm;
        mainWindow->SetCaption(Calcshell::MyApp()->Title());
        QTimer::singleShot(0, mainWindow, [&, mainWindow] {
            displayName = QGuiApplication::applicationDisplayName();
            aboutCaption = Calcshell::AboutWnd->windowTitle();
            licenceCaption = Calcshell::LicenceWnd->windowTitle();
            CloseProgram(mainWindow);
        });
        return mainWindow;
    };
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(aboutCaption, "O programie...");
    EXPECT_EQ(licenceCaption, "Licencja");
    EXPECT_FALSE(displayName.endsWith(QStringLiteral("Kalkulator próbny"))) << displayName.toStdString();
    EXPECT_TRUE(FDialogs.Boxes.isEmpty());
}

// Each program creates its windows after the main window in its own order: arrears makes the
// terms window before the about box, which still opens it over itself.
TEST_F(CalcShellTest, TheFurtherWindowsAreCreatedInTheProgramsOrder)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator próbny");
    program.CalcType = cvtTInterest;
    QStringList created;
    const auto record = [&created](TBaseForm*) {
        created << (Calcshell::LicenceWnd ? "LicenceWnd" : "") + QStringLiteral("|")
                       + (Calcshell::AboutWnd ? "AboutWnd" : "") + QStringLiteral("|")
                       + (Calcshell::CalendarWnd ? "CalendarWnd" : "");
    };
    program.FurtherWindows = {Calcshell::CreateLicenceWnd, record, Calcshell::CreateAboutWnd, record,
                              Calcshell::CreateCalendarWnd, record};
    QStringList licenceOver;
    program.CreateMainWindow = [&]() -> TBaseForm* {
        auto* mainWindow = new TBaseForm;
        auto* about = new Vcl::TButton(mainWindow, mainWindow);
        about->SetCaption(QStringLiteral("?..."));
        QObject::connect(about, &QPushButton::clicked, mainWindow, [] { Calcshell::AboutWnd->ShowModal(); });
        FDialogs.OnModal = [&licenceOver](Vcl::TForm& form) {
            if (&form == Calcshell::AboutWnd) {
                QTest::mouseClick(Calcshell::AboutWnd->BLicence, Qt::LeftButton);
                QTest::mouseClick(Calcshell::AboutWnd->BClose, Qt::LeftButton);
            } else {
                const QWindow* over = form.windowHandle() ? form.windowHandle()->transientParent() : nullptr;
                licenceOver << (over && over == Calcshell::AboutWnd->windowHandle() ? "AboutWnd" : "another window");
                QTest::mouseClick(Calcshell::LicenceWnd->BOK, Qt::LeftButton);
            }
        };
        QTimer::singleShot(0, mainWindow, [mainWindow, about] {
            QTest::mouseClick(about, Qt::LeftButton);
            CloseProgram(mainWindow);
        });
        return mainWindow;
    };
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(created, QStringList({"LicenceWnd||", "LicenceWnd|AboutWnd|", "LicenceWnd|AboutWnd|CalendarWnd"}));
    EXPECT_EQ(FDialogs.Modal, QStringList({"AboutWnd", "LicenceWnd"}));
    EXPECT_EQ(licenceOver, QStringList{"AboutWnd"});
}

TEST_F(CalcShellTest, AFailedStartUpIsShownAndTheProgramEndsWithZero)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator próbny");
    program.StartUp = [] { throw Exception(QStringLiteral("Nie można załadować biblioteki.")); };
    bool windowCreated = false;
    program.CreateMainWindow = [&windowCreated]() -> TBaseForm* {
        windowCreated = true;
        return nullptr;
    };
    EXPECT_EQ(Run(program), 0);
    EXPECT_FALSE(windowCreated);
    ASSERT_EQ(FDialogs.Boxes.size(), 1);
    EXPECT_EQ(FDialogs.Boxes[0].Text, "Nie można załadować biblioteki.");
    EXPECT_EQ(FDialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
}

} // namespace
