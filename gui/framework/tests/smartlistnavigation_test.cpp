#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Shows a test dialog at the given size and waits until it has the keyboard.
bool ShowActive(QDialog& dialog, int width, int height)
{
    dialog.resize(width, height);
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// A check column and a read-only text column with the given rows, as the book lists have them.
void AddCheckRows(TSmartListView* list, int rows)
{
    list->Columns()->Add()->SetDataType(dtCheck);
    list->Columns()->Add()->SetEditable(false);
    for (int row = 0; row < rows; ++row)
        list->Items()->Add();
}

// A dialog with a default and a cancel button holding a grid-mode list: text, amount, a
// date and a second text column, as an entry window has them.
class SmartListGridDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::ResetRegionalSettings();
        Vcl::SetScreenPixelsPerInch(96);
        auto* layout = new QVBoxLayout(&Dialog);
        Other = new QLineEdit(&Dialog);
        layout->addWidget(Other);
        List = new TSmartListView(nullptr, &Dialog);
        List->NavigationMode = nmGrid;
        layout->addWidget(List);
        OkButton = new QPushButton(QStringLiteral("OK"), &Dialog);
        OkButton->setDefault(true);
        layout->addWidget(OkButton);
        QObject::connect(OkButton, &QPushButton::clicked, &Dialog, [this] { ++OkClicks; });
        Text = List->Columns()->Add();
        Text->SetWidth(100);
        Amount = List->Columns()->Add();
        Amount->SetDataType(dtCurr);
        Amount->SetWidth(100);
        Date = List->Columns()->Add();
        Date->SetDataType(dtDate);
        Date->SetWidth(100);
        Note = List->Columns()->Add();
        Note->SetWidth(100);
        Dialog.resize(500, 300);
    }
    void TearDown() override
    {
        Vcl::SetScreenPixelsPerInch(0);
        Platform::ResetClock();
    }
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            TSmartListItem* row = List->Items()->Add();
            row->SetValues(0, TSmartListValue(QStringLiteral("r%1").arg(i)));
            row->SetValues(1, TSmartListValue(Currency::FromRaw((i + 1) * 10000)));
        }
    }
    void Show()
    {
        Dialog.show();
        Dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        List->SetFocus();
    }
    // The key goes where the user's keyboard goes: the widget holding the focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    static void Type(char c)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c);
    }
    TSmartListCell* Selected() const { return List->Items()->SelectedCell(); }
    QPair<int, int> Where() const
    {
        TSmartListCell* s = Selected();
        return s ? qMakePair(s->Item()->Index(), s->Index()) : qMakePair(-1, -1);
    }

    QDialog Dialog;
    TSmartListView* List = nullptr;
    QLineEdit* Other = nullptr;
    QPushButton* OkButton = nullptr;
    TSmartListColumn* Text = nullptr;
    TSmartListColumn* Amount = nullptr;
    TSmartListColumn* Date = nullptr;
    TSmartListColumn* Note = nullptr;
    int OkClicks = 0;
};

TEST_F(SmartListGridDialog, FocusSelectsTheFirstEditableCell)
{
    AddRows(3);
    List->Items()->Items(0)->SetVisible(false);
    Show();
    EXPECT_EQ(Where(), qMakePair(1, 0));
    EXPECT_TRUE(List->hasFocus());
}

