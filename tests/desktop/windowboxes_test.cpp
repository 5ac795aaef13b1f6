// What the desktop's window manager does to qm's windows with the boxes it draws on every
// frame, whatever the hints (openbox draws and obeys all three), and what Alt with a letter
// typed on the server's keyboard does in a field: the program started over the demo company as
// main() starts it and worked through its menus, the window manager asked as its boxes and a
// task bar ask it, the keys typed on the X server's keyboard.
#include "tests/endtoend/booksroad.h"

#include "app/settingspagecompany.h"
#include "foundation/mysettings.h"
#include "foundation/windows/appsettingswndbase.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "ledger/windows/companyframe.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/stdctrls.h"
#include "tests/desktop/serverboxes.h"
#include "tools/demodata/demodata.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

namespace {

class QmWindowBoxesOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        // A box or a chooser the road meets shows as the user meets it, and is answered there:
        // a question ("Na pewno odrzucić zmiany?" of a window closed by its box) by Enter.
        dialogs.LeaveBoxesToTheProgram();
        Demodata::TDemoOptions demo;
        demo.Year = 2019;
        demo.Entries = 40;
        Demodata::WriteDemoCompany(demo);
        StartProgram();
        ASSERT_TRUE(AwaitFirstActivationHint());
        dialogs.Modal.clear();
    }
    void OnWindow(const char* name, const std::function<void(Vcl::TForm&)>& step)
    {
        dialogs.Handlers[QString::fromLatin1(name)] = step;
    }
    void Choose(const QStringList& menuPath) { Testing::ChooseFromMenuBar(wnd->MainMenu, menuPath); }
    // The window takes the keyboard, as after the user's click on it, and the server's input
    // focus is on it.
    static bool Activated(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitFor(
            [window] { return window->isActiveWindow() && Testing::InputFocus() == window->winId(); }, 10000);
    }
    // The window manager has carried out a request on the window and the program has answered
    // it: the window's state changed once at least, then `settled` holds.
    static bool Answered(QSignalSpy& changes, const std::function<bool()>& settled)
    {
        return QTest::qWaitFor([&] { return !changes.isEmpty(); }, 10000) && QTest::qWaitFor(settled, 10000);
    }

    Desktoptest::TBoxesAnsweredOnTheServer boxes{0xff0d}; // Return
};

// "JPK-VAT...": "Nowy JPK-VAT" is a dialog, which has no minimise box; openbox's minimise would
// take it off the screen with the main window it stands over. Both stay shown and the dialog
// keeps the keyboard. Its hints leave a window manager that honours them neither box.
TEST_F(QmWindowBoxesOnTheDesktop, TheWindowManagersMinimiseLeavesTheJpkDialogAndTheMainWindowShown)
{
    Testing::TBoxHints hints;
    bool activated = false;
    bool answered = false;
    OnWindow("NewJpkVatWnd", [&](Vcl::TForm& form) {
        auto& dialog = static_cast<TNewJpkVatWnd&>(form);
        activated = Activated(&dialog);
        const Testing::TXWindow shown = dialog.winId();
        const Testing::TXWindow main = wnd->winId();
        hints = Testing::BoxHintsOf(shown);
        QSignalSpy changes(dialog.windowHandle(), &QWindow::windowStateChanged);
        Testing::AskWindowManagerToMinimise(shown);
        answered = Answered(changes, [&] {
            return Testing::Viewable(shown) && Testing::Viewable(main) && Testing::InputFocus() == shown
                   && dialog.isActiveWindow() && !dialog.isMinimized() && !wnd->isMinimized();
        });
        Testing::ClickThroughWindow(dialog.BCancel);
    });
    Choose({QStringLiteral("Księga"), QStringLiteral("JPK"), QStringLiteral("JPK-VAT...")});
    EXPECT_EQ(dialogs.Modal, QStringList{"NewJpkVatWnd"});
    EXPECT_TRUE(activated);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(hints.Minimise);
    EXPECT_FALSE(hints.Maximise);
}

