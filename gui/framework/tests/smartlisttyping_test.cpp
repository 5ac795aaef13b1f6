// Typing in the editors of list rows, in both navigation modes: every key the list does not
// navigate with reaches the editor as in any edit field, and the row's key-down event names
// it with the platform's key number, once.
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/screenmetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The key event the platform sends for a typed character: the key is the capital letter's
// code point, the text the character itself (Shift held for a capital).
void SmartListTypeChar(QWidget* target, QChar c)
{
    const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), shift);
}

// A dialog with a default and a cancel button around a list of a text and an amount column,
// one empty row; the parameter is the navigation mode.
class SmartListTyping : public ::testing::TestWithParam<TNavigationMode> {
protected:
    void SetUp() override
    {
        Platform::ResetRegionalSettings();
        Vcl::SetScreenPixelsPerInch(96);
        auto* layout = new QVBoxLayout(&Dialog);
        List = new TSmartListView(nullptr, &Dialog);
        List->NavigationMode = GetParam();
        layout->addWidget(List);
        auto* ok = new QPushButton(QStringLiteral("OK"), &Dialog);
        ok->setDefault(true);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &Dialog, [this] { ++OkClicks; });
        List->Columns()->Add()->SetWidth(150);
        TSmartListColumn* amount = List->Columns()->Add();
        amount->SetDataType(dtCurr);
        amount->SetWidth(100);
        Row = List->Items()->Add();
        List->OnItemKeyDown = [this](TSmartListView*, TSmartListItem*, int, int& key, TShiftState) {
            RowKeys << key;
        };
        List->OnKeyDown = [this](int& key, TShiftState) { ViewKeys << key; };
        Dialog.resize(400, 200);
        Dialog.show();
        Dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        List->SetFocus();
    }
    void TearDown() override { Vcl::SetScreenPixelsPerInch(0); }
    bool Grid() const { return GetParam() == nmGrid; }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Type(const QString& text)
    {
        for (QChar c : text)
            SmartListTypeChar(Focus(), c);
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    // The editor of the first cell, opened: focused in controls mode, opened by its first
    // typed character in grid mode.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(Row->GetCell(0)->Control()); }
    QString Stored() const { return Row->Values(0).AsString(); }

    QDialog Dialog;
    TSmartListView* List = nullptr;
    TSmartListItem* Row = nullptr;
    QList<int> RowKeys;
    QList<int> ViewKeys;
    int OkClicks = 0;
};

TEST_P(SmartListTyping, BackspaceDeleteAndPolishLettersReachTheEditor)
{
    Type(QStringLiteral("abc"));
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Focus(), Editor());
    EXPECT_EQ(Editor()->text(), QStringLiteral("abc"));
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));
    EXPECT_EQ(Stored(), QStringLiteral("ab"));
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Editor()->text(), QStringLiteral("b"));
    EXPECT_EQ(Stored(), QStringLiteral("b"));
    Press(Qt::Key_End);
    Type(QStringLiteral("ąłżŻó"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("bąłżŻó"));
    EXPECT_EQ(Stored(), QStringLiteral("bąłżŻó"));
    // Each key with a code of its own is told once, Shift before the capital too; the
    // letters beyond ASCII have none. In grid mode the first letter reached the list itself,
    // which opened the editor with it.
    const QList<int> typed{'B', 'C', 8, 36, 46, 35, 16};
    EXPECT_EQ(RowKeys, Grid() ? typed : QList<int>{'A'} + typed);
    if (Grid()) {
        EXPECT_EQ(ViewKeys.value(0), 'A');
    }
}

TEST_P(SmartListTyping, EditingKeysWorkAsInAnyEditField)
{
    Type(QStringLiteral("abc"));
    ASSERT_EQ(Focus(), Editor());
    Press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("abc"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    Press(Qt::Key_End);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text(), QStringLiteral("abcabc"));
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("abcabc"));
    Press(Qt::Key_Home);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text(), QString());
    EXPECT_EQ(Stored(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abcabc"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text(), QStringLiteral("abcabc"));
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace, Qt::ControlModifier); // the word before the caret
    EXPECT_EQ(Editor()->text(), QString());
    EXPECT_EQ(Stored(), QString());
    EXPECT_TRUE(List->Editing());
}

