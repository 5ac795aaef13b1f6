#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/testing/mappedframe.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/webbrowser.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

TEST(FormTest, ModalLoopEndsWithTheResultAButtonSets)
{
    Vcl::TForm form;
    auto* ok = new Vcl::TButton(&form);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.SetModalResult(Vcl::mrOk); });
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(form.ShowModal(), Vcl::mrOk);
    EXPECT_FALSE(form.isVisible());
}

// Shown and repainted, a window is on the screen before the program's next step: the window
// system shows it and holds its picture, its label's text included, with no event taken after,
// so a long piece of work that follows takes no events and still runs under it.
TEST(FormRepaint, AWindowShownAndRepaintedIsOnTheScreenBeforeTheNextEvent)
{
    Vcl::TForm form;
    form.SetBorderStyle(Vcl::bsDialog);
    auto* label = new Vcl::TLabel(&form, &form);
    label->SetCaption(QStringLiteral("Trwa wczytywanie danych i ustawień firmy. Proszę czekać..."));
    label->setGeometry(24, 24, 352, 20);
    form.resize(400, 90);
    form.show();
    form.Repaint();
    ASSERT_TRUE(form.windowHandle()->isExposed());
    const QImage onScreen = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, form.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(FormTest, EnterClicksTheFocusedButtonOfAnyWindow)
{
    Vcl::TForm form;
    auto* first = new Vcl::TButton(&form);
    auto* second = new Vcl::TButton(&form);
    QStringList clicked;
    QObject::connect(first, &QPushButton::clicked, &form, [&] { clicked << QStringLiteral("first"); });
    QObject::connect(second, &QPushButton::clicked, &form, [&] { clicked << QStringLiteral("second"); });
    form.show();
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    second->setEnabled(false);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(clicked, (QStringList{QStringLiteral("second"), QStringLiteral("second"), QStringLiteral("first")}));
}

TEST(FormTest, ClosingOrEscapeWithoutAResultGivesCancel)
{
    Vcl::TForm form;
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(form.ShowModal(), Vcl::mrCancel);

    auto* cancel = new Vcl::TButton(&form);
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.SetModalResult(Vcl::mrCancel); });
    form.SetCancelButton(cancel);
    QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), Vcl::mrCancel);
}

// Esc clicks the window's cancel button from whichever control has the focus, save a memo,
// which keeps every key for itself; Space toggles a check box and clicks a button; Enter in an
// edit clicks nothing (no button of the program is a default button) and breaks a memo's line.
TEST(FormTest, EscSpaceAndEnterInEachKindOfControl)
{
    Vcl::TForm form;
    auto* edit = new Vcl::TEdit(&form);
    auto* memo = new Vcl::TMemo(&form);
    auto* combo = new Vcl::TComboBox(&form);
    combo->setEditable(true);
    auto* list = new Vcl::TComboBox(&form);
    list->addItems({QStringLiteral("miesięcznie"), QStringLiteral("kwartalnie")});
    auto* box = new Vcl::TCheckBox(&form);
    auto* radio = new Vcl::TRadioButton(&form);
    radio->SetChecked(true);
    auto* button = new Vcl::TButton(&form);
    auto* cancel = new Vcl::TButton(&form);
    int row = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{edit, memo, combo, list, box, radio, button, cancel})
        control->setGeometry(10, 10 + 40 * row++, 200, 30);
    form.resize(220, 340);
    form.SetCancelButton(cancel);
    QStringList clicked;
    QObject::connect(cancel, &QPushButton::clicked, &form, [&] { clicked << QStringLiteral("cancel"); });
    QObject::connect(button, &QPushButton::clicked, &form, [&] { clicked << QStringLiteral("button"); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct Case {
        const char* Name;
        QWidget* Control;
        Qt::Key Key;
        QStringList Clicked;
    };
    const Case cases[] = {
        {"Esc in an edit", edit, Qt::Key_Escape, {"cancel"}},
        {"Esc in a memo", memo, Qt::Key_Escape, {}},
        {"Esc in a combo box", combo, Qt::Key_Escape, {"cancel"}},
        {"Esc in a drop-down list", list, Qt::Key_Escape, {"cancel"}},
        {"Esc on a check box", box, Qt::Key_Escape, {"cancel"}},
        {"Esc on a radio button", radio, Qt::Key_Escape, {"cancel"}},
        {"Esc on a button", button, Qt::Key_Escape, {"cancel"}},
        {"Space on a button", button, Qt::Key_Space, {"button"}},
        {"Enter in an edit", edit, Qt::Key_Return, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        clicked.clear();
        c.Control->setFocus();
        Testing::KeyThroughWindow(&form, c.Key);
        EXPECT_EQ(clicked, c.Clicked);
    }
    box->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Space);
    EXPECT_TRUE(box->Checked());
    memo->setFocus();
    Testing::TypeThroughWindow(&form, QStringLiteral("a\nb"));
    EXPECT_EQ(memo->Text(), QStringLiteral("a\r\nb"));
}

TEST(FormTest, CloseQueryRefusalKeepsTheWindowOpenUntilItAllows)
{
    Vcl::TForm form;
    bool allow = false;
    QList<int> asked;
    form.OnCloseQuery = [&](Vcl::TComponent* sender, bool& canClose) {
        EXPECT_EQ(sender, &form);
        asked << form.ModalResult();
        canClose = allow;
    };
    QTimer::singleShot(0, &form, [&] {
        form.SetModalResult(Vcl::mrOk); // refused: the loop goes on
        EXPECT_EQ(form.ModalResult(), Vcl::mrNone);
        EXPECT_TRUE(form.isVisible());
        form.close(); // the close box, refused as well
        EXPECT_TRUE(form.isVisible());
        allow = true;
        form.SetModalResult(Vcl::mrOk);
    });
    EXPECT_EQ(form.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(asked, (QList<int>{Vcl::mrOk, Vcl::mrCancel, Vcl::mrOk}));

    // A hidden window, or one shown on its own, only keeps the result; nothing is asked.
    asked.clear();
    form.SetModalResult(Vcl::mrCancel);
    form.show();
    form.SetModalResult(Vcl::mrOk);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), Vcl::mrOk);
    EXPECT_TRUE(asked.isEmpty());
}

