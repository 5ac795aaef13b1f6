#include "platform/folioview/fvdocument.h"

#include "platform/folioview/folioview.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/regionalsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include <zlib.h>

namespace Folioview {

namespace {

// ---- values of attributes ----

struct FvLength {
    enum Unit { None, Mm, Cm, Pt, Ln, Percent, Inch, Px };
    double Value = 0;
    Unit In = None;
    bool Valid = false;
};

// The units a length may end with, in the order they are looked for.
constexpr std::pair<const char*, FvLength::Unit> kFvUnits[] = {
    {"mm", FvLength::Mm}, {"cm", FvLength::Cm},      {"pt", FvLength::Pt}, {"ln", FvLength::Ln},
    {"%", FvLength::Percent}, {"in", FvLength::Inch}, {"px", FvLength::Px}};

// The usual forms of a length, read without a copy of the text: a minus sign or none, at most
// fifteen digits with at most one point, and a unit. Such digits make an exact double, and
// dividing it by an exact power of ten rounds once, as reading the text does: the value is the
// same. Anything else is for the general reading; false then.
bool FvQuickLength(QStringView text, FvLength& len)
{
    QStringView t = text.trimmed();
    FvLength::Unit unit = FvLength::None;
    for (const auto& [suffix, in] : kFvUnits) {
        const qsizetype n = qsizetype(std::strlen(suffix));
        if (t.size() < n)
            continue;
        bool same = true;
        for (qsizetype i = 0; i < n && same; ++i) {
            const char16_t c = t[t.size() - n + i].unicode();
            same = (c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c) == char16_t(suffix[i]);
        }
        if (same) {
            unit = in;
            t = t.first(t.size() - n).trimmed();
            break;
        }
    }
    const bool negative = !t.isEmpty() && t.front() == u'-';
    if (negative)
        t = t.sliced(1);
    static constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (const QChar c : t) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9' && count < 15) {
            digits = digits * 10 + (c.unicode() - u'0');
            ++count;
            decimals += point ? 1 : 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double value = double(digits) / kTens[decimals];
    len.Value = negative ? -value : value;
    len.In = unit;
    len.Valid = true;
    return true;
}

FvLength FvParseLength(const QString& text)
{
    FvLength len;
    if (FvQuickLength(text, len))
        return len;
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return len;
    QString number = t;
    for (const auto& [suffix, unit] : kFvUnits) {
        if (t.endsWith(QLatin1String(suffix))) {
            number = t.left(t.size() - int(std::strlen(suffix))).trimmed();
            len.In = unit;
            break;
        }
    }
    bool ok = false;
    len.Value = number.toDouble(&ok);
    len.Valid = ok && std::isfinite(len.Value);
    return len;
}

// In layout dots; `percentBase` below 0 when there is nothing to take a percentage of.
bool FvResolve(const FvLength& len, double lineHeight, double percentBase, double& out)
{
    if (!len.Valid)
        return false;
    switch (len.In) {
    case FvLength::None:
    case FvLength::Mm: out = len.Value * kLayoutDpi / 25.4; return true;
    case FvLength::Cm: out = len.Value * kLayoutDpi / 2.54; return true;
    case FvLength::Pt: out = len.Value * kLayoutDpi / 72.0; return true;
    case FvLength::Inch: out = len.Value * kLayoutDpi; return true;
    case FvLength::Px: out = len.Value * kLayoutDpi / 96.0; return true;
    case FvLength::Ln: out = len.Value * lineHeight; return true;
    case FvLength::Percent:
        if (percentBase < 0)
            return false;
        out = len.Value * percentBase / 100.0;
        return true;
    }
    return false;
}

bool FvColor(const QString& text, quint32& out)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("ltgray")) {
        out = 0xffc0c0c0;
        return true;
    }
    const QColor c = QColor::fromString(t);
    if (!c.isValid())
        return false;
    out = c.rgba();
    return true;
}

// Whether an attribute's value is the word, blanks around it and the letters' case aside. The
// layout asks this of every node: it is answered without a copy of the value.
bool FvIs(QStringView text, QLatin1StringView word)
{
    return text.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

// An attribute's value as written; empty when the node has none.
QStringView FvAttr(const FvNode& n, QByteArrayView name)
{
    const QString* value = n.Style.find(name);
    return value ? QStringView(*value) : QStringView();
}

bool FvSwitch(QStringView text) { return FvIs(text, QLatin1StringView("on")); }

int FvHorz(QStringView text, int fallback)
{
    if (FvIs(text, QLatin1StringView("left"))) return 0;
    if (FvIs(text, QLatin1StringView("center")) || FvIs(text, QLatin1StringView("middle"))) return 1;
    if (FvIs(text, QLatin1StringView("right"))) return 2;
    return fallback;
}

int FvVert(QStringView text)
{
    if (FvIs(text, QLatin1StringView("middle")) || FvIs(text, QLatin1StringView("center"))) return 1;
    if (FvIs(text, QLatin1StringView("bottom"))) return 2;
    return 0;
}

int FvHundredthsMm(double dots) { return int(std::lround(dots * 2540.0 / kLayoutDpi)); }

// Every font of the layout and of the drawing is made here, so that a drawing's own copy of a
// font is the very font the layout measured with.
QFont FvMakeFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

// What a node hands down to its content.
struct FvContext {
    QString Family = QStringLiteral("Times New Roman");
    double SizePt = 12;
    bool Bold = false, Italic = false, Underline = false;
    quint32 Color = 0xff000000;
    int Align = 0;
    double Interline = 1.0;
};

// The text with its blanks simplified, as QString::simplified gives it; a text that is so
// already is taken as it is, without a copy.
QString FvSimplified(const QString& text)
{
    bool blank = true; // at the start, or after a blank
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (blank || c != u' ')
                return text.simplified();
            blank = true;
        } else {
            blank = false;
        }
    }
    return blank && !text.isEmpty() ? text.simplified() : text;
}

// What a layout measured of the texts of one font: their advances, and the lines they wrap
// into at each width they were too wide for.
struct FvMeasure {
    double Advance = 0;
    // The lines of a text too wide for a width, each trimmed, and their advances; Width -1: none.
    double Width = -1;
    QStringList Lines;
    std::vector<double> LineAdvances;
};

struct FvMeasures {
    QHash<QString, FvMeasure> Texts;
};

// By the font's key, what the thread's last layout measured itself: a layout mostly measures the
// texts of the one before it again (a printout's measuring pass, then the pages it prints), and
// measuring is most of a long table's layout. What a layout found measured before it is not
// handed on: the next printout measures its own texts.
using FvLastMeasures = std::map<QString, std::shared_ptr<const FvMeasures>>;
thread_local FvLastMeasures tFvLastMeasures;

// A child of a parent in the flow: the pieces it became and its vertical alignment (0 top,
// 1 middle, 2 bottom).
struct FvFlowRun {
    int VAlign;
    std::size_t From, To;
};

// The body's content, laid out into pieces that stack down the page.
class FvLayout {
public:
    explicit FvLayout(FvDocument& doc) : FDoc(doc) {}

    FvContext Derive(const FvNode& n, const FvContext& parent) const;
    int Font(const FvContext& ctx);
    double LineHeight(const FvContext& ctx);
    double Len(const FvNode& n, QByteArrayView name, const FvContext& ctx, double base, double fallback);
    // A length found in a style (null: none), as Len reads it.
    double Length(const QString* value, const FvContext& ctx, double base, double fallback);
    // The advance of a line of text in the font; a document repeats most of its texts.
    double Advance(int font, const QString& text);
    // The lines a text too wide for `width` wraps into, and their advances.
    const FvMeasure& Wrap(int font, const QString& text, double width);
    // Leaves what this layout measured to the next layout of the thread.
    void KeepMeasures();

