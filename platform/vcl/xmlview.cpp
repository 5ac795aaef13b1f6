#include "platform/vcl/xmlview.h"

#include "platform/vcl/colors.h"
#include "platform/vcl/screenmetrics.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace Vcl {
namespace {

// The colours of the classic browser's default style sheet for XML.
constexpr QColor kXmlNameColour{0x99, 0x00, 0x00};
constexpr QColor kXmlCommentColour{0x88, 0x88, 0x88};

// The classes of the bytes the scan looks at, one table look-up each: millions of lines.
enum : quint8 { kXmlSpaceByte = 1, kXmlNameEndByte = 2, kXmlNotInNameByte = 4 };

constexpr std::array<quint8, 256> XmlByteClasses()
{
    std::array<quint8, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'})
        classes[quint8(c)] = kXmlSpaceByte | kXmlNameEndByte;
    for (const char c : {'/', '>', '='})
        classes[quint8(c)] = kXmlNameEndByte;
    for (const char c : {'<', '"', '\''})
        classes[quint8(c)] = kXmlNotInNameByte;
    return classes;
}

constexpr std::array<quint8, 256> kXmlByteClasses = XmlByteClasses();

inline bool XmlSpace(char c)
{
    return kXmlByteClasses[quint8(c)] & kXmlSpaceByte;
}

bool XmlAllSpace(const char* from, const char* to)
{
    for (; from != to; ++from)
        if (!XmlSpace(*from))
            return false;
    return true;
}

QString XmlCollapsed(const QString& text);

// The bytes of the text as a browser renders them: the references resolved, and every run of
// white space (line ends included) one blank.
QString XmlShownText(QByteArrayView bytes)
{
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '&') {
            const qsizetype end = bytes.indexOf(';', at);
            if (end > at + 1) {
                const QByteArrayView name = bytes.sliced(at + 1, end - at - 1);
                char32_t code = 0;
                bool known = true;
                if (name == "lt")
                    code = '<';
                else if (name == "gt")
                    code = '>';
                else if (name == "amp")
                    code = '&';
                else if (name == "quot")
                    code = '"';
                else if (name == "apos")
                    code = '\'';
                else if (name.size() > 1 && name[0] == '#') {
                    const bool hex = name[1] == 'x';
                    bool ok = false;
                    code = char32_t(name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10));
                    known = ok && code != 0 && code <= 0x10FFFF;
                } else {
                    known = false;
                }
                if (known) {
                    decoded += QString::fromUcs4(&code, 1).toUtf8();
                    at = end;
                    continue;
                }
            }
        }
        decoded += c;
    }
    return XmlCollapsed(QString::fromUtf8(decoded));
}

QString XmlCollapsed(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        const bool space = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
        if (space && blank)
            continue;
        blank = space;
        shown += space ? QChar(u' ') : c;
    }
    return shown;
}

// The attributes from p on, each given to `each` as its name and the bytes of its value; stops
// at the end of a start tag ('>' or '/') or of the bytes, and gives where. The bytes are those of
// a tag the scan has found well formed.
template <class Each>
qsizetype XmlAttributes(QByteArrayView bytes, qsizetype p, Each each)
{
    const auto skipSpace = [&] {
        while (p < bytes.size() && XmlSpace(bytes[p]))
            ++p;
    };
    for (;;) {
        skipSpace();
        if (p >= bytes.size() || bytes[p] == '>' || bytes[p] == '/')
            return p;
        const qsizetype nameStart = p;
        while (p < bytes.size() && !XmlSpace(bytes[p]) && bytes[p] != '=')
            ++p;
        const QByteArrayView name = bytes.sliced(nameStart, p - nameStart);
        skipSpace();
        ++p; // the "="
        skipSpace();
        if (p >= bytes.size())
            return p;
        qsizetype close = bytes.indexOf(bytes[p], p + 1);
        if (close < 0)
            close = bytes.size();
        each(name, bytes.sliced(p + 1, close - p - 1));
        p = close + 1;
    }
}