// A window closed by its result goes through CloseQuery, OnClose and its close action exactly
// as one closed by its close box: asked once, told once, then hidden, destroyed or kept open.
TEST(FormTest, AResultClosesAModalWindowAsItsCloseBoxDoes)
{
    struct Case {
        const char* name;
        bool byResult;
        Vcl::TCloseAction action;
    };
    const Case cases[] = {
        {"result, hidden", true, Vcl::caHide},       {"close box, hidden", false, Vcl::caHide},
        {"result, destroyed", true, Vcl::caFree},    {"close box, destroyed", false, Vcl::caFree},
        {"result, kept open", true, Vcl::caNone},    {"close box, kept open", false, Vcl::caNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<Vcl::TForm> form = new Vcl::TForm;
        auto* ok = new Vcl::TButton(form.data());
        QObject::connect(ok, &QPushButton::clicked, form.data(), [&form] { form->SetModalResult(Vcl::mrOk); });
        Vcl::TCloseAction action = c.action;
        QList<int> asked;
        QList<int> told;
        form->OnCloseQuery = [&](Vcl::TComponent*, bool&) { asked << form->ModalResult(); };
        form->OnClose = [&](Vcl::TComponent* sender, Vcl::TCloseAction& chosen) {
            EXPECT_EQ(sender, form.data());
            EXPECT_EQ(chosen, Vcl::caHide);
            told << form->ModalResult();
            chosen = action;
        };
        bool keptOpen = false;
        int keptResult = -1;
        QTimer::singleShot(0, form.data(), [&] {
            const auto closeIt = [&] {
                if (c.byResult)
                    QTest::mouseClick(ok, Qt::LeftButton);
                else
                    form->close();
            };
            closeIt();
            if (c.action == Vcl::caNone) {
                keptOpen = form->isVisible();
                keptResult = form->ModalResult();
                action = Vcl::caHide; // the next close goes through
                closeIt();
            }
        });
        const int expected = c.byResult ? Vcl::mrOk : Vcl::mrCancel;
        EXPECT_EQ(form->ShowModal(), expected);
        const int closes = c.action == Vcl::caNone ? 2 : 1;
        EXPECT_EQ(asked, QList<int>(closes, expected));
        EXPECT_EQ(told, QList<int>(closes, expected));
        if (c.action == Vcl::caNone) {
            EXPECT_TRUE(keptOpen);
            EXPECT_EQ(keptResult, Vcl::mrNone);
        }
        ASSERT_FALSE(form.isNull());
        EXPECT_FALSE(form->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form.isNull(), c.action == Vcl::caFree);
        delete form.data();
    }
}

class AnsweringService : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Texts << text;
        Captions << caption;
        Flags << flags;
        return Answer;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Shown << form.Name();
        return Vcl::mrOk;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    QStringList Texts, Captions, Shown;
    QList<unsigned> Flags;
    int Answer = Vcl::IDOK;
};

// A window on its own is activated when it becomes the program's active form: as it shows,
// when a modal window it opened closes, when the user takes it back from another form. A
// window that is no form (the system's message box) taking the keyboard for a while, or the
// whole program left and taken back, activates nothing.
TEST(FormActivation, OnlyAChangeOfTheProgramsActiveFormActivates)
{
    QStringList log;
    Vcl::TForm first;
    Vcl::TForm second;
    first.OnActivate = [&](Vcl::TComponent*) { log << QStringLiteral("first"); };
    second.OnActivate = [&](Vcl::TComponent*) { log << QStringLiteral("second"); };
    const auto takeBack = [](QWidget* window) {
        window->show();
        window->activateWindow();
        const bool active = QTest::qWaitForWindowActive(window);
        // The headless window system may keep a hidden window as its focus window and then
        // tell nothing when it is activated again.
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        return active && QApplication::activeWindow() == window;
    };
    ASSERT_TRUE(takeBack(&first));
    EXPECT_EQ(log, QStringList{QStringLiteral("first")});
    EXPECT_EQ(Vcl::TForm::ActiveForm(), &first);

    // A modal window run from the first and closed gives it the activation back.
    QTimer::singleShot(0, &second, [&second] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&second));
        second.SetModalResult(Vcl::mrOk);
    });
    second.ShowModal();
    EXPECT_TRUE(QTest::qWaitFor([&first] { return QApplication::activeWindow() == &first; }));
    EXPECT_EQ(log, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("first")}));

    // A message box comes and goes; the program is left and taken back.
    QWidget box;
    ASSERT_TRUE(takeBack(&box));
    box.hide();
    ASSERT_TRUE(takeBack(&first));
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QApplication::setActiveWindow(&first);
    ASSERT_EQ(QApplication::activeWindow(), &first);
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(Vcl::TForm::ActiveForm(), &first);

    // Closed and shown again, the window is activated anew.
    first.hide();
    EXPECT_EQ(Vcl::TForm::ActiveForm(), nullptr);
    ASSERT_TRUE(takeBack(&first));

    EXPECT_EQ(log.size(), 4);
}