    // `runs`, when given, receives where each child of a parent of no known height went in
    // `out` and how it asks to be aligned, for a parent whose height is known only afterwards.
    void Children(const FvNode& n, const FvContext& ctx, double x, double w, double ch, std::vector<FvPiece>& out,
                  std::vector<const FvNode*>* absolutes, std::vector<FvFlowRun>* runs = nullptr);
    void Block(const FvNode& n, const FvContext& ctx, double x, double w, double ch, std::vector<FvPiece>& out,
               double fixedW = -1);
    void Absolute(const FvNode& n, const FvContext& ctx, double ox, double oy, double cw, double chh,
                  std::vector<FvItem>& out);
    void Paragraph(const QString& text, const FvContext& ctx, double x, double w, std::vector<FvPiece>& out);
    void Table(const FvNode& n, const FvContext& ctx, double x, double w, std::vector<FvPiece>& out);
    void Picture(const FvNode& n, double x, double w, double ch, std::vector<FvPiece>& out);
    static FvPiece Merge(std::vector<FvPiece>&& flow);
    static void Spacer(double h, std::vector<FvPiece>& out)
    {
        if (h > 0) {
            FvPiece p;
            p.Height = h;
            out.push_back(std::move(p));
        }
    }

private:
    // The font of a context, found again without making a QFont and its key: a document
    // uses a handful of fonts for hundreds of thousands of texts.
    struct FvFontChoice {
        QString Family;
        double SizePt;
        bool Bold, Italic, Underline;
        int Index;
    };

    // A font's measures: this layout's own, and those the layout before it left.
    struct FvFontMeasuring {
        std::shared_ptr<FvMeasures> Own;
        std::shared_ptr<const FvMeasures> Before;
    };
    FvFontMeasuring& Measuring(int font);

    // A length read from a style's text.
    struct FvReadLength {
        const QChar* Text = nullptr;
        qsizetype Size = 0;
        FvLength Length;
    };

    FvDocument& FDoc;
    std::vector<FvFontChoice> FFontChoices;
    std::array<FvReadLength, 64> FReadLengths;
    std::vector<FvFontMeasuring> FMeasuring; // by font
    QHash<int, double> FLineHeights;
    QHash<int, QFontMetricsF*> FMetrics;
    std::vector<std::unique_ptr<QFontMetricsF>> FMetricsStore;

public:
    const QFontMetricsF& Metrics(int font)
    {
        auto it = FMetrics.find(font);
        if (it != FMetrics.end())
            return **it;
        FMetricsStore.push_back(std::make_unique<QFontMetricsF>(FDoc.FontAt(font)));
        FMetrics.insert(font, FMetricsStore.back().get());
        return *FMetricsStore.back();
    }
};

FvContext FvLayout::Derive(const FvNode& n, const FvContext& parent) const
{
    FvContext c = parent;
    if (n.Style.empty())
        return c;
    // What a node hands down, read in one walk over its style.
    static constexpr std::array<QByteArrayView, 8> kNames{"fontface",      "fontsize",  "fontbold",  "fontitalic",
                                                         "fontunderline", "fontcolor", "textalign", "interln"};
    std::array<const QString*, 8> found;
    n.Style.findAll(kNames, found);
    const auto [face, size, bold, italic, underline, color, align, interline] = found;
    if (face && !face->trimmed().isEmpty())
        c.Family = face->trimmed();
    if (size) {
        const FvLength len = FvParseLength(*size);
        if (len.Valid && len.Value > 0) {
            switch (len.In) {
            case FvLength::Mm: c.SizePt = len.Value * 72.0 / 25.4; break;
            case FvLength::Cm: c.SizePt = len.Value * 72.0 / 2.54; break;
            case FvLength::Px: c.SizePt = len.Value * 0.75; break;
            case FvLength::Percent: c.SizePt = parent.SizePt * len.Value / 100.0; break;
            case FvLength::Ln: c.SizePt = parent.SizePt * len.Value; break;
            default: c.SizePt = len.Value; break;
            }
            c.SizePt = std::clamp(c.SizePt, 0.5, 1000.0);
        }
    }
    if (bold) c.Bold = FvSwitch(*bold);
    if (italic) c.Italic = FvSwitch(*italic);
    if (underline) c.Underline = FvSwitch(*underline);
    if (color) FvColor(*color, c.Color);
    if (align) c.Align = FvHorz(*align, c.Align);
    if (interline) {
        const FvLength len = FvParseLength(*interline);
        if (len.Valid && len.Value > 0)
            c.Interline = std::clamp(len.In == FvLength::Percent ? len.Value / 100.0 : len.Value, 0.5, 10.0);
    }
    return c;
}

int FvLayout::Font(const FvContext& ctx)
{
    // The family is mostly the very text the choice took: that is compared first.
    for (const FvFontChoice& choice : FFontChoices)
        if (choice.SizePt == ctx.SizePt && choice.Bold == ctx.Bold && choice.Italic == ctx.Italic &&
            choice.Underline == ctx.Underline &&
            ((choice.Family.constData() == ctx.Family.constData() && choice.Family.size() == ctx.Family.size()) ||
             choice.Family == ctx.Family))
            return choice.Index;
    const int index = FDoc.FontIndex(FvMakeFont(ctx.Family, std::max(1, int(std::lround(ctx.SizePt * kLayoutDpi / 72.0))),
                                                ctx.Bold, ctx.Italic, ctx.Underline));
    FFontChoices.push_back({ctx.Family, ctx.SizePt, ctx.Bold, ctx.Italic, ctx.Underline, index});
    return index;
}

double FvLayout::LineHeight(const FvContext& ctx)
{
    const int font = Font(ctx);
    auto it = FLineHeights.find(font);
    const double base = it != FLineHeights.end() ? *it : FLineHeights.insert(font, Metrics(font).lineSpacing()).value();
    return base * ctx.Interline;
}

FvLayout::FvFontMeasuring& FvLayout::Measuring(int font)
{
    if (std::size_t(font) >= FMeasuring.size())
        FMeasuring.resize(std::size_t(font) + 1);
    FvFontMeasuring& measuring = FMeasuring[std::size_t(font)];
    if (!measuring.Own) {
        measuring.Own = std::make_shared<FvMeasures>();
        const auto before = tFvLastMeasures.find(FDoc.FontAt(font).key());
        if (before != tFvLastMeasures.end())
            measuring.Before = before->second;
    }
    return measuring;
}

double FvLayout::Advance(int font, const QString& text)
{
    FvFontMeasuring& measuring = Measuring(font);
    if (measuring.Before) {
        const auto before = measuring.Before->Texts.constFind(text);
        if (before != measuring.Before->Texts.cend())
            return before->Advance;
    }
    auto it = measuring.Own->Texts.constFind(text);
    if (it == measuring.Own->Texts.cend()) {
        FvMeasure measure;
        measure.Advance = Metrics(font).horizontalAdvance(text);
        it = measuring.Own->Texts.insert(text, std::move(measure));
    }
    return it->Advance;
}

