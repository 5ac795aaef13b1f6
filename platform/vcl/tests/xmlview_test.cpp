#include "platform/vcl/xmlview.h"

#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/tests/largejpkxml.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using TRole = Vcl::TXmlView::TRole;
using TLineKind = Vcl::TXmlView::TLineKind;

// A file as the JPK writer makes it, with a little of everything the browser shows.
const QByteArray kDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\" xmlns:etd=\"http://etd\">\r\n"
                             "<Naglowek>\r\n"
                             "<KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\">JPK_VAT</KodFormularza>\r\n"
                             "<Pusty>  </Pusty>\r\n"
                             "<Znacznik/>\r\n"
                             "</Naglowek>\r\n"
                             "<!-- uwaga  na\r\n końcu -->\r\n"
                             "<Nazwa>Hurtownia &quot;Żółw&quot; &amp; Syn&#13;&#10;</Nazwa>\r\n"
                             "<Opis><b>pogrubienie</b> &lt;script&gt; </Opis>\r\n"
                             "</JPK>\r\n";

// The lines of the document as shown: their levels and texts, the fold marks before them.
constexpr int kRoot = 1, kHeader = 2, kCode = 3, kEmpty = 4, kHeaderEnd = 6, kComment = 7, kName = 8, kRootEnd = 13;

struct XmlViewTest : ::testing::Test {
    XmlViewTest()
    {
        View.resize(900, 400);
        View.SetXml(kDocument);
        View.show();
        View.activateWindow();
        View.setFocus();
        QApplication::processEvents();
    }

    QImage Shot() { return View.viewport()->grab().toImage(); }

    // The first pixel of ink from x on within the line's row; -1 when there is none.
    int FirstInk(const QImage& shot, int line, int from = 0)
    {
        const QRect row = View.MarkRect(line);
        for (int x = std::max(from, 0); x < shot.width(); ++x)
            for (int y = row.top(); y <= row.bottom() && y < shot.height(); ++y)
                if (shot.pixelColor(x, y) != QColor(0xFF, 0xFF, 0xFF))
                    return x;
        return -1;
    }

    // Whether the place holds a pixel of that hue: red, blue or black ink, whatever the font.
    static bool HasInk(const QImage& shot, const QRect& place, bool (*hue)(const QColor&))
    {
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (hue(shot.pixelColor(x, y)))
                    return true;
        return false;
    }

    // The same for the line's row.
    bool RowHasInk(const QImage& shot, int line, bool (*hue)(const QColor&))
    {
        const QRect mark = View.MarkRect(line);
        return HasInk(shot, QRect(0, mark.top(), shot.width(), mark.height()), hue);
    }

    Vcl::TXmlView View;
};

// The view 400 by 300 pixels with the bytes, the window the keyboard goes to.
void ShowFocused(Vcl::TXmlView& view, const QByteArray& bytes)
{
    view.SetXml(bytes);
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    view.setFocus();
    QApplication::processEvents();
}

bool Reddish(const QColor& c)
{
    return c.red() > c.green() + 60 && c.green() == c.blue();
}

// Red ink, whose edges fade to white with the red kept whole; the names' dark red never has it.
bool BrightRed(const QColor& c)
{
    return c.red() == 0xFF && c.green() == c.blue() && c.green() < 0xC0;
}

bool Bluish(const QColor& c)
{
    return c.blue() > c.red() + 60 && c.red() == c.green();
}