// The length of the name from there on.
qsizetype XmlNameLength(QByteArrayView bytes, qsizetype from)
{
    qsizetype end = from;
    while (end < bytes.size() && !XmlSpace(bytes[end]) && bytes[end] != '/' && bytes[end] != '>' && bytes[end] != '=' &&
           bytes[end] != '?')
        ++end;
    return end - from;
}

// The name and attributes of a start tag (the bytes from its "<"), as the browser shows them:
// each attribute after a blank, its value between quotes; the namespace declarations in their
// own colour. Gives where the tag ends.
qsizetype XmlTagRuns(QByteArrayView bytes, qsizetype at, QList<TXmlView::TRun>& runs)
{
    using TRole = TXmlView::TRole;
    const qsizetype nameLength = XmlNameLength(bytes, at + 1);
    runs.append({TRole::Markup, QStringLiteral("<")});
    runs.append({TRole::Name, QString::fromUtf8(bytes.sliced(at + 1, nameLength))});
    const qsizetype end = XmlAttributes(bytes, at + 1 + nameLength, [&](QByteArrayView name, QByteArrayView value) {
        const bool space = name == "xmlns" || name.startsWith("xmlns:") || name.startsWith("xml:");
        runs.append({space ? TRole::NamespaceName : TRole::AttributeName, u' ' + QString::fromUtf8(name)});
        runs.append({TRole::Markup, QStringLiteral("=\"")});
        runs.append({space ? TRole::NamespaceValue : TRole::AttributeValue, XmlShownText(value)});
        runs.append({TRole::Markup, QStringLiteral("\"")});
    });
    const qsizetype close = bytes.indexOf('>', end);
    return close < 0 ? bytes.size() : close + 1;
}

// What lies between the opening and the closing markup of an instruction, comment or section.
QByteArrayView XmlBetween(QByteArrayView bytes, qsizetype begin, qsizetype open, const char* close)
{
    const qsizetype from = begin + open;
    const qsizetype end = bytes.indexOf(close, from);
    return bytes.sliced(from, (end < 0 ? bytes.size() : end) - from);
}


// The lines of the tree one after another, read from a place between two lines where a number
// of elements are open. Checking, it also holds the document to the rules of well-formed XML
// that decide its tree: the tags, their attributes, the nesting and one root; reading again
// lines once checked, it trusts them.
class TXmlLineReader {
public:
    using TLineKind = TXmlView::TLineKind;

    TXmlLineReader(QByteArrayView bytes, bool tree, qsizetype pos, qsizetype open, bool check)
        : Pos(pos), Open(open), FBytes(bytes), FData(bytes.data()), FSize(bytes.size()), FTree(tree), FCheck(check),
          FDocumentStart(pos)
    {
    }

    // Reads the next line; false past the last one or at a fault.
    bool Next() { return FTree ? NextInTree() : NextPlain(); }

    // The line read: where its markup or text begins, how many bytes it spans, what it is and
    // its level.
    qsizetype Begin = 0;
    qsizetype Length = 0;
    TLineKind Kind = TLineKind::Plain;
    qsizetype Depth = 0;
    // Where the next line is looked for, and the elements open there.
    qsizetype Pos;
    qsizetype Open;
    bool Fault = false;
    bool RootSeen = false;

private:
    bool Line(qsizetype begin, TLineKind kind, qsizetype depth, qsizetype end)
    {
        Begin = begin;
        Kind = kind;
        Depth = depth;
        Length = end - begin;
        return true;
    }
    bool Refuse()
    {
        Fault = true;
        return false;
    }

    // A file's lines as they stand, each ended by LF (CR LF); an empty file is one empty line.
    bool NextPlain()
    {
        if (Pos > FSize)
            return false;
        // (An empty text has no bytes to look through, not even a place for them.)
        const auto* lineFeed =
            Pos < FSize ? static_cast<const char*>(std::memchr(FData + Pos, '\n', std::size_t(FSize - Pos))) : nullptr;
        const qsizetype end = lineFeed ? lineFeed - FData : FSize;
        Line(Pos, TLineKind::Plain, 0, end);
        Pos = end + 1;
        return true;
    }

