#include "platform/quickpdf/qpvector.h"

#include "platform/quickpdf/qpfont.h"
#include "platform/quickpdf/qpstream.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextItem>
#include <QTextLayout>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Quickpdf {

namespace {

// The level of the pages' content, which a merge carries into its file as it is: a page packs
// nearly as small as at zlib's default level in half the time.
constexpr int kQpContentLevel = 4;

// Characters that shaping takes one by one in any face: they join no other and carry no mark.
bool QpPlainCharacter(char16_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD)
        return false;
    if (c < 0x0300)
        return true; // Latin and its spacing modifiers
    if (c >= 0x0370 && c < 0x0483)
        return true; // Greek, Coptic, Cyrillic
    if (c >= 0x048A && c < 0x0530)
        return true;
    if (c >= 0x1E00 && c < 0x2000)
        return true; // Latin and Greek extended
    if ((c >= 0x2000 && c < 0x200B) || (c >= 0x2010 && c < 0x2028))
        return true; // spaces and punctuation
    if (c >= 0x2030 && c < 0x2060)
        return c != 0x2044; // a fraction slash makes fractions of the digits about it
    if (c >= 0x2070 && c < 0x20D0)
        return true; // super- and subscripts, currency signs
    if (c >= 0x2100 && c < 0x2200)
        return true; // letterlike symbols, number forms, arrows
    return false;
}

// A run of glyphs of one face and size, placed from the run's origin.
struct QpGlyphs {
    const QpFace* Face = nullptr;
    double Size = 0;
    QPointF Origin;
    std::vector<quint32> Glyphs;
    std::vector<QPointF> Offsets;
};

// A font of the page's painter, found again by the font: shaping knows it in a raw font.
struct QpFontEntry {
    QFont Font;
    QRawFont Raw;
    std::shared_ptr<const QpFace> Face;
    bool Plain = false; // shaped character by character where the face allows it
    bool Bold = false;
    bool Italic = false;
};

struct QpImageObject {
    QByteArray Entries;
    QByteArray Data;
    QByteArray Mask; // an alpha channel, compressed
    int Width = 0;
    int Height = 0;
};

struct QpPage {
    QSize SizePt;
    QByteArray Content;
    std::vector<int> Faces;
    std::vector<int> Images;
    std::vector<int> Alphas;
};

} // namespace

// The document: its pages, and the faces, images and transparencies they use.
class QpVectorWriter {
public:
    std::vector<QpPage> Pages;
    std::vector<std::shared_ptr<const QpFace>> Faces;
    std::vector<std::set<quint32>> FaceGlyphs;
    std::vector<QpImageObject> Images;
    std::vector<std::pair<double, double>> Alphas; // fill and stroke
    std::vector<QpFontEntry> Fonts;                // the fonts met, the last one first

    QpFontEntry& Font(const QFont& font)
    {
        for (std::size_t i = 0; i < Fonts.size(); ++i)
            if (Fonts[i].Font == font) {
                if (i > 0)
                    std::swap(Fonts[i], Fonts[0]);
                return Fonts[0];
            }
        QpFontEntry entry;
        entry.Font = font;
        entry.Raw = QRawFont::fromFont(font);
        entry.Bold = font.weight() >= QFont::Bold;
        entry.Italic = font.style() != QFont::StyleNormal;
        entry.Face = QpFace::Of(entry.Raw, entry.Bold, entry.Italic);
        entry.Plain = entry.Face && font.capitalization() == QFont::MixedCase;
        Fonts.insert(Fonts.begin(), std::move(entry));
        return Fonts[0];
    }
};

namespace {

// Builds the content of one page; what it uses is the page's until the page is taken.
class QpPageBuilder {
public:
    QpPageBuilder(QpVectorWriter& doc, QpPage& page) : FDoc(doc), FPage(page)
    {
        // A page of a long table writes tens of kilobytes of content.
        FOut.reserve(1 << 16);
    }