bool Dark(const QColor& c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

TEST_F(XmlViewTest, ShowsTheDocumentAsATreeOfLinesIndentedByLevel)
{
    ASSERT_TRUE(View.IsTree());
    EXPECT_EQ(View.ShownText(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                               "- <JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\" "
                                               "xmlns:etd=\"http://etd\">\n"
                                               "- <Naglowek>\n"
                                               "<KodFormularza kodSystemowy=\"JPK_VAT (3)\" "
                                               "wersjaSchemy=\"1-1\">JPK_VAT</KodFormularza>\n"
                                               "<Pusty />\n"
                                               "<Znacznik />\n"
                                               "</Naglowek>\n"
                                               "<!-- uwaga na końcu -->\n"
                                               "<Nazwa>Hurtownia \"Żółw\" & Syn </Nazwa>\n"
                                               "- <Opis>\n"
                                               "<b>pogrubienie</b>\n"
                                               "<script>\n"
                                               "</Opis>\n"
                                               "</JPK>"));
    const int depths[] = {0, 0, 1, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 0};
    ASSERT_EQ(View.LineCount(), qsizetype(std::size(depths)));
    for (int line = 0; line < View.LineCount(); ++line)
        EXPECT_EQ(View.Depth(line), depths[line]) << line;
    EXPECT_EQ(View.Kind(kRoot), TLineKind::Open);
    EXPECT_EQ(View.Kind(kCode), TLineKind::Leaf);
    EXPECT_EQ(View.Kind(kRootEnd), TLineKind::Close);
    // Each level stands one em further right: the "<" of a line two levels in, one level in,
    // and after the fold mark of an element one level in.
    const QImage shot = Shot();
    const int inHeader = FirstInk(shot, kEmpty);
    const int inRoot = FirstInk(shot, kName);
    EXPECT_EQ(inHeader - inRoot, View.IndentWidth());
    EXPECT_EQ(FirstInk(shot, kHeaderEnd), inRoot);
    EXPECT_EQ(FirstInk(shot, kHeader, View.MarkRect(kHeader).right() + 1), inRoot);
    // The fold mark stands in its place left of the text, and a leaf has none.
    EXPECT_GE(FirstInk(shot, kHeader), View.MarkRect(kHeader).left());
    EXPECT_LT(FirstInk(shot, kHeader), View.MarkRect(kHeader).right());
    EXPECT_GE(FirstInk(shot, kCode), View.MarkRect(kCode).right());
}

// The classic style sheet's colours: marks red, markup blue, names dark red, values and text
// bold black, namespace declarations red, comments grey.
TEST_F(XmlViewTest, ColoursTheMarkupAsTheBrowsersStyleSheet)
{
    const struct {
        int Line;
        QList<Vcl::TXmlView::TRun> Runs;
    } cases[] = {
        {kCode,
         {{TRole::Markup, "<"},
          {TRole::Name, "KodFormularza"},
          {TRole::AttributeName, " kodSystemowy"},
          {TRole::Markup, "=\""},
          {TRole::AttributeValue, "JPK_VAT (3)"},
          {TRole::Markup, "\""},
          {TRole::AttributeName, " wersjaSchemy"},
          {TRole::Markup, "=\""},
          {TRole::AttributeValue, "1-1"},
          {TRole::Markup, "\""},
          {TRole::Markup, ">"},
          {TRole::Text, "JPK_VAT"},
          {TRole::Markup, "</"},
          {TRole::Name, "KodFormularza"},
          {TRole::Markup, ">"}}},
        {kRoot,
         {{TRole::Markup, "<"},
          {TRole::Name, "JPK"},
          {TRole::NamespaceName, " xmlns"},
          {TRole::Markup, "=\""},
          {TRole::NamespaceValue, "http://jpk.mf.gov.pl/wzor/2017/11/13/1113/"},
          {TRole::Markup, "\""},
          {TRole::NamespaceName, " xmlns:etd"},
          {TRole::Markup, "=\""},
          {TRole::NamespaceValue, "http://etd"},
          {TRole::Markup, "\""},
          {TRole::Markup, ">"}}},
        {0, {{TRole::Markup, "<?"}, {TRole::Instruction, "xml version=\"1.0\" encoding=\"UTF-8\" "}, {TRole::Markup, "?>"}}},
        {kEmpty, {{TRole::Markup, "<"}, {TRole::Name, "Pusty"}, {TRole::Markup, " />"}}},
        {kComment, {{TRole::Markup, "<!--"}, {TRole::Comment, " uwaga na końcu "}, {TRole::Markup, "-->"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(View.Runs(c.Line), c.Runs) << c.Line;
    const std::pair<TRole, QColor> colours[] = {
        {TRole::Markup, QColor(0x00, 0x00, 0xFF)},         {TRole::Name, QColor(0x99, 0x00, 0x00)},
        {TRole::AttributeName, QColor(0x99, 0x00, 0x00)},  {TRole::AttributeValue, QColor(0x00, 0x00, 0x00)},
        {TRole::NamespaceName, QColor(0xFF, 0x00, 0x00)},  {TRole::NamespaceValue, QColor(0xFF, 0x00, 0x00)},
        {TRole::Text, QColor(0x00, 0x00, 0x00)},           {TRole::Instruction, QColor(0x00, 0x00, 0xFF)},
        {TRole::Comment, QColor(0x88, 0x88, 0x88)},
    };
    for (const auto& [role, colour] : colours)
        EXPECT_EQ(Vcl::TXmlView::RoleColour(role), colour) << int(role);
    // Painted so: a leaf's row holds blue markup, dark red names and black text; the
    // declaration's row is blue alone; a fold mark is red.
    const QImage shot = Shot();
    EXPECT_TRUE(RowHasInk(shot, kCode, Bluish));
    EXPECT_TRUE(RowHasInk(shot, kCode, Reddish));
    EXPECT_TRUE(RowHasInk(shot, kCode, Dark));
    EXPECT_TRUE(RowHasInk(shot, 0, Bluish));
    EXPECT_FALSE(RowHasInk(shot, 0, Reddish));
    EXPECT_TRUE(HasInk(shot, View.MarkRect(kHeader), BrightRed));
    EXPECT_FALSE(RowHasInk(shot, kCode, BrightRed));
    EXPECT_TRUE(RowHasInk(shot, kRoot, BrightRed)); // its namespace declarations
    EXPECT_FALSE(HasInk(shot, View.MarkRect(kHeader), Bluish));
}

TEST_F(XmlViewTest, AClickOnAnElementsLineFoldsItAndASecondUnfoldsIt)
{
    const qsizetype rows = View.RowCount();
    const auto click = [&](int line, int x) {
        const QRect mark = View.MarkRect(line);
        Testing::ClickThroughWindowAt(View.viewport(), QPoint(mark.left() + x, mark.center().y()));
    };
    // On the mark: the header folds to its opening line, the lines after it move up.
    click(kHeader, View.IndentWidth() / 2);
    EXPECT_TRUE(View.IsFolded(kHeader));
    EXPECT_EQ(View.RowCount(), rows - 4);
    EXPECT_TRUE(View.ShownText().contains(QStringLiteral("\n+ <Naglowek>\n<!-- uwaga na końcu -->\n")));
    EXPECT_EQ(View.RowOfLine(kCode), -1);
    EXPECT_EQ(View.RowOfLine(kComment), kHeader + 1);
    // Painted so: right under the header's row stands a line of its level, not one inside it.
    const QImage folded = Shot();
    EXPECT_EQ(FirstInk(folded, kComment), FirstInk(folded, kName));
    EXPECT_EQ(FirstInk(folded, kComment), FirstInk(folded, kHeader, View.MarkRect(kHeader).right() + 1));
    // The root folded and unfolded again keeps the header folded inside it.
    click(kRoot, View.IndentWidth() * 4); // on the start tag's name
    EXPECT_EQ(View.ShownText(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                               "+ <JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\" "
                                               "xmlns:etd=\"http://etd\">"));
    click(kRoot, View.IndentWidth() / 2);
    EXPECT_EQ(View.RowCount(), rows - 4);
    // A second click on the header unfolds it.
    click(kHeader, View.IndentWidth() / 2);
    EXPECT_FALSE(View.IsFolded(kHeader));
    EXPECT_EQ(View.RowCount(), rows);
    // A line without a mark folds nothing, nor does the room left of a mark.
    click(kCode, View.IndentWidth() / 2);
    click(kName, View.IndentWidth() * 3);
    click(kHeader, -View.IndentWidth() / 2);
    EXPECT_EQ(View.RowCount(), rows);
    EXPECT_FALSE(View.IsFolded(kHeader));
}

// The text as the browser lets it be taken: a drag selects, also one that starts on an
// element's opening line (a click there folds it), and Ctrl+C copies the rows as shown, their
// marks included.
TEST_F(XmlViewTest, ADragSelectsTheRowsAsShownAndCtrlCCopiesThem)
{
    QApplication::clipboard()->clear();
    const int half = View.RowHeight() / 2;
    // From the header's mark to the left of the comment's row: the header's rows, each ended.
    Testing::DragThroughWindow(View.viewport(), View.MarkRect(kHeader).topLeft() + QPoint(1, half),
                               View.MarkRect(kComment).topLeft() + QPoint(1, half));
    EXPECT_FALSE(View.IsFolded(kHeader));
    Testing::KeyThroughWindow(&View, Qt::Key_C, Qt::ControlModifier);
    const QStringList rows = View.ShownText().split(u'\n');
    EXPECT_EQ(QApplication::clipboard()->text(), rows.mid(kHeader, kComment - kHeader).join(u'\n') + u'\n');
    // Within rows: a drag, a double click on a word, Shift with a click to extend it.
    const auto at = [&](qsizetype line, qsizetype column) { return View.PointOf({line, column}) + QPoint(1, half); };
    Testing::DragThroughWindow(View.viewport(), at(kName, 7), at(kName, 16));
    EXPECT_EQ(View.SelectedText(), QStringLiteral("Hurtownia"));
    constexpr int kBold = kName + 2;
    Testing::DoubleClickThroughWindowAt(View.viewport(), at(kBold, 6));
    EXPECT_EQ(View.SelectedText(), QStringLiteral("pogrubienie"));
    Testing::ClickThroughWindowAt(View.viewport(), at(kRootEnd, 2), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(View.SelectedText(), QStringLiteral("pogrubienie</b>\n<script>\n</Opis>\n</"));
    Testing::KeyThroughWindow(&View, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), View.SelectedText());
    // A click without a drag still folds, and leaves nothing selected.
    Testing::ClickThroughWindowAt(View.viewport(), at(kHeader, 4));
    EXPECT_TRUE(View.IsFolded(kHeader));
    EXPECT_FALSE(View.HasSelection());
}

// Ctrl+A takes what is shown: a folded element as its one row.
TEST_F(XmlViewTest, CtrlAAndCtrlCCopyTheRowsShownAFoldedElementAsItsRow)
{
    QApplication::clipboard()->clear();
    Testing::ClickThroughWindowAt(View.viewport(), View.MarkRect(kHeader).center());
    ASSERT_TRUE(View.IsFolded(kHeader));
    Testing::KeyThroughWindow(&View, Qt::Key_A, Qt::ControlModifier);
    Testing::KeyThroughWindow(&View, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, View.ShownText());
    EXPECT_TRUE(copied.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n- <JPK ")));
    EXPECT_TRUE(copied.contains(QStringLiteral("\n+ <Naglowek>\n<!-- uwaga na końcu -->\n")));
    EXPECT_FALSE(copied.contains(QStringLiteral("KodFormularza")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("</Opis>\n</JPK>")));
}

// A line wider than the view goes on in the view lines below it, broken after a word where it
// can and anywhere where it cannot, an em further right; nothing scrolls sideways, and the
// scroll bar, the keys and the wheel reach the last line as before.
TEST(XmlViewWrapping, ALineWiderThanTheViewWrapsAndTheEndIsStillReached)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>\r\n";
    for (int i = 0; i < 300; ++i) {
        bytes += "<K_19>" + QByteArray::number(i) + ".00</K_19>\r\n";
        if (i == 150)
            bytes += "<Opis>" + QByteArray("słowo ").repeated(60) + "</Opis>\r\n";
    }
    // Longer than a page.
    bytes += "<Opis>" + QByteArray(2000, 'x') + "</Opis>\r\n</JPK>\r\n";
    Vcl::TXmlView view;
    ShowFocused(view, bytes);
    ASSERT_TRUE(view.IsTree());
    const qsizetype words = 153, unbroken = view.LineCount() - 2, last = view.LineCount() - 1;
    const int height = view.RowHeight();
    const int top = view.MarkRect(0).top();
    const int page = view.RowsInSight();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    // The long line in sight takes rows below its first, and the line after it follows them.
    view.ScrollToRow(view.RowOfLine(words) - 1);
    QApplication::processEvents();
    const int wrapped = view.ViewLineCount(words);
    EXPECT_GT(wrapped, 2);
    EXPECT_EQ(view.MarkRect(words + 1).top() - view.MarkRect(words).top(), wrapped * height);
    // Its second view line begins with a word, after the blank that ended the first, an em
    // right of the line's first.
    const QRect first = view.MarkRect(words);
    const Vcl::TXmlView::TPosition second = view.PositionAt(QPoint(0, first.top() + height + height / 2));
    EXPECT_EQ(second.Line, words);
    EXPECT_EQ(view.RowText(words).mid(second.Column - 1, 6), QStringLiteral(" słowo"));
    EXPECT_EQ(view.PointOf(second).x(), first.right() + 1 + view.IndentWidth());
    // Painted so: ink on the second view line, none right of the page's margin.
    const QImage shot = view.viewport()->grab().toImage();
    bool inkOnSecond = false;
    int rightmost = 0;
    for (int y = first.top(); y < first.top() + wrapped * height; ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != QColor(0xFF, 0xFF, 0xFF)) {
                inkOnSecond = inkOnSecond || y >= first.top() + height;
                rightmost = std::max(rightmost, x);
            }
    EXPECT_TRUE(inkOnSecond);
    EXPECT_LT(rightmost, view.viewport()->width() - view.IndentWidth());
    // A line without a blank breaks anywhere.
    EXPECT_GT(view.ViewLineCount(unbroken), page);
    // End, and the thumb taken to the bottom, show the last line on the last row in sight.
    const int lastRowTop = top + (page - 1) * height;
    Testing::KeyThroughWindow(&view, Qt::Key_End);
    EXPECT_EQ(view.MarkRect(last).top(), lastRowTop);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    // Up goes back one view line, within the wrapped line before the last.
    Testing::KeyThroughWindow(&view, Qt::Key_Up);
    EXPECT_EQ(view.MarkRect(last).top(), lastRowTop + height);
    EXPECT_EQ(view.LineOfRow(view.FirstVisibleRow()), unbroken);
    Testing::KeyThroughWindow(&view, Qt::Key_Home);
    EXPECT_EQ(view.FirstVisibleRow(), 0);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view.MarkRect(last).top(), lastRowTop);
    // Page by page down from the top, over the wrapped lines, to the same end; and back.
    Testing::KeyThroughWindow(&view, Qt::Key_Home);
    for (int step = 0; step < 100 && view.MarkRect(last).top() != lastRowTop; ++step)
        Testing::KeyThroughWindow(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.MarkRect(last).top(), lastRowTop);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    for (int step = 0; step < 1000 && view.FirstVisibleRow() != 0; ++step)
        Testing::WheelThroughWindow(view.viewport(), view.viewport()->rect().center(), 120);
    EXPECT_EQ(view.MarkRect(0).top(), top);
}

// Each row has the room its glyphs need: the underscore of a name, drawn below the baseline,
// stands in its own row under its own characters, not at the top of the row below.
TEST(XmlViewRows, AnUnderscoreStandsInItsOwnRowUnderItsName)
{
    Vcl::TXmlView view;
    ShowFocused(view, "<JPK>\r\n<K_10>1</K_10>\r\n<K_11>2</K_11>\r\n<K_12>3</K_12>\r\n</JPK>\r\n");
    ASSERT_TRUE(view.IsTree());
    const int height = view.RowHeight();
    const QList<QPoint> names = Testing::InkPixels(view.viewport(), Vcl::TXmlView::RoleColour(TRole::Name));
    for (const qsizetype line : {1, 2}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(view.RowText(line).mid(1, 4), line == 1 ? QStringLiteral("K_10") : QStringLiteral("K_11"));
        // The underscore's columns, a pixel in from either side, where no other letter reaches.
        const int left = view.PointOf({line, 2}).x() + 1;
        const int right = view.PointOf({line, 3}).x() - 1;
        ASSERT_LT(left, right);
        const int top = view.PointOf({line, 0}).y();
        int inUpperHalf = 0;
        int inLowerHalf = 0;
        for (const QPoint& ink : names) {
            if (ink.x() < left || ink.x() >= right || ink.y() < top || ink.y() >= top + height)
                continue;
            ++(ink.y() < top + height / 2 ? inUpperHalf : inLowerHalf);
        }
        EXPECT_GT(inLowerHalf, 0) << "the row's own underscore is not in it";
        EXPECT_EQ(inUpperHalf, 0) << "ink of the row above stands at the top of the row";
    }
}

TEST(XmlViewScrolling, ArrowsPagesHomeEndAndTheWheelScrollAsTheClassicView)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>\r\n";
    for (int i = 0; i < 1000; ++i)
        bytes += "<K_19>" + QByteArray::number(i) + ".00</K_19>\r\n";
    bytes += "<Opis>" + QByteArray(400, 'x') + "</Opis>\r\n</JPK>\r\n";
    Vcl::TXmlView view;
    ShowFocused(view, bytes);
    ASSERT_TRUE(view.IsTree());
    const int page = view.RowsInSight();
    // The long line next to the end wraps: the last page holds fewer rows.
    const qsizetype last = view.RowCount() - page + view.ViewLineCount(view.LineCount() - 2) - 1;
    const struct {
        Qt::Key Key;
        qsizetype Row;
    } keys[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},          {Qt::Key_PageDown, 1 + page},
                {Qt::Key_PageUp, 1}, {Qt::Key_End, last}, {Qt::Key_PageDown, last}, {Qt::Key_Home, 0}};
    for (const auto& k : keys) {
        Testing::KeyThroughWindow(&view, k.Key);
        EXPECT_EQ(view.FirstVisibleRow(), k.Row) << k.Key;
    }
    // The wheel: three rows a notch.
    Testing::WheelThroughWindow(view.viewport(), view.viewport()->rect().center(), -120);
    EXPECT_EQ(view.FirstVisibleRow(), 3);
    // The widest line wraps: Right has nothing to scroll sideways to.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    Testing::KeyThroughWindow(&view, Qt::Key_Right);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // At the end the last line is in sight, painted.
    Testing::KeyThroughWindow(&view, Qt::Key_End);
    EXPECT_EQ(view.LineOfRow(view.FirstVisibleRow() + page - 1), view.LineCount() - 1);
}

// Bytes the browser could not read as a document are shown as they are, line by line.
TEST(XmlViewFaults, BytesThatAreNoWellFormedDocumentAreShownLineByLine)
{
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"end tag of another element", "<a>\r\n<b>x</c>\r\n</a>"},
        {"element left open", "<a>\r\n<b>"},
        {"two roots", "<a/>\r\n<b/>"},
        {"text outside the root", "<a/>tekst"},
        {"tag cut off", "<a x=\"1\r\n"},
        {"attribute without quotes", "<a x=1/>"},
        {"nothing", ""},
    };
    Vcl::TXmlView view;
    for (const auto& c : cases) {
        view.SetXml(c.Bytes);
        EXPECT_FALSE(view.IsTree()) << c.Name;
        EXPECT_EQ(view.ShownText(), QString::fromUtf8(c.Bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            << c.Name;
    }
}

// Such lines are selected, copied and wrapped as the tree's are.
TEST(XmlViewFaults, TheLinesOfBytesThatAreNoDocumentAreCopiedAndWrapped)
{
    const QByteArray bytes = "<a>\r\n<b>x</c> " + QByteArray("słowo ").repeated(60) + "\r\n</a>";
    Vcl::TXmlView view;
    ShowFocused(view, bytes);
    ASSERT_FALSE(view.IsTree());
    EXPECT_GT(view.ViewLineCount(1), 2);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.MarkRect(2).top() - view.MarkRect(1).top(), view.ViewLineCount(1) * view.RowHeight());
    QApplication::clipboard()->clear();
    Testing::KeyThroughWindow(&view, Qt::Key_A, Qt::ControlModifier);
    Testing::KeyThroughWindow(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A document nested far deeper than any page is wide is shown and scrolled through, its last
// line at the left edge again.
TEST(XmlViewFaults, ADocumentNestedAHundredThousandLevelsDeepIsShownToItsEnd)
{
    const QByteArray bytes = QByteArray("<a>").repeated(100000) + "x" + QByteArray("</a>").repeated(100000);
    Vcl::TXmlView view;
    view.SetXml(bytes);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    ASSERT_TRUE(view.IsTree());
    EXPECT_EQ(view.LineCount(), 199999);
    EXPECT_EQ(view.Depth(99999), 99999);
    EXPECT_EQ(view.LineText(99999), QStringLiteral("<a>x</a>"));
    view.ScrollToRow(view.RowCount());
    view.viewport()->repaint();
    EXPECT_EQ(view.Depth(view.LineCount() - 1), 0);
}

// A file of 100,000 rows (1,100,000 lines) opens as its tree, painted, and reaches its last
// line. How long it takes beside the plain text view is the benchmarks' (xmlview_bench).
TEST(XmlViewLargeFile, AHundredThousandRowFileOpensAsItsTree)
{
    const QByteArray bytes = Vcltest::HundredThousandRowJpk();
    Vcl::TXmlView tree;
    tree.resize(1182, 600);
    tree.show();
    QApplication::processEvents();
    tree.SetXml(bytes);
    tree.viewport()->repaint();
    ASSERT_TRUE(tree.IsTree());
    EXPECT_EQ(tree.LineCount(), 1100003);
    EXPECT_EQ(tree.LineText(tree.LineCount() - 1), QStringLiteral("</JPK>"));
    tree.ScrollToRow(tree.RowCount());
    tree.viewport()->repaint();
    EXPECT_EQ(tree.Depth(tree.LineCount() - 1), 0);
}

} // namespace