const FvMeasure& FvLayout::Wrap(int font, const QString& text, double width)
{
    FvFontMeasuring& measuring = Measuring(font);
    if (measuring.Before) {
        const auto before = measuring.Before->Texts.constFind(text);
        if (before != measuring.Before->Texts.cend() && before->Width == width)
            return *before;
    }
    auto own = measuring.Own->Texts.constFind(text);
    if (own != measuring.Own->Texts.cend() && own->Width == width)
        return *own;
    FvMeasure wrapped;
    wrapped.Advance = Advance(font, text);
    wrapped.Width = width;
    QTextLayout layout(text, FDoc.FontAt(font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        wrapped.Lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // The lines' advances are measured before the text takes its entry, which measuring them
    // may move.
    for (const QString& line : std::as_const(wrapped.Lines))
        wrapped.LineAdvances.push_back(Advance(font, line));
    return *measuring.Own->Texts.insert(text, std::move(wrapped));
}

void FvLayout::KeepMeasures()
{
    FvLastMeasures kept;
    for (std::size_t font = 0; font < FMeasuring.size(); ++font)
        if (FMeasuring[font].Own)
            kept.emplace(FDoc.FontAt(int(font)).key(), std::move(FMeasuring[font].Own));
    FMeasuring.clear();
    tFvLastMeasures = std::move(kept);
}

double FvLayout::Len(const FvNode& n, QByteArrayView name, const FvContext& ctx, double base, double fallback)
{
    return Length(n.Style.find(name), ctx, base, fallback);
}

double FvLayout::Length(const QString* value, const FvContext& ctx, double base, double fallback)
{
    if (!value)
        return fallback;
    // The styles of a document share a few texts (a cell's padding, its borders) among thousands
    // of nodes, and they live as long as the layout: a text is read once for each place it was
    // last found at.
    FvReadLength& read = FReadLengths[(quintptr(value->constData()) >> 4) % FReadLengths.size()];
    if (read.Text != value->constData() || read.Size != value->size()) {
        read.Text = value->constData();
        read.Size = value->size();
        read.Length = FvParseLength(*value);
    }
    const FvLength& len = read.Length;
    double v = 0;
    // Only a length in lines needs the line's height, and with it the font.
    return FvResolve(len, len.In == FvLength::Ln ? LineHeight(ctx) : 0, base, v) ? v : fallback;
}

FvPiece FvLayout::Merge(std::vector<FvPiece>&& flow)
{
    FvPiece merged;
    std::size_t count = 0;
    for (const FvPiece& p : flow)
        count += p.Items.size();
    merged.Items.reserve(count);
    double y = 0;
    for (FvPiece& p : flow) {
        for (FvItem& item : p.Items) {
            item.Y += y;
            merged.Items.push_back(std::move(item));
        }
        y += p.Height;
    }
    merged.Height = y;
    return merged;
}

bool FvIsAbsolute(const FvNode& n)
{
    auto it = n.Style.find("position");
    return it != n.Style.end() && FvIs(*it, QLatin1StringView("absolute"));
}

void FvLayout::Children(const FvNode& n, const FvContext& ctx, double x, double w, double ch,
                        std::vector<FvPiece>& out, std::vector<const FvNode*>* absolutes,
                        std::vector<FvFlowRun>* runs)
{
    double used = 0;
    std::vector<FvPiece> part;
    for (const FvNode* child : n.Children) {
        if (child->Type == Folioview_NodeUnknown || child->Type == Folioview_NodeColumns ||
            child->Type == Folioview_NodeClass)
            continue;
        if (child->Type != Folioview_NodeCharacters && child->Type != Folioview_NodePageBreak && FvIsAbsolute(*child)) {
            if (absolutes)
                absolutes->push_back(child);
            continue;
        }
        // A child aligned vertically sits in the middle or at the bottom of a parent of
        // known height, below what came before it; any other goes straight into the flow.
        const int valign = FvVert(FvAttr(*child, "valign"));
        const bool aligned = valign != 0 && ch > 0;
        std::vector<FvPiece>& into = aligned ? part : out;
        const std::size_t from = into.size();
        if (child->Type == Folioview_NodeCharacters) {
            Paragraph(child->Text, ctx, x, w, into);
        } else if (child->Type == Folioview_NodePageBreak) {
            FvPiece p;
            p.BreakBefore = true;
            into.push_back(std::move(p));
        } else {
            Block(*child, ctx, x, w, ch, into);
        }
        if (aligned && !part.empty()) {
            FvPiece whole = Merge(std::move(part));
            part.clear();
            const double target = valign == 1 ? (ch - whole.Height) / 2 : ch - whole.Height;
            Spacer(target - used, out);
            used = std::max(used, target) + whole.Height;
            out.push_back(std::move(whole));
        } else {
            for (std::size_t i = from; i < into.size(); ++i)
                used += into[i].Height;
            if (runs && &into == &out)
                runs->push_back({valign, from, out.size()});
        }
    }
}

void FvLayout::Paragraph(const QString& text, const FvContext& ctx, double x, double w, std::vector<FvPiece>& out)
{
    // Most texts are one line without breaks: they are taken as they are.
    const bool breaks = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    QString all = text;
    if (breaks) {
        all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        while (all.endsWith(QLatin1Char('\n')))
            all.chop(1);
        while (all.startsWith(QLatin1Char('\n')))
            all.remove(0, 1);
    }
    if (std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c.isSpace(); }))
        return;
    const int font = Font(ctx);
    const double lineH = LineHeight(ctx);
    const QFontMetricsF& fm = Metrics(font);
    const double ascent = fm.ascent();
    auto emitLine = [&](const QString& line, double width) {
        FvPiece p;
        p.Height = lineH;
        if (!line.isEmpty()) {
            FvItem item;
            item.What = FvItem::Text;
            item.Font = font;
            item.Color = ctx.Color;
            item.X = x + (ctx.Align == 1 ? (w - width) / 2 : ctx.Align == 2 ? w - width : 0);
            item.Y = ascent;
            item.W = width;
            item.Str = line;
            p.Items.push_back(std::move(item));
        }
        out.push_back(std::move(p));
    };
    auto layLine = [&](const QString& raw) {
        const QString seg = FvSimplified(raw);
        const double natural = Advance(font, seg);
        if (natural <= w || seg.isEmpty()) {
            emitLine(seg, natural);
            return;
        }
        const FvMeasure& wrapped = Wrap(font, seg, w);
        for (qsizetype i = 0; i < wrapped.Lines.size(); ++i)
            emitLine(wrapped.Lines[i], wrapped.LineAdvances[std::size_t(i)]);
    };
    if (!breaks) {
        layLine(all);
        return;
    }
    for (const QString& raw : all.split(QLatin1Char('\n')))
        layLine(raw);
}

struct FvBox {
    double Pl = 0, Pr = 0, Pt = 0, Pb = 0;  // paddings
    double Bl = 0, Br = 0, Bt = 0, Bb = 0;  // borders
};

// The attributes of a box's spacing, read in one walk over its style: the inner spacing (a
// block's padding or a table's cell padding), then the border, each for all sides and for each.
using FvBoxNames = std::array<QByteArrayView, 10>;
constexpr FvBoxNames kFvPadding{"padding",     "padding-left",  "padding-right", "padding-top",  "padding-bottom",
                                "border",      "border-left",   "border-right",  "border-top",   "border-bottom"};
constexpr FvBoxNames kFvCellPadding{"cellpadding", "cellpadding-left", "cellpadding-right", "cellpadding-top",
                                    "cellpadding-bottom", "border", "border-left", "border-right", "border-top",
                                    "border-bottom"};

// `found`, when given, tells which of the names the style holds.
FvBox FvReadBox(FvLayout& l, const FvNode& n, const FvContext& ctx, double w, const FvBoxNames& names = kFvPadding,
                std::array<const QString*, 10>* found = nullptr)
{
    std::array<const QString*, 10> values;
    n.Style.findAll(names, values);
    FvBox b;
    const double all = l.Length(values[0], ctx, w, 0);
    b.Pl = l.Length(values[1], ctx, w, all);
    b.Pr = l.Length(values[2], ctx, w, all);
    b.Pt = l.Length(values[3], ctx, w, all);
    b.Pb = l.Length(values[4], ctx, w, all);
    const double border = l.Length(values[5], ctx, w, 0);
    b.Bl = l.Length(values[6], ctx, w, border);
    b.Br = l.Length(values[7], ctx, w, border);
    b.Bt = l.Length(values[8], ctx, w, border);
    b.Bb = l.Length(values[9], ctx, w, border);
    if (found)
        *found = values;
    return b;
}

void FvBorders(std::vector<FvItem>& items, double x, double y, double w, double h, const FvBox& b, quint32 color)
{
    auto fill = [&](double fx, double fy, double fw, double fh) {
        if (fw <= 0 || fh <= 0)
            return;
        FvItem item;
        item.What = FvItem::Fill;
        item.X = fx, item.Y = fy, item.W = fw, item.H = fh;
        item.Color = color;
        items.push_back(item);
    };
    fill(x, y, w, b.Bt);
    fill(x, y + h - b.Bb, w, b.Bb);
    fill(x, y, b.Bl, h);
    fill(x + w - b.Br, y, b.Br, h);
}

bool FvBackground(const FvNode& n, quint32& color)
{
    if (FvSwitch(FvAttr(n, "transparent")))
        return false;
    auto it = n.Style.find("bcgcolor");
    return it != n.Style.end() && FvColor(*it, color);
}

