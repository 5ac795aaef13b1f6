#pragma once
// The web-browser control's view of an XML file: the document as a tree, one line for each
// element, instruction, comment and text, indented by level, its markup coloured as the classic
// browser's default style sheet colours it; a click on an element's opening line folds it to
// that line (its mark turns from "-" to "+") and a second click unfolds it. Files of millions of
// lines open at once: the bytes are held as given and never copied, one pass over them checks
// the document and keeps where every 32nd line starts, and only the lines in sight are read
// again, decoded, laid out and painted. Nothing is ever written back to the bytes. Bytes
// that are no well-formed document are shown line by line as plain text, so nothing the file
// holds is kept from the reader.
#include "platform/vcl/vclexport.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <map>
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

    explicit TXmlView(QWidget* parent = nullptr);

    // Shows the document unfolded from its start; the bytes are shared, not copied.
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
    bool IsFoldable(qsizetype line) const;
    bool IsFolded(qsizetype line) const { return FFolded.count(line) != 0; }
    // Folds or unfolds an element (a click on its opening line does it); the line at the top of
    // the view stays there unless it is folded away.
    void SetFolded(qsizetype line, bool folded);

    // The rows: the lines that no folded element hides, in their order.
    qsizetype RowCount() const { return LineCount() - FHiddenLines; }
    qsizetype LineOfRow(qsizetype row) const;
    // The row of a line; -1 for a line a folded element hides.
    qsizetype RowOfLine(qsizetype line) const;
    // The rows as they are shown, each its text after its mark ("-", "+" or nothing), joined
    // by line feeds.
    QString ShownText() const;

    qsizetype FirstVisibleRow() const;
    void ScrollToRow(qsizetype row);
    // The rows that fit in the view's height (at least one).
    int RowsInSight() const;
    int RowHeight() const;
    // The step from one level to the next: the font's em, as the style sheet indents.
    int IndentWidth() const;
    // The place of the line's fold mark in the view's area: one indent wide, one row high, left
    // of the line's text (whether it has a mark or not, and whether it is in sight or not).
    QRect MarkRect(qsizetype line) const;

    static QColor RoleColour(TRole role);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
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

    // Finds where the lines start, in one pass over the bytes: those of the tree (false when
    // the bytes are no well-formed document) or the plain lines.
    bool IndexLines(bool tree);
    TLineInfo LineInfo(qsizetype line) const;
    QList<TRun> RunsOf(const TLineInfo& line) const;
    // The line of an open element's end tag, read on to it.
    qsizetype EndOf(qsizetype line) const;
    // Gives `each` every line shown from that one on, with what it is, until it answers false.
    template <class Each>
    void ForEachShownLine(qsizetype from, Each each) const;
    void UpdateHidden();
    void UpdateScrollBars();
    void MeasureWidth();
    int LineWidth(qsizetype line) const;
    int TopMargin() const;
    int LeftMargin() const;
    // Where the text of a line of that level begins, in the tree and in the view's area.
    int ContentLeft(int depth) const;
    int TextLeft(int depth) const;
    qsizetype LineAt(const QPoint& point) const;
    bool OnFoldingPlace(const QPoint& point, qsizetype& line) const;
    const QFont& RoleFont(TRole role) const;
    void UpdateFonts();

    QByteArray FBytes;
    bool FTree = true;
    std::vector<TBlock> FBlocks;
    qsizetype FLineCount = 0;
    // The folded elements' lines, each with its end tag's line.
    std::map<qsizetype, qsizetype> FFolded;
    std::vector<THidden> FHidden;
    qsizetype FHiddenLines = 0;
    // The line likeliest to be the widest, whose width the tree has unless a line painted
    // later turns out wider.
    qsizetype FLongestLine = 0;
    int FContentWidth = 0;
    QFont FBoldFont;
    QFont FMarkFont;
    QFont FCDataFont;
};

} // namespace Vcl
