#include "platform/vcl/xmlview.h"

#include "platform/vcl/colors.h"
#include "platform/vcl/screenmetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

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

// A line laid out at the view's width: its first view line from the text's left, those it wraps
// onto an em further right, as the style sheet's hanging indent sets them; each view line a row
// high, with its baseline where a row has it, whatever fonts it holds.
struct TXmlView::TLaidLine {
    QTextLayout Layout;
    // The mark and the blank after it in the row's text, which stand left of the laid text.
    qsizetype Prefix = 0;
    int Lines() const { return std::max(1, Layout.lineCount()); }
};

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
    UpdateFonts();
    SetXml(QByteArray());
    setFont(page);
}

TXmlView::~TXmlView() = default;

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
    for (std::size_t role = 0; role < FRoleFormats.size(); ++role) {
        FRoleFormats[role].setFont(RoleFont(TRole(role)));
        FRoleFormats[role].setForeground(RoleColour(TRole(role)));
    }
    // A row holds the ink of its glyphs: the baseline stands the greatest ascent below its top,
    // and below the baseline the row has the deepest descent rounded up. The toolkit rounds a
    // descent to the nearest pixel, so the line spacing can be a pixel short of the glyphs it
    // measures (11 pixels for the page font, whose underscore lies in the twelfth) and their
    // last pixel line would stand at the top of the next row.
    FAscent = 0;
    int descent = 0;
    FRowHeight = 1;
    for (const QFont& shown : {font(), FBoldFont, FCDataFont, FMarkFont}) {
        const QFontMetrics metrics(shown);
        FAscent = std::max(FAscent, metrics.ascent());
        descent = std::max(descent, int(std::ceil(QFontMetricsF(shown).descent())));
        FRowHeight = std::max(FRowHeight, metrics.lineSpacing());
    }
    FRowHeight = std::max(FRowHeight, FAscent + descent);
}

void TXmlView::SetXml(const QByteArray& bytes)
{
    FBytes = bytes;
    FFolded.clear();
    FTree = IndexLines(true);
    if (!FTree)
        IndexLines(false);
    UpdateHidden();
    FAnchor = FCursor = TPosition();
    FSelecting = false;
    FFoldAtRelease = -1;
    FAutoScrollTimer.stop();
    ForgetLayout();
    horizontalScrollBar()->setValue(0);
    SetTop(TViewLine());
}