    bool Draw(const QpDrawing& drawing, double dpi);
    // The faces' glyphs this page uses, by the document's face, as they come (once or more).
    std::map<int, std::vector<quint32>> Glyphs;
    std::vector<QpImageObject> NewImages;
    std::vector<std::pair<double, double>> NewAlphas;

private:
    bool Segment();
    void PutPoint(const QPointF& p, int places)
    {
        QpPutNumber(FOut, p.x(), places);
        FOut += ' ';
        QpPutNumber(FOut, p.y(), places);
        FOut += ' ';
    }
    void PutPoint(const QPointF& p) { PutPoint(p, FPlaces); }
    void PutPath(const QPainterPath& path, int places);
    void PutColor(const QColor& color, const char* op);
    void Alpha(double fill, double stroke);
    bool Fill(bool& fill);
    bool Stroke(bool& stroke);
    bool Rects(const QRectF* rects, quint32 count);
    bool Lines(const QLineF* lines, quint32 count);
    bool Path(const QPainterPath& path);
    bool Polygon(const QpDrawing::Polygon& polygon);
    bool Image(const QpDrawing::Image& image);
    bool Text(const QpDrawing::Text& text);
    // Shapes the text into the runs from FRuns[0], FRunCount of them.
    bool Shape(const QpDrawing::Text& text);
    // The next run to fill, kept with its lists' room from text to text.
    QpGlyphs& NextRun()
    {
        if (FRunCount == FRuns.size())
            FRuns.emplace_back();
        return FRuns[FRunCount++];
    }
    void PutGlyphs(const QpGlyphs& run, int face);
    int Face(const std::shared_ptr<const QpFace>& face);

    QpVectorWriter& FDoc;
    QpPage& FPage;
    std::string FOut; // the page's content, the page's once it is drawn

    // The canvas's pixels onto the page's points, the origin at the top left.
    QTransform FBase;
    // The painter's state.
    QPen FPen;
    QBrush FBrush{Qt::NoBrush};
    QTransform FWorld;
    QpDrawing::Clip FClip;
    double FOpacity = 1;
    QPainter::CompositionMode FComposition = QPainter::CompositionMode_SourceOver;
    // The content's state: a segment is a saved state holding the clip and the transform.
    bool FOpen = false;
    int FPlaces = 3; // the decimals of the segment's shapes
    bool FStale = true;
    // The colours set, their red, green and blue in 16 bits each; none at first.
    static constexpr quint64 kNoColor = ~quint64(0);
    quint64 FFill = kNoColor, FStroke = kNoColor;
    QByteArray FDash;
    double FWidth = 1;
    int FCap = 0, FJoin = 0;
    double FCa = 1, FCA = 1;
    int FFont = -1;
    double FSize = 0;
    // The start of the text's last line within its text object.
    QPointF FLine;
    bool FLineStarted = false;
    // Shaping's scratch.
    std::vector<QpGlyphs> FRuns;
    std::size_t FRunCount = 0;
    std::vector<quint32> FGlyphs;
    std::vector<QPointF> FAdvances;
};

bool QpPageBuilder::Segment()
{
    if (FOpen && !FStale)
        return true;
    if (FWorld.type() == QTransform::TxProject)
        return false;
    if (FOpen)
        FOut += "Q\n";
    FOut += "q\n";
    if (FClip.On) {
        if (FClip.Path.isEmpty())
            FOut += "0 0 0 0 re W n\n";
        else {
            PutPath(FBase.map(FClip.Path), 3);
            FOut += FClip.Path.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
        }
    }
    // The painter's transform and the page's as one, as Qt's writer gives them: the page's
    // numbers are then those of Qt's.
    const QTransform m = FWorld * FBase;
    for (const double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) {
        QpPutNumber(FOut, v, 6);
        FOut += ' ';
    }
    FOut += "cm\n";
    // Shapes to a thousandth of a point on the page.
    const double scale = std::sqrt(std::abs(m.determinant()));
    FPlaces = scale > 0 && std::isfinite(scale) ? std::clamp(int(std::ceil(std::log10(scale / 0.002))), 0, 6) : 3;
    FOpen = true;
    FStale = false;
    FFill = FStroke = kNoColor;
    FDash = QByteArray();
    FWidth = 1;
    FCap = FJoin = 0;
    FCa = FCA = 1;
    FFont = -1;
    FSize = 0;
    return true;
}

void QpPageBuilder::PutPath(const QPainterPath& path, int places)
{
    int start = -1;
    const int count = path.elementCount();
    auto closes = [&](int last) {
        return start >= 0 && path.elementAt(start).x == path.elementAt(last).x &&
               path.elementAt(start).y == path.elementAt(last).y;
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0 && closes(i - 1))
                FOut += "h\n";
            PutPoint(e, places);
            FOut += "m\n";
            start = i;
            break;
        case QPainterPath::LineToElement:
            PutPoint(e, places);
            FOut += "l\n";
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < count) {
                PutPoint(e, places);
                PutPoint(path.elementAt(i + 1), places);
                PutPoint(path.elementAt(i + 2), places);
                FOut += "c\n";
            }
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (count > 0 && closes(count - 1))
        FOut += "h\n";
}