    // The next "<" from there on, or the end of the bytes. Most texts between two marks are a
    // line end or a short value: they are looked through here, longer ones by the library.
    qsizetype NextMark(qsizetype p) const
    {
        for (const qsizetype near = std::min(FSize, p + 32); p < near; ++p)
            if (FData[p] == '<')
                return p;
        if (p >= FSize)
            return FSize;
        const auto* found = static_cast<const char*>(std::memchr(FData + p, '<', std::size_t(FSize - p)));
        return found ? found - FData : FSize;
    }

    qsizetype SkipSpace(qsizetype p) const
    {
        while (p < FSize && XmlSpace(FData[p]))
            ++p;
        return p;
    }

    // Where the name from there on ends; -1 at a byte no name holds.
    qsizetype NameEnd(qsizetype p) const
    {
        // Most bytes are of no class: one look-up each.
        while (p < FSize && kXmlByteClasses[quint8(FData[p])] == 0)
            ++p;
        return p < FSize && (kXmlByteClasses[quint8(FData[p])] & kXmlNotInNameByte) ? -1 : p;
    }

    // Where the start tag from its "<" ends (past its ">"); -1 when it is not well formed.
    qsizetype StartTagEnd(qsizetype at, qsizetype& nameLength, bool& selfClosing) const
    {
        qsizetype p = NameEnd(at + 1);
        if (p <= at + 1)
            return -1;
        nameLength = p - at - 1;
        for (;;) {
            const qsizetype before = p;
            p = SkipSpace(p);
            if (p >= FSize)
                return -1;
            if (FData[p] == '>' || (FData[p] == '/' && p + 1 < FSize && FData[p + 1] == '>')) {
                selfClosing = FData[p] == '/';
                return p + (selfClosing ? 2 : 1);
            }
            // An attribute, after a blank: its name, "=" and its quoted value without "<".
            const qsizetype end = NameEnd(p);
            if (p == before || end <= p)
                return -1;
            p = SkipSpace(end);
            if (p >= FSize || FData[p] != '=')
                return -1;
            p = SkipSpace(p + 1);
            if (p >= FSize || (FData[p] != '"' && FData[p] != '\''))
                return -1;
            const auto* close = static_cast<const char*>(std::memchr(FData + p + 1, FData[p], std::size_t(FSize - p - 1)));
            if (!close || std::memchr(FData + p + 1, '<', std::size_t(close - FData - p - 1)))
                return -1;
            p = close - FData + 1;
        }
    }

    // Where the end tag from its "</" ends; -1 unless it closes the element of that name.
    qsizetype EndTagEnd(qsizetype at, qsizetype name, qsizetype nameLength) const
    {
        const qsizetype from = at + 2;
        if (from + nameLength > FSize)
            return -1;
        for (qsizetype i = 0; i < nameLength; ++i)
            if (FData[from + i] != FData[name + i])
                return -1;
        const qsizetype p = SkipSpace(from + nameLength);
        return p < FSize && FData[p] == '>' ? p + 1 : -1;
    }