bool TXmlView::IndexLines(bool tree)
{
    FBlocks.clear();
    FLineCount = 0;
    FMaxDepth = 0;
    const qsizetype start = tree && FBytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    TXmlLineReader reader(FBytes, tree, start, 0, true);
    for (;;) {
        const TBlock before{reader.Pos, reader.Open};
        if (!reader.Next())
            break;
        if (FLineCount % KLinesPerBlock == 0)
            FBlocks.push_back(before);
        FMaxDepth = std::max(FMaxDepth, reader.Depth);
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
    const qsizetype top = LineOfRow(FTop.Row);
    if (folded)
        FFolded.emplace(line, EndOf(line));
    else
        FFolded.erase(line);
    UpdateHidden();
    FEndTop.reset();
    FAnchor = Clamped(FAnchor);
    FCursor = Clamped(FCursor);
    const qsizetype row = RowOfLine(top);
    SetTop(row >= 0 ? TViewLine{row, FTop.Part} : TViewLine{std::max<qsizetype>(RowOfLine(line), 0), 0});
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

QString TXmlView::RowText(qsizetype line) const
{
    return RowTextOf(line, LineInfo(line));
}

QString TXmlView::RowTextOf(qsizetype line, const TLineInfo& info) const
{
    QString text = info.Kind != TLineKind::Open ? QString()
                   : IsFolded(line)                ? QStringLiteral("+ ")
                                                   : QStringLiteral("- ");
    for (const TRun& run : RunsOf(info))
        text += run.Text;
    return text;
}

QString TXmlView::TextBetween(TPosition from, TPosition to) const
{
    QStringList rows;
    if (from == to)
        return QString();
    ForEachShownLine(from.Line, [&](qsizetype line, const TLineInfo& info) {
        const QString text = RowTextOf(line, info);
        const qsizetype start = line == from.Line ? from.Column : 0;
        const qsizetype end = line == to.Line ? to.Column : text.size();
        rows << text.mid(start, end - start);
        return line < to.Line;
    });
    return rows.join(u'\n');
}

QString TXmlView::ShownText() const
{
    return TextBetween(TPosition(), {LineOfRow(RowCount() - 1), std::numeric_limits<qsizetype>::max()});
}

int TXmlView::RowHeight() const
{
    return FRowHeight;
}

int TXmlView::Ascent() const
{
    return FAscent;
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

int TXmlView::MinWrapWidth() const
{
    return 4 * IndentWidth();
}

int TXmlView::WrapWidth(int depth) const
{
    // The room right of the line's level, as the page's margin leaves it; a level deeper than
    // the view is wide still gets a few ems, and the view scrolls sideways to it.
    return std::max(viewport()->width() - ContentLeft(depth) - LeftMargin(), MinWrapWidth());
}

qreal TXmlView::MarkColumnX(qsizetype column) const
{
    // The mark stands an em left of the text; the blank after it fills the rest of that em.
    switch (column) {
    case 0:
        return -IndentWidth();
    case 1:
        return -IndentWidth() + QFontMetricsF(FMarkFont).horizontalAdvance(u'-');
    default:
        return 0;
    }
}

QRect TXmlView::MarkRect(qsizetype line) const
{
    const qsizetype row = RowOfLine(line);
    const qint64 lines = row < 0 ? row - FTop.Row : ViewLinesBefore(row) - ViewLinesBefore(FTop.Row) - FTop.Part;
    const qint64 rows = std::clamp<qint64>(lines, -INT_MAX / 4, INT_MAX / 4);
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

const TXmlView::TLaidLine& TXmlView::Laid(qsizetype line, const TLineInfo& info) const
{
    std::unique_ptr<TLaidLine>& laid = FLaid[line];
    if (laid)
        return *laid;
    laid = std::make_unique<TLaidLine>();
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TRun& run : RunsOf(info)) {
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(run.Text.size());
        range.format = FRoleFormats[std::size_t(run.Role)];
        formats.append(range);
        text += run.Text;
    }
    laid->Prefix = info.Kind == TLineKind::Open ? 2 : 0;
    laid->Layout.setText(text);
    laid->Layout.setFont(font());
    laid->Layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid->Layout.setTextOption(option);
    // Kept to be painted, it keeps its shaped glyphs too.
    laid->Layout.setCacheEnabled(true);
    const int width = WrapWidth(info.Depth);
    const int hang = IndentWidth();
    const int height = RowHeight();
    const int ascent = Ascent();
    laid->Layout.beginLayout();
    for (int part = 0;; ++part) {
        QTextLine viewLine = laid->Layout.createLine();
        if (!viewLine.isValid())
            break;
        const int x = part == 0 ? 0 : hang;
        viewLine.setLineWidth(width - x);
        viewLine.setPosition(QPointF(x, qreal(part) * height + ascent - viewLine.ascent()));
    }
    laid->Layout.endLayout();
    FWrapsChanged = FWraps.Set(line, laid->Lines()) || FWrapsChanged;
    return *laid;
}

const TXmlView::TLaidLine& TXmlView::LaidRow(qsizetype row) const
{
    const qsizetype line = LineOfRow(row);
    return Laid(line, LineInfo(line));
}

int TXmlView::ViewLineCount(qsizetype line) const
{
    return Laid(line, LineInfo(line)).Lines();
}

void TXmlView::ForgetLayout()
{
    FLaid.clear();
    FWraps.Reset(FLineCount);
    FEndTop.reset();
    FLaidWidth = viewport()->width();
}

bool TXmlView::LayOutSight()
{
    const qsizetype first = LineOfRow(FTop.Row);
    qsizetype last = first;
    qint64 lines = -FTop.Part;
    // A row cut by the bottom edge is in sight too.
    const int page = RowsInSight() + 1;
    ForEachShownLine(first, [&](qsizetype line, const TLineInfo& info) {
        if (lines >= page)
            return false;
        lines += Laid(line, info).Lines();
        last = line;
        return true;
    });
    std::erase_if(FLaid, [&](const auto& laid) { return laid.first < first || laid.first > last; });
    return lines >= page - 1;
}

qint64 TXmlView::ViewLinesBefore(qsizetype row) const
{
    const qsizetype line = row < RowCount() ? LineOfRow(row) : LineCount();
    qint64 more = FWraps.Before(line);
    for (const THidden& hidden : FHidden) {
        if (hidden.First >= line)
            break;
        more -= FWraps.Between(hidden.First, hidden.Last);
    }
    return row + more;
}

qint64 TXmlView::ViewLineTotal() const
{
    return ViewLinesBefore(RowCount());
}

TXmlView::TViewLine TXmlView::Moved(TViewLine from, qint64 count) const
{
    qsizetype row = from.Row;
    qint64 part = from.Part + count;
    while (part < 0) {
        if (row == 0)
            return TViewLine();
        part += LaidRow(--row).Lines();
    }
    for (int lines = LaidRow(row).Lines(); part >= lines; lines = LaidRow(row).Lines()) {
        if (row + 1 >= RowCount())
            return {row, lines - 1};
        part -= lines;
        ++row;
    }
    return {row, part};
}

TXmlView::TViewLine TXmlView::ViewLineAt(qint64 value) const
{
    // The last row that starts at or before that view line.
    qsizetype low = 0;
    qsizetype high = RowCount() - 1;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (ViewLinesBefore(middle) <= value)
            low = middle;
        else
            high = middle - 1;
    }
    return {low, std::clamp<qint64>(value - ViewLinesBefore(low), 0, LaidRow(low).Lines() - 1)};
}

TXmlView::TViewLine TXmlView::EndTop() const
{
    // Found from the last line up, once for each width, height and folding: the lines it lays
    // out are counted, so the scroll bar's end is the text's end.
    if (!FEndTop) {
        const int page = RowsInSight();
        qsizetype row = RowCount() - 1;
        qint64 lines = LaidRow(row).Lines();
        while (lines < page && row > 0)
            lines += LaidRow(--row).Lines();
        FEndTop = TViewLine{row, std::max<qint64>(0, lines - page)};
    }
    return *FEndTop;
}

void TXmlView::SetTop(TViewLine top)
{
    top.Row = std::clamp<qsizetype>(top.Row, 0, RowCount() - 1);
    top.Part = std::clamp<qsizetype>(top.Part, 0, LaidRow(top.Row).Lines() - 1);
    FTop = top;
    // Lines from there on that leave room at the bottom: the end is in sight, at the bottom.
    if (!LayOutSight()) {
        FTop = std::min(top, EndTop());
        LayOutSight();
    }
    UpdateScrollBars();
    viewport()->update();
}

void TXmlView::ScrollToRow(qsizetype row)
{
    SetTop({row, 0});
}

int TXmlView::RowsInSight() const
{
    return std::max(1, (viewport()->height() - TopMargin()) / RowHeight());
}

void TXmlView::UpdateScrollBars()
{
    // Setting the bars moves them; the view has put itself there already.
    const bool setting = std::exchange(FSettingBars, true);
    FWrapsChanged = false;
    const int page = RowsInSight();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::clamp<qint64>(ViewLineTotal() - page, 0, INT_MAX)));
    vertical->setPageStep(page);
    vertical->setSingleStep(1);
    vertical->setValue(int(std::clamp<qint64>(ViewLinesBefore(FTop.Row) + FTop.Part, 0, INT_MAX)));
    // The lines wrap at the view's width: only a level deeper than the view is wide reaches
    // past it.
    const int widest = ContentLeft(int(std::min<qsizetype>(FMaxDepth, INT_MAX))) + MinWrapWidth() + LeftMargin();
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, widest - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(2 * IndentWidth());
    FSettingBars = setting;
}