void QpPageBuilder::PutColor(const QColor& color, const char* op)
{
    quint64& current = op[0] == 'r' ? FFill : FStroke;
    const QRgba64 rgb = color.rgba64();
    const quint64 key = quint64(rgb) & 0x0000FFFFFFFFFFFFull;
    if (key == current)
        return;
    current = key;
    for (const quint16 v : {rgb.red(), rgb.green(), rgb.blue()}) {
        QpPutNumber(FOut, v / 65535.0, 4);
        FOut += ' ';
    }
    FOut += op;
    FOut += '\n';
}

void QpPageBuilder::Alpha(double fill, double stroke)
{
    if (fill == FCa && stroke == FCA)
        return;
    const std::pair<double, double> wanted(fill, stroke);
    int index = -1;
    for (std::size_t i = 0; i < FDoc.Alphas.size() && index < 0; ++i)
        if (FDoc.Alphas[i] == wanted)
            index = int(i);
    for (std::size_t i = 0; i < NewAlphas.size() && index < 0; ++i)
        if (NewAlphas[i] == wanted)
            index = int(FDoc.Alphas.size() + i);
    if (index < 0) {
        index = int(FDoc.Alphas.size() + NewAlphas.size());
        NewAlphas.push_back(wanted);
    }
    if (std::find(FPage.Alphas.begin(), FPage.Alphas.end(), index) == FPage.Alphas.end())
        FPage.Alphas.push_back(index);
    FOut += "/G" + std::to_string(index) + " gs\n";
    FCa = fill;
    FCA = stroke;
}

// Sets the fill of the brush; false for a brush this writer does not paint.
bool QpPageBuilder::Fill(bool& fill)
{
    fill = FBrush.style() != Qt::NoBrush;
    if (!fill)
        return true;
    if (FBrush.style() != Qt::SolidPattern)
        return false;
    PutColor(FBrush.color(), "rg");
    return true;
}

// Sets the stroke of the pen; false for a pen this writer does not draw.
bool QpPageBuilder::Stroke(bool& stroke)
{
    stroke = FPen.style() != Qt::NoPen;
    if (!stroke)
        return true;
    // A cosmetic pen keeps its width whatever the scale: Qt's writer has its own rules for it.
    if (FPen.brush().style() != Qt::SolidPattern || FPen.isCosmetic())
        return false;
    PutColor(FPen.color(), "RG");
    const double width = FPen.widthF();
    if (width != FWidth) {
        QpPutNumber(FOut, width);
        FOut += " w\n";
        FWidth = width;
    }
    const int cap = FPen.capStyle() == Qt::SquareCap ? 2 : FPen.capStyle() == Qt::RoundCap ? 1 : 0;
    if (cap != FCap) {
        FOut += std::to_string(cap) + " J\n";
        FCap = cap;
    }
    const int join = FPen.joinStyle() == Qt::BevelJoin ? 2 : FPen.joinStyle() == Qt::RoundJoin ? 1 : 0;
    if (join != FJoin) {
        FOut += std::to_string(join) + " j\n";
        FJoin = join;
    }
    // Dashes in the pen's widths, as Qt's writer gives them.
    QByteArray dash = "[] 0 d\n";
    if (FPen.style() != Qt::SolidLine) {
        const double unit = width < 0.001 ? 1 : width;
        dash = "[";
        for (const qreal d : FPen.dashPattern()) {
            QpPutNumber(dash, std::max(d * unit, 0.0001), 4);
            dash += ' ';
        }
        dash += "] ";
        QpPutNumber(dash, FPen.dashOffset() * unit, 4);
        dash += " d\n";
    }
    if (dash != (FDash.isEmpty() ? QByteArray("[] 0 d\n") : FDash)) {
        FOut.append(dash.constData(), std::size_t(dash.size()));
        FDash = dash;
    }
    return true;
}

