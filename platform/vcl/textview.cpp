/*
 * Shows a long UTF-8 text by decoding just the lines it needs at the moment. SetText stores the
 * bytes, and IndexLines notes where every 32nd line starts and which line is longest; Line later
 * walks from the nearest noted start and decodes one line. Painting, hit testing and cursor moves
 * lay such a line out anew each time, so no layout is cached or can go stale. The scroll bars hold
 * the scroll state, the vertical one in lines and the horizontal one in pixels. Keys, mouse and
 * the auto-scroll timer change the cursor through MoveCursor, which clamps it, scrolls to it and
 * restarts its blinking.
 */
#include "platform/vcl/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vcl {
namespace {

// Room between the frame and the text, as a text edit leaves it.
constexpr int kTextViewMargin = 4;

// The UTF-16 units the UTF-8 bytes decode to (for bytes that are valid UTF-8).
qsizetype TextViewUtf16Length(QByteArrayView bytes)
{
    // Every byte but a continuation byte (10xxxxxx) begins a character. So C3 A9 counts 1, and F0
    // 9F 98 80 counts 1 for its lead byte and 1 more for the second surrogate, 2 in all.
    qsizetype units = 0;
    for (const char c : bytes) {
        const auto byte = quint8(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0; // beyond the basic plane: a surrogate pair
    }
    return units;
}

// The text decoded from UTF-8 with every CR LF as a LF.
QString TextViewDecoded(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A CR with no LF after it stays in the text, just as LineBytes leaves it in its line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// One line laid out on one line, never wrapped: its places and their x are the toolkit's.
struct TTextViewLaidLine {
    // The layout calls have a fixed order: the option is set before beginLayout, and lines can be
    // created only between beginLayout and endLayout. One createLine is enough because nothing
    // wraps.
    TTextViewLaidLine(const QString& text, const QFont& font) : Layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        Layout.setTextOption(option);
        Layout.beginLayout();
        Line = Layout.createLine();
        Layout.endLayout();
    }
    qreal X(qsizetype column) const { return Line.isValid() ? Line.cursorToX(int(column)) : 0; }
    qsizetype Column(qreal x) const { return Line.isValid() ? Line.xToCursor(x) : 0; }
    // The place's x in whole pixels, rounded up: the one measure of both the text's width and
    // the scrolling to a place, so that the end of the widest line is the end of the range
    // whatever fraction of a pixel the font leaves there.
    int PixelX(qsizetype column) const { return qCeil(X(column)); }
    // The line's width in whole pixels, measured as its places are: to its end, blanks at
    // the end included, or to the end of its text where that lies farther (a right-to-left
    // line ends at its left).
    int Width() const
    {
        return Line.isValid() ? std::max(PixelX(Layout.text().size()), qCeil(Line.naturalTextWidth())) : 0;
    }

    // Line refers to data inside Layout, so it is valid only as long as Layout lives; keep the two
    // together and don't hand Line out alone.
    QTextLayout Layout;
    QTextLine Line;
};

} // namespace

// In "foo bar" the boundaries are 0, 3, 4 and 7: column 5 gives {4, 7}, and column 3 gives the
// blank, {3, 4}. The column must lie within 0 and the line's size.
std::pair<qsizetype, qsizetype> WordAround(const QString& line, qsizetype column)
{
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    words.setPosition(column);
    qsizetype start = words.isAtBoundary() ? column : words.toPreviousBoundary();
    // toPreviousBoundary may have moved the finder, so it is put back before searching forward.
    words.setPosition(column);
    const qsizetype end = column < line.size() ? words.toNextBoundary() : column;
    // At the end of a line, the word before it.
    if (end == start) {
        // Only a column at the line's end gets here. For "foo bar" and column 7 the start moves
        // back to 4; on an empty line the finder returns -1, which becomes 0, and the result is
        // the empty {0, 0}.
        words.setPosition(start);
        start = std::max<qsizetype>(0, words.toPreviousBoundary());
    }
    return {start, end};
}

TTextView::TTextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent draws no background of its own and relies on this fill to clear the old text.
    viewport()->setAutoFillBackground(true);
    // Even an empty view needs its index: LineStart reads FBlockStarts, which has no entry until
    // IndexLines has run.
    SetText(QByteArray());
}

