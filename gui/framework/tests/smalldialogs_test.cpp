/*
 * Drives the small value, save-path and remarks dialogs: their designed sizes and Polish captions,
 * when the confirming button is enabled, how the entered text is trimmed and which result
 * ShowModal gives. For a modal run a test makes a TAnsweringDialogs, puts the user's actions into
 * OnModal and then calls ShowModal, which runs that handler while the dialog is open. The handler
 * has to end the dialog itself, by a key, a click or close(). What it records in local variables
 * is checked after ShowModal returns.
 */
#include "gui/framework/remarkswnd.h"
#include "gui/framework/savefilewnd.h"
#include "gui/framework/valuewnd.h"

#include "answeringdialogs.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class SmallDialogs : public WindowTestFixture {};

TEST_F(SmallDialogs, ValueWndAsDesignedAndTranslated)
{
    TValueWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.size(), QSize(426, 72));
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Wartość"));
    EXPECT_EQ(wnd.EValue->geometry(), QRect(8, 8, 409, 24));
    EXPECT_EQ(wnd.BOK->geometry(), QRect(202, 39, 105, 25));
    EXPECT_EQ(wnd.BCancel->geometry(), QRect(313, 39, 105, 25));
    EXPECT_EQ(wnd.BCancel->Caption(), QStringLiteral("Anuluj"));
    EXPECT_TRUE(wnd.AllowEmpty);
}