void FvLayout::Block(const FvNode& n, const FvContext& parent, double x, double w, double ch,
                     std::vector<FvPiece>& out, double fixedW)
{
    const FvContext ctx = Derive(n, parent);
    if (n.Type == Folioview_NodeTable) {
        Table(n, ctx, x, w, out);
        return;
    }
    if (n.Type == Folioview_NodeImage) {
        Picture(n, x, w, ch, out);
        return;
    }
    double bw = fixedW >= 0 ? fixedW : std::max(0.0, Len(n, "width", ctx, w, w));
    double bx = x;
    if (fixedW < 0) {
        const int align = FvHorz(FvAttr(n, "align"), 0);
        bx = x + (align == 1 ? (w - bw) / 2 : align == 2 ? w - bw : 0);
    }
    const double mt = Len(n, "margin-top", ctx, w, 0);
    const double mb = Len(n, "margin-bottom", ctx, w, 0);
    // A height that cannot be resolved (a percentage of a parent of no fixed height) is none.
    const double height = Len(n, "height", ctx, ch, -1);
    const FvBox box = FvReadBox(*this, n, ctx, w);
    const double innerW = std::max(0.0, bw - box.Bl - box.Br - box.Pl - box.Pr);

    if (n.Type == Folioview_NodeTextField || n.Type == Folioview_NodeRect) {
        FvPiece p;
        const double h = height >= 0 ? height : LineHeight(ctx);
        FvItem item;
        item.X = bx, item.Y = 0, item.W = bw, item.H = h;
        item.Color = ctx.Color;
        if (n.Type == Folioview_NodeRect) {
            item.What = FvItem::Outline;
            item.Pen = Len(n, "penwidth", ctx, w, kLayoutDpi / 254.0);
            const double x1 = Len(n, "x1", ctx, bw, 0), y1 = Len(n, "y1", ctx, h, 0);
            const double x2 = Len(n, "x2", ctx, bw, bw), y2 = Len(n, "y2", ctx, h, h);
            item.X = bx + std::min(x1, x2), item.Y = std::min(y1, y2);
            item.W = std::abs(x2 - x1), item.H = std::abs(y2 - y1);
        } else {
            item.What = FvItem::Field;
            item.Font = Font(ctx);
            item.HAlign = std::uint8_t(ctx.Align);
            item.VAlign = std::uint8_t(FvVert(FvAttr(n, "valign")));
            const QString type = n.Style.value("filltype").trimmed().toLower();
            item.FieldType = type == QLatin1String("pagenum")     ? 1
                             : type == QLatin1String("pagecount") ? 2
                             : type == QLatin1String("date")      ? 3
                             : type == QLatin1String("time")      ? 4
                             : type == QLatin1String("datetime")  ? 5
                                                                  : 0;
            QString pattern = n.Style.value("fillpattern");
            pattern.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            while (pattern.endsWith(QLatin1Char('\n')))
                pattern.chop(1);
            item.Str = pattern;
        }
        p.Height = h;
        p.Items.push_back(std::move(item));
        Spacer(mt, out);
        out.push_back(std::move(p));
        Spacer(mb, out);
        return;
    }

    quint32 bcg = 0;
    const bool hasBcg = FvBackground(n, bcg);
    const bool hasBorder = box.Bl > 0 || box.Br > 0 || box.Bt > 0 || box.Bb > 0;
    std::vector<const FvNode*> absolutes;
    const bool keep = FvIs(FvAttr(n, "breakable"), QLatin1StringView("off"));
    const double innerCh = height >= 0 ? std::max(0.0, height - box.Bt - box.Bb - box.Pt - box.Pb) : -1;
    std::vector<FvPiece> inner;
    Children(n, ctx, bx + box.Bl + box.Pl, innerW, innerCh, inner, &absolutes);

    Spacer(mt, out);
    if (!keep && !hasBcg && !hasBorder && height < 0 && absolutes.empty()) {
        // A plain block lets its content break across pages.
        Spacer(box.Pt, out);
        for (FvPiece& p : inner)
            out.push_back(std::move(p));
        Spacer(box.Pb, out);
    } else {
        FvPiece content = Merge(std::move(inner));
        FvPiece p;
        p.Height = height >= 0 ? height : box.Bt + box.Pt + content.Height + box.Pb + box.Bb;
        if (hasBcg) {
            FvItem fill;
            fill.What = FvItem::Fill;
            fill.X = bx, fill.W = bw, fill.H = p.Height;
            fill.Color = bcg;
            p.Items.push_back(fill);
        }
        for (FvItem& item : content.Items) {
            item.Y += box.Bt + box.Pt;
            p.Items.push_back(std::move(item));
        }
        for (const FvNode* a : absolutes)
            Absolute(*a, ctx, bx, 0, bw, p.Height, p.Items);
        FvBorders(p.Items, bx, 0, bw, p.Height, box, ctx.Color);
        out.push_back(std::move(p));
    }
    Spacer(mb, out);
}

void FvLayout::Absolute(const FvNode& n, const FvContext& parent, double ox, double oy, double cw, double chh,
                        std::vector<FvItem>& out)
{
    const FvContext ctx = Derive(n, parent);
    const double left = Len(n, "left", ctx, cw, 0);
    const double top = Len(n, "top", ctx, chh, 0);
    double width = Len(n, "width", ctx, cw, -1);
    if (width < 0)
        width = std::max(0.0, cw - std::max(0.0, left));
    const bool crossing = n.Style.value("negativecoordinatesmode").trimmed().compare(QLatin1String("crossing"),
                                                                                    Qt::CaseInsensitive) == 0;
    std::vector<FvPiece> flow;
    Block(n, parent, 0, width, chh, flow, width);
    FvPiece whole = Merge(std::move(flow));
    // In crossing mode a negative offset is measured from the far edge of the parent.
    const double x = crossing && left < 0 ? cw + left - width : left;
    const double y = crossing && top < 0 ? chh + top - whole.Height : top;
    for (FvItem& item : whole.Items) {
        item.X += ox + x;
        item.Y += oy + y;
        out.push_back(std::move(item));
    }
}