TEST_P(SmartListTyping, KeysWithoutAnEditingMeaningAreToldAndLeaveTheTextAlone)
{
    Type(QStringLiteral("ab"));
    ASSERT_EQ(Focus(), Editor());
    RowKeys.clear();
    ViewKeys.clear();
    const struct {
        Qt::Key Key;
        int Number;
    } keys[] = {{Qt::Key_Insert, 45}, {Qt::Key_F1, 112}, {Qt::Key_F5, 116}, {Qt::Key_F12, 123},
                {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}};
    for (const auto& k : keys) {
        RowKeys.clear();
        Press(k.Key);
        EXPECT_EQ(RowKeys, QList<int>{k.Number}) << k.Number;
        EXPECT_EQ(Focus(), Editor()) << k.Number;
    }
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));
    EXPECT_TRUE(List->Editing());
    EXPECT_EQ(OkClicks, 0);
}

TEST_P(SmartListTyping, KeysWithoutANumberAndInputMethodTextAreNeverSwallowed)
{
    Type(QStringLiteral("a"));
    ASSERT_EQ(Focus(), Editor());
    RowKeys.clear();
    // A key the toolkit cannot name, only its text.
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QStringLiteral("ę"), Qt::NoModifier);
    // A dead key, then the letter it composes, committed by the input method.
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("ś"));
    QApplication::sendEvent(Focus(), &compose);
    EXPECT_EQ(Editor()->text(), QStringLiteral("aęś"));
    EXPECT_EQ(Stored(), QStringLiteral("aęś"));
    EXPECT_TRUE(RowKeys.isEmpty()) << RowKeys.size() << " keys told";
}

// Punctuation is named by its key: "(" is no Down arrow and "." no Delete.
TEST_P(SmartListTyping, PunctuationIsTypedWhereTheCaretIs)
{
    List->Items()->Add();
    Type(QStringLiteral("(.%"));
    ASSERT_EQ(Focus(), Editor());
    EXPECT_EQ(Editor()->text(), QStringLiteral("(.%"));
    EXPECT_EQ(Stored(), QStringLiteral("(.%"));
    const QList<int> typed{0xBE, '5'};
    EXPECT_EQ(RowKeys, Grid() ? typed : QList<int>{'9'} + typed);
}

TEST_P(SmartListTyping, AnAmountIsCorrectedWithBackspace)
{
    TSmartListCell* amount = Row->GetCell(1);
    if (Grid()) {
        Press(Qt::Key_Right);
        Type(QStringLiteral("12,55"));
    } else {
        Press(Qt::Key_Tab);
        ASSERT_EQ(Row->FocusedCell(), amount);
        Type(QStringLiteral("12,55"));
    }
    Press(Qt::Key_Backspace);
    Type(QStringLiteral("0"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(amount->Control())->text(), QStringLiteral("12,50"));
    EXPECT_EQ(Row->Values(1).AsCurrency().Val, 125000);
}

// The list's own keys keep their meaning beside the editing keys.
TEST_P(SmartListTyping, TabEnterAndEscKeepTheirMeaning)
{
    Type(QStringLiteral("ab"));
    Press(Qt::Key_Backspace);
    if (Grid()) {
        Press(Qt::Key_Escape);
        EXPECT_FALSE(List->Editing());
        EXPECT_EQ(Stored(), QString()); // the value before editing
        Type(QStringLiteral("x"));
        Press(Qt::Key_Return);
        EXPECT_FALSE(List->Editing());
        EXPECT_EQ(Stored(), QStringLiteral("x"));
        EXPECT_TRUE(List->hasFocus());
        Press(Qt::Key_F2);
        EXPECT_TRUE(List->Editing());
        Press(Qt::Key_Tab);
        EXPECT_EQ(List->Items()->SelectedCell(), Row->GetCell(1));
    } else {
        EXPECT_EQ(Stored(), QStringLiteral("a"));
        Press(Qt::Key_Tab);
        EXPECT_EQ(Row->FocusedCell(), Row->GetCell(1));
    }
    EXPECT_EQ(OkClicks, 0);
}

// Alt with a letter types nothing into a row's editor, nor opens one with its letter in grid
// mode: the key is an accelerator or nothing, as in any edit field.
TEST_P(SmartListTyping, AltWithALetterTypesNothing)
{
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(Stored(), QString());
    if (Editor())
        EXPECT_EQ(Editor()->text(), QString());
    Type(QStringLiteral("ab"));
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Focus(), Editor());
    Press(Qt::Key_X, Qt::AltModifier);
    Press(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));
    EXPECT_EQ(Stored(), QStringLiteral("ab"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SmartListTyping, ::testing::Values(nmControls, nmGrid),
                         [](const ::testing::TestParamInfo<TNavigationMode>& info) {
                             return std::string(info.param == nmGrid ? "Grid" : "Controls");
                         });

} // namespace