    bool NextInTree()
    {
        while (Pos < FSize) {
            // White space between the marks is no line.
            qsizetype at = SkipSpace(Pos);
            if (at < FSize && FData[at] != '<') {
                if (Open == 0)
                    return Refuse();
                at = NextMark(at);
                const qsizetype begin = Pos;
                Pos = at;
                return Line(begin, TLineKind::Text, Open, at);
            }
            if (at >= FSize) {
                Pos = FSize;
                return false;
            }
            if (at + 1 >= FSize)
                return Refuse();
            const QByteArrayView rest = FBytes.sliced(at);
            if (FData[at + 1] == '/') {
                if (Open == 0)
                    return Refuse();
                // Checking, the end tag closes the element open last; read again, the name is
                // its own.
                const auto [name, nameLength] =
                    FCheck ? FNames.back() : std::pair{at + 2, XmlNameLength(FBytes, at + 2)};
                const qsizetype end = EndTagEnd(at, name, nameLength);
                if (end < 0)
                    return Refuse();
                if (FCheck)
                    FNames.pop_back();
                Pos = end;
                return Line(at, TLineKind::Close, --Open, end);
            }
            if (FData[at + 1] == '?') {
                const qsizetype end = FBytes.indexOf("?>", at + 2);
                const qsizetype target = XmlNameLength(FBytes, at + 2);
                // The declaration stands first or not at all.
                if (end < 0 || target == 0 || (FCheck && rest.sliced(2, target) == "xml" && at != FDocumentStart))
                    return Refuse();
                Pos = end + 2;
                return Line(at, TLineKind::Instruction, Open, Pos);
            }
            if (FData[at + 1] != '!') {
                qsizetype nameLength = 0;
                bool selfClosing = false;
                const qsizetype end = StartTagEnd(at, nameLength, selfClosing);
                // One root element.
                if (end < 0 || (Open == 0 && RootSeen))
                    return Refuse();
                RootSeen = true;
                if (selfClosing) {
                    Pos = end;
                    return Line(at, TLineKind::Empty, Open, end);
                }
                // An element with nothing but text inside is one line; one with white space
                // only is empty, as the browser drops white space between the markup.
                const qsizetype inner = NextMark(end);
                if (inner + 1 < FSize && FData[inner + 1] == '/') {
                    const qsizetype close = EndTagEnd(inner, at + 1, nameLength);
                    if (close < 0)
                        return Refuse();
                    Pos = close;
                    return Line(at, XmlAllSpace(FData + end, FData + inner) ? TLineKind::Empty : TLineKind::Leaf, Open,
                                close);
                }
                if (FCheck)
                    FNames.push_back({at + 1, nameLength});
                Pos = end;
                return Line(at, TLineKind::Open, Open++, end);
            }
            if (rest.startsWith("<!--")) {
                const qsizetype end = FBytes.indexOf("-->", at + 4);
                if (end < 0)
                    return Refuse();
                Pos = end + 3;
                return Line(at, TLineKind::Comment, Open, Pos);
            }
            if (rest.startsWith("<![CDATA[")) {
                const qsizetype end = FBytes.indexOf("]]>", at + 9);
                if (end < 0 || Open == 0)
                    return Refuse();
                Pos = end + 3;
                return Line(at, TLineKind::CData, Open, Pos);
            }
            if (!rest.startsWith("<!DOCTYPE") || RootSeen)
                return Refuse();
            // The browser's view leaves the document type out; its internal subset and quoted
            // texts may hold ">".
            qsizetype p = at + 9;
            int brackets = 0;
            char quote = 0;
            for (; p < FSize; ++p) {
                const char c = FData[p];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '[')
                    ++brackets;
                else if (c == ']')
                    --brackets;
                else if (c == '>' && brackets <= 0)
                    break;
            }
            if (p >= FSize)
                return Refuse();
            Pos = p + 1;
        }
        return false;
    }

    QByteArrayView FBytes;
    const char* FData;
    qsizetype FSize;
    bool FTree;
    bool FCheck;
    qsizetype FDocumentStart;
    // The names of the open elements (where each begins and its length), when checking.
    std::vector<std::pair<qsizetype, qsizetype>> FNames;
};

} // namespace

TXmlView::TXmlView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Base, clWhite);
    viewport()->setPalette(colours);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
    // The style sheet's page font: Verdana, "x-small" (10 pixels at 96 pixels per inch).
    QFont page(QStringLiteral("Verdana"));
    page.setPixelSize(std::max(1, 10 * ScreenPixelsPerInch() / 96));
    setFont(page);
    UpdateFonts();
    SetXml(QByteArray());
}

void TXmlView::UpdateFonts()
{
    FBoldFont = font();
    FBoldFont.setBold(true);
    // The fold marks are bold Courier New, a section's text Courier New, at the page's size.
    FCDataFont = font();
    FCDataFont.setFamily(QStringLiteral("Courier New"));
    FCDataFont.setStyleHint(QFont::TypeWriter);
    FMarkFont = FCDataFont;
    FMarkFont.setBold(true);
}