void TXmlView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = RowHeight();
    const int indent = IndentWidth();
    const int ascent = Ascent();
    const QBrush highlight = palette().brush(QPalette::Highlight);
    const QBrush highlightedText = palette().brush(QPalette::HighlightedText);
    const TPosition from = std::min(FAnchor, FCursor);
    const TPosition to = std::max(FAnchor, FCursor);
    qint64 y = TopMargin() - FTop.Part * height;
    ForEachShownLine(LineOfRow(FTop.Row), [&](qsizetype line, const TLineInfo& info) {
        if (y >= viewport()->height())
            return false;
        const TLaidLine& laid = Laid(line, info);
        const int left = TextLeft(info.Depth);
        const auto fill = [&](qreal fromX, qreal toX, int part) {
            painter.fillRect(QRectF(left + fromX, qreal(y) + part * height, toX - fromX, height), highlight);
        };
        QList<QTextLayout::FormatRange> selected;
        bool markSelected = false;
        if (HasSelection() && from.Line <= line && line <= to.Line) {
            const qsizetype start = line == from.Line ? from.Column : 0;
            const qsizetype end = line == to.Line ? to.Column : laid.Prefix + laid.Layout.text().size();
            if (start < laid.Prefix) {
                fill(MarkColumnX(start), MarkColumnX(std::min(end, laid.Prefix)), 0);
                markSelected = start == 0 && end > 0;
            }
            const qsizetype textStart = std::max<qsizetype>(start - laid.Prefix, 0);
            const qsizetype textEnd = end - laid.Prefix;
            for (int part = 0; part < laid.Layout.lineCount() && textEnd > textStart; ++part) {
                const QTextLine viewLine = laid.Layout.lineAt(part);
                const int partStart = int(std::max<qsizetype>(textStart, viewLine.textStart()));
                const int partEnd = int(std::min<qsizetype>(textEnd, viewLine.textStart() + viewLine.textLength()));
                if (partStart < partEnd)
                    fill(viewLine.cursorToX(partStart), viewLine.cursorToX(partEnd), part);
            }
            if (textEnd > textStart) {
                QTextLayout::FormatRange range;
                range.start = int(textStart);
                range.length = int(textEnd - textStart);
                range.format.setForeground(highlightedText);
                selected.append(range);
            }
            // A line end within the selection shows as a blank, as in a text edit.
            if (line != to.Line && laid.Layout.lineCount() > 0) {
                const QTextLine last = laid.Layout.lineAt(laid.Layout.lineCount() - 1);
                const qreal x = last.cursorToX(last.textStart() + last.textLength());
                fill(x, x + fontMetrics().horizontalAdvance(u' '), laid.Lines() - 1);
            }
        }
        if (info.Kind == TLineKind::Open) {
            painter.setFont(FMarkFont);
            painter.setPen(markSelected ? highlightedText.color() : QColor(clRed));
            painter.drawText(QPointF(left - indent, qreal(y) + ascent),
                             IsFolded(line) ? QStringLiteral("+") : QStringLiteral("-"));
        }
        laid.Layout.draw(&painter, QPointF(left, qreal(y)), selected);
        y += qint64(laid.Lines()) * height;
        return true;
    });
    if (FWrapsChanged)
        UpdateScrollBars();
}