bool QpPageBuilder::Rects(const QRectF* rects, quint32 count)
{
    bool fill = false, stroke = false;
    if (!Segment() || !Fill(fill) || !Stroke(stroke))
        return false;
    if (!fill && !stroke)
        return true;
    Alpha(fill ? FBrush.color().alphaF() * FOpacity : FCa, stroke ? FPen.color().alphaF() * FOpacity : FCA);
    for (quint32 i = 0; i < count; ++i) {
        PutPoint(rects[i].topLeft());
        QpPutNumber(FOut, rects[i].width(), FPlaces);
        FOut += ' ';
        QpPutNumber(FOut, rects[i].height(), FPlaces);
        FOut += " re\n";
    }
    FOut += fill && stroke ? "B\n" : fill ? "f\n" : "S\n";
    return true;
}

bool QpPageBuilder::Lines(const QLineF* lines, quint32 count)
{
    bool stroke = false;
    if (!Segment() || !Stroke(stroke))
        return false;
    if (!stroke)
        return true;
    Alpha(FCa, FPen.color().alphaF() * FOpacity);
    for (quint32 i = 0; i < count; ++i) {
        PutPoint(lines[i].p1());
        FOut += "m\n";
        PutPoint(lines[i].p2());
        FOut += "l\n";
    }
    FOut += "S\n";
    return true;
}

bool QpPageBuilder::Path(const QPainterPath& path)
{
    bool fill = false, stroke = false;
    if (!Segment() || !Fill(fill) || !Stroke(stroke))
        return false;
    if ((!fill && !stroke) || path.isEmpty())
        return true;
    Alpha(fill ? FBrush.color().alphaF() * FOpacity : FCa, stroke ? FPen.color().alphaF() * FOpacity : FCA);
    PutPath(path, FPlaces);
    const bool oddEven = path.fillRule() == Qt::OddEvenFill;
    FOut += fill && stroke ? (oddEven ? "B*\n" : "B\n") : fill ? (oddEven ? "f*\n" : "f\n") : "S\n";
    return true;
}

bool QpPageBuilder::Polygon(const QpDrawing::Polygon& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon.Points);
    if (polygon.Mode == QPaintEngine::PolylineMode) {
        const QBrush brush = FBrush;
        FBrush = QBrush(Qt::NoBrush);
        const bool ok = Path(path);
        FBrush = brush;
        return ok;
    }
    path.closeSubpath();
    path.setFillRule(polygon.Mode == QPaintEngine::OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    return Path(path);
}

bool QpPageBuilder::Image(const QpDrawing::Image& image)
{
    // A bitmap draws in the pen's colour, which Qt's writer does.
    if (!image.Pixmap.isNull() && image.Pixmap.depth() == 1)
        return false;
    const QImage picture = image.Pixmap.isNull() ? image.Picture : image.Pixmap.toImage();
    if (picture.isNull() || image.Target.isEmpty())
        return true;
    if (!Segment())
        return false;
    QpImageObject object;
    object.Width = picture.width();
    object.Height = picture.height();
    const bool gray = !picture.hasAlphaChannel() && picture.allGray();
    const QImage pixels = picture.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    QByteArray raw;
    const qsizetype row = qsizetype(object.Width) * (gray ? 1 : 3);
    raw.reserve(row * object.Height);
    for (int y = 0; y < object.Height; ++y)
        raw.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    object.Data = QpDeflate(raw, Z_DEFAULT_COMPRESSION);
    object.Entries = QByteArray("/ColorSpace ") + (gray ? "/DeviceGray" : "/DeviceRGB");
    if (picture.hasAlphaChannel()) {
        const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
        QByteArray mask;
        mask.reserve(qsizetype(object.Width) * object.Height);
        for (int y = 0; y < object.Height; ++y)
            mask.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), object.Width);
        object.Mask = QpDeflate(mask, Z_DEFAULT_COMPRESSION);
    }
    const int index = int(FDoc.Images.size() + NewImages.size());
    NewImages.push_back(std::move(object));
    FPage.Images.push_back(index);
    Alpha(FOpacity, FCA);
    const QRectF& r = image.Target;
    FOut += "q\n";
    for (const double v : {r.width(), 0.0, 0.0, -r.height(), r.x(), r.y() + r.height()}) {
        QpPutNumber(FOut, v, 4);
        FOut += ' ';
    }
    FOut += "cm\n/Im" + std::to_string(index) + " Do\nQ\n";
    return true;
}