void TTextView::SetText(const QByteArray& utf8)
{
    FBytes = utf8;
    // The index comes first, since the line count and content width that UpdateScrollBars reads
    // come from it. The old anchor and cursor are dropped as they may lie beyond the new text, and
    // a drag in progress ends for the same reason.
    IndexLines();
    FAnchor = FCursor = TPosition();
    FSelecting = false;
    FAutoScrollTimer.stop();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TTextView::IndexLines()
{
    const char* data = FBytes.constData();
    const qsizetype size = FBytes.size();
    FBlockStarts.clear();
    FBlockStarts.push_back(0);
    FLineCount = 1;
    FLongestLine = 0;
    // The widest line is one of the longest: only a line longer in bytes than the most
    // characters found so far can hold more.
    qsizetype columns = 0;
    qsizetype lineStart = 0;
    // Takes the offset of a LF and closes the line that ends there. It must be called with rising
    // offsets, as it carries lineStart and the line count from one call to the next.
    const auto lineFeedAt = [&](qsizetype at) {
        qsizetype end = at;
        if (end > lineStart && data[end - 1] == '\r')
            --end;
        // A line never has more UTF-16 units than bytes, so one with no more bytes than the best
        // count so far is skipped without counting its characters.
        if (end - lineStart > columns) {
            const qsizetype length = TextViewUtf16Length(QByteArrayView(data + lineStart, end - lineStart));
            if (length > columns) {
                columns = length;
                FLongestLine = FLineCount - 1;
            }
        }
        lineStart = at + 1;
        if (FLineCount++ % KLinesPerBlock == 0)
            FBlockStarts.push_back(lineStart);
    };
    qsizetype at = 0;
#if defined(__SSE2__)
    // Millions of lines: sixteen bytes are compared at once.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        // Bit i of the mask is set when byte i of the block is a LF. Taking the lowest bit first
        // and clearing it with mask & (mask - 1) hands the LFs over in rising order: a mask of
        // 0b100100 gives at + 2, then at + 5.
        auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeed)));
        while (mask) {
            lineFeedAt(at + std::countr_zero(mask));
            mask &= mask - 1;
        }
    }
#endif
    // Takes the last bytes, fewer than sixteen, or the whole text where SSE2 is not there.
    for (; at < size; ++at)
        if (data[at] == '\n')
            lineFeedAt(at);
    // The last line has no LF and so never reached lineFeedAt. It is empty when the text ends in a
    // LF, and a CR at its end belongs to it.
    const qsizetype lastLength = TextViewUtf16Length(QByteArrayView(data + lineStart, size - lineStart));
    if (lastLength > columns) {
        columns = lastLength;
        FLongestLine = FLineCount - 1;
    }
    MeasureWidth();
}

void TTextView::MeasureWidth()
{
    // This replaces any greater width that paintEvent had found, so call it when the text or the
    // font changes and follow it with UpdateScrollBars.
    FContentWidth = TTextViewLaidLine(Line(FLongestLine), font()).Width();
}

qsizetype TTextView::LineFeedFrom(qsizetype from) const
{
    const char* data = FBytes.constData();
    // There must be a LF at or after from: memchr returns null otherwise, and the difference would
    // mean nothing. The callers ask only about lines that are not the last.
    return static_cast<const char*>(std::memchr(data + from, '\n', size_t(FBytes.size() - from))) - data;
}

qsizetype TTextView::LineStart(qsizetype line) const
{
    qsizetype start = FBlockStarts[std::size_t(line / KLinesPerBlock)];
    for (qsizetype skip = line % KLinesPerBlock; skip > 0; --skip)
        start = LineFeedFrom(start) + 1;
    return start;
}

