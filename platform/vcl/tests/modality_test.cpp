// Which windows take the user's input while a window runs modally, and which window a window
// stands over: driven through the window system's event path, as a user's clicks and keys come.
#include "platform/testing/windowinput.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Testing::ClickThroughWindow;

// A window on its own with one button that counts the clicks it gets and runs the test's
// command, if any.
struct TCountingWindow {
    explicit TCountingWindow(const QString& name)
    {
        Form->SetName(name);
        Form->resize(240, 120);
        Button->setGeometry(20, 20, 120, 30);
        QObject::connect(Button, &QPushButton::clicked, Form.get(), [this] {
            ++Clicks;
            if (Command)
                Command();
        });
    }
    std::unique_ptr<Vcl::TForm> Form = std::make_unique<Vcl::TForm>();
    Vcl::TButton* Button = new Vcl::TButton(Form.get());
    int Clicks = 0;
    std::function<void()> Command;
};

// Runs the step once the modal loop that the test starts next is going.
void WhenModalRuns(Vcl::TForm& modal, std::function<void()> step)
{
    QTimer::singleShot(0, &modal, [&modal, step = std::move(step)] {
        EXPECT_TRUE(modal.IsModalRunning());
        step();
    });
}

bool BecomesActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

TEST(Modality, AWindowShownWhileAModalWindowRunsTakesInputAndTheWindowsUnderItDoNot)
{
    TCountingWindow main(QStringLiteral("Main"));
    auto* field = new QLineEdit(main.Form.get());
    field->setGeometry(20, 70, 120, 30);
    main.Form->show();
    TCountingWindow modal(QStringLiteral("Modal"));
    TCountingWindow progress(QStringLiteral("Progress"));
    // The modal window's command opens the progress window, made long before, as a
    // long operation does.
    modal.Command = [&] { progress.Form->show(); };
    WhenModalRuns(*modal.Form, [&] {
        ClickThroughWindow(modal.Button);
        ASSERT_TRUE(progress.Form->isVisible());
        ClickThroughWindow(progress.Button);
        EXPECT_EQ(progress.Clicks, 1);

        ClickThroughWindow(main.Button);
        field->setFocus();
        Testing::KeyThroughWindow(main.Form.get(), Qt::Key_A);
        QTest::keyClick(field, Qt::Key_B);
        EXPECT_EQ(main.Clicks, 0);
        EXPECT_EQ(field->text(), QString());
        // Refused, not greyed: the window looks as it did.
        EXPECT_TRUE(main.Form->isEnabled());
        EXPECT_TRUE(main.Button->isEnabled());
        // The close box of a window under the modal one does nothing either.
        QCloseEvent closeBox;
        QSpontaneKeyEvent::setSpontaneous(&closeBox);
        qApp->notify(main.Form->windowHandle(), &closeBox);
        EXPECT_TRUE(main.Form->isVisible());

        progress.Form->hide();
        modal.Form->SetModalResult(Vcl::mrOk);
    });
    EXPECT_EQ(modal.Form->ShowModal(), Vcl::mrOk);

    ClickThroughWindow(main.Button);
    EXPECT_EQ(main.Clicks, 1);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_C);
    EXPECT_EQ(field->text(), QStringLiteral("c"));
}

TEST(Modality, ActivatingAWindowUnderTheModalOneBringsTheModalOneForward)
{
    TCountingWindow main(QStringLiteral("Main"));
    main.Form->show();
    TCountingWindow modal(QStringLiteral("Modal"));
    bool modalCameBack = false;
    WhenModalRuns(*modal.Form, [&] {
        main.Form->activateWindow();
        modalCameBack = BecomesActive(modal.Form.get());
        modal.Form->SetModalResult(Vcl::mrCancel);
    });
    modal.Form->ShowModal();
    EXPECT_TRUE(modalCameBack);
    main.Form->activateWindow();
    EXPECT_TRUE(BecomesActive(main.Form.get()));
}