int QpPageBuilder::Face(const std::shared_ptr<const QpFace>& face)
{
    for (std::size_t i = 0; i < FDoc.Faces.size(); ++i)
        if (FDoc.Faces[i] == face)
            return int(i);
    FDoc.Faces.push_back(face);
    FDoc.FaceGlyphs.emplace_back();
    return int(FDoc.Faces.size() - 1);
}

// The glyphs of a run of text as the painter placed them: taken character by character where
// that is all shaping did (the run's width tells), else laid out again.
bool QpPageBuilder::Shape(const QpDrawing::Text& text)
{
    FRunCount = 0;
    QpFontEntry& font = FDoc.Font(text.Font);
    if (font.Font.stretch() != 0 && font.Font.stretch() != 100)
        return false;
    const int n = int(text.Chars.size());
    bool plain = font.Plain && !(text.Flags & QTextItem::RightToLeft);
    for (int i = 0; i < n && plain; ++i)
        plain = QpPlainCharacter(text.Chars[i].unicode());
    if (plain) {
        FGlyphs.resize(std::size_t(n));
        FAdvances.resize(std::size_t(n));
        int count = n;
        plain = font.Raw.glyphIndexesForChars(text.Chars.constData(), n, FGlyphs.data(), &count) && count == n &&
                font.Raw.advancesForGlyphIndexes(FGlyphs.data(), FAdvances.data(), n,
                                                 font.Font.kerning() ? QRawFont::KernedAdvances
                                                                     : QRawFont::SeparateAdvances);
        double width = 0;
        for (int i = 0; i < n && plain; ++i) {
            plain = FGlyphs[std::size_t(i)] != 0 && !font.Face->Shapes(FGlyphs[std::size_t(i)]);
            width += FAdvances[std::size_t(i)].x();
        }
        if (plain && std::abs(width - text.Width) < 1.0 / 128) {
            QpGlyphs& run = NextRun();
            run.Face = font.Face.get();
            run.Size = font.Raw.pixelSize();
            // Where Qt's writer puts it: its positions are in 64ths of the painter's units.
            run.Origin = QPointF(std::round(text.At.x() * 64) / 64, std::round(text.At.y() * 64) / 64);
            run.Glyphs.assign(FGlyphs.begin(), FGlyphs.begin() + n);
            run.Offsets.clear();
            double x = 0;
            for (int i = 0; i < n; ++i) {
                run.Offsets.emplace_back(x, 0);
                x += FAdvances[std::size_t(i)].x();
            }
            Face(font.Face);
            return true;
        }
    }
    QTextLayout layout(text.Chars, text.Font);
    QTextOption option;
    option.setTextDirection(text.Flags & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return n == 0;
    line.setNumColumns(n);
    layout.endLayout();
    // A run spread over a width it was given is not the run laid out here.
    if (std::abs(line.horizontalAdvance() - text.Width) >= 1.0 / 128)
        return false;
    for (const QGlyphRun& glyphs : layout.glyphRuns()) {
        const std::shared_ptr<const QpFace> face = QpFace::Of(glyphs.rawFont(), font.Bold, font.Italic);
        if (!face)
            return false;
        Face(face);
        QpGlyphs& run = NextRun();
        run.Face = face.get();
        run.Size = glyphs.rawFont().pixelSize();
        run.Origin = QPointF(std::round(text.At.x() * 64) / 64, std::round(text.At.y() * 64) / 64) -
                     QPointF(line.x(), line.ascent());
        const QList<quint32> indexes = glyphs.glyphIndexes();
        const QList<QPointF> positions = glyphs.positions();
        run.Glyphs.assign(indexes.begin(), indexes.end());
        run.Offsets.assign(positions.begin(), positions.end());
    }
    return true;
}

void QpPageBuilder::PutGlyphs(const QpGlyphs& run, int face)
{
    std::vector<quint32>& used = Glyphs[face];
    if (FFont != face || FSize != run.Size) {
        FOut += "/F" + std::to_string(face) + ' ';
        QpPutNumber(FOut, run.Size);
        FOut += " Tf\n";
        FFont = face;
        FSize = run.Size;
    }
    const double em = run.Size / 1000;
    std::size_t i = 0;
    while (i < run.Glyphs.size()) {
        // A word's glyphs, on one baseline, from the start of a line at its first glyph: each
        // word starts where the painter put it, and within it the widths carry the glyphs.
        const QPointF start = run.Origin + run.Offsets[i];
        if (FLineStarted) {
            // From the line before, upwards in the text's own space.
            QpPutNumber(FOut, start.x() - FLine.x(), 6);
            FOut += ' ';
            QpPutNumber(FOut, FLine.y() - start.y(), 6);
            FOut += " Td\n[<";
        } else {
            FOut += "1 0 0 -1 ";
            QpPutNumber(FOut, start.x(), 6);
            FOut += ' ';
            QpPutNumber(FOut, start.y(), 6);
            FOut += " Tm\n[<";
        }
        FLine = start;
        FLineStarted = true;
        double x = 0;
        for (bool word = true; i < run.Glyphs.size() && word && run.Offsets[i].y() == start.y() - run.Origin.y(); ++i) {
            const double target = run.Origin.x() + run.Offsets[i].x() - start.x();
            const double shift = std::round((x - target) / em * 100) / 100;
            if (shift != 0) {
                FOut += '>';
                QpPutNumber(FOut, shift, 2);
                FOut += '<';
                x -= shift * em;
            }
            const quint32 glyph = run.Glyphs[i];
            QpPutHex4(FOut, glyph);
            used.push_back(glyph);
            x += QpPdfWidth(*run.Face, glyph) * em;
            const char16_t c = run.Face->Unicode(glyph);
            word = c != 0x20 && c != 0x09 && c != 0xA0;
        }
        FOut += ">] TJ\n";
    }
}

bool QpPageBuilder::Text(const QpDrawing::Text& text)
{
    if (FPen.style() == Qt::NoPen || text.Chars.isEmpty())
        return true;
    if (FPen.brush().style() != Qt::SolidPattern || !Segment())
        return false;
    if (!Shape(text))
        return false;
    PutColor(FPen.color(), "rg");
    Alpha(FPen.color().alphaF() * FOpacity, FCA);
    FOut += "BT\n";
    FLineStarted = false;
    for (std::size_t r = 0; r < FRunCount; ++r) {
        const QpGlyphs& run = FRuns[r];
        int face = 0;
        while (FDoc.Faces[std::size_t(face)].get() != run.Face)
            ++face;
        PutGlyphs(run, face);
    }
    FOut += "ET\n";
    return true;
}

bool QpPageBuilder::Draw(const QpDrawing& drawing, double dpi)
{
    FBase = QTransform(72.0 / dpi, 0, 0, -72.0 / dpi, 0, FPage.SizePt.height());
    FStale = true;
    for (const QpDrawing::Op& op : drawing.Ops) {
        bool ok = true;
        switch (op.What) {
        case QpDrawing::Kind::Pen:
            FPen = drawing.Pens[op.Index];
            break;
        case QpDrawing::Kind::Brush:
            FBrush = drawing.Brushes[op.Index].first;
            break;
        case QpDrawing::Kind::Transform:
            if (drawing.Transforms[op.Index] != FWorld) {
                FWorld = drawing.Transforms[op.Index];
                FStale = true;
            }
            break;
        case QpDrawing::Kind::Clip:
            FClip = drawing.Clips[op.Index];
            FStale = true;
            break;
        case QpDrawing::Kind::Opacity:
            FOpacity = drawing.Opacities[op.Index];
            break;
        case QpDrawing::Kind::Composition:
            FComposition = drawing.Compositions[op.Index];
            break;
        case QpDrawing::Kind::Rects:
            ok = Rects(drawing.Rects.data() + op.Index, op.Count);
            break;
        case QpDrawing::Kind::Lines:
            ok = Lines(drawing.Lines.data() + op.Index, op.Count);
            break;
        case QpDrawing::Kind::Path:
            ok = Path(drawing.Paths[op.Index]);
            break;
        case QpDrawing::Kind::Polygon:
            ok = Polygon(drawing.Polygons[op.Index]);
            break;
        case QpDrawing::Kind::Image:
            ok = Image(drawing.Images[op.Index]);
            break;
        case QpDrawing::Kind::Text:
            ok = Text(drawing.Texts[op.Index]);
            break;
        }
        // Blending other than painting over is Qt's writer's.
        if (!ok || (FComposition != QPainter::CompositionMode_SourceOver && op.What >= QpDrawing::Kind::Rects))
            return false;
    }
    if (FOpen)
        FOut += "Q\n";
    FOpen = false;
    FPage.Content = QByteArray(FOut.data(), qsizetype(FOut.size()));
    return true;
}

// What a face's font entries hold for a set of its glyphs.
struct QpFaceEntries {
    QByteArray Key;
    std::vector<quint32> Glyphs;
    QByteArray Subset;
    QByteArray Widths;
    QByteArray ToUnicode; // packed
};

// The entries of the face for the glyphs. A run writes hundreds of one-page files whose pages
// mostly use the same glyphs of a face: the thread keeps the entries of its last few sets.
QpFaceEntries QpEntriesOf(const QpFace& face, const std::set<quint32>& used)
{
    constexpr std::size_t kQpKeptSets = 8;
    thread_local std::vector<QpFaceEntries> kept; // the oldest first
    const std::vector<quint32> glyphs(used.begin(), used.end());
    for (const QpFaceEntries& entries : kept)
        if (entries.Glyphs == glyphs && entries.Key == face.Key())
            return entries;
    QpFaceEntries entries;
    entries.Key = face.Key();
    entries.Glyphs = glyphs;
    entries.Subset = face.Subset(glyphs);
    entries.Widths = QpWidths(face, glyphs);
    std::map<quint32, char16_t> characters;
    for (const quint32 glyph : glyphs)
        if (const char16_t c = face.Unicode(glyph))
            characters.emplace(glyph, c);
    entries.ToUnicode = QpDeflate(QpToUnicode(characters), Z_DEFAULT_COMPRESSION);
    if (kept.size() == kQpKeptSets)
        kept.erase(kept.begin());
    kept.push_back(entries);
    return entries;
}

} // namespace