TEST_F(SmartListGridDialog, TypingOpensTheEditorEnterKeepsEscRestores)
{
    AddRows(3);
    Show();
    int starts = 0, ends = 0;
    List->OnStartEditing = [&](void* sender) {
        EXPECT_EQ(sender, Selected());
        ++starts;
    };
    List->OnEndEditing = [&](void*) { ++ends; };
    Type('x');
    ASSERT_TRUE(List->Editing());
    auto* edit = qobject_cast<QLineEdit*>(Selected()->Control());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    Type('y');
    EXPECT_EQ(List->Items()->Items(0)->Values(0).AsString(), QStringLiteral("xy"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(List->Editing());
    EXPECT_EQ(List->Items()->Items(0)->Values(0).AsString(), QStringLiteral("xy"));
    EXPECT_EQ(OkClicks, 0); // Enter belonged to the list, not to the default button
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(List->hasFocus());

    Press(Qt::Key_Right); // the amount
    EXPECT_EQ(Where(), qMakePair(0, 1));
    Type('7');
    EXPECT_EQ(List->Items()->Items(0)->Values(1).AsCurrency().Val, 70000);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(List->Editing());
    // The text saved when editing began comes back as a text, also in an amount column.
    EXPECT_EQ(List->Items()->Items(0)->Values(1).Kind(), TSmartListValue::vkString);
    EXPECT_EQ(List->Items()->Items(0)->Values(1).AsString(), QStringLiteral("1"));
    EXPECT_EQ(List->Items()->Items(0)->Values(1).AsCurrency().Val, 10000);
    EXPECT_TRUE(Dialog.isVisible()); // Esc did not cancel the dialog
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(SmartListGridDialog, ABlankOpensTheEditorOnTheOldText)
{
    AddRows(1);
    Show();
    Type(' ');
    auto* edit = qobject_cast<QLineEdit*>(Selected()->Control());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("r0"));
}

// A character the owner's handler clears still opens the selected cell, on its old text; a
// no-break space is a character, not a blank, and becomes the text.
TEST_F(SmartListGridDialog, TheOwnersClearedCharacterOpensTheCellAndANoBreakSpaceIsTyped)
{
    AddRows(1);
    Show();
    List->OnKeyPress = [](QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar();
    };
    Testing::TypeThroughWindow(&Dialog, QStringLiteral("x"));
    ASSERT_TRUE(List->Editing());
    auto* edit = qobject_cast<QLineEdit*>(Selected()->Control());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("r0"));
    Press(Qt::Key_Escape);
    ASSERT_FALSE(List->Editing());
    Testing::TypeThroughWindow(&Dialog, QString(QChar(0xA0)));
    ASSERT_TRUE(List->Editing());
    EXPECT_EQ(edit->text(), QString(QChar(0xA0)));
}

// Tab, Esc and Enter are characters of the list's own key-press event too, before they
// move the selection or open the editor.
TEST_F(SmartListGridDialog, NavigationKeysAreAlsoTheListsOwnCharacters)
{
    AddRows(1);
    Show();
    QString typed;
    List->OnKeyPress = [&](QChar& key) { typed += key; };
    Press(Qt::Key_Escape);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Where(), qMakePair(0, 1));
    Press(Qt::Key_Return);
    EXPECT_TRUE(List->Editing());
    EXPECT_EQ(typed, QStringLiteral("\x1b\t\r"));
}

TEST_F(SmartListGridDialog, WantStartEditingMayRefuse)
{
    AddRows(1);
    Show();
    List->OnWantStartEditing = [](TSmartListView*, TSmartListCell*, bool& allow) { allow = false; };
    Press(Qt::Key_F2);
    EXPECT_FALSE(List->Editing());
}

TEST_F(SmartListGridDialog, TabPastTheLastCellAsksForANewRow)
{
    AddRows(2);
    Show();
    int wantNew = 0, wantExit = 0;
    void* sender = nullptr;
    List->OnWantNewItem = [&](void* s) {
        sender = s;
        ++wantNew;
    };
    List->OnWantToExit = [&](void*) { ++wantExit; };
    Press(Qt::Key_Tab); // amount
    EXPECT_EQ(Where(), qMakePair(0, 1));
    Press(Qt::Key_Tab); // the date is passed over
    EXPECT_EQ(Where(), qMakePair(0, 3));
    Press(Qt::Key_Tab); // next row's first cell
    EXPECT_EQ(Where(), qMakePair(1, 0));
    Press(Qt::Key_Tab, Qt::ShiftModifier); // Shift+Tab moves forwards too
    EXPECT_EQ(Where(), qMakePair(1, 1));
    Press(Qt::Key_Tab);
    Type('z'); // editing the last cell: Tab ends editing, then navigates
    Press(Qt::Key_Tab);
    EXPECT_EQ(wantNew, 1);
    EXPECT_EQ(wantExit, 0);
    EXPECT_EQ(sender, List);
    EXPECT_EQ(List->Items()->Items(1)->Values(3).AsString(), QStringLiteral("z"));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(wantExit, 1);
}

TEST_F(SmartListGridDialog, TabAtTheEndWithoutHandlersLeavesTheList)
{
    AddRows(1);
    Show();
    Press(Qt::Key_End);
    EXPECT_EQ(Where(), qMakePair(0, 3));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(List->hasFocus());
    EXPECT_TRUE(OkButton->hasFocus() || Other->hasFocus());
}