TEST(FormTest, AnInstalledServiceAnswersInPlaceOfTheUser)
{
    AnsweringService service;
    Vcl::TDialogService* previous = Vcl::SetDialogService(&service);
    Vcl::TForm form;
    form.SetName(QStringLiteral("Probe"));
    EXPECT_EQ(form.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(service.Shown, QStringList{QStringLiteral("Probe")});
    service.Answer = Vcl::IDNO;
    EXPECT_EQ(Vcl::DialogService().MessageBox(QStringLiteral("Tekst"), QStringLiteral("Tytuł"), Vcl::MB_YESNO),
              Vcl::IDNO);
    Vcl::SetDialogService(previous);
    EXPECT_NE(&Vcl::DialogService(), &service);
}

TEST(FormTest, ScreenCursorIsShownOverThePogramAndRestored)
{
    Vcl::Screen()->SetCursor(Vcl::crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Vcl::Screen()->SetCursor(Vcl::crArrow);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    Vcl::Screen()->SetCursor(Vcl::crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FormTest, CaptionedContainersTakeTheirTextAsWindowText)
{
    Vcl::TForm form;
    auto* panel = new Vcl::TPanel(&form);
    auto* box = new Vcl::TCheckBox(&form);
    static_cast<Vcl::TWinControl*>(panel)->SetWindowText(QStringLiteral("Firma"));
    static_cast<Vcl::TWinControl*>(box)->SetWindowText(QStringLiteral("Nie pokazuj"));
    EXPECT_EQ(panel->Caption(), QStringLiteral("Firma"));
    EXPECT_EQ(box->text(), QStringLiteral("Nie pokazuj"));
    EXPECT_TRUE(box->InheritsFrom("TButtonControl"));
    EXPECT_TRUE(panel->InheritsFrom("TCustomControl"));
}

TEST(FormTest, PageViewAsksBeforeFollowingALink)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("a.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Strona</p><a href=\"b.html\">dalej</a></body></html>");
    page.close();
    Vcl::TWebBrowser browser;
    QStringList asked;
    bool cancel = true;
    browser.SetBeforeNavigate([&](const QString& url) { return asked << url, cancel; });
    const QString start = QUrl::fromLocalFile(page.fileName()).toString();
    browser.Navigate(start);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Strona")));
    browser.FollowLink(QUrl(QStringLiteral("b.html")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.html"))).toString());
    EXPECT_EQ(browser.LocationURL(), start);
    cancel = false;
    browser.FollowLink(QUrl(QStringLiteral("b.html")));
    EXPECT_EQ(browser.LocationURL(), asked[1]);
}

TEST(FormTest, PageViewReadsAPageAgainAtTheSameAddress)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.html"));
    Vcl::TWebBrowser browser;
    for (const char* text : {"Pierwsza", "Druga"}) {
        QFile page(name);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write(QByteArray("<html><body><p>") + text + "</p></body></html>");
        page.close();
        browser.Navigate(QUrl::fromLocalFile(name).toString());
        EXPECT_EQ(browser.toPlainText(), QString::fromLatin1(text));
    }
}

TEST(FormTest, PageViewShowsAnErrorPageForAPageThatIsNotThere)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("a.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Strona</p></body></html>");
    page.close();
    Vcl::TWebBrowser browser;
    browser.Navigate(QUrl::fromLocalFile(page.fileName()).toString());
    ASSERT_TRUE(browser.toPlainText().contains(QStringLiteral("Strona")));

    const QString missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.html"))).toString();
    browser.Navigate(missing);
    EXPECT_EQ(browser.LocationURL(), missing);
    EXPECT_TRUE(browser.toPlainText().contains(missing)) << browser.toPlainText().toStdString();
    EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("Strona")));

    // Once the page is there, the same address shows it.
    ASSERT_TRUE(page.rename(dir.filePath(QStringLiteral("b.html"))));
    browser.Navigate(missing);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Strona"))) << browser.toPlainText().toStdString();
}

} // namespace

namespace {

TEST(FormTest, AWindowDestroyedWhileModalEndsAsCancelled)
{
    auto* form = new Vcl::TForm;
    QTimer::singleShot(0, [form] { delete form; });
    EXPECT_EQ(form->ExecModal(), Vcl::mrCancel);
}

} // namespace