void TXmlView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (viewport()->width() != FLaidWidth)
        ForgetLayout();
    FEndTop.reset();
    SetTop(FTop);
}

void TXmlView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateFonts();
        ForgetLayout();
        SetTop(FTop);
    }
}

void TXmlView::scrollContentsBy(int, int dy)
{
    if (dy == 0 || FSettingBars) {
        viewport()->update();
        return;
    }
    // Steps, pages and the wheel go on from the view line at the top, laying out the lines
    // they pass; a leap of the thumb goes where the lines known so far put it, and the thumb at
    // the bottom (or a leap there) shows the last line at the bottom.
    const QScrollBar* vertical = verticalScrollBar();
    const qint64 count = -qint64(dy);
    const int page = RowsInSight();
    if (vertical->value() >= vertical->maximum() && (vertical->isSliderDown() || std::abs(count) > page))
        SetTop(EndTop());
    else if (std::abs(count) <= 4 * qint64(page))
        SetTop(Moved(FTop, count));
    else
        SetTop(ViewLineAt(vertical->value()));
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

// The keys that select and copy the text.
bool XmlViewTextKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll);
}

} // namespace

bool TXmlView::event(QEvent* event)
{
    // The view's keys go to it, not to a shortcut of the window with the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (XmlViewScrollKey(key) || XmlViewTextKey(key)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TXmlView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        event->accept();
        return;
    }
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
        SetTop(TViewLine());
        break;
    case Qt::Key_End:
        SetTop(EndTop());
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