// Alone on its frame, the list has no next control: the focus goes to the frame's parent,
// a form that takes it although nothing on it is a Tab stop of its own.
TEST(SmartListFocus, TabAtTheEndWithNothingNextGoesToTheGrandparent)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* frame = new QWidget(&dialog);
    layout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* list = new TSmartListView(nullptr, frame);
    frameLayout->addWidget(list);
    list->NavigationMode = nmGrid;
    list->Columns()->Add()->SetWidth(100);
    list->Items()->Add();
    ASSERT_TRUE(ShowActive(dialog, 300, 200));
    list->SetFocus();
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), &dialog);
    Vcl::SetScreenPixelsPerInch(0);
}

// Tab on the last row goes to the next Tab stop beside the list on its own parent, passing a
// hidden and a disabled one. With none there the group box, the parent's parent, takes the
// focus and holds it; the control after the group is not looked for, and the next Tab goes to
// the group's first Tab stop, the list.
TEST(SmartListFocus, TabAtTheEndOfAListGoesToTheNextControlOnItsParentElseToTheGroup)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new Vcl::TGroupBox(nullptr, &dialog);
    group->SetCaption(QStringLiteral("Księgi źródłowe:"));
    layout->addWidget(group);
    auto* frame = new QWidget(group);
    (new QVBoxLayout(group))->addWidget(frame);
    auto* inFrame = new QVBoxLayout(frame);
    auto* list = new TSmartListView(nullptr, frame);
    inFrame->addWidget(list);
    auto* hidden = new QPushButton(QStringLiteral("Dodaj"), frame);
    hidden->hide();
    auto* disabled = new QPushButton(QStringLiteral("Usuń"), frame);
    disabled->setEnabled(false);
    inFrame->addWidget(disabled);
    auto* beside = new QCheckBox(QStringLiteral("Pokaż"), frame);
    inFrame->addWidget(beside);
    auto* after = new QCheckBox(QStringLiteral("Pokaż wszystkie"), &dialog);
    layout->addWidget(after);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    AddCheckRows(list, 1);
    ASSERT_TRUE(ShowActive(dialog, 300, 300));
    list->SetFocus();
    ASSERT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), beside);

    beside->hide();
    list->SetFocus();
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), group);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    Vcl::SetScreenPixelsPerInch(0);
}

// The rows of a book list are made when the list is filled, after the window's buttons: Tab
// from the last button comes round to the window's first control, and Shift+Tab from there
// goes back to the button, as it would have before the rows were made.
TEST(SmartListFocus, RowsMadeAfterTheWindowTakeTheirTabStopWithinTheList)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    layout->addWidget(first);
    auto* list = new TSmartListView(nullptr, &dialog);
    layout->addWidget(list);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), &dialog);
    layout->addWidget(cancel);
    AddCheckRows(list, 2);
    ASSERT_TRUE(ShowActive(dialog, 300, 300));
    cancel->setFocus(Qt::TabFocusReason);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    // Into the list from the control before it, and out of it to the control after it.
    first->setFocus(Qt::TabFocusReason);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    Vcl::SetScreenPixelsPerInch(0);
}

// A list alone on a frame that lies on the window itself, its frame's buttons hidden, as the
// review of imported entries has it: with no next control on the frame, Tab on the last row
// gives the focus to the frame's parent, the window, not to the window's buttons; the next
// Tab goes to the window's first Tab stop.
TEST(SmartListFocus, TabAtTheEndOfAListAloneOnItsParentGivesTheFocusToTheParentsParent)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    layout->addWidget(first);
    auto* frame = new QWidget(&dialog);
    layout->addWidget(frame);
    auto* list = new TSmartListView(nullptr, frame);
    (new QVBoxLayout(frame))->addWidget(list);
    auto* hidden = new QPushButton(QStringLiteral("Dodaj"), frame);
    hidden->hide();
    layout->addWidget(new QPushButton(QStringLiteral("Anuluj"), &dialog));
    AddCheckRows(list, 2);
    ASSERT_TRUE(ShowActive(dialog, 300, 300));
    list->SetFocus();
    ASSERT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    ASSERT_TRUE(list->isAncestorOf(QApplication::focusWidget())) << "the second row";
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &dialog);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    Vcl::SetScreenPixelsPerInch(0);
}