namespace {

// Keeps where each window stood when it was shown modally.
class PlacingService : public Vcl::TDialogService {
public:
    int MessageBox(const QString&, const QString&, unsigned) override { return Vcl::IDOK; }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        form.show();
        QApplication::processEvents();
        Placed << form.frameGeometry();
        form.hide();
        return Vcl::mrCancel;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    QList<QRect> Placed;
};

class FormPlacement : public ::testing::Test {
protected:
    void SetUp() override { previous = Vcl::SetDialogService(&service); }
    void TearDown() override { Vcl::SetDialogService(previous); }
    static QRect Desktop() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // A window the user works in, shown and active where it is put.
    static void ShowActive(QWidget& window, const QRect& place)
    {
        window.setGeometry(place);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    PlacingService service;
    Vcl::TDialogService* previous = nullptr;
};

TEST_F(FormPlacement, AModalWindowOpensCentredOnTheWindowItIsOpenedFromAtEachOpening)
{
    Vcl::TForm opener;
    ShowActive(opener, QRect(40, 60, 400, 300));
    const QPoint first = opener.frameGeometry().center();
    Vcl::TForm dialog;
    dialog.resize(200, 100);
    dialog.ShowModal();
    // The user moved the opener and works in it again: the dialog follows it the next time.
    opener.move(300, 350);
    opener.activateWindow();
    QApplication::processEvents();
    dialog.ShowModal();
    ASSERT_EQ(service.Placed.size(), 2);
    EXPECT_EQ(service.Placed[0].center(), first);
    EXPECT_EQ(service.Placed[1].center(), opener.frameGeometry().center());
}

TEST_F(FormPlacement, AWindowStandingOverAnotherIsCentredOnThatOne)
{
    Vcl::TForm active;
    ShowActive(active, QRect(0, 0, 300, 200));
    Vcl::TForm owner;
    owner.setGeometry(360, 300, 400, 300);
    owner.show();
    Vcl::TForm dialog;
    dialog.resize(100, 80);
    dialog.winId();
    owner.winId();
    dialog.windowHandle()->setTransientParent(owner.windowHandle());
    dialog.ShowModal();
    ASSERT_EQ(service.Placed.size(), 1);
    EXPECT_EQ(service.Placed[0].center(), owner.frameGeometry().center());
}

TEST_F(FormPlacement, APlaceTheWindowsCodeGaveItStaysAndTheScreensEdgesHold)
{
    Vcl::TForm opener;
    ShowActive(opener, QRect(0, 0, 200, 150));
    Vcl::TForm placed;
    placed.resize(100, 80);
    placed.move(250, 260);
    placed.ShowModal();
    // Larger than the room left of the opener's centre: it keeps within the screen.
    Vcl::TForm large;
    large.resize(500, 400);
    large.ShowModal();
    ASSERT_EQ(service.Placed.size(), 2);
    EXPECT_EQ(service.Placed[0].topLeft(), QPoint(250, 260));
    EXPECT_TRUE(Desktop().contains(service.Placed[1])) << service.Placed[1].x() << "," << service.Placed[1].y();
}

using Testing::DesktopCentreFor;

// A window that sizes itself when it shows, as windows do in their OnShow.
class TGrowingOnShow : public Vcl::TForm {
protected:
    void DoShow() override { resize(width() + 40, height() + 30); }
};

TEST_F(FormPlacement, AWindowOnTheDesktopsCentreOpensThereAtEachShowingWhateverItsOpener)
{
    Vcl::TForm opener;
    ShowActive(opener, QRect(40, 60, 400, 300));
    TGrowingOnShow dialog;
    dialog.SetPosition(Vcl::poDesktopCenter);
    dialog.resize(200, 100);
    dialog.ShowModal();
    // Moved by the user, and by its code: the next showing centres it again, at its new size.
    dialog.move(5, 5);
    dialog.ShowModal();
    // Shown without a modal loop too.
    dialog.show();
    QApplication::processEvents();
    const QRect modeless = dialog.frameGeometry();
    dialog.hide();
    ASSERT_EQ(service.Placed.size(), 2);
    for (const QRect& placed : {service.Placed[0], service.Placed[1], modeless}) {
        EXPECT_EQ(placed.topLeft(), DesktopCentreFor(placed.size()))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_NE(placed.center(), opener.frameGeometry().center());
    }
    EXPECT_EQ(service.Placed[1].size(), service.Placed[0].size() + QSize(40, 30));
}

// Shows a window and hides it again, keeping where its client stood as the window system
// mapped it at each showing (before anything the mapping made the window do) and once shown.
class TShowings : public QObject {
public:
    explicit TShowings(QWidget& window) : FWindow(window) {}
    QRect ShowAndHide()
    {
        FMapping = true;
        FWindow.show();
        // Heard first, before the window's own handling of the mapping.
        FWindow.windowHandle()->installEventFilter(this);
        QApplication::processEvents();
        const QRect shown = FWindow.geometry();
        FWindow.hide();
        QApplication::processEvents();
        return shown;
    }
    QList<QRect> Mapped;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (FMapping && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            Mapped << FWindow.geometry();
            FMapping = false;
        }
        return false;
    }

private:
    QWidget& FWindow;
    bool FMapping = false;
};

// A window manager that frames a window only as it maps it, as on X11: the whole window stands
// in the middle of the desktop from its first showing on, as at every later one. A window of a
// kind framed before is mapped there at once; the first of its kind is put there once its
// frame is known, unless it was moved meanwhile.
TEST_F(FormPlacement, AWindowOnTheDesktopsCentreIsCentredWithTheFrameTheWindowSystemGivesIt)
{
    const Testing::TMappedFrames windowManager;
    const auto centred = [](const QRect& client) {
        const QRect whole = client.marginsAdded(Testing::TMappedFrames::Frame);
        return whole.topLeft() == DesktopCentreFor(whole.size());
    };
    Vcl::TForm first;
    // A dialog with a title and a close box: the window manager frames the windows of a kind alike.
    first.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    first.SetPosition(Vcl::poDesktopCenter);
    first.resize(301, 201);
    TShowings firstShowings(first);
    const QRect firstShowing = firstShowings.ShowAndHide();
    const QRect laterShowing = firstShowings.ShowAndHide();
    EXPECT_TRUE(centred(firstShowing)) << firstShowing.x() << "," << firstShowing.y();
    EXPECT_EQ(laterShowing, firstShowing);
    ASSERT_EQ(firstShowings.Mapped.size(), 2);
    EXPECT_EQ(firstShowings.Mapped[1], laterShowing); // mapped where it stays

    // Another window of the kind is mapped in its place at its first showing.
    Vcl::TForm second;
    second.setWindowFlags(first.windowFlags());
    second.SetPosition(Vcl::poDesktopCenter);
    second.resize(420, 150);
    TShowings secondShowings(second);
    const QRect secondShowing = secondShowings.ShowAndHide();
    EXPECT_TRUE(centred(secondShowing)) << secondShowing.x() << "," << secondShowing.y();
    ASSERT_EQ(secondShowings.Mapped.size(), 1);
    EXPECT_EQ(secondShowings.Mapped[0], secondShowing);

    // Moved by its code once centred and before it is mapped, a window stays where it was put.
    Vcl::TForm moved;
    moved.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    moved.resize(200, 100);
    moved.CenterOnDesktop();
    moved.move(30, 40);
    moved.show();
    QApplication::processEvents();
    EXPECT_EQ(moved.pos(), QPoint(30, 40));
}

// A window that its bounds grow as the window system frames it (they bound the whole window, the
// frame included) is centred whole at the size it grows to.
TEST_F(FormPlacement, AWindowGrownByItsBoundsAsItIsFramedIsCentredWholeAtItsNewSize)
{
    const Testing::TMappedFrames windowManager;
    Vcl::TForm form;
    form.SetPosition(Vcl::poDesktopCenter);
    form.resize(300, 100);
    form.SetConstraints({0, 200, 0, 0});
    TShowings showings(form);
    const QRect whole = showings.ShowAndHide().marginsAdded(Testing::TMappedFrames::Frame);
    EXPECT_EQ(whole.height(), 200);
    EXPECT_EQ(whole.topLeft(), DesktopCentreFor(whole.size())) << whole.x() << "," << whole.y();
}

// A window its code places whole by a formula of its whole size before the window system has
// framed it (its bottom right corner at a point here) stands there once framed, its frame
// counted, from its first showing.
TEST_F(FormPlacement, AWindowItsCodePlacesWholeStandsThereFrameCountedOnceFramed)
{
    const Testing::TMappedFrames windowManager;
    Vcl::TForm form;
    form.resize(400, 120);
    form.PlaceWhole([](const QSize& whole) { return QPoint(1000, 700) - QPoint(whole.width(), whole.height()); });
    TShowings showings(form);
    const QRect whole = showings.ShowAndHide().marginsAdded(Testing::TMappedFrames::Frame);
    EXPECT_EQ(whole.topLeft() + QPoint(whole.width(), whole.height()), QPoint(1000, 700));
}

TEST_F(FormPlacement, AWindowThatSizesItselfWhenItShowsIsCentredOnItsOpenerAtItsNewSize)
{
    Vcl::TForm opener;
    ShowActive(opener, QRect(40, 60, 400, 300));
    TGrowingOnShow dialog;
    dialog.resize(200, 100);
    dialog.ShowModal();
    ASSERT_EQ(service.Placed.size(), 1);
    EXPECT_EQ(service.Placed[0].size(), dialog.frameGeometry().size());
    EXPECT_EQ(dialog.size(), QSize(240, 130));
    EXPECT_EQ(service.Placed[0].center(), opener.frameGeometry().center());
}

TEST_F(FormPlacement, AWindowOpensAtItsDesignSizeWhateverItsLayoutHolds)
{
    // A note that needs several lines at the window's width over a row of controls that keep
    // their size, both more than the window's design holds: the controls are cut, as on the
    // platform, and only the window's bounds hold its size.
    const struct {
        const char* road;
        std::function<void(Vcl::TForm&)> open;
        bool sizeable;
    } roads[] = {
        {"shown at once", [](Vcl::TForm& form) { form.show(); }, true},
        {"shown once its layout asked to be laid out",
         [](Vcl::TForm& form) {
             QCoreApplication::processEvents();
             form.show();
         },
         true},
        {"shown modally", [](Vcl::TForm& form) { form.ShowModal(); }, true},
        {"shown with a dialog border",
         [](Vcl::TForm& form) {
             form.SetBorderStyle(Vcl::bsDialog);
             form.show();
         },
         false},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        Vcl::TForm form;
        auto* column = new QVBoxLayout(&form);
        auto* note = new QLabel(QString(40, u'x').replace(u'x', QStringLiteral("słowo ")), &form);
        note->setWordWrap(true);
        column->addWidget(note);
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto* control = new QWidget(&form);
            control->setFixedSize(300, 40);
            row->addWidget(control);
        }
        column->addLayout(row);
        form.SetConstraints({200, 100, 0, 0});
        form.resize(500, 120);
        ASSERT_GT(column->totalMinimumSize().width(), 500);
        ASSERT_GT(column->totalHeightForWidth(500), 120);
        r.open(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), QSize(500, 120));
        if (r.sizeable) {
            form.resize(1, 1);
            EXPECT_EQ(form.frameGeometry().size(), QSize(200, 100));
        }
    }
}

} // namespace