QByteArrayView TTextView::LineBytes(qsizetype line) const
{
    const qsizetype from = LineStart(line);
    if (line + 1 == LineCount())
        return QByteArrayView(FBytes.constData() + from, FBytes.size() - from);
    qsizetype to = LineFeedFrom(from);
    // Without to > from, an empty line would look at the byte before its own start, which for the
    // first line lies outside the text.
    if (to > from && FBytes[to - 1] == '\r')
        --to;
    return QByteArrayView(FBytes.constData() + from, to - from);
}

QString TTextView::Line(qsizetype line) const
{
    if (line < 0 || line >= LineCount())
        return QString();
    return QString::fromUtf8(LineBytes(line));
}

QString TTextView::Text() const
{
    return TextViewDecoded(FBytes);
}

TTextView::TPosition TTextView::Clamped(TPosition position) const
{
    // The line is clamped first because the limit of the column is the length of that line.
    // Finding the length decodes the line.
    position.Line = std::clamp<qsizetype>(position.Line, 0, LineCount() - 1);
    position.Column = std::clamp<qsizetype>(position.Column, 0, LineLength(position.Line));
    return position;
}

TTextView::TPosition TTextView::End() const
{
    return {LineCount() - 1, LineLength(LineCount() - 1)};
}

void TTextView::SetSelection(TPosition anchor, TPosition cursor)
{
    FAnchor = Clamped(anchor);
    FCursor = Clamped(cursor);
    EnsureCursorVisible();
    RestartBlink();
    viewport()->update();
}

QString TTextView::SelectedText() const
{
    const TPosition from = std::min(FAnchor, FCursor);
    const TPosition to = std::max(FAnchor, FCursor);
    if (from.Line == to.Line)
        return Line(from.Line).mid(from.Column, to.Column - from.Column);
    QString text = Line(from.Line).mid(from.Column);
    text += u'\n';
    // The lines between are decoded in one go, their ends with them.
    if (to.Line > from.Line + 1) {
        // Both offsets are line starts, so the slice splits neither a character nor a CR LF pair.
        const qsizetype begin = LineStart(from.Line + 1);
        const qsizetype end = LineStart(to.Line);
        text += TextViewDecoded(QByteArrayView(FBytes.constData() + begin, end - begin));
    }
    text += Line(to.Line).left(to.Column);
    return text;
}

void TTextView::SelectAll()
{
    SetSelection(TPosition(), End());
    SelectionToClipboard();
}

