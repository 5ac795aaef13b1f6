#include "platform/testing/typekeys.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(EditMaxLengthTest, LimitsTypingAndPastingButNotTextTheProgramSets)
{
    Vcl::TEdit edit;
    edit.SetMaxLength(10);
    EXPECT_EQ(edit.MaxLength(), 10);
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("526104082899"));
    EXPECT_EQ(edit.text(), QStringLiteral("5261040828"));
    // A longer text from the program stays whole; typing cannot lengthen it, deleting can.
    edit.setText(QStringLiteral("PL 526-000-12-46"));
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-46"));
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-46"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-4"));
    // Replacing a selection of the same length is no lengthening.
    edit.setSelection(0, 1);
    QTest::keyClicks(&edit, QStringLiteral("X"));
    EXPECT_EQ(edit.text(), QStringLiteral("XL 526-000-12-4"));
    // No limit.
    edit.clear();
    edit.SetMaxLength(0);
    QTest::keyClicks(&edit, QStringLiteral("12345678901234"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678901234"));
}

TEST(EditMaxLengthTest, APasteBringsInWhatFitsAndLeavesTheTextAlone)
{
    struct Case {
        const char* Name;
        QString Text; // what the program put in
        int Caret;
        int Selected;
        QString Pasted;
        QString Result;
        int CaretAfter;
    };
    const Case cases[] = {
        {"into an empty field", QString(), 0, 0, QStringLiteral("12345678901234"), QStringLiteral("1234567890"), 10},
        {"in the middle", QStringLiteral("abc"), 1, 0, QStringLiteral("123456789"), QStringLiteral("a1234567bc"), 8},
        {"over a selection", QStringLiteral("abcdefghij"), 2, 3, QStringLiteral("12345"),
         QStringLiteral("ab123fghij"), 5},
        {"into a full field", QStringLiteral("abcdefghij"), 5, 0, QStringLiteral("XYZ"), QStringLiteral("abcdefghij"), 5},
        {"into a longer text the program put in", QStringLiteral("PL 526-000-12-46"), 16, 0, QStringLiteral("7"),
         QStringLiteral("PL 526-000-12-46"), 16},
        {"a repeated piece", QStringLiteral("aaaaaaaa"), 4, 0, QStringLiteral("aaaa"), QStringLiteral("aaaaaaaaaa"), 6},
        {"not half of a character beyond the basic plane", QStringLiteral("abcdefghi"), 9, 0,
         QStringLiteral("\U0001F600"), QStringLiteral("abcdefghi"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TEdit edit;
        edit.SetMaxLength(10);
        edit.show();
        edit.setFocus();
        edit.setText(c.Text);
        Testing::PlaceCaret(&edit, c.Caret, c.Selected);
        QApplication::clipboard()->setText(c.Pasted);
        QTest::keySequence(&edit, QKeySequence::Paste);
        EXPECT_EQ(edit.text(), c.Result);
        EXPECT_EQ(edit.cursorPosition(), c.CaretAfter);
    }

    // A paste cut to the limit is one step to undo, and the typing before it stays undoable;
    // the paste of the context menu fits the same way.
    {
        Vcl::TEdit edit;
        edit.SetMaxLength(10);
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QApplication::clipboard()->setText(QStringLiteral("123456789"));
        QTest::keySequence(&edit, QKeySequence::Paste);
        EXPECT_EQ(edit.text(), QStringLiteral("abc1234567"));
        QTest::keySequence(&edit, QKeySequence::Undo);
        EXPECT_EQ(edit.text(), QStringLiteral("abc"));
        QTest::keySequence(&edit, QKeySequence::Undo);
        EXPECT_EQ(edit.text(), QString());

        edit.setText(QStringLiteral("abcdefgh"));
        edit.end(false);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, edit.rect().center(), edit.mapToGlobal(edit.rect().center()));
        QApplication::sendEvent(&edit, &menuAsked);
        QMenu* menu = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMenu*>(top); shown && shown->isVisible())
                menu = shown;
        ASSERT_TRUE(menu);
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_TRUE(paste);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
        EXPECT_EQ(edit.text(), QStringLiteral("abcdefgh12"));
    }

    // Undoing the user's shortening of a longer text brings the text back whole.
    Vcl::TEdit edit;
    edit.SetMaxLength(10);
    edit.show();
    edit.setFocus();
    edit.setText(QStringLiteral("PL 526-000-12-46"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-"));
    QTest::keySequence(&edit, QKeySequence::Undo);
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-46"));
}

// Setting a field's text to what it holds, as change handlers do that show the typed text
// again, leaves the user's caret, selection and undo history alone; another text replaces it.
TEST(EditSetTextTest, TheTextAFieldHoldsChangesNothing)
{
    struct Field {
        const char* Name;
        QWidget* Typed;
        QString Keys;
        int CaretAt; // after the user's Home, Right and Shift+Right
        std::function<void(const QString&)> Set;
        std::function<QString()> Text;
        std::function<int()> Caret;
        std::function<QString()> Selected;
        std::function<bool()> Undo;
    };
    Vcl::TForm form;
    auto* edit = new Vcl::TEdit(&form);
    auto* combo = new Vcl::TComboBox(&form);
    combo->setEditable(true);
    auto* memo = new Vcl::TMemo(&form);
    auto* year = new Vcl::TEdit(&form);
    auto* upDown = new Vcl::TUpDown(&form);
    upDown->SetRange(2000, 2100);
    upDown->SetAssociate(year);
    const auto line = [](QLineEdit* field, const char* name, QWidget* typed, std::function<void(const QString&)> set) {
        return Field{name,
                     typed,
                     QStringLiteral("2026"),
                     2,
                     std::move(set),
                     [field] { return field->text(); },
                     [field] { return field->cursorPosition(); },
                     [field] { return field->selectedText(); },
                     [field] { return field->isUndoAvailable(); }};
    };
    const auto inMemo = [memo](const char* name, std::function<void(const QString&)> set) {
        // The second line's Home: two characters of the first line and its break before it.
        return Field{name,
                     memo,
                     QStringLiteral("x\n2026"),
                     4,
                     std::move(set),
                     [memo] { return memo->Text(); },
                     [memo] { return memo->textCursor().position(); },
                     [memo] { return memo->textCursor().selectedText(); },
                     [memo] { return memo->document()->isUndoAvailable(); }};
    };
    const Field fields[] = {
        line(edit, "edit", edit, [edit](const QString& text) { edit->setText(text); }),
        line(edit, "edit's window text", edit, [edit](const QString& text) { edit->SetWindowText(text); }),
        line(combo->lineEdit(), "combo box", combo->lineEdit(), [combo](const QString& text) { combo->setEditText(text); }),
        line(combo->lineEdit(), "combo box's window text", combo->lineEdit(),
             [combo](const QString& text) { combo->SetWindowText(text); }),
        line(year, "up-down's field", year, [upDown](const QString& text) { upDown->SetPosition(text.toInt()); }),
        inMemo("memo", [memo](const QString& text) { memo->SetText(text); }),
        inMemo("memo's plain text", [memo](const QString& text) { memo->setPlainText(text); }),
        inMemo("memo's window text", [memo](const QString& text) { memo->SetWindowText(text); }),
    };
    form.show();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.Name);
        f.Typed->setFocus();
        QTest::keySequence(f.Typed, QKeySequence::SelectAll);
        QTest::keyClick(f.Typed, Qt::Key_Delete);
        Testing::TypeKeys(f.Typed, f.Keys);
        const QString typed = f.Text();
        Testing::PlaceCaret(f.Typed, 1, 1);
        f.Set(typed);
        EXPECT_EQ(f.Text(), typed);
        EXPECT_EQ(f.Caret(), f.CaretAt);
        EXPECT_EQ(f.Selected(), QStringLiteral("0"));
        EXPECT_TRUE(f.Undo());
        f.Set(QStringLiteral("2031"));
        EXPECT_EQ(f.Text(), QStringLiteral("2031"));
        EXPECT_FALSE(f.Undo());
        // Another text is entered with the caret at its start, nothing selected.
        EXPECT_EQ(f.Caret(), 0);
        EXPECT_EQ(f.Selected(), QString());
    }
}

// A text the program puts into an edit leaves the caret at its start, whether the edit holds
// the focus or not, so what the user types next stands before it; only an entry selects it.
TEST(EditSetTextTest, AnotherTextPutsTheCaretAtItsStartWhetherTheFieldHoldsTheFocusOrNot)
{
    Vcl::TForm form;
    auto* field = new Vcl::TEdit(&form);
    field->setGeometry(10, 10, 200, 24);
    auto* other = new Vcl::TEdit(&form);
    other->setGeometry(10, 40, 200, 24);
    form.resize(220, 80);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    field->setFocus();
    Testing::TypeThroughWindow(&form, QStringLiteral("brak"));
    ASSERT_EQ(field->text(), QStringLiteral("brak"));
    field->setText(QStringLiteral("0,00"));
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(field->hasSelectedText());
    Testing::TypeThroughWindow(&form, QStringLiteral("12"));
    EXPECT_EQ(field->text(), QStringLiteral("120,00"));

    other->setFocus();
    Testing::TypeThroughWindow(&form, QStringLiteral("x"));
    field->SetWindowText(QStringLiteral("1\u00a0500,00"));
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(field->hasSelectedText());
    // Entered by the keyboard it is selected whole, as always.
    Testing::KeyThroughWindow(&form, Qt::Key_Backtab);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), QStringLiteral("1\u00a0500,00"));
}