TXmlView::TViewLine TXmlView::ViewLineAtY(int y, bool* onText) const
{
    const int height = RowHeight();
    const int offset = y - TopMargin();
    // Above the top margin counts as the line before the top, below the view as the line after
    // the last in sight: a drag beyond the edge reaches on to them.
    const qint64 count =
        std::min<qint64>(offset >= 0 ? offset / height : -((-offset + height - 1) / height), RowsInSight() + 1);
    const TViewLine at = Moved(FTop, count);
    if (onText)
        *onText = offset >= 0 && ViewLinesBefore(at.Row) + at.Part == ViewLinesBefore(FTop.Row) + FTop.Part + count;
    return at;
}

TXmlView::TPosition TXmlView::PositionAt(const QPoint& point) const
{
    const TViewLine at = ViewLineAtY(point.y());
    const qsizetype line = LineOfRow(at.Row);
    const TLineInfo info = LineInfo(line);
    const TLaidLine& laid = Laid(line, info);
    const qreal x = point.x() - TextLeft(info.Depth);
    if (at.Part == 0 && laid.Prefix > 0 && x < 0) {
        // Left of the text: the nearest edge of the mark or of the blank after it.
        const qreal mark = MarkColumnX(0);
        const qreal blank = MarkColumnX(1);
        return {line, x < (mark + blank) / 2 ? 0 : x < blank / 2 ? 1 : 2};
    }
    return {line, laid.Prefix + laid.Layout.lineAt(int(at.Part)).xToCursor(x)};
}

QPoint TXmlView::PointOf(TPosition position) const
{
    position = Clamped(position);
    const TLineInfo info = LineInfo(position.Line);
    const TLaidLine& laid = Laid(position.Line, info);
    const qsizetype column = position.Column - laid.Prefix;
    qreal x = MarkColumnX(position.Column);
    int part = 0;
    if (column >= 0) {
        const QTextLine viewLine = laid.Layout.lineForTextPosition(int(column));
        part = viewLine.lineNumber();
        x = viewLine.cursorToX(int(column));
    }
    const qint64 lines =
        ViewLinesBefore(RowOfLine(position.Line)) + part - ViewLinesBefore(FTop.Row) - FTop.Part;
    const int y = int(std::clamp<qint64>(TopMargin() + lines * RowHeight(), -INT_MAX / 4, INT_MAX / 4));
    return QPoint(TextLeft(info.Depth) + qRound(x), y);
}