void TXmlView::SetXml(const QByteArray& bytes)
{
    FBytes = bytes;
    FFolded.clear();
    FTree = IndexLines(true);
    if (!FTree)
        IndexLines(false);
    UpdateHidden();
    MeasureWidth();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

bool TXmlView::IndexLines(bool tree)
{
    FBlocks.clear();
    FLineCount = 0;
    FLongestLine = 0;
    const qsizetype start = tree && FBytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    TXmlLineReader reader(FBytes, tree, start, 0, true);
    qsizetype longest = -1;
    for (;;) {
        const TBlock before{reader.Pos, reader.Open};
        if (!reader.Next())
            break;
        if (FLineCount % KLinesPerBlock == 0)
            FBlocks.push_back(before);
        // The widest line is likeliest the longest in bytes with its indentation (a level is
        // about two characters).
        if (reader.Length + 2 * reader.Depth > longest) {
            longest = reader.Length + 2 * reader.Depth;
            FLongestLine = FLineCount;
        }
        ++FLineCount;
    }
    return !tree || (!reader.Fault && reader.RootSeen && reader.Open == 0);
}

TXmlView::TLineInfo TXmlView::LineInfo(qsizetype line) const
{
    const TBlock& block = FBlocks[std::size_t(line / KLinesPerBlock)];
    TXmlLineReader reader(FBytes, FTree, block.Pos, block.Open, false);
    for (qsizetype skip = line % KLinesPerBlock; skip >= 0; --skip)
        reader.Next();
    return {reader.Begin, reader.Kind, int(std::min<qsizetype>(reader.Depth, INT_MAX))};
}

qsizetype TXmlView::EndOf(qsizetype line) const
{
    const TBlock& block = FBlocks[std::size_t(line / KLinesPerBlock)];
    TXmlLineReader reader(FBytes, FTree, block.Pos, block.Open, false);
    for (qsizetype skip = line % KLinesPerBlock; skip >= 0; --skip)
        reader.Next();
    const qsizetype depth = reader.Depth;
    qsizetype end = line;
    while (reader.Next()) {
        ++end;
        if (reader.Kind == TLineKind::Close && reader.Depth == depth)
            return end;
    }
    return LineCount() - 1;
}

TXmlView::TLineKind TXmlView::Kind(qsizetype line) const
{
    return LineInfo(line).Kind;
}

int TXmlView::Depth(qsizetype line) const
{
    return LineInfo(line).Depth;
}

QList<TXmlView::TRun> TXmlView::Runs(qsizetype line) const
{
    return RunsOf(LineInfo(line));
}

QList<TXmlView::TRun> TXmlView::RunsOf(const TLineInfo& line) const
{
    const QByteArrayView bytes(FBytes);
    const qsizetype at = line.Begin;
    QList<TRun> runs;
    switch (line.Kind) {
    case TLineKind::Instruction: {
        const QByteArrayView inside = XmlBetween(bytes, at, 2, "?>");
        const qsizetype target = XmlNameLength(inside, 0);
        QString text = QString::fromUtf8(inside.first(target)) + u' ';
        if (inside.first(target) == "xml") {
            // The declaration's settings, each as name="value" and a blank.
            XmlAttributes(inside, target, [&](QByteArrayView name, QByteArrayView value) {
                text += QString::fromUtf8(name) + QStringLiteral("=\"") + QString::fromUtf8(value) +
                        QStringLiteral("\" ");
            });
        } else {
            text += XmlCollapsed(QString::fromUtf8(inside.sliced(target))).trimmed();
        }
        runs = {{TRole::Markup, QStringLiteral("<?")}, {TRole::Instruction, text}, {TRole::Markup, QStringLiteral("?>")}};
        break;
    }
    case TLineKind::Comment:
        runs = {{TRole::Markup, QStringLiteral("<!--")},
                {TRole::Comment, XmlCollapsed(QString::fromUtf8(XmlBetween(bytes, at, 4, "-->")))},
                {TRole::Markup, QStringLiteral("-->")}};
        break;
    case TLineKind::CData:
        runs = {{TRole::Markup, QStringLiteral("<![CDATA[")},
                {TRole::CData, XmlCollapsed(QString::fromUtf8(XmlBetween(bytes, at, 9, "]]>")))},
                {TRole::Markup, QStringLiteral("]]>")}};
        break;
    case TLineKind::Open:
        XmlTagRuns(bytes, at, runs);
        runs.append({TRole::Markup, QStringLiteral(">")});
        break;
    case TLineKind::Empty:
        XmlTagRuns(bytes, at, runs);
        runs.append({TRole::Markup, QStringLiteral(" />")});
        break;
    case TLineKind::Leaf: {
        const qsizetype from = XmlTagRuns(bytes, at, runs);
        const QString name = runs[1].Text;
        const qsizetype to = bytes.indexOf('<', from);
        runs.append({TRole::Markup, QStringLiteral(">")});
        runs.append({TRole::Text, XmlShownText(bytes.sliced(from, to - from))});
        runs.append({TRole::Markup, QStringLiteral("</")});
        runs.append({TRole::Name, name});
        runs.append({TRole::Markup, QStringLiteral(">")});
        break;
    }
    case TLineKind::Close:
        runs = {{TRole::Markup, QStringLiteral("</")},
                {TRole::Name, QString::fromUtf8(bytes.sliced(at + 2, XmlNameLength(bytes, at + 2)))},
                {TRole::Markup, QStringLiteral(">")}};
        break;
    case TLineKind::Text: {
        qsizetype to = bytes.indexOf('<', at);
        if (to < 0)
            to = bytes.size();
        // Text in a line of its own: the blanks around it are not shown.
        runs = {{TRole::Text, XmlShownText(bytes.sliced(at, to - at)).trimmed()}};
        break;
    }
    case TLineKind::Plain: {
        qsizetype to = bytes.indexOf('\n', at);
        if (to < 0)
            to = bytes.size();
        if (to > at && bytes[to - 1] == '\r')
            --to;
        runs = {{TRole::Plain, QString::fromUtf8(bytes.sliced(at, to - at))}};
        break;
    }
    }
    return runs;
}

template <class Each>
void TXmlView::ForEachShownLine(qsizetype from, Each each) const
{
    qsizetype line = from;
    while (line < LineCount()) {
        const TBlock& block = FBlocks[std::size_t(line / KLinesPerBlock)];
        TXmlLineReader reader(FBytes, FTree, block.Pos, block.Open, false);
        for (qsizetype skip = line % KLinesPerBlock; skip > 0; --skip)
            reader.Next();
        // On line by line, until a folded element is passed over.
        for (;;) {
            if (!reader.Next() || !each(line, TLineInfo{reader.Begin, reader.Kind, int(reader.Depth)}))
                return;
            const auto folded = FFolded.find(line);
            if (folded != FFolded.end()) {
                line = folded->second + 1;
                break;
            }
            if (++line >= LineCount())
                return;
        }
    }
}

QString TXmlView::LineText(qsizetype line) const
{
    QString text;
    for (const TRun& run : Runs(line))
        text += run.Text;
    return text;
}

bool TXmlView::IsFoldable(qsizetype line) const
{
    return Kind(line) == TLineKind::Open;
}

void TXmlView::SetFolded(qsizetype line, bool folded)
{
    if (!IsFoldable(line) || IsFolded(line) == folded)
        return;
    const qsizetype top = LineOfRow(FirstVisibleRow());
    if (folded)
        FFolded.emplace(line, EndOf(line));
    else
        FFolded.erase(line);
    UpdateHidden();
    UpdateScrollBars();
    qsizetype row = RowOfLine(top);
    if (row < 0)
        row = RowOfLine(line);
    ScrollToRow(std::max<qsizetype>(row, 0));
    viewport()->update();
}

void TXmlView::UpdateHidden()
{
    FHidden.clear();
    FHiddenLines = 0;
    qsizetype covered = -1;
    // An element folded inside a folded one hides nothing more; it stays folded for when the
    // outer one opens again.
    for (const auto& [line, last] : FFolded) {
        if (line <= covered)
            continue;
        FHidden.push_back({line + 1, last});
        FHiddenLines += last - line;
        covered = last;
    }
}

qsizetype TXmlView::LineOfRow(qsizetype row) const
{
    qsizetype line = std::clamp<qsizetype>(row, 0, RowCount() - 1);
    for (const THidden& hidden : FHidden) {
        if (hidden.First > line)
            break;
        line += hidden.Last - hidden.First + 1;
    }
    return line;
}

qsizetype TXmlView::RowOfLine(qsizetype line) const
{
    qsizetype row = line;
    for (const THidden& hidden : FHidden) {
        if (hidden.First > line)
            break;
        if (hidden.Last >= line)
            return -1;
        row -= hidden.Last - hidden.First + 1;
    }
    return row;
}

QString TXmlView::ShownText() const
{
    QStringList rows;
    ForEachShownLine(0, [&](qsizetype line, const TLineInfo& info) {
        QString row = info.Kind != TLineKind::Open ? QString() : IsFolded(line) ? QStringLiteral("+ ") : QStringLiteral("- ");
        for (const TRun& run : RunsOf(info))
            row += run.Text;
        rows << row;
        return true;
    });
    return rows.join(u'\n');
}

int TXmlView::RowHeight() const
{
    return std::max({1, fontMetrics().lineSpacing(), QFontMetrics(FBoldFont).lineSpacing(),
                     QFontMetrics(FMarkFont).lineSpacing()});
}

int TXmlView::IndentWidth() const
{
    const QFontInfo shown(font());
    return std::max(1, shown.pixelSize());
}

int TXmlView::TopMargin() const
{
    return ScaleFrom120Ppi(12);
}

int TXmlView::LeftMargin() const
{
    return ScaleFrom120Ppi(19);
}

int TXmlView::ContentLeft(int depth) const
{
    // A document nested a million levels deep stands far right, not past the pixels' range.
    return int(std::min<qint64>(LeftMargin() + (qint64(depth) + 1) * IndentWidth(), INT_MAX / 4));
}

int TXmlView::TextLeft(int depth) const
{
    return ContentLeft(depth) - horizontalScrollBar()->value();
}

QRect TXmlView::MarkRect(qsizetype line) const
{
    const qsizetype row = RowOfLine(line);
    const qint64 rows = std::clamp<qsizetype>(row - FirstVisibleRow(), -INT_MAX / 4, INT_MAX / 4);
    const int y = int(std::clamp<qint64>(TopMargin() + rows * RowHeight(), -INT_MAX / 4, INT_MAX / 4));
    return QRect(TextLeft(Depth(line)) - IndentWidth(), y, IndentWidth(), RowHeight());
}

const QFont& TXmlView::RoleFont(TRole role) const
{
    switch (role) {
    case TRole::AttributeValue:
    case TRole::NamespaceValue:
    case TRole::Text:
        return FBoldFont;
    case TRole::CData:
        return FCDataFont;
    default:
        return font();
    }
}

QColor TXmlView::RoleColour(TRole role)
{
    switch (role) {
    case TRole::Markup:
    case TRole::Instruction:
        return clBlue;
    case TRole::Name:
    case TRole::AttributeName:
        return kXmlNameColour;
    case TRole::NamespaceName:
    case TRole::NamespaceValue:
        return clRed;
    case TRole::Comment:
        return kXmlCommentColour;
    default:
        return clBlack;
    }
}

int TXmlView::LineWidth(qsizetype line) const
{
    const TLineInfo info = LineInfo(line);
    qreal width = 0;
    for (const TRun& run : RunsOf(info))
        width += QFontMetricsF(RoleFont(run.Role)).horizontalAdvance(run.Text);
    return int(std::min<qint64>(qint64(ContentLeft(info.Depth)) + qCeil(width) + LeftMargin(), INT_MAX / 2));
}

void TXmlView::MeasureWidth()
{
    FContentWidth = FLineCount > 0 ? LineWidth(FLongestLine) : 0;
}

int TXmlView::RowsInSight() const
{
    return std::max(1, (viewport()->height() - TopMargin()) / RowHeight());
}

qsizetype TXmlView::FirstVisibleRow() const
{
    return verticalScrollBar()->value();
}

void TXmlView::ScrollToRow(qsizetype row)
{
    verticalScrollBar()->setValue(int(std::clamp<qsizetype>(row, 0, INT_MAX)));
}

void TXmlView::UpdateScrollBars()
{
    const int rows = RowsInSight();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::clamp<qsizetype>(RowCount() - rows, 0, INT_MAX)));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, FContentWidth - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(2 * IndentWidth());
}

