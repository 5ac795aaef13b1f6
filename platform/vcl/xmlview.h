#pragma once
// The web-browser control's view of an XML file: the document as a tree, one line for each
// element, instruction, comment and text, indented by level, its markup coloured as the classic
// browser's default style sheet colours it; a click on an element's opening line folds it to
// that line (its mark turns from "-" to "+") and a second click unfolds it. A line wider than
// the view wraps, at a word's end where it can, and goes on an em further right, as the style
// sheet's hanging indent has it; the text is selected with the mouse and copied as the browser
// copies a page: the lines as shown, marks included. Files of millions of lines open at once:
// the bytes are held as given and never copied, one pass over them checks the document and
// keeps where every 32nd line starts, and only the lines in sight are read again, decoded,
// laid out and painted; how many view lines a line wraps onto is learnt as it comes into
// sight. Nothing is ever written back to the bytes. Bytes that are no well-formed document are
// shown line by line as plain text, so nothing the file holds is kept from the reader.
#include "platform/vcl/textview.h"
#include "platform/vcl/vclexport.h"
#include "platform/vcl/wrapcounts.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vcl {

class VCL_EXPORT TXmlView : public QAbstractScrollArea {
public:
    enum class TLineKind : quint8 {
        Instruction, // "<?target data?>", the XML declaration among them
        Comment,
        CData,
        Open,  // the start tag of an element with more than text inside: it folds
        Empty, // an element with nothing inside, shown as "<name />"
        Leaf,  // an element with text only, start tag, text and end tag on one line
        Close, // the end tag of an open element
        Text,  // text among the elements inside an open element
        Plain, // a line of a file that is no well-formed document
    };
    // What a piece of a line is; each is drawn in its own colour and weight.
    enum class TRole : quint8 {
        Markup, // "<", "</", ">", " />", "=\"", "\"", "<?", "?>", "<!--", "-->"
        Name,
        AttributeName,
        AttributeValue,
        NamespaceName, // xmlns, xmlns:prefix and xml:name
        NamespaceValue,
        Text,
        Instruction,
        Comment,
        CData,
        Plain,
    };
    struct TRun {
        TRole Role;
        QString Text;
        friend bool operator==(const TRun&, const TRun&) = default;
    };

    // A place in the text shown: a line of the tree (one no folded element hides) and a column
    // in UTF-16 units of its row's text, its mark and the blank after it included.
    using TPosition = TTextView::TPosition;

    explicit TXmlView(QWidget* parent = nullptr);
    ~TXmlView() override;

    // Shows the document unfolded from its start, nothing selected; the bytes are shared, not
    // copied.
    void SetXml(const QByteArray& bytes);
    void Clear() { SetXml(QByteArray()); }
    const QByteArray& Bytes() const { return FBytes; }
    // False when the bytes are no well-formed document and their lines are shown as plain text.
    bool IsTree() const { return FTree; }

    // Every line of the tree, shown or folded away.
    qsizetype LineCount() const { return FLineCount; }
    TLineKind Kind(qsizetype line) const;
    int Depth(qsizetype line) const;
    // The pieces of the line as shown, without its fold mark.
    QList<TRun> Runs(qsizetype line) const;
    QString LineText(qsizetype line) const;
    // The line as its row shows it: its text after its mark ("- ", "+ " or nothing).
    QString RowText(qsizetype line) const;
    bool IsFoldable(qsizetype line) const;
    bool IsFolded(qsizetype line) const { return FFolded.count(line) != 0; }
    // Folds or unfolds an element (a click on its opening line does it); the line at the top of
    // the view stays there unless it is folded away. A selection's end folded away moves to the
    // end of the folded element's line.
    void SetFolded(qsizetype line, bool folded);

    // The rows: the lines that no folded element hides, in their order.
    qsizetype RowCount() const { return LineCount() - FHiddenLines; }
    qsizetype LineOfRow(qsizetype row) const;
    // The row of a line; -1 for a line a folded element hides.
    qsizetype RowOfLine(qsizetype line) const;
    // The rows as they are shown, each its row's text, joined by line feeds.
    QString ShownText() const;

    // The row whose line stands at the top of the view (wrapped, maybe from a later view line).
    qsizetype FirstVisibleRow() const { return FTop.Row; }
    // Scrolls the row's first view line to the top, as far as the end lets it.
    void ScrollToRow(qsizetype row);
    // The view lines that fit in the view's height (at least one): a page of the vertical
    // scroll bar, whose steps are view lines.
    int RowsInSight() const;
    int RowHeight() const;
    // How many view lines the line takes, wrapped at the view's width.
    int ViewLineCount(qsizetype line) const;
    // The step from one level to the next: the font's em, as the style sheet indents.
    int IndentWidth() const;
    // The place of the line's fold mark in the view's area: one indent wide, one row high, left
    // of the line's text (whether it has a mark or not, and whether it is in sight or not).
    QRect MarkRect(qsizetype line) const;

    TPosition AnchorPosition() const { return FAnchor; }
    TPosition CursorPosition() const { return FCursor; }
    // Selects from the anchor to the cursor, both kept on lines shown and within them.
    void SetSelection(TPosition anchor, TPosition cursor);
    bool HasSelection() const { return FAnchor != FCursor; }
    // The rows' texts the selection takes, joined by line feeds.
    QString SelectedText() const;
    void SelectAll();
    // The selection to the clipboard as plain text; nothing happens without one.
    void Copy() const;
    // The place in the text nearest to a point of the view's area.
    TPosition PositionAt(const QPoint& point) const;
    // The point where the place stands in the view's area (the top of its view line).
    QPoint PointOf(TPosition position) const;