TEST(EditPasswordCharTest, ShowsEveryCharacterAsTheMaskAndKeepsTheText)
{
    Vcl::TEdit edit;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    edit.setFont(font);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    edit.setPalette(palette);
    edit.SetPasswordChar(u'*');
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("tajne 1"));
    EXPECT_EQ(edit.text(), QStringLiteral("tajne 1"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("*******"));
    edit.setText(QStringLiteral("hasło"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("*****"));
    EXPECT_EQ(edit.PasswordChar(), QChar(u'*'));
    // The edit keeps its own font and colour.
    EXPECT_EQ(edit.font().pixelSize(), 13);
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0, 0, 128));
    // A null mask shows the text again.
    edit.SetPasswordChar(QChar());
    EXPECT_EQ(edit.displayText(), QStringLiteral("hasło"));
}

// A masked field is a field like the others: it takes its window's font, also one the window
// is given afterwards, and a new mask shows at once.
TEST(EditPasswordCharTest, AMaskedFieldTakesItsWindowsFontAndANewMaskShowsAtOnce)
{
    Vcl::TForm form;
    auto* plain = new Vcl::TEdit(&form);
    auto* masked = new Vcl::TEdit(&form);
    masked->SetPasswordChar(u'*');
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    form.setFont(font);
    form.show();
    masked->setText(QStringLiteral("Hasło"));
    EXPECT_EQ(masked->font(), plain->font());
    EXPECT_EQ(masked->font().pixelSize(), 13);
    EXPECT_EQ(masked->displayText(), QStringLiteral("*****"));
    masked->SetPasswordChar(u'#');
    EXPECT_EQ(masked->displayText(), QStringLiteral("#####"));
    masked->SetPasswordChar(QChar());
    EXPECT_EQ(masked->displayText(), QStringLiteral("Hasło"));
    EXPECT_EQ(masked->font(), plain->font());
}