TEST_F(SmartListGridDialog, ArrowsSkipWhatCannotBeEdited)
{
    AddRows(4);
    Show();
    List->Items()->Items(1)->GetCell(0)->SetEditable(false);
    Press(Qt::Key_Down);
    EXPECT_EQ(Where(), qMakePair(2, 0)); // row 1's cell is read-only
    Press(Qt::Key_Up);
    EXPECT_EQ(Where(), qMakePair(0, 0));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(Where(), qMakePair(0, 3)); // Right passes the date
    Press(Qt::Key_Left);
    EXPECT_EQ(Where(), qMakePair(0, 3)); // Left finds the date but cannot select it
    Press(Qt::Key_Home);
    EXPECT_EQ(Where(), qMakePair(0, 0));
    Press(Qt::Key_Home); // nothing editable leftwards: nothing happens
    EXPECT_EQ(Where(), qMakePair(0, 0));
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Where(), qMakePair(3, 3));
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Where(), qMakePair(0, 0));
}

struct PageCase {
    int From;
    int Key;
    bool Ctrl;
    int To;
};

class SmartListPageKeys : public SmartListGridDialog, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SmartListPageKeys, MoveByWholePages)
{
    AddRows(10);
    // Four rows fit the row area.
    List->SetItemHeight(30);
    Show();
    Dialog.resize(500, 100);
    List->setFixedHeight(List->Columns()->HeaderHeight() + 2 * List->frameWidth() + 4 * 30 + 5);
    QApplication::processEvents();
    ASSERT_EQ(List->ItemsPerPage(), 4);
    List->Items()->Select(List->Items()->Items(GetParam().From), 0);
    Selected()->ScrollIntoView();
    Press(GetParam().Key, GetParam().Ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(Where().first, GetParam().To);
    EXPECT_TRUE(Selected()->Item()->IsInView());
}

INSTANTIATE_TEST_SUITE_P(Table, SmartListPageKeys,
                         ::testing::Values(PageCase{7, Qt::Key_PageDown, false, 9}, PageCase{2, Qt::Key_PageDown, false, 6},
                                           PageCase{9, Qt::Key_PageDown, false, 9}, PageCase{5, Qt::Key_PageUp, false, 1},
                                           PageCase{2, Qt::Key_PageUp, false, 0}, PageCase{0, Qt::Key_PageUp, false, 0},
                                           PageCase{3, Qt::Key_PageDown, true, 9}, PageCase{6, Qt::Key_PageUp, true, 0}));

TEST_F(SmartListGridDialog, WheelStepsWithinFiftyMillisecondsCountOnce)
{
    AddRows(5);
    Show();
    QDateTime now = QDateTime::currentDateTime().addSecs(60); // after the list was made
    Platform::SetFixedDateTime(now);
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), List->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(List, &event);
    };
    wheel(-120);
    EXPECT_EQ(Where().first, 1);
    Platform::SetFixedDateTime(now.addMSecs(30));
    wheel(-120);
    EXPECT_EQ(Where().first, 1); // too soon
    Platform::SetFixedDateTime(now.addMSecs(60));
    wheel(-120);
    EXPECT_EQ(Where().first, 2);
    Platform::SetFixedDateTime(now.addMSecs(200));
    wheel(120);
    EXPECT_EQ(Where().first, 1);
}

TEST_F(SmartListGridDialog, ClickingTheSelectedCellStartsEditing)
{
    AddRows(2);
    Show();
    TSmartListBar* bar = List->Items()->Items(1)->Bar();
    ASSERT_NE(bar, nullptr);
    TSmartListItem* clicked = nullptr;
    List->OnItemClick = [&](TSmartListView*, TSmartListItem* item) { clicked = item; };
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(150, 5));
    EXPECT_EQ(Where(), qMakePair(1, 1));
    EXPECT_EQ(clicked, List->Items()->Items(1));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(150, 5));
    EXPECT_TRUE(List->Editing());
    // The editor is entered as any edit is: the click was on the row, not in the editor, so
    // the value is selected and typing replaces it.
    auto* editor = qobject_cast<QLineEdit*>(Selected()->Control());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->text().isEmpty());
    EXPECT_EQ(editor->selectedText(), editor->text());
}