void TTextView::Copy() const
{
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

void TTextView::SelectionToClipboard() const
{
    QClipboard* clipboard = QApplication::clipboard();
    // This decodes the whole selection, so a drag calls it once, on release, and not for each
    // move. Without a selection the clipboard keeps what it has.
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

int TTextView::LineHeight() const
{
    // At least 1, because VisibleLineCount and PositionAt divide by it.
    return std::max(1, fontMetrics().lineSpacing());
}

int TTextView::CharWidth() const
{
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

int TTextView::VisibleLineCount() const
{
    // Only whole lines count: with a height of 110 and lines of 20, (110 - 4) / 20 gives 5, though
    // paintEvent also draws the part of a sixth.
    return std::max(1, (viewport()->height() - kTextViewMargin) / LineHeight());
}

qsizetype TTextView::FirstVisibleLine() const
{
    return verticalScrollBar()->value();
}

void TTextView::ScrollToLine(qsizetype line)
{
    // The clamp only makes the cast to int sound; the scroll bar itself limits the value to its
    // range, so a line near the end may come to rest below the top.
    verticalScrollBar()->setValue(int(std::clamp<qsizetype>(line, 0, INT_MAX)));
}

void TTextView::UpdateScrollBars()
{
    const int visible = VisibleLineCount();
    QScrollBar* vertical = verticalScrollBar();
    // The range ends where the last page is full: 100 lines with 30 in sight give 0 to 70.
    vertical->setRange(0, int(std::clamp<qsizetype>(LineCount() - visible, 0, INT_MAX)));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    // Both margins are counted, so at the end of the range the widest line ends one margin before
    // the right edge. EnsureCursorVisible reckons with the same two margins.
    horizontal->setRange(0, std::max(0, FContentWidth + 2 * kTextViewMargin - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(CharWidth() * 2);
}

TTextView::TPosition TTextView::PositionAt(const QPoint& point) const
{
    const int height = LineHeight();
    const int offset = point.y() - kTextViewMargin;
    // Above the first line in sight counts as the line before it.
    const qsizetype row = offset >= 0 ? offset / height : -((-offset + height - 1) / height);
    TPosition position;
    position.Line = std::clamp<qsizetype>(FirstVisibleLine() + row, 0, LineCount() - 1);
    const TTextViewLaidLine laid(Line(position.Line), font());
    position.Column = laid.Column(point.x() - kTextViewMargin + horizontalScrollBar()->value());
    return position;
}

QPoint TTextView::PointOf(TPosition position) const
{
    const TTextViewLaidLine laid(Line(position.Line), font());
    return QPoint(kTextViewMargin - horizontalScrollBar()->value() + qRound(laid.X(position.Column)),
                  kTextViewMargin + int(position.Line - FirstVisibleLine()) * LineHeight());
}

void TTextView::EnsureCursorVisible()
{
    const qsizetype first = FirstVisibleLine();
    const int visible = VisibleLineCount();
    if (FCursor.Line < first)
        ScrollToLine(FCursor.Line);
    else if (FCursor.Line >= first + visible)
        ScrollToLine(FCursor.Line - visible + 1);
    const TTextViewLaidLine laid(Line(FCursor.Line), font());
    const int x = laid.PixelX(FCursor.Column);
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width() - 2 * kTextViewMargin;
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x > horizontal->value() + width)
        horizontal->setValue(x - width);
}

void TTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = LineHeight();
    const int left = kTextViewMargin - horizontalScrollBar()->value();
    const TPosition from = std::min(FAnchor, FCursor);
    const TPosition to = std::max(FAnchor, FCursor);
    const QPalette& colours = palette();
    int widest = FContentWidth;
    int y = kTextViewMargin;
    // Runs until y leaves the view, so a line cut off at the bottom is drawn too.
    for (qsizetype line = FirstVisibleLine(); line < LineCount() && y < viewport()->height(); ++line, y += height) {
        const TTextViewLaidLine laid(Line(line), font());
        if (!laid.Line.isValid())
            continue;
        widest = std::max(widest, laid.Width());
        QList<QTextLayout::FormatRange> selections;
        if (HasSelection() && from.Line <= line && line <= to.Line) {
            const qsizetype start = line == from.Line ? from.Column : 0;
            // The selection covers the first line from its column, the lines between in full and
            // the last line up to its column.
            const qsizetype end = line == to.Line ? to.Column : laid.Layout.text().size();
            QTextLayout::FormatRange range;
            range.start = int(start);
            range.length = int(end - start);
            range.format.setBackground(colours.brush(QPalette::Highlight));
            range.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(range);
            // A selected line end shows as a blank, as in a text edit.
            if (line != to.Line)
                painter.fillRect(QRectF(left + laid.X(end), y, fontMetrics().horizontalAdvance(u' '), height),
                                 colours.brush(QPalette::Highlight));
        }
        painter.setPen(colours.color(QPalette::Text));
        laid.Layout.draw(&painter, QPointF(left, y), selections);
        if (FCursorShown && line == FCursor.Line)
            laid.Layout.drawCursor(&painter, QPointF(left, y), int(FCursor.Column));
    }
    // A line wider than the one with the most characters extends the horizontal range once it has
    // been seen. The width only grows here, so painting the same lines again changes nothing and
    // starts no further round.
    if (widest > FContentWidth) {
        FContentWidth = widest;
        UpdateScrollBars();
    }
}

void TTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The width is measured before the ranges are set, as the horizontal range is made from
        // it; the new line height changes the vertical one.
        MeasureWidth();
        UpdateScrollBars();
        viewport()->update();
    }
}

void TTextView::scrollContentsBy(int, int)
{
    // Painting reads the scroll bars' values, so a repaint is all that a scroll needs.
    viewport()->update();
}

bool TTextView::event(QEvent* event)
{
    // The view's own keys go to it, not to a shortcut of the window with the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        TPosition unused;
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) || MovedByKey(key, unused)) {
            // An accepted override makes Qt send the key on as an ordinary key press, which
            // keyPressEvent then handles. A key handled there should be tested here too, or a
            // shortcut of the window may take it.
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TTextView::MovedByKey(const QKeyEvent* event, TPosition& position) const
{
    using Key = QKeySequence::StandardKey;
    // A move and its selecting twin lead to the same place; keyPressEvent finds out which of the
    // two it was.
    const auto matches = [event](Key move, Key select) { return event->matches(move) || event->matches(select); };
    position = FCursor;
    const TTextViewLaidLine laid(Line(position.Line), font());
    const qsizetype length = laid.Layout.text().size();
    const int column = int(position.Column);
    // Up and down keep the cursor's x, as far as the line reaches.
    const auto sameX = [&](qsizetype line) {
        line = std::clamp<qsizetype>(line, 0, LineCount() - 1);
        // The x comes from the cursor's present column at each press and is not remembered, so
        // after a short line the cursor goes on from that line's end. Clamping the line lets a
        // page move near the end stop on the last line.
        return TPosition{line, TTextViewLaidLine(Line(line), font()).Column(laid.X(column))};
    };
    // Left and right go on over the line ends.
    const auto nextLineStart = [&] {
        return position.Line + 1 < LineCount() ? TPosition{position.Line + 1, 0} : position;
    };
    const auto previousLineEnd = [&] {
        return position.Line > 0 ? TPosition{position.Line - 1, LineLength(position.Line - 1)} : position;
    };
    if (matches(Key::MoveToNextChar, Key::SelectNextChar)) {
        // The layout steps by whole characters, so the cursor does not stop between the two halves
        // of a surrogate pair.
        position =
            column < length ? TPosition{position.Line, laid.Layout.nextCursorPosition(column)} : nextLineStart();
    } else if (matches(Key::MoveToPreviousChar, Key::SelectPreviousChar)) {
        position =
            column > 0 ? TPosition{position.Line, laid.Layout.previousCursorPosition(column)} : previousLineEnd();
    } else if (matches(Key::MoveToNextWord, Key::SelectNextWord)) {
        position = column < length
                       ? TPosition{position.Line, laid.Layout.nextCursorPosition(column, QTextLayout::SkipWords)}
                       : nextLineStart();
    } else if (matches(Key::MoveToPreviousWord, Key::SelectPreviousWord)) {
        position = column > 0
                       ? TPosition{position.Line, laid.Layout.previousCursorPosition(column, QTextLayout::SkipWords)}
                       : previousLineEnd();
    } else if (matches(Key::MoveToNextLine, Key::SelectNextLine)) {
        position = sameX(position.Line + 1);
    } else if (matches(Key::MoveToPreviousLine, Key::SelectPreviousLine)) {
        position = sameX(position.Line - 1);
    } else if (matches(Key::MoveToNextPage, Key::SelectNextPage)) {
        position = sameX(position.Line + VisibleLineCount());
    } else if (matches(Key::MoveToPreviousPage, Key::SelectPreviousPage)) {
        position = sameX(position.Line - VisibleLineCount());
    } else if (matches(Key::MoveToStartOfLine, Key::SelectStartOfLine) ||
               matches(Key::MoveToStartOfBlock, Key::SelectStartOfBlock)) {
        position.Column = 0;
    } else if (matches(Key::MoveToEndOfLine, Key::SelectEndOfLine) ||
               matches(Key::MoveToEndOfBlock, Key::SelectEndOfBlock)) {
        position.Column = length;
    } else if (matches(Key::MoveToStartOfDocument, Key::SelectStartOfDocument)) {
        position = TPosition();
    } else if (matches(Key::MoveToEndOfDocument, Key::SelectEndOfDocument)) {
        position = End();
    } else {
        return false;
    }
    return true;
}

void TTextView::keyPressEvent(QKeyEvent* event)
{
    TPosition position;
    if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (MovedByKey(event, position)) {
        using Key = QKeySequence::StandardKey;
        // MovedByKey gives only the place, so the selecting keys are tested again here to decide
        // whether the anchor stays.
        bool select = false;
        for (Key key : {Key::SelectNextChar, Key::SelectPreviousChar, Key::SelectNextWord, Key::SelectPreviousWord,
                        Key::SelectNextLine, Key::SelectPreviousLine, Key::SelectNextPage, Key::SelectPreviousPage,
                        Key::SelectStartOfLine, Key::SelectEndOfLine, Key::SelectStartOfBlock, Key::SelectEndOfBlock,
                        Key::SelectStartOfDocument, Key::SelectEndOfDocument})
            select = select || event->matches(key);
        MoveCursor(position, select);
        if (select)
            SelectionToClipboard();
    } else {
        // Escape, Enter and the rest belong to the window.
        event->ignore();
        return;
    }
    event->accept();
}

void TTextView::MoveCursor(TPosition position, bool keepAnchor)
{
    FCursor = Clamped(position);
    // Bringing the anchor to the cursor is what drops the selection.
    if (!keepAnchor)
        FAnchor = FCursor;
    EnsureCursorVisible();
    RestartBlink();
    viewport()->update();
}

void TTextView::ExtendToMouse(const QPoint& point)
{
    // The point is kept for the auto-scroll timer, which calls this again while the mouse rests.
    // Each call scrolls, so the same point then lies over a farther line: three rows above the top
    // moves three lines a tick, so a pointer farther out scrolls faster.
    FLastMouse = point;
    MoveCursor(PositionAt(point), true);
}

void TTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    FLastMouse = point;
    // With Shift the anchor stays, and the click extends the selection from it.
    MoveCursor(PositionAt(point), event->modifiers() & Qt::ShiftModifier);
    FSelecting = true;
}