// A window of two fields around the field the user enters, each in its own place, shown and
// active.
class EditEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Before = new Vcl::TEdit(&Form);
        Before->setGeometry(10, 10, 300, 24);
        Field = new Vcl::TEdit(&Form);
        Field->setGeometry(10, 40, 300, 24);
        Field->setText(QStringLiteral("100,00"));
        After = new Vcl::TEdit(&Form);
        After->setGeometry(10, 70, 300, 24);
        Form.resize(320, 110);
        Show(&Form);
    }
    static void Show(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    Vcl::TForm Form;
    Vcl::TEdit* Before;
    Vcl::TEdit* Field;
    Vcl::TEdit* After;
};

// Typing into a field entered by Tab, Shift+Tab or the program replaces its text; a left click
// places the caret where it clicks. Without AutoSelect the text stays unselected and the caret
// stands at the start of the text the program put in.
TEST_F(EditEntryTest, EnteringSelectsTheWholeTextUnlessAClickPlacesTheCaretOrAutoSelectIsOff)
{
    struct Case {
        const char* Name;
        bool AutoSelect;
        std::function<void()> Enter;
        QString Selected;
        QString Typed;
    };
    const auto tab = [this] {
        Before->setFocus();
        Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    };
    const auto backTab = [this] {
        After->setFocus();
        Testing::KeyThroughWindow(&Form, Qt::Key_Backtab);
    };
    const auto program = [this] {
        Before->setFocus();
        Field->setFocus();
    };
    const auto click = [this] {
        Before->setFocus();
        Testing::ClickThroughWindow(Field);
    };
    const Case cases[] = {
        {"Tab", true, tab, QStringLiteral("100,00"), QStringLiteral("5")},
        {"Shift+Tab", true, backTab, QStringLiteral("100,00"), QStringLiteral("5")},
        {"the program", true, program, QStringLiteral("100,00"), QStringLiteral("5")},
        {"a left click beyond the text", true, click, QString(), QStringLiteral("100,005")},
        {"Tab without AutoSelect", false, tab, QString(), QStringLiteral("5100,00")},
        {"Shift+Tab without AutoSelect", false, backTab, QString(), QStringLiteral("5100,00")},
        {"the program without AutoSelect", false, program, QString(), QStringLiteral("5100,00")},
        {"a left click without AutoSelect", false, click, QString(), QStringLiteral("100,005")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        After->setFocus();
        Field->SetAutoSelect(c.AutoSelect);
        Field->setText(QStringLiteral("100,00"));
        c.Enter();
        ASSERT_TRUE(Field->hasFocus());
        EXPECT_EQ(Field->selectedText(), c.Selected);
        Testing::TypeThroughWindow(&Form, QStringLiteral("5"));
        EXPECT_EQ(Field->text(), c.Typed);
    }
}

// Without AutoSelect the edit shows the selection the user left in it when it is entered
// again; a text the program put in meanwhile is entered at its start.
TEST_F(EditEntryTest, WithoutAutoSelectTheCaretAndSelectionAreWhereTheUserLeftThem)
{
    Field->SetAutoSelect(false);
    Before->setFocus();
    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    Testing::KeyThroughWindow(&Form, Qt::Key_Right);
    Testing::KeyThroughWindow(&Form, Qt::Key_Right, Qt::ShiftModifier);
    Testing::KeyThroughWindow(&Form, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(Field->selectedText(), QStringLiteral("00"));
    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    Testing::KeyThroughWindow(&Form, Qt::Key_Backtab);
    EXPECT_EQ(Field->selectedText(), QStringLiteral("00"));
    EXPECT_EQ(Field->cursorPosition(), 3);

    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    Field->setText(QStringLiteral("250,00"));
    Testing::KeyThroughWindow(&Form, Qt::Key_Backtab);
    EXPECT_FALSE(Field->hasSelectedText());
    EXPECT_EQ(Field->cursorPosition(), 0);
}

// Another window taking the keyboard for a while is no entry: the field keeps the caret the
// user placed, selected or not.
TEST_F(EditEntryTest, TakingTheWindowBackLeavesTheCaretWhereItWas)
{
    Before->setFocus();
    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    Testing::KeyThroughWindow(&Form, Qt::Key_End);
    Testing::KeyThroughWindow(&Form, Qt::Key_Left);
    Vcl::TForm other;
    new Vcl::TEdit(&other);
    Show(&other);
    Show(&Form);
    EXPECT_TRUE(Field->hasFocus());
    EXPECT_FALSE(Field->hasSelectedText());
    EXPECT_EQ(Field->cursorPosition(), 5);
}

// A window shown with the focus put in a field, as a window's show handler does, enters it.
TEST(EditEntry, AWindowShownWithTheFocusInAFieldSelectsItsText)
{
    Vcl::TForm form;
    auto* first = new Vcl::TEdit(&form);
    first->setGeometry(10, 10, 200, 24);
    auto* field = new Vcl::TEdit(&form);
    field->setGeometry(10, 40, 200, 24);
    field->setText(QStringLiteral("5 000,00"));
    field->setFocus();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(field->hasFocus());
    Testing::TypeThroughWindow(&form, QStringLiteral("6000"));
    EXPECT_EQ(field->text(), QStringLiteral("6000"));
}

// Fields of the kinds besides a plain edit that take typed text, one under another from `top`
// in a column 200 pixels wide and 120 high: an editable combo box of two towns, an up-down's
// field holding 2024, a memo of two lines.
struct TFieldKinds {
    TFieldKinds(Vcl::TForm* form, int top)
        : Combo(new Vcl::TComboBox(form)), Year(new Vcl::TEdit(form)), UpDown(new Vcl::TUpDown(form)),
          Memo(new Vcl::TMemo(form))
    {
        Combo->setEditable(true);
        Combo->addItems({QStringLiteral("Warszawa"), QStringLiteral("Kraków")});
        Combo->setGeometry(10, top, 200, 24);
        Year->setGeometry(10, top + 30, 100, 24);
        UpDown->SetRange(2000, 2100);
        UpDown->SetAssociate(Year);
        UpDown->SetPosition(2024);
        UpDown->setGeometry(110, top + 30, 18, 24);
        Memo->SetText(QStringLiteral("ul. Długa 1\r\nGdańsk"));
        Memo->setGeometry(10, top + 60, 200, 60);
    }
    Vcl::TComboBox* Combo;
    Vcl::TEdit* Year;
    Vcl::TUpDown* UpDown;
    Vcl::TMemo* Memo;
};

// The field of a drop-down combo box and an up-down's field are entered as an edit is; a
// memo leaves its text unselected.
TEST(EditEntry, ComboBoxAndUpDownFieldsSelectTheirTextAndAMemoDoesNot)
{
    Vcl::TForm form;
    auto* first = new Vcl::TEdit(&form);
    first->setGeometry(10, 10, 200, 24);
    const TFieldKinds fields(&form, 40);
    Vcl::TComboBox* combo = fields.Combo;
    Vcl::TEdit* year = fields.Year;
    Vcl::TMemo* memo = fields.Memo;
    form.resize(220, 170);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        const char* Name;
        QWidget* Control;
        QWidget* Before;
        std::function<QString()> Selected;
        QString Whole;
    };
    const Case cases[] = {
        {"combo box", combo, first, [combo] { return combo->lineEdit()->selectedText(); }, QStringLiteral("Warszawa")},
        {"up-down's field", year, combo, [year] { return year->selectedText(); }, QStringLiteral("2024")},
        {"memo", memo, year, [memo] { return memo->textCursor().selectedText(); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // By the program, then by Tab from the control before it.
        first->setFocus();
        c.Control->setFocus();
        EXPECT_EQ(c.Selected(), c.Whole);
        c.Before->setFocus();
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        ASSERT_TRUE(c.Control->hasFocus());
        EXPECT_EQ(c.Selected(), c.Whole);
        // A left click places the caret.
        first->setFocus();
        Testing::ClickThroughWindow(c.Control);
        EXPECT_EQ(c.Selected(), QString());
    }
}

// A drop-down combo box chooses an entry only from its list: once the user edits its field,
// the list closed, no entry is chosen and the field keeps the text and the caret he left, and
// nothing tells of a new choice; leaving the field with an entry's very text chooses nothing
// either, nor does Enter add it to the list. A pick from the list chooses again.
// Setting ItemIndex to the entry the box has chosen (none included) changes nothing: a typed
// text with no entry chosen stays, caret and all. Another index chooses as before, -1 after a
// chosen entry empties the field.
TEST(ComboField, ChoosingTheEntryChosenAlreadyChangesNothing)
{
    Vcl::TForm form;
    auto* combo = new Vcl::TComboBox(&form);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Warszawa"), QStringLiteral("Krakow"), QStringLiteral("Lodz")});
    combo->setGeometry(10, 10, 200, 24);
    form.resize(220, 50);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    int choiceChanges = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&choiceChanges] { ++choiceChanges; });
    // The user's own text, the caret left inside it.
    const auto typed = [&] {
        Testing::KeyThroughWindow(&form, Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(&form, QStringLiteral("Gdansk"));
        Testing::KeyThroughWindow(&form, Qt::Key_Left);
    };
    const auto chosen = [&] { combo->SetItemIndex(1); };
    const struct {
        const char* name;
        std::function<void()> before;
        int set;
        QString text;
        int cursor;
        int changes;
    } cases[] = {
        {"-1 over a typed text", typed, -1, QStringLiteral("Gdansk"), 5, 0},
        {"the chosen entry again", chosen, 1, QStringLiteral("Krakow"), 6, 0},
        {"an entry over a typed text", typed, 2, QStringLiteral("Lodz"), 4, 1},
        {"-1 over a chosen entry", chosen, -1, QString(), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetItemIndex(0);
        c.before();
        const int changesBefore = choiceChanges;
        combo->SetItemIndex(c.set);
        EXPECT_EQ(combo->ItemIndex(), c.set);
        EXPECT_EQ(combo->currentText(), c.text);
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), c.cursor);
        EXPECT_EQ(choiceChanges - changesBefore, c.changes);
    }
}

TEST(ComboField, TypingIntoTheFieldLeavesNoEntryChosen)
{
    Vcl::TForm form;
    auto* combo = new Vcl::TComboBox(&form);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Warszawa"), QStringLiteral("Krakow"), QStringLiteral("Lodz")});
    combo->setGeometry(10, 10, 200, 24);
    auto* next = new Vcl::TEdit(&form);
    next->setGeometry(10, 40, 200, 24);
    form.resize(220, 80);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    int picks = 0;
    int choiceChanges = 0;
    QObject::connect(combo, &QComboBox::activated, [&picks] { ++picks; });
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&choiceChanges] { ++choiceChanges; });
    combo->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Down);
    ASSERT_EQ(combo->ItemIndex(), 1);
    ASSERT_EQ(picks, 1);
    ASSERT_EQ(choiceChanges, 1);

    Testing::KeyThroughWindow(&form, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        Testing::KeyThroughWindow(&form, Qt::Key_Right);
    Testing::TypeThroughWindow(&form, QStringLiteral("s"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Kraskow"));
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 4);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(choiceChanges, 1);

    Testing::KeyThroughWindow(&form, Qt::Key_A, Qt::ControlModifier);
    Testing::TypeThroughWindow(&form, QStringLiteral("Lodz"));
    // Enter adds the typed text to no list: the entries stay the program's.
    Testing::KeyThroughWindow(&form, Qt::Key_Return);
    Testing::TypeThroughWindow(&form, QStringLiteral("x"));
    Testing::KeyThroughWindow(&form, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(combo->ItemCount(), 3);
    EXPECT_EQ(combo->ItemIndex(), -1);
    Testing::KeyThroughWindow(&form, Qt::Key_Backspace);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lodz"));
    EXPECT_EQ(picks, 1);

    Testing::KeyThroughWindow(&form, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(combo->hasFocus());
    Testing::KeyThroughWindow(&form, Qt::Key_Down);
    ASSERT_GE(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->currentText(), combo->Item(combo->ItemIndex()));
    EXPECT_EQ(picks, 2);
}

// Alt with a key types nothing into a field of any kind, as in the classic controls, where it is
// a system key and no character: the keys are an accelerator of a menu or a label, or nothing.
// Ctrl with Alt is the platform's AltGr and types the letters of its layer.
TEST(AltKeys, AltWithALetterTypesNothingIntoAnyFieldAndTheAcceleratorsStillWork)
{
    Vcl::TForm form;
    auto* bar = new QMenuBar(&form);
    QMenu* menu = bar->addMenu(QStringLiteral("&Plik"));
    menu->addAction(QStringLiteral("Koniec"));
    auto* edit = new Vcl::TEdit(&form);
    edit->setGeometry(10, 30, 200, 24);
    auto* caption = new Vcl::TLabel(&form, &form);
    caption->SetCaption(QStringLiteral("&Nazwa:"));
    caption->setGeometry(10, 60, 60, 24);
    auto* labelled = new Vcl::TEdit(&form);
    labelled->SetEditLabel(caption);
    labelled->setGeometry(80, 60, 130, 24);
    auto* masked = new Vcl::TEdit(&form);
    masked->setInputMask(QStringLiteral("99-999;_"));
    masked->setGeometry(10, 90, 200, 24);
    const TFieldKinds others(&form, 120);
    form.resize(220, 250);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        const char* Name;
        QWidget* Control;
        std::function<QString()> Text;
    };
    const Case cases[] = {
        {"edit", edit, [edit] { return edit->text(); }},
        {"labelled edit", labelled, [labelled] { return labelled->text(); }},
        {"masked edit", masked, [masked] { return masked->text(); }},
        {"combo box's field", others.Combo, [&others] { return others.Combo->currentText(); }},
        {"up-down's field", others.Year, [&others] { return others.Year->text(); }},
        {"memo", others.Memo, [&others] { return others.Memo->toPlainText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Control->setFocus();
        ASSERT_TRUE(c.Control->hasFocus());
        Testing::TypeThroughWindow(&form, QStringLiteral("12"));
        const QString typed = c.Text();
        ASSERT_TRUE(typed.startsWith(QStringLiteral("12"))) << typed.toStdString();
        for (const Qt::Key key : {Qt::Key_K, Qt::Key_X, Qt::Key_Z, Qt::Key_3})
            Testing::KeyThroughWindow(&form, key, Qt::AltModifier);
        Testing::KeyThroughWindow(&form, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(c.Text(), typed);
        EXPECT_TRUE(c.Control->hasFocus());
        // The label's accelerator takes the focus to its edit, the menu's opens the menu; neither
        // types its letter anywhere.
        const QString labelledText = labelled->text();
        Testing::KeyThroughWindow(&form, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(labelled->hasFocus());
        Testing::KeyThroughWindow(&form, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        menu->close();
        EXPECT_EQ(c.Text(), typed);
        EXPECT_EQ(labelled->text(), labelledText);
    }
    // AltGr as the platform gives it.
    edit->setFocus();
    edit->clear();
    QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

} // namespace