// The row acts when the button comes up inside it, as a click does: the press alone does
// nothing, and a press dragged off the row and let go elsewhere does nothing at all.
TEST_F(SmartListGridDialog, ARowActsWhenTheButtonComesUpInsideItAndNotOnAPressDraggedOff)
{
    AddRows(2);
    Show();
    TSmartListBar* bar = List->Items()->Items(1)->Bar();
    ASSERT_NE(bar, nullptr);
    int clicks = 0;
    List->OnItemClick = [&](TSmartListView*, TSmartListItem*) { ++clicks; };
    const QPair<int, int> before = Where();
    QWindow* handle = Dialog.windowHandle();
    const QPoint onAmount = bar->mapTo(&Dialog, QPoint(150, 5));

    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, onAmount);
    EXPECT_EQ(Where(), before);
    EXPECT_EQ(clicks, 0);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, onAmount);
    EXPECT_EQ(Where(), qMakePair(1, 1));
    EXPECT_EQ(clicks, 1);

    // Dragged off the row onto the field above the list: no selection, no editing, no event.
    Testing::DragThroughWindow(bar, QPoint(250, 5), bar->mapFrom(&Dialog, Other->geometry().center()));
    EXPECT_EQ(Where(), qMakePair(1, 1));
    EXPECT_FALSE(List->Editing());
    EXPECT_EQ(clicks, 1);
    // Pressed on the selected cell and let go off the row: it does not start editing.
    Testing::DragThroughWindow(bar, QPoint(150, 5), bar->mapFrom(&Dialog, Other->geometry().center()));
    EXPECT_FALSE(List->Editing());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmartListGridDialog, SelectingTheEditedCellAgainEndsItsEditingWithoutASelectionEvent)
{
    AddRows(1);
    Show();
    Type('q');
    ASSERT_TRUE(List->Editing());
    int selectionEvents = 0;
    List->OnSelectionChanged = [&](void*) { ++selectionEvents; };
    List->Items()->Items(0)->Select(0);
    EXPECT_FALSE(List->Editing());
    EXPECT_EQ(Where(), qMakePair(0, 0));
    EXPECT_EQ(selectionEvents, 0);
    EXPECT_EQ(List->Items()->Items(0)->Values(0).AsString(), QStringLiteral("q"));
}

TEST_F(SmartListGridDialog, LeavingTheListEndsEditing)
{
    AddRows(1);
    Show();
    Type('q');
    ASSERT_TRUE(List->Editing());
    Other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(List->Editing());
    EXPECT_EQ(List->Items()->Items(0)->Values(0).AsString(), QStringLiteral("q"));
}

// A dialog over the window (a message box, a picker) takes the keyboard for a while: the
// cell goes on editing, and typing goes on into it afterwards.
TEST_F(SmartListGridDialog, EditingGoesOnWhileADialogStandsOverTheWindow)
{
    AddRows(1);
    Show();
    Type('q');
    ASSERT_TRUE(List->Editing());
    QDialog over;
    auto* answer = new QLineEdit(&over);
    over.show();
    over.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
    ASSERT_TRUE(answer->hasFocus());
    EXPECT_TRUE(List->Editing());
    over.hide();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    EXPECT_TRUE(List->Editing());
    Type('w');
    Press(Qt::Key_Return);
    EXPECT_EQ(List->Items()->Items(0)->Values(0).AsString(), QStringLiteral("qw"));
}