void TXmlView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = RowHeight();
    const int indent = IndentWidth();
    const int scroll = horizontalScrollBar()->value();
    const int ascent = std::max({fontMetrics().ascent(), QFontMetrics(FBoldFont).ascent(), QFontMetrics(FMarkFont).ascent()});
    const QString folded = QStringLiteral("+");
    const QString unfolded = QStringLiteral("-");
    int widest = FContentWidth;
    int y = TopMargin();
    ForEachShownLine(LineOfRow(FirstVisibleRow()), [&](qsizetype line, const TLineInfo& info) {
        if (y >= viewport()->height())
            return false;
        qreal x = TextLeft(info.Depth);
        if (info.Kind == TLineKind::Open) {
            painter.setFont(FMarkFont);
            painter.setPen(clRed);
            painter.drawText(QPointF(x - indent, y + ascent), IsFolded(line) ? folded : unfolded);
        }
        for (const TRun& run : RunsOf(info)) {
            const QFont& runFont = RoleFont(run.Role);
            painter.setFont(runFont);
            painter.setPen(RoleColour(run.Role));
            painter.drawText(QPointF(x, y + ascent), run.Text);
            x += QFontMetricsF(runFont).horizontalAdvance(run.Text);
        }
        widest = std::max(widest, qCeil(x) + scroll + LeftMargin());
        y += height;
        return true;
    });
    if (widest > FContentWidth) {
        FContentWidth = widest;
        UpdateScrollBars();
    }
}