void FvLayout::Picture(const FvNode& n, double x, double w, double ch, std::vector<FvPiece>& out)
{
    // Only a file of this computer: a link to anything else draws nothing.
    QString src = n.Style.value("src").trimmed();
    if (src.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        src = QUrl(src).toLocalFile();
    else if (src.contains(QLatin1String("://")))
        src.clear();
    QSize size;
    if (Platform::FileExists(src)) {
        QImageReader reader(src);
        size = reader.size();
    }
    FvPiece p;
    if (size.isEmpty()) {
        p.Height = 0;
        out.push_back(std::move(p));
        return;
    }
    double iw = size.width() * kLayoutDpi / 96.0, ih = size.height() * kLayoutDpi / 96.0;
    const bool fit = n.Style.value("proportions").contains(QLatin1String("fit"), Qt::CaseInsensitive) ||
                     n.Style.value("scaling").trimmed().isEmpty() == false;
    const double boxH = ch > 0 ? ch : -1;
    const bool keep = n.Style.value("proportions").trimmed().compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
    double dw = iw, dh = ih;
    if (fit || iw > w || (boxH > 0 && ih > boxH)) {
        const double sx = w / iw, sy = boxH > 0 ? boxH / ih : sx;
        if (keep) {
            const double s = std::min(sx, sy);
            dw = iw * s, dh = ih * s;
        } else {
            dw = w, dh = boxH > 0 ? boxH : ih * sx;
        }
    }
    const int ha = FvHorz(FvAttr(n, "align"), 0);
    const int va = FvVert(FvAttr(n, "valign"));
    const double areaH = boxH > 0 ? boxH : dh;
    FvItem item;
    item.What = FvItem::Picture;
    item.X = x + (ha == 1 ? (w - dw) / 2 : ha == 2 ? w - dw : 0);
    item.Y = va == 1 ? (areaH - dh) / 2 : va == 2 ? areaH - dh : 0;
    item.W = dw, item.H = dh;
    item.Str = src;
    p.Height = areaH;
    p.Items.push_back(std::move(item));
    out.push_back(std::move(p));
}

// The name of the measured height every row takes, shared by the rows of a long table.
const QByteArray kFvHeight = QByteArrayLiteral("height");

// A child of a cell's content once merged: its items, where it stands and how high it is.
struct FvCellRun {
    int VAlign;
    std::size_t ItemFrom, ItemTo;
    double Y, Height;
};

// Appends the runs of a cell's flow to `out`, none when every child stands at the top where the
// flow put it.
void FvCellRuns(const std::vector<FvPiece>& flow, const std::vector<FvFlowRun>& runs, std::vector<FvCellRun>& out)
{
    if (std::none_of(runs.begin(), runs.end(), [](const FvFlowRun& run) { return run.VAlign != 0; }))
        return;
    std::size_t piece = 0, item = 0;
    double y = 0;
    for (const FvFlowRun& run : runs) {
        for (; piece < run.From; ++piece)
            item += flow[piece].Items.size(), y += flow[piece].Height;
        FvCellRun cellRun{run.VAlign, item, item, y, 0};
        for (; piece < run.To; ++piece)
            item += flow[piece].Items.size(), y += flow[piece].Height;
        cellRun.ItemTo = item;
        cellRun.Height = y - cellRun.Y;
        out.push_back(cellRun);
    }
}

// A cell's height is known only once its row is: the content laid out at the cell's top moves
// its children aligned to the middle or the bottom there, as a block of known height places
// them, each below what came before it. Only the content moves; the row keeps its height.
void FvAlignInCell(std::vector<FvItem>& items, const FvCellRun* runs, const FvCellRun* end, double innerHeight)
{
    double used = 0;
    for (; runs != end; ++runs) {
        const FvCellRun& run = *runs;
        double y = used;
        if (run.VAlign != 0)
            y = std::max(used, run.VAlign == 1 ? (innerHeight - run.Height) / 2 : innerHeight - run.Height);
        for (std::size_t i = run.ItemFrom; i < run.ItemTo; ++i)
            items[i].Y += y - run.Y;
        used = y + run.Height;
    }
}

struct FvCell {
    const FvNode* Node;
    int Row, Col, ColSpan, RowSpan;
    double Height;  // needed, paddings and borders included
    FvPiece Content;
    FvBox Box;
    quint32 Bcg;
    bool HasBcg;
    quint32 Color;
    std::size_t RunFrom, RunTo;  // the content's runs among the table's, none when nothing is aligned
};

void FvLayout::Table(const FvNode& n, const FvContext& ctx, double x, double w, std::vector<FvPiece>& out)
{
    const double tw = std::max(0.0, Len(n, "width", ctx, w, w));
    const int talign = FvHorz(FvAttr(n, "align"), 0);
    const double tx = x + (talign == 1 ? (w - tw) / 2 : talign == 2 ? w - tw : 0);
    FvBox tbox = FvReadBox(*this, n, ctx, tw, kFvCellPadding);
    const double cellBorderL = Len(n, "cellborder-left", ctx, tw, 0), cellBorderR = Len(n, "cellborder-right", ctx, tw, 0);
    const double cellBorderT = Len(n, "cellborder-top", ctx, tw, 0), cellBorderB = Len(n, "cellborder-bottom", ctx, tw, 0);

    std::vector<const FvNode*> rows;
    std::vector<std::pair<double, int>> cols;  // percent (-1 unknown), alignment
    for (const FvNode* c : n.Children) {
        if (c->Type == Folioview_NodeRow)
            rows.push_back(c);
        else if (c->Type == Folioview_NodeColumns)
            for (const FvNode* col : c->Children)
                if (col->Type == Folioview_NodeColumn) {
                    const FvLength len = FvParseLength(col->Style.value("width"));
                    double pct = -1;
                    if (len.Valid && len.In == FvLength::Percent)
                        pct = len.Value;
                    else if (len.Valid && tw > 0)
                        FvResolve(len, 0, tw, pct), pct = pct * 100.0 / tw;
                    cols.emplace_back(pct, FvHorz(FvAttr(*col, "textalign"), ctx.Align));
                }
    }
    // Place the cells on the grid, skipping places that a span from above holds.
    std::vector<FvCell> cells;
    std::vector<int> held;  // rows still held per column
    int columnCount = int(cols.size());
    for (int r = 0; r < int(rows.size()); ++r) {
        int col = 0;
        for (const FvNode* c : rows[std::size_t(r)]->Children) {
            if (c->Type != Folioview_NodeCell)
                continue;
            while (col < int(held.size()) && held[std::size_t(col)] > 0)
                ++col;
            const int cs = std::clamp(FvAttr(*c, "colspan").toInt(), 1, 1000);
            const int rs = std::clamp(FvAttr(*c, "rowspan").toInt(), 1, int(rows.size()) - r);
            if (int(held.size()) < col + cs)
                held.resize(std::size_t(col + cs), 0);
            for (int k = col; k < col + cs; ++k)
                held[std::size_t(k)] = rs;
            cells.push_back(FvCell{c, r, col, cs, rs, 0, {}, {}, 0, false, 0, 0, 0});
            col += cs;
        }
        columnCount = std::max(columnCount, int(held.size()));
        for (int& h : held)
            h = std::max(0, h - 1);
    }
    if (columnCount == 0)
        columnCount = 1;
    cols.resize(std::size_t(columnCount), {-1.0, ctx.Align});
    double known = 0;
    int unknown = 0;
    for (const auto& c : cols)
        c.first >= 0 ? known += c.first : ++unknown;
    const double innerW = std::max(0.0, tw - tbox.Bl - tbox.Br);
    std::vector<double> colX(std::size_t(columnCount) + 1, tx + tbox.Bl);
    for (int i = 0; i < columnCount; ++i) {
        const double pct = cols[std::size_t(i)].first >= 0 ? cols[std::size_t(i)].first
                                                           : std::max(0.0, 100.0 - known) / std::max(1, unknown);
        colX[std::size_t(i) + 1] = colX[std::size_t(i)] + innerW * pct / 100.0;
    }

    std::vector<double> rowH(rows.size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const FvContext rctx = Derive(*rows[r], ctx);
        rowH[r] = std::max(0.0, Len(*rows[r], "height", rctx, -1, 0));
    }
    // The runs of every cell's content, in one list for the table: a long table has a hundred
    // thousand cells.
    std::vector<FvFlowRun> flowRuns;
    std::vector<FvCellRun> cellRuns;
    for (FvCell& cell : cells) {
        FvContext cctx = ctx;
        cctx.Align = cols[std::size_t(cell.Col)].second;
        cctx = Derive(*rows[std::size_t(cell.Row)], cctx);
        cctx = Derive(*cell.Node, cctx);
        const double cx = colX[std::size_t(cell.Col)];
        const double cw = colX[std::size_t(std::min(columnCount, cell.Col + cell.ColSpan))] - cx;
        std::array<const QString*, 10> own;
        FvBox b = FvReadBox(*this, *cell.Node, cctx, cw, kFvPadding, &own);
        // A side the cell sets neither alone nor with all the others takes the table's.
        auto side = [&](std::size_t name, std::size_t all, double tableValue, double& out) {
            if (!own[name] && !own[all])
                out = tableValue;
        };
        side(1, 0, tbox.Pl, b.Pl);
        side(2, 0, tbox.Pr, b.Pr);
        side(3, 0, tbox.Pt, b.Pt);
        side(4, 0, tbox.Pb, b.Pb);
        side(6, 5, cellBorderL, b.Bl);
        side(7, 5, cellBorderR, b.Br);
        side(8, 5, cellBorderT, b.Bt);
        side(9, 5, cellBorderB, b.Bb);
        std::vector<FvPiece> flow;
        std::vector<const FvNode*> absolutes;
        flowRuns.clear();
        Children(*cell.Node, cctx, cx + b.Bl + b.Pl, std::max(0.0, cw - b.Bl - b.Br - b.Pl - b.Pr), -1, flow, &absolutes,
                 &flowRuns);
        cell.RunFrom = cellRuns.size();
        FvCellRuns(flow, flowRuns, cellRuns);
        cell.RunTo = cellRuns.size();
        cell.Content = Merge(std::move(flow));
        cell.Box = b;
        cell.Height = b.Bt + b.Pt + cell.Content.Height + b.Pb + b.Bb;
        cell.HasBcg = FvBackground(*cell.Node, cell.Bcg);
        cell.Color = cctx.Color;
        if (cell.RowSpan == 1)
            rowH[std::size_t(cell.Row)] = std::max(rowH[std::size_t(cell.Row)], cell.Height);
    }
    // A cell spanning rows makes its last row taller when the rows are too low for it.
    for (const FvCell& cell : cells) {
        if (cell.RowSpan < 2)
            continue;
        double sum = 0;
        for (int r = cell.Row; r < cell.Row + cell.RowSpan; ++r)
            sum += rowH[std::size_t(r)];
        if (cell.Height > sum)
            rowH[std::size_t(cell.Row + cell.RowSpan - 1)] += cell.Height - sum;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        const_cast<FvNode*>(rows[r])->SetProp(kFvHeight, QByteArray::number(FvHundredthsMm(rowH[r])));

    // Rows bound by a span stay together on a page.
    std::vector<int> groupEnd(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        groupEnd[r] = int(r);
    for (const FvCell& cell : cells)
        groupEnd[std::size_t(cell.Row)] = std::max(groupEnd[std::size_t(cell.Row)], cell.Row + cell.RowSpan - 1);
    std::vector<double> rowY(rows.size() + 1, 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rowY[r + 1] = rowY[r] + rowH[r];

    std::size_t cellAt = 0;
    quint32 tbcg = 0;
    const bool tableBcg = FvBackground(n, tbcg);
    for (int start = 0; start < int(rows.size());) {
        int end = start;
        for (int r = start; r <= end; ++r)
            end = std::max(end, groupEnd[std::size_t(r)]);
        const bool first = start == 0, last = end == int(rows.size()) - 1;
        FvPiece p;
        const double top = first ? tbox.Bt : 0;
        const double body = rowY[std::size_t(end) + 1] - rowY[std::size_t(start)];
        p.Height = top + body + (last ? tbox.Bb : 0);
        std::size_t items = 5;
        for (std::size_t k = cellAt; k < cells.size() && cells[k].Row <= end; ++k)
            items += cells[k].Content.Items.size() + 5;
        p.Items.reserve(items);
        if (tableBcg) {
            FvItem fill;
            fill.What = FvItem::Fill;
            fill.X = tx, fill.W = tw, fill.H = p.Height, fill.Color = tbcg;
            p.Items.push_back(fill);
        }
        for (; cellAt < cells.size() && cells[cellAt].Row <= end; ++cellAt) {
            FvCell& cell = cells[cellAt];
            const double cy = top + rowY[std::size_t(cell.Row)] - rowY[std::size_t(start)];
            const double ch = rowY[std::size_t(cell.Row + cell.RowSpan)] - rowY[std::size_t(cell.Row)];
            const double cx = colX[std::size_t(cell.Col)];
            const double cw = colX[std::size_t(std::min(columnCount, cell.Col + cell.ColSpan))] - cx;
            if (cell.HasBcg) {
                FvItem fill;
                fill.What = FvItem::Fill;
                fill.X = cx, fill.Y = cy, fill.W = cw, fill.H = ch, fill.Color = cell.Bcg;
                p.Items.push_back(fill);
            }
            if (cell.RunTo > cell.RunFrom)
                FvAlignInCell(cell.Content.Items, cellRuns.data() + cell.RunFrom, cellRuns.data() + cell.RunTo,
                              ch - cell.Box.Bt - cell.Box.Pt - cell.Box.Pb - cell.Box.Bb);
            for (FvItem& item : cell.Content.Items) {
                item.Y += cy + cell.Box.Bt + cell.Box.Pt;
                p.Items.push_back(std::move(item));
            }
            FvBorders(p.Items, cx, cy, cw, ch, cell.Box, cell.Color);
        }
        FvBox outer;
        outer.Bl = tbox.Bl, outer.Br = tbox.Br;
        outer.Bt = first ? tbox.Bt : 0;
        outer.Bb = last ? tbox.Bb : 0;
        FvBorders(p.Items, tx, 0, tw, p.Height, outer, ctx.Color);
        out.push_back(std::move(p));
        start = end + 1;
    }
    Spacer(Len(n, "margin-bottom", ctx, w, 0), out);
}

const FvNode* FvFind(const FvNode* n, std::uint32_t type)
{
    if (!n)
        return nullptr;
    for (const FvNode* c : n->Children)
        if (c->Type == type)
            return c;
    return nullptr;
}

QString FvFieldText(const FvItem& item, std::uint32_t page, std::uint32_t pages)
{
    const QDateTime now = Platform::CurrentDateTime();
    // The short forms of the program's regional settings, not of the desktop the program runs on.
    const Platform::RegionalSettings& regional = Platform::Regional();
    const QLocale c = QLocale::c();
    QString value;
    switch (item.FieldType) {
    case 1: value = QString::number(page); break;
    case 2: value = QString::number(pages); break;
    case 3: value = c.toString(now.date(), regional.ShortDateFormat); break;
    case 4: value = c.toString(now.time(), regional.ShortTimeFormat); break;
    case 5:
        value = c.toString(now.date(), regional.ShortDateFormat) + u' ' + c.toString(now.time(), regional.ShortTimeFormat);
        break;
    default: break;
    }
    if (item.Str.isEmpty())
        return value;
    QString text = item.Str;
    return text.replace(QLatin1Char('#'), value);
}

} // namespace

// ---- the document ----

FvNode* FvDocument::Node(std::uint32_t id) const
{
    return id >= 1 && id <= FNodes.size() ? const_cast<FvNode*>(&FNodes[id - 1]) : nullptr;
}

int FvDocument::FontIndex(const QFont& font)
{
    const QString key = font.key();
    auto it = FFontKeys.find(key);
    if (it != FFontKeys.end())
        return *it;
    FFonts.push_back(font);
    const int index = int(FFonts.size()) - 1;
    FFontKeys.insert(key, index);
    return index;
}

std::uint32_t FvDocument::AddPiece(FvPiece&& piece)
{
    FPieces.push_back(std::move(piece));
    return std::uint32_t(FPieces.size() - 1);
}

const QImage* FvDocument::Picture(const QString& path) const
{
    auto it = FPictures.find(path);
    return it == FPictures.end() || it->isNull() ? nullptr : &*it;
}

void FvDocument::LoadPictures()
{
    auto load = [this](const FvItem& item) {
        if (item.What == FvItem::Picture && !FPictures.contains(item.Str))
            FPictures.insert(item.Str, QImage(item.Str));
    };
    for (const FvPiece& piece : FPieces)
        for (const FvItem& item : piece.Items)
            load(item);
    for (const FvItem& item : FFurniture)
        load(item);
}

std::vector<QFont> FvDocument::DrawingFonts() const
{
    std::vector<QFont> fonts;
    fonts.reserve(FFonts.size());
    for (const QFont& f : FFonts)
        fonts.push_back(FvMakeFont(f.family(), f.pixelSize(), f.bold(), f.italic(), f.underline()));
    return fonts;
}

void FvDocument::Reset()
{
    FNodes.clear();
    FTreeBuilt = false;
    FPaginated = false;
    FTitle.clear();
    FPieces.clear();
    FFurniture.clear();
    FPages.clear();
    FSavedFiles.clear();
    FPictures.clear();
}

bool FvDocument::LoadXml(const char* buffer, std::uint32_t size)
{
    Reset();
    if (!buffer || size == 0)
        return false;
    if (!FvReadMarkup(QByteArrayView(buffer, qsizetype(size)), FNodes))
        return false;
    if (const FvNode* title = FvFind(FvFind(Node(1), Folioview_NodeHead), Folioview_NodeTitle))
        for (const FvNode* c : title->Children)
            if (c->Type == Folioview_NodeCharacters)
                FTitle += c->Text;
    FTitle = FTitle.trimmed();
    return true;
}

bool FvDocument::BuildTree()
{
    if (FNodes.empty())
        return false;
    // A document has a few style classes, each applied to thousands of nodes: their values are
    // made text once, and the nodes share them.
    using FvClassProps = std::vector<std::pair<QByteArray, QString>>;
    std::vector<std::pair<QByteArray, FvClassProps>> classes;
    auto findClass = [&classes](QByteArrayView name) -> const FvClassProps* {
        for (const auto& [known, props] : classes)
            if (known == name)
                return &props;
        return nullptr;
    };
    for (FvNode& n : FNodes) {
        if (n.Type != Folioview_NodeClass)
            continue;
        const int at = n.FindProp("name");
        if (at < 0)
            continue;
        const QByteArray name = n.Props[std::size_t(at)].second.trimmed();
        auto* into = const_cast<FvClassProps*>(findClass(name));
        if (!into)
            into = &classes.emplace_back(name, FvClassProps{}).second;
        for (const auto& [k, v] : n.Props)
            if (k != "name")
                into->emplace_back(k, QString::fromUtf8(v));
    }
    // Values the markup shares (FvWords, as the markup is read) are made text once as well.
    std::unordered_map<const char*, QString> shared;
    auto StyleText = [&shared](QByteArray& value) {
        if (!value.data_ptr().isShared())
            return QString::fromUtf8(value);
        auto it = shared.find(value.constData());
        if (it == shared.end())
            it = shared.emplace(value.constData(), QString::fromUtf8(value)).first;
        return it->second;
    };
    for (FvNode& n : FNodes) {
        n.Style.clear();
        if (n.Type == Folioview_NodeCharacters)
            continue;
        auto apply = [&](const FvClassProps& props) {
            for (const auto& [k, v] : props)
                n.Style.insert(k, v);
        };
        const FvClassProps* tagClass =
            n.Type != Folioview_NodeClass && !classes.empty() ? findClass(n.Tag) : nullptr;
        n.Style.reserve(n.Props.size() + (tagClass ? tagClass->size() : 0));
        if (n.Type != Folioview_NodeClass && !classes.empty()) {
            if (tagClass)
                apply(*tagClass);
            const int at = n.FindProp("class");
            if (at >= 0)
                for (const QByteArray& name : n.Props[std::size_t(at)].second.simplified().split(' '))
                    if (const FvClassProps* props = findClass(name))
                        apply(*props);
        }
        // An element names each attribute once: on a style no class filled, they are added.
        const bool fresh = n.Style.empty();
        for (auto& [k, v] : n.Props)
            fresh ? n.Style.append(k, StyleText(v)) : n.Style.insert(k, StyleText(v));
    }
    FTreeBuilt = true;
    FPaginated = false;
    return true;
}

namespace {

// Dots per inch and the sheet in inches that a record describes, from its numbers or its device.
void FvSheetOf(const FOLIOVIEW& params, double& dpi, double& widthIn, double& heightIn)
{
    dpi = params.uResolution;
    widthIn = heightIn = 0;
    auto* device = static_cast<QPaintDevice*>(params.hDevice);
    if (device) {
        if (dpi <= 0)
            dpi = device->logicalDpiX();
        if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device)) {
            const QRectF full = paged->pageLayout().fullRectPoints();
            widthIn = full.width() / 72.0, heightIn = full.height() / 72.0;
        } else if (device->logicalDpiX() > 0 && device->logicalDpiY() > 0) {
            widthIn = double(device->width()) / device->logicalDpiX();
            heightIn = double(device->height()) / device->logicalDpiY();
        }
    }
    if (dpi > 0 && params.uPhysicalWidth > 0 && params.uPhysicalHeight > 0)
        widthIn = params.uPhysicalWidth / dpi, heightIn = params.uPhysicalHeight / dpi;
}

} // namespace

bool FvDocument::Paginate(FOLIOVIEW& params)
{
    if (!FTreeBuilt)
        return false;
    FPieces.clear();
    FFurniture.clear();
    FPages.clear();
    FPaginated = false;

    double dpi = 0, devW = 0, devH = 0;
    FvSheetOf(params, dpi, devW, devH);
    FPaginationDpi = dpi;
    FvNode* root = Node(1);
    FvNode* page = const_cast<FvNode*>(FvFind(root, Folioview_NodePage));
    const FvNode* body = FvFind(root, Folioview_NodeBody);
    FvLayout layout(*this);
    FvContext ctx;
    FvNode empty;
    const FvNode& pageNode = page ? *page : empty;
    ctx = layout.Derive(pageNode, ctx);
    const bool autoSize = FvSwitch(pageNode.Style.value("autodimensions"));
    double w = -1, h = -1;
    if (!autoSize || devW <= 0) {
        w = layout.Len(pageNode, "width", ctx, -1, -1);
        h = layout.Len(pageNode, "height", ctx, -1, -1);
    }
    if (w <= 0 || h <= 0) {
        w = devW > 0 ? devW * kLayoutDpi : 210 * kLayoutDpi / 25.4;
        h = devH > 0 ? devH * kLayoutDpi : 297 * kLayoutDpi / 25.4;
    }
    FSheetW = w, FSheetH = h;
    const FvBox pad = FvReadBox(layout, pageNode, ctx, w);
    FContentLeft = pad.Pl, FContentTop = pad.Pt;
    FContentW = std::max(1.0, w - pad.Pl - pad.Pr);
    FContentH = std::max(1.0, h - pad.Pt - pad.Pb);
    if (page) {
        page->SetProp("width", QByteArray::number(FvHundredthsMm(w)));
        page->SetProp("height", QByteArray::number(FvHundredthsMm(h)));
        page->SetProp("padding-left", QByteArray::number(FvHundredthsMm(pad.Pl)));
        page->SetProp("padding-top", QByteArray::number(FvHundredthsMm(pad.Pt)));
        page->SetProp("padding-right", QByteArray::number(FvHundredthsMm(pad.Pr)));
        page->SetProp("padding-bottom", QByteArray::number(FvHundredthsMm(pad.Pb)));
    }

    std::vector<FvPiece> flow;
    if (body) {
        const FvContext bctx = layout.Derive(*body, ctx);
        std::vector<const FvNode*> absolutes;
        layout.Children(*body, bctx, FContentLeft, FContentW, FContentH, flow, &absolutes);
        // What the body places absolutely is the sheet's furniture (heads, page numbers):
        // it stands on every page.
        for (const FvNode* a : absolutes)
            layout.Absolute(*a, bctx, 0, 0, w, h, FFurniture);
    }
    layout.KeepMeasures();

    const double fits = FContentH + 0.01;
    FPages.emplace_back();
    double y = 0;
    PAGEBREAKPARAMS breakParams{params.hCanvas, params.bSavePagesToFiles, params.bPageFileFormat,
                                params.lpPageSaveDir, FHandle};
    auto newPage = [&]() {
        if (params.lpPageBreakProc) {
            breakParams.hCanvas = params.hCanvas;
            if (!params.lpPageBreakProc(&breakParams))
                return false;
            params.hCanvas = breakParams.hCanvas;
        }
        FPages.emplace_back();
        y = 0;
        return true;
    };
    for (FvPiece& piece : flow) {
        if (piece.BreakBefore) {
            if ((y > 0 || !FPages.back().Pieces.empty()) && !newPage())
                return false;
            continue;
        }
        if (y > 0 && y + piece.Height > fits && !newPage())
            return false;
        // A piece taller than a page stands alone on one and is cut at its foot.
        const bool clip = piece.Height > fits;
        FPages.back().Pieces.push_back({AddPiece(std::move(piece)), y, clip});
        y += FPieces.back().Height;
    }
    LoadPictures();
    FPaginated = true;
    return true;
}

void FvDocument::DrawPage(QPainter& painter, std::uint32_t page, double dpi, const std::vector<QFont>& fonts) const
{
    const double s = dpi / kLayoutDpi * FScale;
    painter.save();
    painter.scale(s, s);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const std::uint32_t pages = PageCount();
    const double dot = 1.0 / s;
    // The font and the text's pen are set when they change: a page of a long table draws
    // hundreds of texts in one font, and the painter makes a font anew at each setting.
    int font = -1;
    quint32 textColor = 0;
    bool textPen = false;
    auto useFontAndPen = [&](const FvItem& item) {
        if (item.Font != font) {
            painter.setFont(fonts[std::size_t(item.Font)]);
            font = item.Font;
        }
        if (!textPen || item.Color != textColor) {
            painter.setPen(QColor::fromRgba(item.Color));
            textColor = item.Color;
            textPen = true;
        }
    };
    // A painter of the plain kind (a page kept as its calls, as the PDF kit's canvas is) fills a
    // rectangle by drawing it without a pen in the fill's brush, setting both and putting them
    // back each time: there the rectangle is drawn so, the pen and brush set only when they
    // change, and a page's thousand borders are not a thousand changes of state. Other painters
    // fill as they do.
    const bool plainFills = painter.paintEngine() && !painter.paintEngine()->isExtended();
    quint32 brushColor = 0;
    bool fillState = false; // no pen, and the brush of brushColor
    auto draw = [&](const FvItem& item, double dy) {
        switch (item.What) {
        case FvItem::Fill: {
            // A hairline border stays visible however coarse the device: one dot at least.
            const QRectF area(item.X, item.Y + dy, std::max(item.W, dot), std::max(item.H, dot));
            if (!plainFills) {
                painter.fillRect(area, QColor::fromRgba(item.Color));
                break;
            }
            if (!fillState || textPen) {
                painter.setPen(Qt::NoPen);
                textPen = false;
            }
            if (!fillState || item.Color != brushColor) {
                painter.setBrush(QColor::fromRgba(item.Color));
                brushColor = item.Color;
            }
            fillState = true;
            painter.drawRect(area);
            break;
        }
        case FvItem::Outline:
            painter.setPen(QPen(QColor::fromRgba(item.Color), std::max(1.0, item.Pen), Qt::SolidLine, Qt::SquareCap,
                                Qt::MiterJoin));
            textPen = false;
            fillState = false;
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(item.X + item.Pen / 2, item.Y + dy + item.Pen / 2, item.W - item.Pen,
                                    item.H - item.Pen));
            break;
        case FvItem::Text:
            useFontAndPen(item);
            painter.drawText(QPointF(item.X, item.Y + dy), item.Str);
            break;
        case FvItem::Picture:
            if (const QImage* image = Picture(item.Str))
                painter.drawImage(QRectF(item.X, item.Y + dy, item.W, item.H), *image);
            break;
        case FvItem::Field: {
            useFontAndPen(item);
            const int h = item.HAlign == 1 ? Qt::AlignHCenter : item.HAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
            const int v = item.VAlign == 1 ? Qt::AlignVCenter : item.VAlign == 2 ? Qt::AlignBottom : Qt::AlignTop;
            painter.drawText(QRectF(item.X, item.Y + dy, item.W, item.H), h | v | Qt::TextDontClip,
                             FvFieldText(item, page + 1, pages));
            break;
        }
        }
    };
    for (const FvPlaced& placed : FPages[page].Pieces) {
        if (placed.Clip)
            painter.setClipRect(QRectF(0, FContentTop, FSheetW, FContentH));
        for (const FvItem& item : FPieces[placed.Piece].Items)
            draw(item, FContentTop + placed.Y);
        if (placed.Clip)
            painter.setClipping(false);
    }
    for (const FvItem& item : FFurniture)
        draw(item, 0);
    painter.restore();
}