    static QColor RoleColour(TRole role);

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
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where a line is looked for in the bytes and the elements open there: kept for every
    // KLinesPerBlock-th line, from which the lines after it are read again when they come into
    // sight. A file of millions of lines needs no place for each.
    struct TBlock {
        qsizetype Pos;
        qsizetype Open;
    };
    static constexpr qsizetype KLinesPerBlock = 32;
    // A line read again: where its markup (or text) begins, what it is and its level.
    struct TLineInfo {
        qsizetype Begin;
        TLineKind Kind;
        int Depth;
    };
    // A run of lines a folded element hides: from its first child to its end tag.
    struct THidden {
        qsizetype First;
        qsizetype Last;
    };
    // A view line of a row: the row and which of the view lines its line wraps onto.
    struct TViewLine {
        qsizetype Row = 0;
        qsizetype Part = 0;
        friend auto operator<=>(const TViewLine&, const TViewLine&) = default;
    };
    struct TLaidLine;

    // Finds where the lines start, in one pass over the bytes: those of the tree (false when
    // the bytes are no well-formed document) or the plain lines.
    bool IndexLines(bool tree);
    TLineInfo LineInfo(qsizetype line) const;
    QList<TRun> RunsOf(const TLineInfo& line) const;
    QString RowTextOf(qsizetype line, const TLineInfo& info) const;
    // The rows' texts from one place to a later one, joined by line feeds.
    QString TextBetween(TPosition from, TPosition to) const;
    // The line of an open element's end tag, read on to it.
    qsizetype EndOf(qsizetype line) const;
    // Gives `each` every line shown from that one on, with what it is, until it answers false.
    template <class Each>
    void ForEachShownLine(qsizetype from, Each each) const;
    void UpdateHidden();
    void UpdateScrollBars();
    int TopMargin() const;
    int LeftMargin() const;
    // Where the text of a line of that level begins, in the tree and in the view's area.
    int ContentLeft(int depth) const;
    int TextLeft(int depth) const;
    // The width a line of that level wraps at, and the least it is given however deep.
    int WrapWidth(int depth) const;
    int MinWrapWidth() const;
    // Where a column of the mark and the blank after it stands, from the text's left.
    qreal MarkColumnX(qsizetype column) const;
    int Ascent() const;
    const QFont& RoleFont(TRole role) const;
    void UpdateFonts();

    // The line laid out at the view's width (kept while it is in sight); what it takes is
    // counted in FWraps.
    const TLaidLine& Laid(qsizetype line, const TLineInfo& info) const;
    const TLaidLine& LaidRow(qsizetype row) const;
    // Forgets the lines laid out and what they took (the width or the font changed).
    void ForgetLayout();
    // Lays out the lines in sight and drops the others; false when they end above the bottom.
    bool LayOutSight();
    // The view lines of the shown lines before the row, and of them all.
    qint64 ViewLinesBefore(qsizetype row) const;
    qint64 ViewLineTotal() const;
    // The view line `count` view lines on from that one (back for a negative count), kept
    // within the text.
    TViewLine Moved(TViewLine from, qint64 count) const;
    // The view line at that place of the scroll bar, by what is known of the lines' heights.
    TViewLine ViewLineAt(qint64 value) const;
    // The view line at the top when the last one is at the bottom.
    TViewLine EndTop() const;
    // Puts the view line at the top, as far as the end lets it.
    void SetTop(TViewLine top);
    // The view line at the height of a point of the view's area (beyond the text: its first or
    // last); false for a point below the last line or above the first row's top.
    TViewLine ViewLineAtY(int y, bool* onText = nullptr) const;
    TPosition Clamped(TPosition position) const;
    bool OnFoldingPlace(const QPoint& point, qsizetype& line) const;
    void MoveCursor(TPosition position, bool keepAnchor);
    void ExtendToMouse(const QPoint& point);

    QByteArray FBytes;
    bool FTree = true;
    std::vector<TBlock> FBlocks;
    qsizetype FLineCount = 0;
    // The deepest level: how far right the tree reaches.
    qsizetype FMaxDepth = 0;
    // The folded elements' lines, each with its end tag's line.
    std::map<qsizetype, qsizetype> FFolded;
    std::vector<THidden> FHidden;
    qsizetype FHiddenLines = 0;
    QFont FBoldFont;
    QFont FMarkFont;
    QFont FCDataFont;
    // A row's height and where its baseline stands below its top, from the fonts of the lines.
    int FRowHeight = 1;
    int FAscent = 0;
    // Each role's font and colour, as the lines are laid out with them.
    std::array<QTextCharFormat, std::size_t(TRole::Plain) + 1> FRoleFormats;

    TViewLine FTop;
    // While the view sets its scroll bars, their moves are its own.
    bool FSettingBars = false;
    // The lines laid out, at the width they were laid out for; the top view line when the end
    // is in sight, once found.
    mutable std::map<qsizetype, std::unique_ptr<TLaidLine>> FLaid;
    mutable TWrapCounts FWraps;
    mutable bool FWrapsChanged = false;
    int FLaidWidth = -1;
    mutable std::optional<TViewLine> FEndTop;

    TPosition FAnchor;
    TPosition FCursor;
    bool FSelecting = false;
    // The opening line a press fell on: it folds at the release, unless the press became a drag.
    qsizetype FFoldAtRelease = -1;
    QPoint FPressPoint;
    QPoint FLastMouse;
    QBasicTimer FAutoScrollTimer;
};

} // namespace Vcl