QpVectorPdf::QpVectorPdf() : FWriter(std::make_unique<QpVectorWriter>()) {}

QpVectorPdf::~QpVectorPdf() = default;

bool QpVectorPdf::AddPage(double widthMm, double heightMm, const QpDrawing& drawing, double dpi)
{
    QpVectorWriter& doc = *FWriter;
    QpPage page;
    page.SizePt = QpPageSizePoints(widthMm, heightMm);
    const std::size_t faces = doc.Faces.size();
    QpPageBuilder builder(doc, page);
    if (dpi <= 0 || !builder.Draw(drawing, dpi)) {
        doc.Faces.resize(faces);
        doc.FaceGlyphs.resize(faces);
        return false;
    }
    for (auto& [face, glyphs] : builder.Glyphs) {
        std::sort(glyphs.begin(), glyphs.end());
        glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
        doc.FaceGlyphs[std::size_t(face)].insert(glyphs.begin(), glyphs.end());
        page.Faces.push_back(face);
    }
    std::move(builder.NewImages.begin(), builder.NewImages.end(), std::back_inserter(doc.Images));
    doc.Alphas.insert(doc.Alphas.end(), builder.NewAlphas.begin(), builder.NewAlphas.end());
    doc.Pages.push_back(std::move(page));
    return true;
}