namespace {

// The page bitmap under the canvas when the canvas is a white RGB32 bitmap no larger than the
// `sheet`, painted on as a new painter paints: the page drawn on a bitmap of its own then
// holds, where the two meet, just what drawing on the canvas would give. Null otherwise.
const QImage* FvBlankPageBitmap(const QPainter& canvas, const QSize& sheet)
{
    if (!canvas.isActive() || !canvas.device() || canvas.device()->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(canvas.device());
    static const QPainter::RenderHints freshHints = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        return QPainter(&probe).renderHints();
    }();
    if (image->format() != QImage::Format_RGB32 || image->width() > sheet.width() ||
        image->height() > sheet.height() || !canvas.combinedTransform().isIdentity() || canvas.hasClipping() ||
        canvas.opacity() != 1.0 || canvas.compositionMode() != QPainter::CompositionMode_SourceOver ||
        canvas.renderHints() != freshHints)
        return nullptr;
    for (int y = 0; y < image->height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x)
            if (row[x] != 0xFFFFFFFFu)
                return nullptr;
    }
    return image;
}

void FvAppendBe32(QByteArray& out, quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void FvPngChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    FvAppendBe32(out, quint32(data.size()));
    const qsizetype at = out.size();
    out.append(type, 4);
    out.append(data);
    FvAppendBe32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + at), uInt(out.size() - at))));
}