void TTextView::mouseMoveEvent(QMouseEvent* event)
{
    // A double click does not set FSelecting, so moving the mouse during its second press leaves
    // the chosen word as it is.
    if (!FSelecting || !(event->buttons() & Qt::LeftButton))
        return;
    ExtendToMouse(event->position().toPoint());
    // Beyond the edge the view scrolls on by itself while the button is held.
    if (viewport()->rect().contains(FLastMouse))
        FAutoScrollTimer.stop();
    else if (!FAutoScrollTimer.isActive())
        FAutoScrollTimer.start(50, this);
}

void TTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FSelecting = false;
    FAutoScrollTimer.stop();
    SelectionToClipboard();
}

void TTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TPosition at = PositionAt(event->position().toPoint());
    // On an empty line both columns are 0, so the double click just places the cursor.
    const auto [start, end] = WordAround(Line(at.Line), at.Column);
    SetSelection({at.Line, start}, {at.Line, end});
    SelectionToClipboard();
}

void TTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // The toolkit's own texts, as its text edits show them.
    auto* menu = new QMenu(this);
    // popup returns at once while the menu is still open, so the menu lives on the heap and
    // deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu->addSeparator();
    QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                   [this] { SelectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!FBytes.isEmpty());
    menu->popup(event->globalPos());
}

void TTextView::RestartBlink()
{
    FCursorShown = hasFocus();
    // The flash time covers one showing and one hiding, so 1000 gives a timer of 500 ms. Below 2
    // there is no half to wait for, and the cursor stays shown without blinking. Starting anew at
    // each move keeps a moving cursor visible.
    const int flash = QApplication::cursorFlashTime();
    if (FCursorShown && flash >= 2)
        FBlinkTimer.start(flash / 2, this);
    else
        FBlinkTimer.stop();
}

void TTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    FBlinkTimer.stop();
    FCursorShown = false;
    viewport()->update();
}

void TTextView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == FBlinkTimer.timerId()) {
        FCursorShown = !FCursorShown;
        viewport()->update();
    } else if (event->timerId() == FAutoScrollTimer.timerId()) {
        // The place under a pointer beyond the edge lies out of sight: reaching it scrolls.
        ExtendToMouse(FLastMouse);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

} // namespace Vcl