namespace {

// A window that sizes itself when it shows, as many dialogs do.
class TSizingForm : public Vcl::TForm {
public:
    QSize OnShowSize{300, 200};

protected:
    void DoShow() override { SetClientSize(OnShowSize.width(), OnShowSize.height()); }
};

TEST(FormBorder, AShownWindowWithAFixedBorderCannotBeSizedByTheUser)
{
    struct Case {
        Vcl::TFormBorderStyle style;
        bool fixed;
    };
    const Case cases[] = {
        {Vcl::bsDialog, true},      {Vcl::bsSingle, true},     {Vcl::bsToolWindow, true},
        {Vcl::bsSizeable, false},   {Vcl::bsSizeToolWin, false},
    };
    for (const Case& c : cases) {
        TSizingForm form;
        form.setMinimumSize(120, 80);
        form.SetBorderStyle(c.style);
        form.resize(200, 100);
        form.show();
        // The size its OnShow gave it is the one it keeps.
        EXPECT_EQ(form.size(), QSize(300, 200)) << int(c.style);
        const bool fixed = form.minimumSize() == form.size() && form.maximumSize() == form.size();
        EXPECT_EQ(fixed, c.fixed) << int(c.style);
        // The program still sizes it, and it keeps that size.
        form.SetClientSize(340, 220);
        EXPECT_EQ(form.size(), QSize(340, 220)) << int(c.style);
        EXPECT_EQ(form.maximumSize() == QSize(340, 220), c.fixed) << int(c.style);
        // Hidden, it has its own limits again and sizes itself anew at the next showing.
        form.hide();
        EXPECT_EQ(form.minimumSize(), QSize(120, 80)) << int(c.style);
        EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << int(c.style);
        form.OnShowSize = QSize(260, 180);
        form.show();
        EXPECT_EQ(form.size(), QSize(260, 180)) << int(c.style);
    }
}

TEST(FormBorder, MinimiseAndMaximiseBoxesStandOnlyBesideTheSystemMenu)
{
    struct Case {
        const char* name;
        Vcl::TBorderIcons icons;
        bool close, minimise, maximise;
    };
    const Case cases[] = {
        {"all three", Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize, true, true, true},
        {"menu and maximise", Vcl::biSystemMenu | Vcl::biMaximize, true, false, true},
        {"minimise and maximise without menu", Vcl::biMinimize | Vcl::biMaximize, false, false, false},
        {"none", 0, false, false, false},
    };
    for (const Case& c : cases) {
        Vcl::TForm form;
        form.SetBorderIcons(c.icons);
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close) << c.name;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << c.name;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise) << c.name;
        EXPECT_EQ(form.BorderIcons(), c.icons) << c.name; // what was asked is kept as asked
    }
}

// The window system's close request (its close box, Alt+F4) and its minimise, whatever boxes
// the window manager draws: a window without the system menu has none, so it stays shown and
// active; the program still closes and minimises it.
TEST(FormBorder, AWindowWithoutTheSystemMenuIsNeitherClosedNorMinimisedByTheWindowSystem)
{
    struct Case {
        const char* name;
        Vcl::TFormBorderStyle style;
        Vcl::TBorderIcons icons;
        bool stays;
    };
    const Case cases[] = {
        {"tool window without icons", Vcl::bsToolWindow, 0, true},
        {"dialog without icons", Vcl::bsDialog, 0, true},
        {"minimise and maximise without the menu", Vcl::bsSizeable, Vcl::biMinimize | Vcl::biMaximize, true},
        {"with the system menu", Vcl::bsSizeable, Vcl::biSystemMenu | Vcl::biMinimize, false},
    };
    for (const Case& c : cases) {
        Vcl::TForm other;
        other.show();
        Vcl::TForm form;
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        int closes = 0;
        form.OnClose = [&closes](Vcl::TComponent*, Vcl::TCloseAction&) { ++closes; };
        form.show();
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.name;
        Testing::CloseBoxThroughWindow(&form);
        QApplication::processEvents();
        EXPECT_EQ(form.isVisible(), c.stays) << c.name;
        EXPECT_EQ(closes, c.stays ? 0 : 1) << c.name;

        form.show();
        QApplication::processEvents();
        // The window system minimises the window, as its minimise box or the task bar does.
        form.windowHandle()->setWindowState(Qt::WindowMinimized);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(form.isMinimized(), !c.stays) << c.name;
        EXPECT_TRUE(form.isVisible()) << c.name;
        if (c.stays) {
            EXPECT_EQ(QApplication::activeWindow(), &form) << c.name;
            // The program's own steps are its own.
            form.showMinimized();
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_TRUE(form.isMinimized()) << c.name;
            form.showNormal();
            form.close();
            EXPECT_FALSE(form.isVisible()) << c.name;
            EXPECT_EQ(closes, 1) << c.name;
        }
    }
}

