/*
 * Feeds raw bytes to a TTextView, drives it with simulated keys and mouse events, and reads back
 * its lines, cursor, selection and scroll position. The fixture holds one view, hidden at first: a
 * test sets a text, calls Show() where it needs focus and geometry, and then sends its input.
 * Places are zero-based pairs of line and column, and PointOf turns them into viewport points for
 * the mouse. The clipboard is shared by the whole application, so the copying test clears it
 * first.
 */
#include "platform/vcl/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace Vcl {

// A place as (line, column) in failure messages.
void PrintTo(const TTextView::TPosition& position, std::ostream* out)
{
    *out << '(' << position.Line << ", " << position.Column << ')';
}

} // namespace Vcl

namespace {

using TPosition = Vcl::TTextView::TPosition;

// The framework builds a new fixture for each test, so no text, font or selection passes from one
// test to the next.
struct TextViewTest : ::testing::Test {
    TextViewTest()
    {
        // The style hint asks for a typewriter face should the machine have no family of this
        // name.
        QFont fixed(QStringLiteral("Monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
        View.setFont(fixed);
        View.resize(400, 300);
    }

    // Keys need the focus, and events are processed so that the view has its final size before a
    // test measures anything.
    void Show()
    {
        View.show();
        View.setFocus();
        QApplication::processEvents();
    }

    // Clicks the place and drags to another, as a user selects with the mouse.
    void Drag(TPosition from, TPosition to)
    {
        QWidget* area = View.viewport();
        // Two pixels lower, the point lies inside the row even where PointOf gives its very top.
        const QPoint start = View.PointOf(from) + QPoint(0, 2);
        QTest::mousePress(area, Qt::LeftButton, {}, start);
        // A move has no button that caused it, but the left one is listed as held, which makes it
        // a drag.
        QMouseEvent move(QEvent::MouseMove, View.PointOf(to) + QPoint(0, 2), area->mapToGlobal(start), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QTest::mouseRelease(area, Qt::LeftButton, {}, View.PointOf(to) + QPoint(0, 2));
    }

    Vcl::TTextView View;
};

TEST_F(TextViewTest, SplitsLinesAtTheirEndsAndGivesTheTextWithLineFeeds)
{
    // Each line end opens another line, so "a\r\nb\r\n" has three lines, the last one empty, and
    // an empty text still has one. A CR is dropped only directly before an LF. The longest case
    // has lines of 20 and exactly 16 characters and then two line ends in a row.
    const struct {
        const char* Name;
        QByteArray Bytes;
        QStringList Lines;
    } cases[] = {
        {"empty", "", {""}},
        {"CR LF ends", "<a>\r\n<b/>\r\n</a>", {"<a>", "<b/>", "</a>"}},
        {"a last line end", "a\r\nb\r\n", {"a", "b", ""}},
        {"LF alone", "a\nb", {"a", "b"}},
        {"a CR inside a line stays", "a\rb\r\nc", {"a\rb", "c"}},
        {"UTF-8", "<Nazwa>Łąka &amp; Syn</Nazwa>\r\n", {"<Nazwa>Łąka &amp; Syn</Nazwa>", ""}},
        {"longer than a compared block", "0123456789abcdef0123\n0123456789abcdef\n\n",
         {"0123456789abcdef0123", "0123456789abcdef", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        View.SetText(c.Bytes);
        QStringList lines;
        for (qsizetype line = 0; line < View.LineCount(); ++line)
            lines << View.Line(line);
        EXPECT_EQ(lines, c.Lines);
        EXPECT_EQ(View.Text(), QString::fromUtf8(c.Bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(View.isReadOnly());
    }
}

TEST_F(TextViewTest, MillionsOfLinesAreShownFromTheBytesGivenAndScrolledToTheEnd)
{
    // Each line takes 22 bytes with its CR LF, so the text is 55,000,006 bytes long with the
    // closing tag.
    constexpr int kLines = 2500000;
    const QByteArray bytes = QByteArray("<K_19>1234.00</K_19>\r\n").repeated(kLines) + "</JPK>";
    View.SetText(bytes);
    EXPECT_EQ(View.Bytes().constData(), bytes.constData()); // held, not copied
    Show();
    // The closing tag stands after the last line end and so makes one line more, with the index
    // kLines.
    ASSERT_EQ(View.LineCount(), kLines + 1);
    EXPECT_EQ(View.FirstVisibleLine(), 0);
    QTest::keyClick(&View, Qt::Key_End, Qt::ControlModifier);
    // Column 6 is the end of the six characters of "</JPK>".
    EXPECT_EQ(View.CursorPosition(), TPosition({kLines, 6}));
    // The last line sits at the bottom of the view: with 20 lines in sight, the first of them
    // would be 2,500,001 - 20 = 2,499,981.
    EXPECT_EQ(View.FirstVisibleLine(), kLines + 1 - View.VisibleLineCount());
    EXPECT_EQ(View.verticalScrollBar()->value(), View.verticalScrollBar()->maximum());
    // Places and points must convert both ways without loss this far down; a pixel right of a
    // column's edge still belongs to that column.
    EXPECT_EQ(View.PositionAt(View.PointOf({kLines - 1, 3}) + QPoint(1, 2)), TPosition({kLines - 1, 3}));
    EXPECT_FALSE(View.grab().isNull());
    // Back to the start, a page at a time from there.
    QTest::keyClick(&View, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&View, Qt::Key_PageDown);
    EXPECT_EQ(View.CursorPosition().Line, View.VisibleLineCount());
    EXPECT_EQ(View.FirstVisibleLine(), 1);
}

TEST_F(TextViewTest, SelectsWithTheKeyboardAndCopiesTheRangeWithLineFeeds)
{
    View.SetText("<JPK>\r\n<Nazwa>Łąka</Nazwa>\r\n<K_19>10.00</K_19>\r\n</JPK>\r\n");
    Show();
    // Down and Right put the anchor at (1, 1), past the "<"; the keys with Shift then move only
    // the cursor, to (3, 1) and on to (3, 2).
    QTest::keyClick(&View, Qt::Key_Down);
    QTest::keyClick(&View, Qt::Key_Right);
    QTest::keyClick(&View, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&View, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&View, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(View.AnchorPosition(), TPosition({1, 1}));
    EXPECT_EQ(View.CursorPosition(), TPosition({3, 2}));
    // Cleared so that the text found next can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Nazwa>Łąka</Nazwa>\n<K_19>10.00</K_19>\n</"));
    // Shift+End to the end of the line, then everything.
    QTest::keyClick(&View, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(View.SelectedText(), QStringLiteral("Nazwa>Łąka</Nazwa>\n<K_19>10.00</K_19>\n</JPK>"));
    QTest::keyClick(&View, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), View.Text());
    // A move without Shift leaves nothing selected, and a copy then keeps the clipboard.
    QTest::keyClick(&View, Qt::Key_Left);
    EXPECT_FALSE(View.HasSelection());
    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), View.Text());
}

TEST_F(TextViewTest, KeysMoveTheCursorAsInATextEdit)
{
    View.SetText("<Nazwa>Łąka Syn</Nazwa>\r\n<a/>\r\n<K_19>10.00</K_19>");
    Show();
    // The three lines are 23, 4 and 18 characters long. Columns count characters, not bytes:
    // "Łąka" starts at 7 and "Syn" at 12, although two of the letters between take two bytes each
    // in UTF-8.
    const struct {
        const char* Name;
        TPosition From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TPosition To;
    } cases[] = {
        {"right", {0, 7}, Qt::Key_Right, Qt::NoModifier, {0, 8}},
        {"right at a line end goes to the next line", {0, 23}, Qt::Key_Right, Qt::NoModifier, {1, 0}},
        {"right at the text's end stays", {2, 18}, Qt::Key_Right, Qt::NoModifier, {2, 18}},
        {"left at a line start goes to the line before's end", {1, 0}, Qt::Key_Left, Qt::NoModifier, {0, 23}},
        {"left at the text's start stays", {0, 0}, Qt::Key_Left, Qt::NoModifier, {0, 0}},
        {"a word on", {0, 7}, Qt::Key_Right, Qt::ControlModifier, {0, 12}},
        {"a word back", {0, 12}, Qt::Key_Left, Qt::ControlModifier, {0, 7}},
        {"down to a shorter line stops at its end", {0, 12}, Qt::Key_Down, Qt::NoModifier, {1, 4}},
        {"up keeps the column", {2, 3}, Qt::Key_Up, Qt::NoModifier, {1, 3}},
        {"home", {2, 9}, Qt::Key_Home, Qt::NoModifier, {2, 0}},
        {"end", {0, 2}, Qt::Key_End, Qt::NoModifier, {0, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Equal ends place the cursor with nothing selected, so no case depends on where the one
        // before it stopped.
        View.SetSelection(c.From, c.From);
        QTest::keyClick(&View, c.Key, c.Modifiers);
        EXPECT_EQ(View.CursorPosition(), c.To);
        EXPECT_FALSE(View.HasSelection());
    }
}

TEST_F(TextViewTest, SelectsWithTheMouse)
{
    View.SetText("<Opis>pogrubienie &lt;script&gt;</Opis>\r\n<Nazwa>Łąka</Nazwa>\r\n");
    Show();
    // Column 6 is just past "<Opis>", and column 11 of the next line just past "<Nazwa>Łąka".
    // Entities are selected as they are written, not decoded.
    Drag({0, 6}, {1, 11});
    EXPECT_EQ(View.SelectedText(), QStringLiteral("pogrubienie &lt;script&gt;</Opis>\n<Nazwa>Łąka"));
    // Shift and a click extend it.
    QTest::mouseClick(View.viewport(), Qt::LeftButton, Qt::ShiftModifier, View.PointOf({1, 13}) + QPoint(0, 2));
    EXPECT_EQ(View.SelectedText(), QStringLiteral("pogrubienie &lt;script&gt;</Opis>\n<Nazwa>Łąka</"));
    // A double click takes the word.
    QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, View.PointOf({0, 9}) + QPoint(0, 2));
    // Column 9 is inside the word, which runs from column 6 to 17; the selection made before is
    // replaced.
    EXPECT_EQ(View.SelectedText(), QStringLiteral("pogrubienie"));
    // A drag beyond the bottom goes on to the last line.
    Drag({0, 0}, {5, 0});
    EXPECT_EQ(View.CursorPosition(), TPosition({2, 0}));
}

TEST_F(TextViewTest, ScrollsSidewaysToTheWidestLine)
{
    // 7 + 300 + 8 = 315 characters, far more than fit in a view 400 pixels wide.
    const QByteArray wide = "<Nazwa>" + QByteArray(300, 'x') + "</Nazwa>";
    View.SetText("<a>\r\n" + wide + "\r\n</a>");
    Show();
    QScrollBar* sideways = View.horizontalScrollBar();
    EXPECT_GT(sideways->maximum(), 0);
    QTest::keyClick(&View, Qt::Key_Down);
    QTest::keyClick(&View, Qt::Key_End);
    EXPECT_EQ(sideways->value(), sideways->maximum());
    // A narrow text needs no scrolling.
    View.SetText("<a/>");
    // The range follows the new text; the width of the earlier long line must not linger.
    EXPECT_EQ(sideways->maximum(), 0);
    EXPECT_EQ(View.LineCount(), 1);
}

// Whatever fraction of a pixel a font leaves at a line's end, End brings the end fully into
// sight: the scroll range and the place scrolled to are measured alike. Unhinted fonts at
// several sizes and lines of several lengths give all kinds of fractions on any machine.
TEST_F(TextViewTest, EndReachesTheEndOfTheWidestLineWithAnyFont)
{
    Show();
    QScrollBar* sideways = View.horizontalScrollBar();
    for (const char* family : {"Monospace", "Sans Serif", "Serif"}) {
        for (int pixels : {11, 13, 15, 17}) {
            QFont font{QString::fromLatin1(family)};
            font.setPixelSize(pixels);
            font.setHintingPreference(QFont::PreferNoHinting);
            View.setFont(font);
            // The lengths modulo 3 give 2, 2, 0 and 1 blanks at the end of the line.
            for (int length : {200, 233, 267, 301}) {
                SCOPED_TRACE(testing::Message() << family << ' ' << pixels << "px, " << length << " characters");
                // Some lines end in blanks, which take room at the end too.
                const QByteArray wide = "<Opis>" + QByteArray(length, 'w') + "il</Opis>" + QByteArray(length % 3, ' ');
                View.SetText("<a>\r\n" + wide + "\r\n</a>");
                QTest::keyClick(&View, Qt::Key_Down);
                QTest::keyClick(&View, Qt::Key_End);
                // The size in bytes serves as a column because the line is plain ASCII: for 200 it
                // is 6 + 200 + 9 + 2 = 217. The checks below measure at the cursor, so the test
                // stops if it is elsewhere.
                ASSERT_EQ(View.CursorPosition(), TPosition({1, wide.size()}));
                EXPECT_GT(sideways->maximum(), 0);
                EXPECT_EQ(sideways->value(), sideways->maximum());
                // Being at the maximum is not enough: with too short a range the end would still
                // lie outside the view.
                EXPECT_LE(View.PointOf(View.CursorPosition()).x(), View.viewport()->width());
            }
        }
    }
}

TEST_F(TextViewTest, LeavesEscapeAndEnterToTheWindow)
{
    View.SetText("<a/>");
    Show();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // A Qt event starts out accepted, so finding it not accepted shows that the view declined
        // it. Qt then offers such a key to the parent widget, where a dialog can act on it. The
        // event is built here so that its state can be read after sending.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&View, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
}

} // namespace