bool TXmlView::OnFoldingPlace(const QPoint& point, qsizetype& line) const
{
    // An element's whole opening line folds it, from its mark on, as the style sheet's
    // clickable line does.
    bool onText = false;
    const TViewLine at = ViewLineAtY(point.y(), &onText);
    if (!onText)
        return false;
    line = LineOfRow(at.Row);
    const TLineInfo info = LineInfo(line);
    return info.Kind == TLineKind::Open && point.x() >= TextLeft(info.Depth) - IndentWidth();
}

TXmlView::TPosition TXmlView::Clamped(TPosition position) const
{
    position.Line = std::clamp<qsizetype>(position.Line, 0, LineCount() - 1);
    // A line folded away: the end of the folded element's line.
    for (const THidden& hidden : FHidden)
        if (hidden.First <= position.Line && position.Line <= hidden.Last)
            position = {hidden.First - 1, std::numeric_limits<qsizetype>::max()};
    position.Column = std::clamp<qsizetype>(position.Column, 0, RowText(position.Line).size());
    return position;
}

void TXmlView::SetSelection(TPosition anchor, TPosition cursor)
{
    FAnchor = Clamped(anchor);
    FCursor = Clamped(cursor);
    viewport()->update();
}

QString TXmlView::SelectedText() const
{
    return TextBetween(std::min(FAnchor, FCursor), std::max(FAnchor, FCursor));
}

void TXmlView::SelectAll()
{
    SetSelection(TPosition(), {LineOfRow(RowCount() - 1), std::numeric_limits<qsizetype>::max()});
}

void TXmlView::Copy() const
{
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

void TXmlView::MoveCursor(TPosition position, bool keepAnchor)
{
    FCursor = Clamped(position);
    if (!keepAnchor)
        FAnchor = FCursor;
    viewport()->update();
}

void TXmlView::ExtendToMouse(const QPoint& point)
{
    FLastMouse = point;
    MoveCursor(PositionAt(point), true);
}

void TXmlView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    qsizetype line = -1;
    FFoldAtRelease = !extend && OnFoldingPlace(point, line) ? line : -1;
    FPressPoint = point;
    FLastMouse = point;
    FSelecting = true;
    MoveCursor(PositionAt(point), extend);
    event->accept();
}

void TXmlView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // A press on an opening line folds it unless the hand moves on: then it selects.
        if (FFoldAtRelease >= 0) {
            if ((point - FPressPoint).manhattanLength() < QApplication::startDragDistance())
                return;
            FFoldAtRelease = -1;
        }
        if (FSelecting) {
            ExtendToMouse(point);
            // Beyond the edge the view scrolls on by itself while the button is held.
            if (viewport()->rect().contains(point))
                FAutoScrollTimer.stop();
            else if (!FAutoScrollTimer.isActive())
                FAutoScrollTimer.start(50, this);
            return;
        }
    }
    qsizetype line = -1;
    bool onText = false;
    ViewLineAtY(point.y(), &onText);
    viewport()->setCursor(OnFoldingPlace(point, line) ? Qt::PointingHandCursor
                          : onText                    ? Qt::IBeamCursor
                                                      : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TXmlView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    FSelecting = false;
    FAutoScrollTimer.stop();
    const qsizetype fold = std::exchange(FFoldAtRelease, -1);
    if (fold >= 0)
        SetFolded(fold, !IsFolded(fold));
    event->accept();
}

void TXmlView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const TPosition at = PositionAt(point);
    const auto [start, end] = WordAround(RowText(at.Line), at.Column);
    SetSelection({at.Line, start}, {at.Line, end});
    // The second click on an opening line folds or unfolds it again, as each click does.
    qsizetype line = -1;
    FFoldAtRelease = OnFoldingPlace(point, line) ? line : -1;
    FPressPoint = point;
    event->accept();
}

void TXmlView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FAutoScrollTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (FLastMouse.y() < 0)
        SetTop(Moved(FTop, -1));
    else if (FLastMouse.y() >= viewport()->height())
        SetTop(Moved(FTop, 1));
    ExtendToMouse(FLastMouse);
}

} // namespace Vcl