// Controls mode: editors hold the focus and Tab walks through them.
TEST(SmartListControls, TabWalksTheEditorsAndAsksForANewRowAtTheEnd)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new TSmartListView(nullptr, &dialog);
    layout->addWidget(list);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    layout->addWidget(ok);
    list->Columns()->Add()->SetWidth(100);
    list->Columns()->Add()->SetEditable(false);
    list->Columns()->Add()->SetDataType(dtCurr);
    list->Items()->Add();
    list->Items()->Add();
    int wantNew = 0;
    void* sender = nullptr;
    list->OnWantNewItem = [&](void* s) {
        sender = s;
        ++wantNew;
    };
    ASSERT_TRUE(ShowActive(dialog, 500, 300));
    list->SetFocus();
    TSmartListItem* first = list->Items()->Items(0);
    ASSERT_EQ(first->FocusedCell(), first->GetCell(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(first->FocusedCell(), first->GetCell(2)); // the read-only cell is passed
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
    EXPECT_EQ(first->Values(2).AsCurrency().Val, 125000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TSmartListItem* second = list->Items()->Items(1);
    EXPECT_EQ(second->FocusedCell(), second->GetCell(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(wantNew, 1);
    EXPECT_EQ(sender, second->Bar());
    EXPECT_TRUE(list->Editing());
    Vcl::SetScreenPixelsPerInch(0);
}

// The rows of an editing list, and the box in its header, are made once the window stands, as
// a window fills its list when it opens: they still keep the list's place in the window's tab
// order. Tab from the window's last control goes round to its first, not into the list;
// Shift+Tab from the control after the list comes back to the last editor of its last row.
TEST(SmartListFocus, RowsMadeLaterKeepTheListsPlaceInTheWindowsTabOrder)
{
    Vcl::SetScreenPixelsPerInch(96);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    layout->addWidget(first);
    auto* list = new TSmartListView(nullptr, &dialog);
    layout->addWidget(list);
    auto* add = new QPushButton(QStringLiteral("Dodaj"), &dialog);
    layout->addWidget(add);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), &dialog);
    layout->addWidget(cancel);
    list->Columns()->Add()->SetDataType(dtCheck); // with its box in the header
    list->Columns()->Add()->SetWidth(100);
    list->Columns()->Add()->SetDataType(dtCurr);
    list->Columns()->Add()->SetEditable(false);
    ASSERT_TRUE(ShowActive(dialog, 400, 300));
    list->Items()->Add();
    TSmartListItem* last = list->Items()->Add();
    QApplication::processEvents();

    cancel->setFocus(Qt::TabFocusReason);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
    EXPECT_EQ(list->Items()->Focused(), list->Items()->Items(0));
    EXPECT_EQ(list->Items()->Items(0)->FocusedCell(), list->Items()->Items(0)->GetCell(0));

    add->setFocus(Qt::TabFocusReason);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list->Items()->Focused(), last);
    EXPECT_EQ(last->FocusedCell(), last->GetCell(2)); // the read-only cell has no editor
    first->setFocus(Qt::TabFocusReason);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    Vcl::SetScreenPixelsPerInch(0);
}

TEST(SmartListFocus, FindNextToFocusFollowsTheTabOrder)
{
    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* list = new TSmartListView(nullptr, &form);
    auto* b = new QLineEdit(&form);
    QWidget::setTabOrder(a, list);
    QWidget::setTabOrder(list, b);
    form.show();
    EXPECT_EQ(TSmartListView::FindNextToFocus(list), b);
    b->hide();
    EXPECT_EQ(TSmartListView::FindNextToFocus(list), a); // none after it: the lowest
    a->hide();
    EXPECT_EQ(TSmartListView::FindNextToFocus(list), nullptr);
}

} // namespace

namespace {

TEST(SmartListControls, ClickOnAReadOnlyCellFocusesTheFirstEditor)
{
    Vcl::SetScreenPixelsPerInch(96);
    QWidget form;
    auto* list = new TSmartListView(nullptr, &form);
    list->resize(400, 200);
    TSmartListColumn* readOnly = list->Columns()->Add();
    readOnly->SetEditable(false);
    readOnly->SetWidth(100);
    list->Columns()->Add()->SetWidth(100);
    list->Items()->Add();
    TSmartListItem* second = list->Items()->Add();
    form.resize(420, 220);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(second->Bar(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    TSmartListItem* first = list->Items()->Items(0);
    EXPECT_EQ(list->Items()->Focused(), first);
    EXPECT_EQ(first->FocusedCell(), first->GetCell(1));
    EXPECT_EQ(list->Items()->EditedCell(), first->GetCell(1));
    Vcl::SetScreenPixelsPerInch(0);
}

TEST(SmartListControls, SelectionControlsInGridClearTheSelectionWhenEntered)
{
    Vcl::SetScreenPixelsPerInch(96);
    QWidget form;
    auto* list = new TSmartListView(nullptr, &form);
    list->NavigationMode = nmGrid;
    list->AllowControlsInGrid = true;
    list->resize(400, 200);
    list->Columns()->Add()->SetWidth(100);
    TSmartListColumn* flag = list->Columns()->Add();
    flag->SetDataType(dtBool);
    flag->SetEditMode(emComboList);
    TSmartListItem* row = list->Items()->Add();
    int changes = 0;
    list->OnSelectionChanged = [&](void*) { ++changes; };
    form.resize(420, 220);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    list->SetFocus();
    EXPECT_EQ(list->Items()->SelectedCell(), row->GetCell(0));
    TSmartListCell* combo = row->GetCell(1);
    EXPECT_FALSE(combo->CanSelect());
    ASSERT_NE(combo->Control(), nullptr);
    EXPECT_TRUE(combo->Control()->isVisible()); // its editor stays shown in grid mode
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // not selectable: it takes the focus
    EXPECT_EQ(list->Items()->SelectedCell(), nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(list->Editing());
    Vcl::SetScreenPixelsPerInch(0);
}

} // namespace