bool QpVectorPdf::Write(QIODevice& out, const QString& title, const QString& creator, bool forMerge)
{
    const QpVectorWriter& doc = *FWriter;
    QpPdfFile file(out);
    std::vector<int> fonts;
    for (std::size_t i = 0; i < doc.Faces.size(); ++i)
        fonts.push_back(file.NewObject());
    std::vector<int> images;
    for (const QpImageObject& image : doc.Images) {
        int mask = 0;
        if (!image.Mask.isEmpty()) {
            mask = file.NewObject();
            file.WriteStream(mask,
                             "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.Width) + " /Height " +
                                 QByteArray::number(image.Height) +
                                 " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                             image.Mask);
        }
        images.push_back(file.NewObject());
        file.WriteStream(images.back(),
                         "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.Width) + " /Height " +
                             QByteArray::number(image.Height) + ' ' + image.Entries +
                             " /BitsPerComponent 8 /Filter /FlateDecode" +
                             (mask ? " /SMask " + QByteArray::number(mask) + " 0 R" : QByteArray()),
                         image.Data);
    }
    for (const QpPage& page : doc.Pages) {
        const int content = file.NewObject();
        file.WriteStream(content, "/Filter /FlateDecode", QpDeflate(page.Content, kQpContentLevel));
        QByteArray resources = "/Font << ";
        for (const int face : page.Faces)
            resources += "/F" + QByteArray::number(face) + ' ' + QByteArray::number(fonts[std::size_t(face)]) + " 0 R ";
        resources += ">> /XObject << ";
        for (const int image : page.Images)
            resources += "/Im" + QByteArray::number(image) + ' ' + QByteArray::number(images[std::size_t(image)]) + " 0 R ";
        resources += ">> /ExtGState << ";
        for (const int alpha : page.Alphas) {
            resources += "/G" + QByteArray::number(alpha) + " << /ca ";
            QpPutNumber(resources, doc.Alphas[std::size_t(alpha)].first, 4);
            resources += " /CA ";
            QpPutNumber(resources, doc.Alphas[std::size_t(alpha)].second, 4);
            resources += " >> ";
        }
        const int object = file.NewObject();
        file.BeginObject(object);
        file.Write("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(page.SizePt.width()) + ' ' +
                   QByteArray::number(page.SizePt.height()) + "] /Resources << " + resources + ">> >> /Contents " +
                   QByteArray::number(content) + " 0 R >>\nendobj\n");
        file.AddPage(object);
    }
    for (std::size_t i = 0; i < doc.Faces.size(); ++i) {
        const QpFace& face = *doc.Faces[i];
        const QpFaceEntries entries = QpEntriesOf(face, doc.FaceGlyphs[i]);
        const QByteArray& subset = entries.Subset;
        // The subset's tag names the face, the same in every file.
        QByteArray name;
        const QByteArray key = QByteArray::fromHex(face.Key());
        for (int k = 0; k < 6; ++k)
            name += char('A' + quint8(key.at(k)) % 26);
        name += '+' + face.Name();
        const int fontFile = file.NewObject(), descriptor = file.NewObject(), cid = file.NewObject(),
                  toUnicode = file.NewObject();
        if (forMerge)
            file.WriteStream(fontFile, "/Length1 " + QByteArray::number(subset.size()), subset);
        else
            file.WriteStream(fontFile, "/Length1 " + QByteArray::number(subset.size()) + " /Filter /FlateDecode",
                             QpDeflate(subset, Z_DEFAULT_COMPRESSION));
        file.BeginObject(descriptor);
        file.Write("<< /Type /FontDescriptor /FontName /" + name + ' ' + face.Descriptor() + " /FontFile2 " +
                   QByteArray::number(fontFile) + " 0 R /QmFace (" + face.Key() + ") >>\nendobj\n");
        file.BeginObject(cid);
        file.Write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                   " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                   QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + entries.Widths +
                   "] >>\nendobj\n");
        file.WriteStream(toUnicode, "/Filter /FlateDecode", entries.ToUnicode);
        file.BeginObject(fonts[i]);
        file.Write("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                   QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>\nendobj\n");
    }
    return file.Finish({{"Title", title}, {"Creator", creator}});
}

} // namespace Quickpdf