TEST_F(SmallDialogs, ValueWndOkOnBlankOnlyWhileEmptyIsAllowed)
{
    TAnsweringDialogs dialogs;
    TValueWnd wnd;
    wnd.SetValue(QStringLiteral("   "));
    dialogs.OnModal = [&wnd](Vcl::TForm&) {
        EXPECT_TRUE(wnd.BOK->isEnabled());
        QTest::keyClick(wnd.EValue, Qt::Key_Return);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    // OK accepts the three blanks, yet GetValue gives them back trimmed, so a caller gets an empty
    // text and not blanks.
    EXPECT_EQ(wnd.GetValue(), QString());

    wnd.SetAllowEmpty(false);
    wnd.SetValue(QString());
    dialogs.OnModal = [&wnd](Vcl::TForm&) {
        EXPECT_FALSE(wnd.BOK->isEnabled());
        QTest::keyClick(wnd.EValue, Qt::Key_Return); // nothing while OK is disabled
        // The result is still mrNone, so the dialog has not ended and the rest of the handler can
        // go on with it.
        EXPECT_EQ(wnd.ModalResult(), Vcl::mrNone);
        QTest::keyClicks(wnd.EValue, QStringLiteral("  "));
        EXPECT_FALSE(wnd.BOK->isEnabled());
        // The field already holds two typed blanks, so its text begins and ends with blanks.
        // GetValue strips those and keeps the double blank inside, giving "Zakup  usług".
        wnd.EValue->insert(QStringLiteral("Zakup  usług ")); // typed; QTest types ASCII only
        EXPECT_TRUE(wnd.BOK->isEnabled());
        QTest::keyClick(wnd.EValue, Qt::Key_Enter);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(wnd.GetValue(), QStringLiteral("Zakup  usług"));
}

// The value and the path are trimmed as the platform trims: blanks and control characters
// go, a no-break space is part of the text; a lone no-break space is no blank field.
TEST_F(SmallDialogs, ValueAndPathAreTrimmedOfBlanksAndControlsAndKeepNoBreakSpaces)
{
    // given is put into both dialogs, and taken is the text each must hand back. An empty taken
    // also means that the confirming button must be disabled, so one table covers the trimming and
    // the enabling.
    struct Case {
        const char* name;
        QString given;
        QString taken;
    } cases[] = {
        {"Blanks", QStringLiteral(" abc "), QStringLiteral("abc")},
        {"NoBreakSpaces", QStringLiteral("\u00A0abc\u00A0"), QStringLiteral("\u00A0abc\u00A0")},
        {"ControlCodes", QStringLiteral("\x01" "abc\x02"), QStringLiteral("abc")},
        {"ControlsOnly", QStringLiteral("\t\x01 "), QString()},
    };
    for (const Case& c : cases) {
        TAnsweringDialogs dialogs;
        TValueWnd value;
        value.SetAllowEmpty(false);
        value.SetValue(c.given);
        bool okEnabled = false;
        dialogs.OnModal = [&](Vcl::TForm&) {
            // A disabled OK cannot end the dialog, so the handler falls back on Cancel. For the
            // controls-only text that path gives mrCancel; for " abc " the click on OK gives mrOk.
            okEnabled = value.BOK->isEnabled();
            if (okEnabled)
                Testing::ClickThroughWindow(value.BOK);
            else
                Testing::ClickThroughWindow(value.BCancel);
        };
        EXPECT_EQ(value.ShowModal(), c.taken.isEmpty() ? Vcl::mrCancel : Vcl::mrOk) << c.name;
        EXPECT_EQ(okEnabled, !c.taken.isEmpty()) << c.name;
        EXPECT_EQ(value.GetValue(), c.taken) << c.name;

        TSaveFileWnd save;
        save.SetPath(c.given);
        bool saveEnabled = false;
        dialogs.OnModal = [&](Vcl::TForm&) {
            saveEnabled = save.BSave->isEnabled();
            Testing::ClickThroughWindow(saveEnabled ? save.BSave : save.BCancel);
        };
        // The result is left unchecked here; the button's state and the path read back are what
        // count. GetPath is read after Cancel as well, where the controls-only case still gives an
        // empty path.
        save.ShowModal();
        EXPECT_EQ(saveEnabled, !c.taken.isEmpty()) << c.name;
        EXPECT_EQ(save.GetPath(), c.taken) << c.name;
    }

    // A no-break space typed alone into an empty field enables OK.
    TAnsweringDialogs dialogs;
    TValueWnd value;
    value.SetAllowEmpty(false);
    value.SetValue(QString());
    // Starts as true, the opposite of what is expected, so the check fails if the handler never
    // runs.
    bool enabledBefore = true;
    dialogs.OnModal = [&](Vcl::TForm&) {
        enabledBefore = value.BOK->isEnabled();
        Testing::TypeThroughWindow(&value, QStringLiteral("\u00A0"));
        Testing::KeyThroughWindow(&value, Qt::Key_Return);
    };
    EXPECT_EQ(value.ShowModal(), Vcl::mrOk);
    EXPECT_FALSE(enabledBefore);
    EXPECT_EQ(value.GetValue(), QStringLiteral("\u00A0"));
}

TEST_F(SmallDialogs, ValueWndEscCancels)
{
    TAnsweringDialogs dialogs;
    TValueWnd wnd;
    dialogs.OnModal = [&wnd](Vcl::TForm&) { QTest::keyClick(&wnd, Qt::Key_Escape); };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
}

TEST_F(SmallDialogs, SaveFileWndAsDesignedAndTranslated)
{
    TSaveFileWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.size(), QSize(432, 127));
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Zapisz plik..."));
    EXPECT_EQ(wnd.EPath->geometry(), QRect(8, 8, 385, 24));
    EXPECT_EQ(wnd.SBPath->geometry(), QRect(400, 8, 25, 25));
    EXPECT_EQ(wnd.CBOpen->geometry(), QRect(8, 40, 417, 25));
    EXPECT_EQ(wnd.CBOpen->WindowText(), QStringLiteral("Po zapisaniu otwórz w domyślnym programie"));
    EXPECT_EQ(wnd.BSave->geometry(), QRect(209, 90, 105, 25));
    EXPECT_EQ(wnd.BSave->Caption(), QStringLiteral("Zapisz"));
    EXPECT_EQ(wnd.BCancel->geometry(), QRect(320, 90, 105, 25));
}

TEST_F(SmallDialogs, SaveFileWndKeepsSaveDisabledForABlankPathAndGivesAPolishPathBack)
{
    TAnsweringDialogs dialogs;
    TSaveFileWnd wnd;
    wnd.SetPath(QStringLiteral("   "));
    dialogs.OnModal = [&wnd](Vcl::TForm&) {
        EXPECT_FALSE(wnd.BSave->isEnabled());
        // insert() stands in for typing, as the path holds Polish letters. GetPath later gives it
        // without the three blanks the field was set to.
        wnd.EPath->insert(QStringLiteral("/home/księgowa/Księga przychodów.csv"));
        EXPECT_TRUE(wnd.BSave->isEnabled());
        wnd.CBOpen->SetChecked(true);
        QTest::mouseClick(wnd.BSave, Qt::LeftButton);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    // Letters outside any code page stay as typed.
    EXPECT_EQ(wnd.GetPath(), QStringLiteral("/home/księgowa/Księga przychodów.csv"));
    EXPECT_TRUE(wnd.GetOpenAfterSave());
}

TEST_F(SmallDialogs, SaveFileWndClosedByTheTitleBarGivesCancel)
{
    TAnsweringDialogs dialogs;
    TSaveFileWnd wnd;
    wnd.SetPath(QStringLiteral("/tmp/a.csv"));
    // Closing the window without a button counts as Cancel, so a caller that saves on mrOk writes
    // nothing even though a path was set.
    dialogs.OnModal = [&wnd](Vcl::TForm&) { wnd.close(); };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
}

TEST_F(SmallDialogs, SaveFileWndBrowsesWithTheSaveChooser)
{
    TAnsweringDialogs dialogs;
    TSaveFileWnd wnd;
    wnd.DefaultExt = QStringLiteral("csv");
    wnd.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv");
    // The dialog is shown without ShowModal, so no OnModal handler is needed. Requests for the
    // save chooser go to dialogs, which notes each one in SaveChoices and answers with SaveAnswer;
    // while that is unset the chooser counts as cancelled.
    wnd.show();

    // An empty path opens the chooser with no name; cancelling leaves the field alone.
    QTest::mouseClick(wnd.SBPath, Qt::LeftButton);
    ASSERT_EQ(dialogs.SaveChoices.size(), 1);
    EXPECT_EQ(dialogs.SaveChoices[0].FileName, QString());
    EXPECT_EQ(dialogs.SaveChoices[0].DefaultExt, QStringLiteral("csv"));
    EXPECT_EQ(dialogs.SaveChoices[0].Filter, QStringLiteral("Pliki CSV (*.csv)|*.csv"));
    // The chooser only picks a path: it asks nothing about an existing file and lists hidden ones.
    EXPECT_FALSE(dialogs.SaveChoices[0].ConfirmOverwrite);
    EXPECT_TRUE(dialogs.SaveChoices[0].ShowHidden);
    EXPECT_TRUE(dialogs.SaveChoices[0].PathMustExist);
    EXPECT_EQ(wnd.EPath->text(), QString());
    EXPECT_FALSE(wnd.BSave->isEnabled());

    wnd.SetPath(QStringLiteral("  /tmp/stara.csv "));
    dialogs.SaveAnswer = QStringLiteral("/tmp/Zażółć.csv");
    QTest::mouseClick(wnd.SBPath, Qt::LeftButton);
    ASSERT_EQ(dialogs.SaveChoices.size(), 2);
    // The chooser starts from the trimmed path, without the blanks that stood around it in the
    // field.
    EXPECT_EQ(dialogs.SaveChoices[1].FileName, QStringLiteral("/tmp/stara.csv"));
    EXPECT_EQ(wnd.EPath->text(), QStringLiteral("/tmp/Zażółć.csv"));
    // The chosen path has 15 characters (5 for "/tmp/", 6 for the name, 4 for ".csv"), so the
    // cursor stands at its end.
    EXPECT_EQ(wnd.EPath->cursorPosition(), 15);
    EXPECT_TRUE(wnd.BSave->isEnabled());
}

TEST_F(SmallDialogs, OnlyTheRemarksWindowCanBeSizedByTheUser)
{
    TValueWnd value;
    TSaveFileWnd saveFile;
    TRemarksWnd remarks;
    const struct {
        Vcl::TForm* form;
        QSize client;
        bool sizable;
    } cases[] = {{&value, {426, 72}, false}, {&saveFile, {432, 127}, false}, {&remarks, {456, 329}, true}};
    for (const auto& c : cases) {
        c.form->show();
        EXPECT_EQ(c.form->size(), c.client) << c.form->Name().toStdString();
        EXPECT_EQ(c.form->windowType(), Qt::Tool) << c.form->Name().toStdString();
        EXPECT_EQ(c.form->minimumSize() != c.form->maximumSize(), c.sizable) << c.form->Name().toStdString();
        c.form->hide();
    }
    // Its least size is the whole window's, frame included.
    remarks.show();
    // Qt's minimum size leaves the frame out, so the frame margins are added before comparing.
    // With margins of 10 pixels across and 30 down, for example, the window's own minimum would
    // have to be 290 by 220.
    EXPECT_EQ(remarks.windowHandle()->minimumSize().grownBy(remarks.windowHandle()->frameMargins()), QSize(300, 250));
    remarks.hide();
    // The value dialog's title bar offers the system menu only.
    EXPECT_FALSE(value.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(value.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(SmallDialogs, SingleInstancesAreMadeOnFirstUse)
{
    EXPECT_EQ(ValueWnd(), ValueWnd());
    EXPECT_EQ(SaveFileWnd(), SaveFileWnd());
    EXPECT_EQ(ValueWnd()->Owner(), Vcl::Application());
}

} // namespace