// The window system's minimise and maximise (openbox draws every box on every window and
// carries out a click on any of them) take effect only on a window with that box: none on a
// dialog or tool-window border, nor without the icon or the system menu. A minimise refused
// leaves the window shown and active, a maximise refused leaves it at its size. The program's
// own steps are its own: a window it maximised stays so when the user minimises and restores it.
TEST(FormBorder, TheWindowSystemMinimisesAndMaximisesOnlyAWindowWithThatBox)
{
    struct Case {
        const char* Name;
        Vcl::TFormBorderStyle Style;
        Vcl::TBorderIcons Icons;
        bool Minimises, Maximises;
    };
    const Vcl::TBorderIcons all = Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize;
    const Case cases[] = {
        {"dialog", Vcl::bsDialog, all, false, false},
        {"tool window", Vcl::bsToolWindow, Vcl::biSystemMenu, false, false},
        {"sizeable tool window", Vcl::bsSizeToolWin, all, false, false},
        {"system menu only", Vcl::bsSizeable, Vcl::biSystemMenu, false, false},
        {"maximise without minimise", Vcl::bsSizeable, Vcl::biSystemMenu | Vcl::biMaximize, false, true},
        {"minimise without maximise", Vcl::bsSizeable, Vcl::biSystemMenu | Vcl::biMinimize, true, false},
        {"every box", Vcl::bsSizeable, all, true, true},
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TForm other;
        other.show();
        Vcl::TForm form;
        form.SetBorderStyle(c.Style);
        form.SetBorderIcons(c.Icons);
        form.resize(300, 200);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const QSize size = form.size();

        form.windowHandle()->setWindowState(Qt::WindowMinimized);
        settle();
        EXPECT_EQ(form.isMinimized(), c.Minimises);
        EXPECT_TRUE(form.isVisible());
        if (!c.Minimises)
            EXPECT_EQ(QApplication::activeWindow(), &form);
        form.showNormal();
        settle();

        form.windowHandle()->setWindowState(Qt::WindowMaximized);
        settle();
        EXPECT_EQ(form.isMaximized(), c.Maximises);
        if (!c.Maximises)
            EXPECT_EQ(form.size(), size);
        form.showNormal();
        settle();

        form.showMaximized();
        settle();
        if (c.Minimises) {
            form.windowHandle()->setWindowState(Qt::WindowMinimized);
            settle();
            form.windowHandle()->setWindowState(Qt::WindowMaximized);
            settle();
        }
        EXPECT_TRUE(form.isMaximized());
        form.showMinimized();
        settle();
        EXPECT_TRUE(form.isMinimized());
    }
}

TEST(FormBorder, ADialogBorderHasNoMinimiseOrMaximiseBoxWhateverItsIconsAsk)
{
    struct Case {
        Vcl::TFormBorderStyle style;
        Qt::WindowType type;
        bool boxes;
    };
    const Case cases[] = {
        {Vcl::bsDialog, Qt::Dialog, false},       {Vcl::bsToolWindow, Qt::Tool, false},
        {Vcl::bsSizeToolWin, Qt::Tool, false},   {Vcl::bsSingle, Qt::Window, true},
        {Vcl::bsSizeable, Qt::Window, true},
    };
    for (const Case& c : cases) {
        // Icons asked for before and after the border: the border decides either way.
        for (bool iconsFirst : {false, true}) {
            Vcl::TForm form;
            if (iconsFirst)
                form.SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize);
            form.SetBorderStyle(c.style);
            if (!iconsFirst)
                form.SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize);
            form.show();
            const Qt::WindowFlags flags = form.windowHandle()->flags();
            EXPECT_EQ(form.windowType(), c.type) << int(c.style);
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << int(c.style);
            EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.boxes) << int(c.style);
            EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.boxes) << int(c.style);
        }
    }
    // A dialog that becomes sizeable has its boxes again.
    Vcl::TForm form;
    form.SetBorderStyle(Vcl::bsDialog);
    form.SetBorderStyle(Vcl::bsSizeable);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// A border makes a window of its own, also of a form made with a parent widget, which then
// stands over that widget's window: a tool window, a dialog, or an ordinary window for any other
// border (a dialog given another border is one again). Without a border a form made with a parent
// stays inside it, and one made alone is a window with no frame at all; the program places such a
// form inside a control as one of the control's own.
TEST(FormBorder, ABorderMakesAWindowOfItsOwnAndAFormWithoutOneStaysWhereItIsPlaced)
{
    struct Case {
        const char* Name;
        bool MadeWithParent;
        std::vector<Vcl::TFormBorderStyle> Borders;
        bool PlacedInside;
        bool Window;
        Qt::WindowType Type;
        bool Framed;
    };
    const Case cases[] = {
        {"sizeable, over its parent", true, {Vcl::bsSizeable}, false, true, Qt::Window, true},
        {"single, over its parent", true, {Vcl::bsSingle}, false, true, Qt::Window, true},
        {"dialog, over its parent", true, {Vcl::bsDialog}, false, true, Qt::Dialog, true},
        {"tool window, over its parent", true, {Vcl::bsSizeToolWin}, false, true, Qt::Tool, true},
        {"a dialog made sizeable", false, {Vcl::bsDialog, Vcl::bsSizeable}, false, true, Qt::Window, true},
        {"no border, made alone", false, {Vcl::bsNone}, false, true, Qt::Window, false},
        {"no border given one", false, {Vcl::bsNone, Vcl::bsSingle}, false, true, Qt::Window, true},
        {"no border, inside its parent", true, {Vcl::bsNone}, false, false, Qt::Widget, false},
        {"no border, placed inside a control", false, {Vcl::bsNone}, true, false, Qt::Widget, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        Vcl::TForm form(nullptr, c.MadeWithParent ? &parent : nullptr);
        form.resize(200, 100);
        for (const Vcl::TFormBorderStyle border : c.Borders)
            form.SetBorderStyle(border);
        if (c.PlacedInside)
            form.SetParent(&parent);
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(form.isWindow(), c.Window);
        EXPECT_EQ(form.windowType(), c.Type);
        if (c.Window) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            EXPECT_EQ(form.frameGeometry() != form.geometry(), c.Framed);
            EXPECT_EQ(form.windowHandle()->transientParent(), c.MadeWithParent ? parent.windowHandle() : nullptr);
        } else {
            EXPECT_EQ(form.parentWidget(), &parent);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.mapTo(&parent, QPoint(0, 0)), form.pos());
        }
    }
}

