// The main window's "JPK-VAT..." and "JPK-PKPIR..." commands open their dialogs once the JPK
// windows are registered, and the run's window table makes the JPK windows at start-up.
#include "app/jpkwindows.h"
#include "app/runwindows.h"
#include "shelltest.h"

#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/tests/shownlistcolumns.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

namespace {

// Checks the two JPK dialogs from the main window: their commands before and after registration,
// the column widths of the books' list, the greying of labels, and the run's window table. SetUp
// starts the program without registering the JPK windows, so a test that opens the dialogs calls
// UseJpkWindows and then UpdateCommands itself. The dialogs are met in handlers stored under the
// form's name, which take their readings while the form is shown and then dismiss it. The readings
// are compared after the command has returned.
class JpkWindowsCommandsTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
    }
};

TEST_F(JpkWindowsCommandsTest, CommandsRunTheWorkflowsOnceRegistered)
{
    // Seen disabled first, so that the enabled state below is known to come from the registration
    // and the refresh after it.
    EXPECT_FALSE(wnd->FindAction(QStringLiteral("AJpkVat"))->Enabled());
    UseJpkWindows();
    wnd->UpdateCommands();
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("AJpkVat"))->Enabled());
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("AJpkPkpir"))->Enabled());
    // The tool bar's drop-down button is a widget with a name of its own, so its state is checked
    // apart from the two commands in its menu.
    EXPECT_TRUE(wnd->findChild<QWidget*>(QStringLiteral("TBJpk"))->isEnabled());

    dialogs.Handlers[QStringLiteral("NewJpkVatWnd")] = [](Vcl::TForm& form) {
        // A cast to a reference throws when the form is of another class, so a wrong window under
        // this name cannot pass unnoticed.
        ShellTestClick(dynamic_cast<TNewJpkVatWnd&>(form).BCancel);
    };
    dialogs.Handlers[QStringLiteral("NewJpkPkpirWnd")] = [](Vcl::TForm& form) {
        ShellTestClick(dynamic_cast<TNewJpkPkpirWnd&>(form).BCancel);
    };
    RunCommand("AJpkVat");
    RunCommand("AJpkPkpir");
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("NewJpkVatWnd"), QStringLiteral("NewJpkPkpirWnd")}));
}

// The books' columns are made before the dialog is first laid out, and its pages get their size
// only as it shows: on the first opening from the menu they still share the whole list.
TEST_F(JpkWindowsCommandsTest, TheBooksColumnsShareTheWholeListOnTheFirstOpening)
{
    UseJpkWindows();
    wnd->UpdateCommands();
    wnd->show();
    wnd->activateWindow();
    const auto shownWhenOpened = [this](const QString& dialogName, const QStringList& menuPath) {
        TShownListColumns shown;
        dialogs.Handlers[dialogName] = [&](Vcl::TForm& form) {
            // The search goes down through all levels of child widgets, so the frame is found on
            // whichever page it stands; with more than one, the last one read would count.
            for (QWidget* control : form.findChildren<QWidget*>())
                if (auto* books = dynamic_cast<TBooksFrame*>(control))
                    shown = ShownListColumns(books->ListView);
            Testing::KeyThroughWindow(&form, Qt::Key_Escape);
        };
        Testing::ChooseFromMenuBar(wnd->MainMenu, menuPath);
        return shown;
    };
    const QString book = QStringLiteral("Księga"), jpk = QStringLiteral("JPK");
    for (const auto& [dialog, command] : {std::pair{QStringLiteral("NewJpkVatWnd"), QStringLiteral("JPK-VAT...")},
                                          std::pair{QStringLiteral("NewJpkPkpirWnd"), QStringLiteral("JPK-PKPIR...")}}) {
        const TShownListColumns shown = shownWhenOpened(dialog, {book, jpk, command});
        ASSERT_EQ(shown.Widths.size(), 3) << dialog.toStdString();
        // A floor for the list's width: in a very narrow list the tolerance of one pixel below
        // would let wrong shares pass.
        EXPECT_GT(shown.Room, 200);
        const double shares[] = {0.1, 0.6, 0.3};
        // With a room of 500 the widths should be 50, 300 and 150. The shares add up to 1, so the
        // columns fill the list.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(shown.Widths[i], shown.Room * shares[i], 1.0) << dialog.toStdString() << " " << i;
    }
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("NewJpkVatWnd"), QStringLiteral("NewJpkPkpirWnd")}));
}

// The taxpayer's edits are labelled edits: a label is greyed with its edit, in JPK-VAT when the
// taxpayer is no natural person (first name and surname), in JPK-PKPIR for the country.
TEST_F(JpkWindowsCommandsTest, ALabelIsGreyedWithItsEdit)
{
    UseJpkWindows();
    wnd->UpdateCommands();
    wnd->show();
    wnd->activateWindow();
    // Gives the first label with exactly this text, or null. The callers test for null first, so a
    // missing label is read as not enabled.
    const auto label = [](QWidget& form, const char* text) {
        for (auto* made : form.findChildren<QLabel*>())
            if (made->text() == QString::fromUtf8(text))
                return made;
        // The cast gives this return the same type as the one in the loop, which the lambda's
        // deduced return type requires.
        return static_cast<QLabel*>(nullptr);
    };
    QList<bool> vatLabels, pkpirLabels;
    dialogs.Handlers[QStringLiteral("NewJpkVatWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TNewJpkVatWnd&>(form);
        QTabBar* tabs = dialog.PageControl->tabBar();
        // The radio buttons clicked next stand on the second page, index 1, so its tab is clicked
        // first, as a user would do it.
        Testing::ClickThroughWindowAt(tabs, tabs->tabRect(1).center());
        for (QAbstractButton* kind : {static_cast<QAbstractButton*>(dialog.RBPartnership),
                                      static_cast<QAbstractButton*>(dialog.RBPerson)}) {
            Testing::ClickThroughWindow(kind);
            for (const char* text : {"Nazwa*:", "Imię**:", "Nazwisko**:"})
                vatLabels << (label(form, text) && label(form, text)->isEnabled());
        }
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
    };
    dialogs.Handlers[QStringLiteral("NewJpkPkpirWnd")] = [&](Vcl::TForm& form) {
        for (const char* text : {"Kraj*:", "Pełna nazwa*:"})
            pkpirLabels << (label(form, text) && label(form, text)->isEnabled());
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
    };
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("JPK"), QStringLiteral("JPK-VAT...")});
    Testing::ChooseFromMenuBar(wnd->MainMenu,
                               {QStringLiteral("Księga"), QStringLiteral("JPK"), QStringLiteral("JPK-PKPIR...")});
    // Six readings, three for each kind: for the partnership the name is enabled and the first
    // name and surname are grey, then for the person all three labels are enabled.
    EXPECT_EQ(vatLabels, QList<bool>({true, false, false, true, true, true}));
    EXPECT_EQ(pkpirLabels, QList<bool>({false, true}));
}

TEST_F(JpkWindowsCommandsTest, TheRunMakesTheJpkWindowsAtStartUp)
{
    for (const char* name : {"TNewJpkVatWnd", "TNewJpkPkpirWnd", "TJpkExecutionReportWnd", "TJpkXmlConfirmWnd"}) {
        // Kept in a variable so that begin and end below belong to the same table; two calls could
        // give two separate containers.
        const auto windows = RunWindows();
        EXPECT_TRUE(std::any_of(windows.begin(), windows.end(),
                                [name](const TRunWindow& window) { return qstrcmp(window.ClassName, name) == 0; }))
            << name;
    }
}

} // namespace
