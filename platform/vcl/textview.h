#pragma once
// A read-only view of a plain text of any size given as its UTF-8 bytes (a file of millions of
// lines): the bytes are held as given, never copied; where the lines start is found in one pass
// over them; only the lines in sight are decoded and painted. The text is selected with the
// mouse and the keyboard and copied as in a read-only text edit (Ctrl+C, Ctrl+A, the context
// menu, the selection clipboard). Lines end in LF or CR LF and are never wrapped.
#include "platform/vcl/vclexport.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace Vcl {

// The word a double click at that column of the line takes, as its start and end column; at the
// end of a line, the word before it.
VCL_EXPORT std::pair<qsizetype, qsizetype> WordAround(const QString& line, qsizetype column);

class VCL_EXPORT TTextView : public QAbstractScrollArea {
public:
    // A place in the text: a line (0-based) and a column in UTF-16 units of its decoded text.
    struct TPosition {
        qsizetype Line = 0;
        qsizetype Column = 0;
        friend bool operator==(const TPosition&, const TPosition&) = default;
        friend auto operator<=>(const TPosition&, const TPosition&) = default;
    };

    explicit TTextView(QWidget* parent = nullptr);

    // Shows the text, at its start with nothing selected; the bytes are shared, not copied.
    void SetText(const QByteArray& utf8);
    void Clear() { SetText(QByteArray()); }
    const QByteArray& Bytes() const { return FBytes; }
    // An empty text has one empty line.
    qsizetype LineCount() const { return FLineCount; }
    // The line without its end.
    QString Line(qsizetype line) const;
    // The whole text with its lines joined by LF, as a text edit gives its plain text.
    QString Text() const;
    bool isReadOnly() const { return true; }

    TPosition CursorPosition() const { return FCursor; }
    TPosition AnchorPosition() const { return FAnchor; }
    // Selects from the anchor to the cursor (both kept inside the text) and brings the cursor
    // into sight.
    void SetSelection(TPosition anchor, TPosition cursor);
    bool HasSelection() const { return FAnchor != FCursor; }
    QString SelectedText() const;
    void SelectAll();
    // The selection to the clipboard; nothing happens without one.
    void Copy() const;

    // The first line in sight; scrolling puts that line at the top.
    qsizetype FirstVisibleLine() const;
    void ScrollToLine(qsizetype line);
    // The lines that fit in the view's height (at least one).
    int VisibleLineCount() const;
    // Where in the text the point of the view's area falls (the nearest place).
    TPosition PositionAt(const QPoint& point) const;
    // The point where the place starts within the view's area (the top of its line).
    QPoint PointOf(TPosition position) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Finds where the lines start and the longest one, in one pass over the bytes.
    void IndexLines();
    // The width of the text: that of its longest line.
    void MeasureWidth();
    qsizetype LineStart(qsizetype line) const;
    // The place of the first LF from there on (of a line that has one).
    qsizetype LineFeedFrom(qsizetype from) const;
    // The bytes of the line without its end.
    QByteArrayView LineBytes(qsizetype line) const;
    qsizetype LineLength(qsizetype line) const { return Line(line).size(); }
    TPosition Clamped(TPosition position) const;
    TPosition End() const;
    // The place the key moves the cursor to; false for a key that moves nothing.
    bool MovedByKey(const QKeyEvent* event, TPosition& position) const;
    void MoveCursor(TPosition position, bool keepAnchor);
    void EnsureCursorVisible();
    void UpdateScrollBars();
    int LineHeight() const;
    int CharWidth() const;
    void ExtendToMouse(const QPoint& point);
    void RestartBlink();
    void SelectionToClipboard() const;

    QByteArray FBytes;
    // Where every KLinesPerBlock-th line starts: a line is found from there, and a file of
    // millions of lines needs no place for each.
    static constexpr qsizetype KLinesPerBlock = 32;
    std::vector<qsizetype> FBlockStarts;
    qsizetype FLineCount = 1;
    // The line with the most characters, whose width the text has, unless a painted line in
    // another font turns out wider.
    qsizetype FLongestLine = 0;
    int FContentWidth = 0;
    TPosition FAnchor;
    TPosition FCursor;
    bool FSelecting = false;
    bool FCursorShown = false;
    QPoint FLastMouse;
    QBasicTimer FBlinkTimer;
    QBasicTimer FAutoScrollTimer;
};

} // namespace Vcl