// One row of an RGB32 page in gray as Qt's conversion makes it, whose sums are costly: a page
// is mostly neutral pixels (white paper, black text and its smoothed edges), whose grays are
// looked up in a table made by that very conversion; a row with colour goes through it whole.
void FvGrayRow(const QImage& page, int y, uchar* out)
{
    static const std::array<uchar, 256> neutral = [] {
        QImage ramp(256, 1, QImage::Format_RGB32);
        for (int v = 0; v < 256; ++v)
            ramp.setPixel(v, 0, qRgb(v, v, v));
        const QImage gray = ramp.convertToFormat(QImage::Format_Grayscale8);
        std::array<uchar, 256> table{};
        std::memcpy(table.data(), gray.constScanLine(0), table.size());
        return table;
    }();
    const int width = page.width();
    const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < width; ++x) {
        const QRgb p = in[x];
        const uint b = p & 0xFF;
        if (((p >> 16) & 0xFF) != b || ((p >> 8) & 0xFF) != b) {
            const QImage colour(reinterpret_cast<const uchar*>(in), width, 1, page.bytesPerLine(),
                                QImage::Format_RGB32);
            std::memcpy(out, colour.convertToFormat(QImage::Format_Grayscale8).constScanLine(0), std::size_t(width));
            return;
        }
        out[x] = neutral[b];
    }
}