TEST(FormBorder, AWindowMadeSizeableWhileShownCanBeSizedAgain)
{
    Vcl::TForm form;
    form.SetBorderStyle(Vcl::bsDialog);
    form.resize(200, 100);
    form.show();
    ASSERT_EQ(form.maximumSize(), QSize(200, 100));
    form.SetBorderStyle(Vcl::bsSizeable);
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    form.SetBorderStyle(Vcl::bsSingle);
    EXPECT_EQ(form.maximumSize(), form.size());
}

// A main window's MDI client area that the application knows, for as long as the test runs.
class FormMdiChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.resize(640, 480);
        Area = new QMdiArea(&Main);
        Area->setGeometry(0, 0, 640, 480);
        Main.show();
        Vcl::Application()->SetMDIClient(Area);
    }
    void TearDown() override { Vcl::Application()->SetMDIClient(nullptr); }
    // A child that closes as the action says.
    Vcl::TForm* Child(Vcl::TCloseAction action)
    {
        auto* form = new Vcl::TForm;
        form->resize(200, 100);
        form->SetFormStyle(Vcl::fsMDIChild);
        form->OnClose = [action](Vcl::TComponent*, Vcl::TCloseAction& chosen) { chosen = action; };
        return form;
    }

    QWidget Main;
    QMdiArea* Area = nullptr;
};

TEST_F(FormMdiChild, AMinimisedChildIsStillShownUntilItIsClosed)
{
    struct Case {
        const char* name;
        Vcl::TCloseAction action;
    };
    for (const Case& c : {Case{"hidden", Vcl::caHide}, Case{"freed", Vcl::caFree}}) {
        SCOPED_TRACE(c.name);
        QPointer<Vcl::TForm> form = Child(c.action);
        ASSERT_TRUE(form->Visible());
        form->MDISubWindow()->showMinimized();
        EXPECT_FALSE(form->isVisible()); // the toolkit hides a minimised child's contents
        EXPECT_TRUE(form->Visible());
        form->close();
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(form->MDISubWindow()->isVisible()); // no longer in the area
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form.isNull(), c.action == Vcl::caFree);
        delete form;
    }
}

// The least and greatest outer size the window system is told: the client's, frame included.
QSize OuterMinimum(Vcl::TForm& form)
{
    const QMargins frame = form.windowHandle()->frameMargins();
    return form.windowHandle()->minimumSize().grownBy(frame);
}

QSize OuterMaximum(Vcl::TForm& form)
{
    const QMargins frame = form.windowHandle()->frameMargins();
    return form.windowHandle()->maximumSize().grownBy(frame);
}

TEST(FormConstraints, BoundTheWholeWindowFrameIncluded)
{
    Vcl::TForm form;
    form.resize(643, 298);
    form.SetConstraints({560, 360, 900, 700});
    form.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(form.windowHandle()->frameMargins().isNull()); // the test platform draws a frame
    EXPECT_EQ(OuterMinimum(form), QSize(560, 360));
    EXPECT_EQ(OuterMaximum(form), QSize(900, 700));
    // The window was too low for its least height: it stands at it, frame included.
    EXPECT_GE(form.frameGeometry().height(), 360);
    form.resize(1, 1);
    EXPECT_EQ(form.frameGeometry().size(), QSize(560, 360));
    form.resize(5000, 5000);
    EXPECT_EQ(form.frameGeometry().size(), QSize(900, 700));
    // Bounds taken away free the window again.
    form.SetConstraints({});
    form.resize(100, 50);
    EXPECT_EQ(form.size(), QSize(100, 50));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// An X11 window manager framing a window late: while it makes the frame, the frame window is
// still a pixel wide and high, so the frame it tells reaches from the client's corner to that
// pixel, its right and bottom sides below nothing. A window bounded meanwhile keeps its size
// and takes its bounds from the frame it is given at last.
TEST(FormConstraints, AFrameStillBeingMadeBoundsNothingAndTheWindowKeepsItsSize)
{
    struct TReportGiven {
        ~TReportGiven() { Vcl::SetWindowFrameReport(nullptr); }
    } windowManager;
    bool framing = true;
    std::optional<QMargins> beingMade;
    const QMargins frame(4, 24, 4, 4);
    Vcl::SetWindowFrameReport([&](const QWindow& window) {
        if (!framing)
            return frame;
        // Measured once, as the toolkit keeps what it measured until the frame changes.
        if (!beingMade)
            beingMade = QMargins(0, 0, 1 - window.width(), 1 - window.height());
        return *beingMade;
    });
    Vcl::TForm form;
    form.resize(938, 560);
    form.SetConstraints({800, 500, 0, 0});
    form.show();
    QCoreApplication::processEvents();
    // The window manager places the client inside the frame it makes.
    form.move(form.pos() + QPoint(4, 24));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(938, 560));
    EXPECT_LE(form.minimumWidth(), 938);
    EXPECT_LE(form.minimumHeight(), 560);
    // The frame made: the bounds are the whole window's, frame included.
    framing = false;
    form.move(form.pos() + QPoint(1, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(938, 560));
    EXPECT_EQ(form.minimumSize(), QSize(792, 472));
    form.resize(1, 1);
    EXPECT_EQ(form.size(), QSize(792, 472));
}

// A window that takes no width under 200.
class TNarrowRefusing : public Vcl::TForm {
public:
    bool CanResize(int newWidth, int) override { return newWidth >= 200; }
};

TEST(FormResize, OnResizeRunsAtEachNewSizeTakenNotAtARefusedOne)
{
    TNarrowRefusing form;
    form.resize(300, 200);
    form.show();
    QCoreApplication::processEvents();
    std::vector<QSize> seen;
    form.OnResize = [&form, &seen](Vcl::TComponent* sender) {
        EXPECT_EQ(sender, &form);
        seen.push_back(form.size());
    };
    form.resize(400, 250);
    EXPECT_EQ(seen, std::vector<QSize>{QSize(400, 250)});
    form.resize(100, 250);
    EXPECT_EQ(form.size(), QSize(400, 250));
    EXPECT_EQ(seen.size(), 1u);
}

TEST(FrameSize, AFrameAsksItsOwnersLayoutForItsDesignSizeAndTakesWhatItGets)
{
    QWidget owner;
    auto* column = new QVBoxLayout(&owner);
    auto* frame = new Vcl::TFrame(nullptr, &owner);
    frame->resize(320, 37);
    auto* list = new QComboBox(frame);
    list->setGeometry(0, 0, 320, 24);
    column->addWidget(frame, 0, Qt::AlignLeft);
    column->addStretch();
    owner.resize(600, 300);
    owner.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), QSize(320, 37));
    EXPECT_EQ(list->geometry(), QRect(0, 0, 320, 24));
    // Bounds the owner gives are the frame's: it sets none of its own.
    EXPECT_EQ(frame->minimumSize(), QSize(0, 0));
    EXPECT_EQ(frame->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    column->setStretch(0, 1);
    column->setStretch(1, 0);
    column->itemAt(0)->setAlignment({});
    column->invalidate();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->width(), owner.contentsRect().width() - column->contentsMargins().left()
                                   - column->contentsMargins().right());
    EXPECT_GT(frame->height(), 37);
}

