// The memo's text as the classic memo gives it: lines joined with CR LF, whether typed,
// pasted or set, and its lines split on any line break.
#include "platform/testing/typekeys.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        memo = new Vcl::TMemo(&form);
        form.show();
        memo->setFocus();
    }

    Vcl::TForm form;
    Vcl::TMemo* memo = nullptr;
};

TEST_F(MemoTest, TypedLinesReadBackJoinedByCrLf)
{
    Testing::TypeKeys(memo, QStringLiteral("ul. Długa 1\n31-100 Kraków"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków"));
    EXPECT_EQ(memo->WindowText(), memo->Text());
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("ul. Długa 1"), QStringLiteral("31-100 Kraków")}));

    // A line break typed with Shift is a line break all the same.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    Testing::TypeKeys(memo, QStringLiteral("Polska"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków\r\nPolska"));
}

// Without WantReturns, Enter and Shift+Enter break no line: the key goes on to the window.
TEST_F(MemoTest, WithoutWantReturnsEnterBreaksNoLineAndGoesToTheWindow)
{
    struct EnterWatch : QObject {
        int Seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                Seen += key == Qt::Key_Return || key == Qt::Key_Enter;
            }
            return false;
        }
    } watch;
    form.installEventFilter(&watch);
    memo->SetWantReturns(false);
    memo->SetWordWrap(false);
    EXPECT_FALSE(memo->WordWrap());
    Testing::TypeKeys(memo, QStringLiteral("12"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
    Testing::TypeKeys(memo, QStringLiteral("3"));
    EXPECT_EQ(memo->Text(), QStringLiteral("123"));
    EXPECT_EQ(watch.Seen, 3);
    form.removeEventFilter(&watch);

    // With it (the default) Enter is the memo's.
    memo->SetWantReturns(true);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->Text(), QStringLiteral("123\r\n"));
}

TEST_F(MemoTest, PastedLineBreaksOfEveryKindBecomeCrLf)
{
    struct Case {
        const char* Name;
        QString Pasted;
    };
    const Case cases[] = {
        {"LF", QStringLiteral("Rynek 5\nŁódź")},
        {"CR", QStringLiteral("Rynek 5\rŁódź")},
        {"CR LF", QStringLiteral("Rynek 5\r\nŁódź")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->clear();
        QApplication::clipboard()->setText(c.Pasted);
        QTest::keySequence(memo, QKeySequence::Paste);
        EXPECT_EQ(memo->Text(), QStringLiteral("Rynek 5\r\nŁódź"));
        EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("Rynek 5"), QStringLiteral("Łódź")}));
    }
}