// A page file (format 2): a PNG of the page in 8-bit gray, as the PDF kit keeps the page
// anyway, its rows unfiltered and compressed by runs: white paper costs almost nothing and
// writing and reading a page of millions of pixels take milliseconds, where a colour PNG with
// its filters took most of the page's time. Written straight into the renderer's folder,
// which only the run reads; a file left half-written is removed.
bool FvSavePageFile(const QImage& page, double dpi, const QString& file)
{
    const int width = page.width(), height = page.height();
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return false;
    QByteArray compressed(qsizetype(deflateBound(&z, uLong((qsizetype(width) + 1) * height))), Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef*>(compressed.data());
    z.avail_out = uInt(compressed.size());
    QByteArray row(qsizetype(width) + 1, '\0'); // filter byte 0: none
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        FvGrayRow(page, y, reinterpret_cast<uchar*>(row.data() + 1));
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = uInt(row.size());
        ok = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH) == (y + 1 == height ? Z_STREAM_END : Z_OK);
    }
    const uLong total = z.total_out;
    deflateEnd(&z);
    if (!ok)
        return false;
    compressed.truncate(qsizetype(total));

    const auto be32 = FvAppendBe32;
    QByteArray header;
    be32(header, quint32(width));
    be32(header, quint32(height));
    header.append("\x08\x00\x00\x00\x00", 5); // 8 bits, gray, deflate, adaptive filters, no interlace
    QByteArray physical;
    const auto dotsPerMetre = quint32(std::lround(dpi / 0.0254));
    be32(physical, dotsPerMetre);
    be32(physical, dotsPerMetre);
    physical.append('\x01'); // metres
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    FvPngChunk(png, "IHDR", header);
    FvPngChunk(png, "pHYs", physical);
    FvPngChunk(png, "IDAT", compressed);
    FvPngChunk(png, "IEND", QByteArray());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = out.write(png) == png.size();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        out.remove();
        return false;
    }
    return true;
}

} // namespace

bool FvDocument::Render(FOLIOVIEW& params, std::uint32_t first, std::uint32_t last)
{
    if (!FPaginated && !Paginate(params))
        return false;
    const std::uint32_t count = PageCount();
    if (first == 0 && last == 0)
        first = 1, last = count;
    if (first < 1 || last < first || first > count)
        return false;
    last = std::min(last, count);
    double dpi = 0, w = 0, h = 0;
    FvSheetOf(params, dpi, w, h);
    auto* canvas = static_cast<QPainter*>(params.hCanvas);
    if (dpi <= 0 && canvas && canvas->device())
        dpi = canvas->device()->logicalDpiX();
    if (dpi <= 0)
        dpi = FPaginationDpi > 0 ? FPaginationDpi : 96;
    const bool save = params.bSavePagesToFiles != 0;
    if (!canvas && !save)
        return false;
    const QString dir = save && params.lpPageSaveDir ? QString::fromUtf8(params.lpPageSaveDir) : QString();
    if (save && !Platform::DirectoryExists(dir))
        return false;
    PAGEBREAKPARAMS breakParams{params.hCanvas, params.bSavePagesToFiles, params.bPageFileFormat,
                                params.lpPageSaveDir, FHandle};
    const std::vector<QFont> fonts = DrawingFonts();
    QImage scratch;
    for (std::uint32_t page = first; page <= last; ++page) {
        if (page > first && params.lpPageBreakProc) {
            breakParams.hCanvas = params.hCanvas;
            if (!params.lpPageBreakProc(&breakParams))
                return false;
            params.hCanvas = breakParams.hCanvas;
            canvas = static_cast<QPainter*>(params.hCanvas);
        }
        const double s = dpi / kLayoutDpi * FScale;
        const QSize sheet(std::max(1, int(std::lround(FSheetW * s))), std::max(1, int(std::lround(FSheetH * s))));
        // On a blank page bitmap the page is drawn once: on the canvas itself when it is the
        // sheet's size, else on the run's page bitmap, which is then copied onto the canvas.
        const QImage* blank = save && canvas ? FvBlankPageBitmap(*canvas, sheet) : nullptr;
        const bool onCanvas = blank && blank->size() == sheet;
        if (canvas && canvas->isActive() && (onCanvas || !blank))
            DrawPage(*canvas, page - 1, dpi, fonts);
        if (save) {
            // One bitmap serves every page of the run: fresh memory for each page costs more
            // than drawing it.
            if (!onCanvas) {
                if (scratch.size() != sheet)
                    scratch = QImage(sheet, QImage::Format_RGB32);
                if (scratch.isNull())
                    return false;
                scratch.fill(Qt::white);
                {
                    QPainter painter(&scratch);
                    DrawPage(painter, page - 1, dpi, fonts);
                }
                if (blank)
                    canvas->drawImage(QPoint(0, 0), scratch);
            }
            const QString file = QDir(dir).filePath(QStringLiteral("folioview-%1-%2.png").arg(FHandle).arg(page));
            if (!FvSavePageFile(onCanvas ? *blank : scratch, dpi, file))
                return false;
            FSavedFiles.append(file);
        }
    }
    return true;
}

} // namespace Folioview