// A form placed inside another control paints its own colour over the control's: the button
// face unless its code gives it another, whether it was made there or moved there later. A
// frame and a panel let the control they lie on show through, as the classic ones do in the
// system's visual style.
TEST(FormColour, AFormPlacedInsideAControlPaintsItsOwnColour)
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    ASSERT_NE(buttonFace, Vcl::clWhite);
    const struct {
        const char* Name;
        std::function<QWidget*(QWidget& host)> Place;
        QColor Own;
        QColor Shown;
    } cases[] = {
        {"a form made inside", [](QWidget& host) { return new Vcl::TForm(nullptr, &host); }, QColor(), buttonFace},
        {"a form placed there later",
         [](QWidget& host) {
             auto* form = new Vcl::TForm;
             form->setParent(&host);
             return form;
         },
         QColor(), buttonFace},
        {"a form with a colour of its own", [](QWidget& host) { return new Vcl::TForm(nullptr, &host); },
         Vcl::clAqua, Vcl::clAqua},
        {"a frame", [](QWidget& host) { return new Vcl::TFrame(nullptr, &host); }, QColor(), Vcl::clWhite},
        {"a panel", [](QWidget& host) { return new Vcl::TPanel(nullptr, &host); }, QColor(), Vcl::clWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette white = host.palette();
        white.setColor(QPalette::Window, Vcl::clWhite);
        host.setPalette(white);
        host.resize(200, 100);
        QWidget* placed = c.Place(host);
        if (c.Own.isValid()) {
            QPalette own = placed->palette();
            own.setColor(QPalette::Window, c.Own);
            placed->setPalette(own);
        }
        placed->setGeometry(10, 10, 100, 50);
        placed->show();
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QImage shown = host.grab().toImage();
        EXPECT_EQ(shown.pixelColor(50, 30).name().toStdString(), c.Shown.name().toStdString());
        EXPECT_EQ(shown.pixelColor(150, 80).name().toStdString(), Vcl::clWhite.name().toStdString());
    }
}

// The window manager's frame round a maximised window is smaller than the normal one (openbox
// draws no edges round it), and it may tell it before the window hears of its new state, or keep
// telling it a while after the window left that state. A window at its least size keeps that
// size and its bounds: grown by the smaller frame, it would leave the window manager's maximised
// state.
TEST(FormConstraints, ASmallerFrameOfTheMaximisedStateGrowsNoWindowAtItsLeastSize)
{
    struct TReportGiven {
        ~TReportGiven() { Vcl::SetWindowFrameReport(nullptr); }
    } windowManager;
    QMargins frame(4, 24, 4, 4);
    Vcl::SetWindowFrameReport([&frame](const QWindow&) { return frame; });
    Vcl::TForm form;
    form.SetConstraints({300, 200, 0, 0});
    form.resize(292, 172);
    form.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(form.minimumSize(), QSize(292, 172));
    // The maximised state's frame told as the window moves to the screen's corner.
    frame = QMargins(0, 19, 0, 0);
    form.move(0, 19);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(292, 172));
    EXPECT_EQ(form.minimumSize(), QSize(292, 172));
}

TEST(FormConstraints, OneSideBoundedLeavesTheOtherToTheWindow)
{
    Vcl::TForm form;
    form.setMinimumHeight(150);
    form.SetConstraints({300, 0, 0, 0});
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(OuterMinimum(form).width(), 300);
    EXPECT_EQ(form.minimumHeight(), 150);
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(FormMdiChild, ConstraintsBoundTheChildWithItsFrame)
{
    Vcl::TForm* form = Child(Vcl::caHide);
    form->SetConstraints({300, 200, 500, 400});
    QMdiSubWindow* sub = form->MDISubWindow();
    // Smaller than its least size, the child grew to it; the frame holds it within its bounds.
    EXPECT_EQ(sub->size(), QSize(300, 200));
    sub->resize(1, 1);
    EXPECT_EQ(sub->size(), QSize(300, 200));
    sub->resize(5000, 5000);
    EXPECT_EQ(sub->size(), QSize(500, 400));
    EXPECT_EQ(form->size(), sub->contentsRect().size());
    // Minimised it is an icon all the same, and restored it keeps its bounds.
    sub->showMinimized();
    form->SetCaption(QStringLiteral("Lista"));
    QCoreApplication::processEvents();
    EXPECT_LT(sub->height(), 200);
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->minimumSize(), QSize(300, 200));
    delete form;
}

TEST_F(FormMdiChild, AMinimisedChildLeavingTheAreaComesOutShown)
{
    Vcl::TForm* form = Child(Vcl::caHide);
    form->MDISubWindow()->showMinimized();
    form->SetFormStyle(Vcl::fsNormal);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    delete form;
}

} // namespace