// A window that a modal window opens, standing over the main window as the program's dialogs
// do, gives the keyboard back to the modal window when it closes, not to the window it stands
// over; closing the modal window gives it back to the main window.
TEST(Modality, ClosingAModalWindowGivesTheActivationBackToTheWindowActiveBeforeIt)
{
    TCountingWindow main(QStringLiteral("Main"));
    main.Form->show();
    ASSERT_TRUE(BecomesActive(main.Form.get()));
    TCountingWindow outer(QStringLiteral("Outer"));
    TCountingWindow inner(QStringLiteral("Inner"));
    inner.Form->SetPopupParent(main.Form.get());
    bool outerCameBack = false;
    WhenModalRuns(*outer.Form, [&] {
        ASSERT_TRUE(BecomesActive(outer.Form.get()));
        WhenModalRuns(*inner.Form, [&] {
            ASSERT_TRUE(BecomesActive(inner.Form.get()));
            ClickThroughWindow(inner.Button);
            inner.Form->SetModalResult(Vcl::mrOk);
        });
        inner.Form->ShowModal();
        outerCameBack = BecomesActive(outer.Form.get());
        outer.Form->SetModalResult(Vcl::mrOk);
    });
    outer.Form->ShowModal();
    EXPECT_TRUE(outerCameBack);
    EXPECT_TRUE(BecomesActive(main.Form.get()));
}

// A window shown modally shows the normal cursor while its loop runs, whatever the program
// showed when it opened it (an hourglass over a long step), and puts that one back when it
// closes, unless the program set the cursor while it ran: then the normal cursor stays. A box
// the window shows in between is no setting of the program's.
TEST(Modality, AModalWindowShowsTheNormalCursorAndGivesTheFormerOneBack)
{
    struct Case {
        const char* Name;
        std::function<void()> Meanwhile;
        Vcl::TCursor After;
    };
    const Case cases[] = {
        {"nothing set", [] {}, Vcl::crHourGlass},
        {"a box shown", [] { const Vcl::TBoxCursor box; }, Vcl::crHourGlass},
        {"an hourglass set and taken back",
         [] {
             Vcl::Screen()->SetCursor(Vcl::crHourGlass);
             Vcl::Screen()->SetCursor(Vcl::crDefault);
         },
         Vcl::crDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TCountingWindow modal(QStringLiteral("Modal"));
        Vcl::Screen()->SetCursor(Vcl::crHourGlass);
        Vcl::TCursor seen = Vcl::crHourGlass;
        bool overridden = true;
        modal.Command = [&] {
            seen = Vcl::Screen()->Cursor();
            overridden = QApplication::overrideCursor() != nullptr;
            c.Meanwhile();
            modal.Form->SetModalResult(Vcl::mrOk);
        };
        WhenModalRuns(*modal.Form, [&] {
            ASSERT_TRUE(BecomesActive(modal.Form.get()));
            ClickThroughWindow(modal.Button);
        });
        EXPECT_EQ(modal.Form->ShowModal(), Vcl::mrOk);
        EXPECT_EQ(modal.Clicks, 1);
        EXPECT_EQ(seen, Vcl::crDefault);
        EXPECT_FALSE(overridden);
        EXPECT_EQ(Vcl::Screen()->Cursor(), c.After);
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, c.After != Vcl::crDefault);
        Vcl::Screen()->SetCursor(Vcl::crDefault);
    }
}

TEST(Modality, NestedModalWindowsDisableWhatWasShownWhenEachStarted)
{
    TCountingWindow main(QStringLiteral("Main"));
    main.Form->show();
    TCountingWindow outer(QStringLiteral("Outer"));
    TCountingWindow before(QStringLiteral("ShownBeforeTheInner"));
    TCountingWindow inner(QStringLiteral("Inner"));
    TCountingWindow during(QStringLiteral("ShownDuringTheInner"));

    // A click on each window in turn; the clicks each has taken so far.
    auto clickEach = [](std::initializer_list<TCountingWindow*> windows) {
        QList<int> clicks;
        for (TCountingWindow* window : windows) {
            ClickThroughWindow(window->Button);
            clicks << window->Clicks;
        }
        return clicks;
    };
    WhenModalRuns(*outer.Form, [&] {
        before.Form->show();
        WhenModalRuns(*inner.Form, [&] {
            during.Form->show();
            EXPECT_EQ(clickEach({&main, &outer, &before, &inner, &during}), QList<int>({0, 0, 0, 1, 1}));
            inner.Form->SetModalResult(Vcl::mrOk);
        });
        EXPECT_EQ(inner.Form->ShowModal(), Vcl::mrOk);
        // Back in the outer run: what it disabled stays so, the rest takes input again.
        EXPECT_EQ(clickEach({&main, &outer, &before, &during}), QList<int>({0, 1, 1, 2}));
        outer.Form->SetModalResult(Vcl::mrOk);
    });
    EXPECT_EQ(outer.Form->ShowModal(), Vcl::mrOk);
    ClickThroughWindow(main.Button);
    EXPECT_EQ(main.Clicks, 1);
}