// "Ewidencja wyposażenia...": a sizeable window with the system menu alone among its boxes.
// openbox's maximise leaves it at its size and place, its minimise leaves it shown.
TEST_F(QmWindowBoxesOnTheDesktop, TheWindowManagersMaximiseAndMinimiseLeaveTheEquipmentRecordAsItWas)
{
    bool activated = false;
    QRect before;
    QRect afterMaximise;
    bool maximiseAnswered = false;
    bool minimiseAnswered = false;
    Testing::TBoxHints hints;
    OnWindow("EquipmentRecordWnd", [&](Vcl::TForm& form) {
        activated = Activated(&form);
        const Testing::TXWindow shown = form.winId();
        hints = Testing::BoxHintsOf(shown);
        before = form.geometry();
        {
            QSignalSpy changes(form.windowHandle(), &QWindow::windowStateChanged);
            Testing::AskWindowManagerToMaximise(shown);
            maximiseAnswered = Answered(changes, [&] {
                return !Testing::HeldMaximised(shown) && !form.isMaximized() && form.geometry() == before;
            });
            afterMaximise = form.geometry();
        }
        {
            QSignalSpy changes(form.windowHandle(), &QWindow::windowStateChanged);
            Testing::AskWindowManagerToMinimise(shown);
            minimiseAnswered = Answered(changes, [&] {
                return Testing::Viewable(shown) && Testing::InputFocus() == shown && !form.isMinimized();
            });
        }
        Testing::CloseBoxThroughWindow(&form);
    });
    Choose({QStringLiteral("Ewidencje"), QStringLiteral("Ewidencja wyposażenia...")});
    EXPECT_EQ(dialogs.Modal, QStringList{"EquipmentRecordWnd"});
    // Closed by its box, the record asks before it drops what it holds.
    EXPECT_EQ(boxes.Texts, QStringList{"Na pewno odrzucić zmiany?"});
    EXPECT_TRUE(activated);
    EXPECT_TRUE(maximiseAnswered) << "before " << before.width() << "x" << before.height() << ", after "
                                  << afterMaximise.width() << "x" << afterMaximise.height();
    EXPECT_TRUE(minimiseAnswered);
    EXPECT_FALSE(hints.Minimise);
    EXPECT_FALSE(hints.Maximise);
}

// "Ustawienia...", the company's NIP: Alt+K, Alt+X and Alt+Z typed on the server's keyboard
// between the digits type nothing.
TEST_F(QmWindowBoxesOnTheDesktop, AltWithALetterTypedOnTheKeyboardTypesNothingIntoTheNip)
{
    constexpr std::uint32_t AltKey = 0xffe9, ControlKey = 0xffe3;
    bool activated = false;
    bool typed = true;
    bool arrived = false;
    bool focused = false;
    QString nip;
    // The page on the NIP seen before: the field keeps the keyboard once entered.
    Settings()->SetShowNipChangesHint(false);
    OnWindow("AppSettingsWnd", [&](Vcl::TForm& form) {
        auto& dialog = static_cast<TAppSettingsWndBase&>(form);
        activated = Activated(&dialog);
        Vcl::TEdit* field = SettingsPageCompany()->CompanyFrame->EVatid;
        // The first click enters the company's frame, which gives the focus to the legal form.
        Testing::ClickThroughWindow(field);
        Testing::ClickThroughWindow(field);
        focused = QTest::qWaitFor([field] { return field->hasFocus(); }, 10000);
        typed = typed && Testing::TypeKeyOnServer('a', ControlKey);
        for (const char key : {'5', '2', '6'})
            typed = typed && Testing::TypeKeyOnServer(key);
        for (const char key : {'k', 'x', 'z'})
            typed = typed && Testing::TypeKeyOnServer(key, AltKey);
        // The last digit tells that the keys before it have come.
        typed = typed && Testing::TypeKeyOnServer('0');
        arrived = QTest::qWaitFor([field] { return field->text().endsWith(u'0'); }, 10000);
        nip = field->text();
        Testing::ClickThroughWindow(dialog.BCancel);
    });
    Choose({QStringLiteral("Narzędzia"), QStringLiteral("Ustawienia...")});
    EXPECT_EQ(dialogs.Modal, QStringList{"AppSettingsWnd"});
    EXPECT_TRUE(activated);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(nip, QStringLiteral("5260"));
}

} // namespace