TEST_F(MemoTest, SetTextAndLinesSplitOnEveryBreakAndJoinWithCrLf)
{
    struct Case {
        const char* Name;
        QString Set;
        QString Text;
        QStringList Lines;
    };
    const Case cases[] = {
        {"empty", QString(), QString(), {}},
        {"one line", QStringLiteral("a"), QStringLiteral("a"), {QStringLiteral("a")}},
        {"mixed breaks", QStringLiteral("a\r\nb\nc\rd"), QStringLiteral("a\r\nb\r\nc\r\nd"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        // A stored text with a final break: the empty line after it is not one of the lines.
        {"final break", QStringLiteral("a\r\n"), QStringLiteral("a\r\n"), {QStringLiteral("a")}},
        {"empty line inside", QStringLiteral("a\n\nb"), QStringLiteral("a\r\n\r\nb"),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(c.Set);
        EXPECT_EQ(memo->Text(), c.Text);
        EXPECT_EQ(memo->Lines(), c.Lines);
    }

    memo->SetLines({QStringLiteral("Pierwsza"), QStringLiteral("Druga\nTrzecia")});
    EXPECT_EQ(memo->Text(), QStringLiteral("Pierwsza\r\nDruga\r\nTrzecia"));
    EXPECT_EQ(memo->Lines().size(), 3);
    memo->SetWindowText(QStringLiteral("x\ny"));
    EXPECT_EQ(memo->WindowText(), QStringLiteral("x\r\ny"));
}

TEST_F(MemoTest, MaxLengthRefusesTheKeystrokesThatDoNotFitAndKeepsTheText)
{
    memo->SetMaxLength(10);
    EXPECT_EQ(memo->MaxLength(), 10);
    Testing::TypeKeys(memo, QStringLiteral("abcdefghijk"));
    EXPECT_EQ(memo->Text(), QStringLiteral("abcdefghij"));
    // Typing in the middle of a full memo changes nothing; replacing a selection does.
    Testing::PlaceCaret(memo, 3);
    Testing::TypeKeys(memo, QStringLiteral("X"));
    EXPECT_EQ(memo->Text(), QStringLiteral("abcdefghij"));
    Testing::PlaceCaret(memo, 3, 1);
    Testing::TypeKeys(memo, QStringLiteral("X"));
    EXPECT_EQ(memo->Text(), QStringLiteral("abcXefghij"));
    // A line break is the two characters CR LF: it needs room for both.
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->Text(), QStringLiteral("abcXefghi"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->Text(), QStringLiteral("abcXefgh\r\n"));
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    Testing::TypeKeys(memo, QStringLiteral("z"));
    EXPECT_EQ(memo->Text(), QStringLiteral("abcXefgh\r\n"));
    // Commands still work in a full memo: select all, then typing replaces the whole text;
    // undo brings it back.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    Testing::TypeKeys(memo, QStringLiteral("q"));
    EXPECT_EQ(memo->Text(), QStringLiteral("q"));
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), QStringLiteral("abcXefgh\r\n"));

    // A longer text the program puts in stays whole: the user may shorten it, not lengthen it.
    memo->SetText(QStringLiteral("ul. Długa 1\r\n31-100 Kraków"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków"));
    QTest::keySequence(memo, QKeySequence::MoveToEndOfDocument);
    Testing::TypeKeys(memo, QStringLiteral("w"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Krakó"));
    Testing::TypeKeys(memo, QStringLiteral("o"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Krakó"));

    // No limit.
    memo->SetMaxLength(0);
    Testing::TypeKeys(memo, QStringLiteral("w, Polska"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków, Polska"));
}

TEST_F(MemoTest, MaxLengthLetsInWhatFitsOfAPasteOrAnInputMethodsText)
{
    struct Case {
        const char* Name;
        QString Text; // what the program put in
        int Caret;
        int Selected;
        QString Pasted;
        QString Result;
    };
    const Case cases[] = {
        {"into an empty memo", QString(), 0, 0, QStringLiteral("12345678901234"), QStringLiteral("1234567890")},
        {"lines", QString(), 0, 0, QStringLiteral("1234\n67890"), QStringLiteral("1234\r\n6789")},
        {"a break that just fits", QStringLiteral("12345678"), 8, 0, QStringLiteral("\r\nab"),
         QStringLiteral("12345678\r\n")},
        {"never half a break", QStringLiteral("123456789"), 9, 0, QStringLiteral("\nab"), QStringLiteral("123456789")},
        {"in the middle", QStringLiteral("abc"), 1, 0, QStringLiteral("123456789"), QStringLiteral("a1234567bc")},
        {"over a selection", QStringLiteral("abcdefghij"), 2, 3, QStringLiteral("12345"), QStringLiteral("ab123fghij")},
        {"into a longer text the program put in", QStringLiteral("abcdefghijkl"), 12, 0, QStringLiteral("7"),
         QStringLiteral("abcdefghijkl")},
    };
    memo->SetMaxLength(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(c.Text);
        Testing::PlaceCaret(memo, c.Caret, c.Selected);
        QApplication::clipboard()->setText(c.Pasted);
        QTest::keySequence(memo, QKeySequence::Paste);
        EXPECT_EQ(memo->Text(), c.Result);
    }

    // Letters an input method hands over likewise.
    memo->SetText(QStringLiteral("Zażółć"));
    QTest::keyClick(memo, Qt::Key_End);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral(" gęślą"));
    QApplication::sendEvent(memo, &committed);
    EXPECT_EQ(memo->Text(), QStringLiteral("Zażółć gęś"));
}

} // namespace