QWindow* StandsOver(Vcl::TForm& window)
{
    return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
}

TEST(PopupParent, AWindowStandsOverItsPopupParentsWindowUntilItIsCleared)
{
    Vcl::TForm owner;
    auto* control = new Vcl::TButton(&owner);
    owner.show();
    Vcl::TForm popup;
    EXPECT_EQ(popup.PopupMode(), Vcl::pmNone);

    // A control names the window it lies on; naming one makes the popup mode explicit.
    popup.SetPopupParent(control);
    EXPECT_EQ(popup.PopupMode(), Vcl::pmExplicit);
    EXPECT_EQ(popup.PopupParent(), control);
    EXPECT_EQ(StandsOver(popup), owner.windowHandle());
    popup.show();
    EXPECT_EQ(StandsOver(popup), owner.windowHandle());

    // Cleared on a shown window, it stands over none at once.
    popup.SetPopupParent(nullptr);
    EXPECT_EQ(popup.PopupMode(), Vcl::pmExplicit);
    EXPECT_EQ(StandsOver(popup), nullptr);
    popup.hide();

    // A parent that goes away is forgotten.
    {
        Vcl::TForm gone;
        gone.show();
        popup.SetPopupParent(&gone);
    }
    EXPECT_EQ(popup.PopupParent(), nullptr);
    popup.show();
    EXPECT_EQ(StandsOver(popup), nullptr);
    popup.hide();

    popup.SetPopupParent(&owner);
    popup.SetPopupMode(Vcl::pmNone);
    EXPECT_EQ(StandsOver(popup), nullptr);
}

TEST(PopupParent, AutomaticModeStandsOverTheWindowActiveWhenItShows)
{
    Vcl::TForm first;
    first.show();
    first.activateWindow();
    ASSERT_TRUE(BecomesActive(&first));
    Vcl::TForm popup;
    popup.SetPopupMode(Vcl::pmAuto);
    popup.show();
    EXPECT_EQ(StandsOver(popup), first.windowHandle());
    popup.hide();

    Vcl::TForm second;
    second.show();
    second.activateWindow();
    ASSERT_TRUE(BecomesActive(&second));
    popup.show();
    EXPECT_EQ(StandsOver(popup), second.windowHandle());
}

TEST(PopupParent, ALinkLastsOneShowingAndGivesBackWhatStoodBefore)
{
    Vcl::TForm main;
    main.show();
    Vcl::TForm caller;
    caller.show();
    Vcl::TForm dialog;
    dialog.SetPopupParent(&main);

    QWindow* during = nullptr;
    WhenModalRuns(dialog, [&] {
        during = StandsOver(dialog);
        dialog.SetModalResult(Vcl::mrOk);
    });
    EXPECT_EQ(Vcl::ShowModalOver(dialog, &caller), Vcl::mrOk);
    EXPECT_EQ(during, caller.windowHandle());
    EXPECT_EQ(dialog.PopupParent(), &main);
    EXPECT_EQ(StandsOver(dialog), main.windowHandle());

    // However the showing ends.
    Vcl::TForm plain;
    try {
        const Vcl::TPopupParentLink link(&plain, &caller);
        EXPECT_EQ(StandsOver(plain), caller.windowHandle());
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(plain.PopupMode(), Vcl::pmNone);
    EXPECT_EQ(StandsOver(plain), nullptr);

    // A dialog made with a parent stands over that one again.
    Vcl::TForm child(nullptr, &main);
    child.setWindowFlag(Qt::Dialog);
    child.show();
    ASSERT_EQ(StandsOver(child), main.windowHandle());
    {
        const Vcl::TPopupParentLink link(&child, &caller);
        EXPECT_EQ(StandsOver(child), caller.windowHandle());
    }
    EXPECT_EQ(StandsOver(child), main.windowHandle());
}

} // namespace