void TXmlView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TXmlView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateFonts();
        MeasureWidth();
        UpdateScrollBars();
        viewport()->update();
    }
}

void TXmlView::scrollContentsBy(int, int)
{
    viewport()->update();
}

namespace {

// The keys the view scrolls with, as the classic browser does; Alt and the rest are the window's.
bool XmlViewScrollKey(const QKeyEvent* event)
{
    if (event->modifiers() & Qt::AltModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TXmlView::event(QEvent* event)
{
    // The view's keys go to it, not to a shortcut of the window with the same keys.
    if (event->type() == QEvent::ShortcutOverride && XmlViewScrollKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TXmlView::keyPressEvent(QKeyEvent* event)
{
    if (!XmlViewScrollKey(event)) {
        // Escape, Enter and the rest belong to the window.
        event->ignore();
        return;
    }
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        vertical->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        vertical->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        break;
    }
    event->accept();
}

qsizetype TXmlView::LineAt(const QPoint& point) const
{
    if (point.y() < TopMargin())
        return -1;
    const qsizetype row = FirstVisibleRow() + (point.y() - TopMargin()) / RowHeight();
    return row < RowCount() ? LineOfRow(row) : -1;
}

bool TXmlView::OnFoldingPlace(const QPoint& point, qsizetype& line) const
{
    // An element's whole opening line folds it, from its mark on, as the style sheet's
    // clickable line does.
    line = LineAt(point);
    if (line < 0)
        return false;
    const TLineInfo info = LineInfo(line);
    return info.Kind == TLineKind::Open && point.x() >= TextLeft(info.Depth) - IndentWidth();
}

void TXmlView::mousePressEvent(QMouseEvent* event)
{
    qsizetype line = -1;
    if (event->button() != Qt::LeftButton || !OnFoldingPlace(event->position().toPoint(), line)) {
        event->ignore();
        return;
    }
    SetFolded(line, !IsFolded(line));
    event->accept();
}

void TXmlView::mouseMoveEvent(QMouseEvent* event)
{
    qsizetype line = -1;
    viewport()->setCursor(OnFoldingPlace(event->position().toPoint(), line) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

} // namespace Vcl
