/*
 * Records what a QPainter draws and plays it back on another painter. QpCanvas is the paint
 * device: its painter sends state changes and shapes to QpCanvasEngine, which appends them to a
 * QpDrawing as an ordered list of ops, each pointing into a list of values of its kind. Finish
 * ends the painter and hands the drawing over; Replay then walks the ops in order. The canvas's
 * resolution is stored with the drawing, since font sizes in points depend on it.
 */
#include "platform/quickpdf/qpcanvas.h"

#include <QFontMetricsF>
#include <QPicture>
#include <QTextItem>

#include <climits>
#include <cmath>

namespace Quickpdf {

namespace {

// The resolution a picture tells its painter, so that a font given in points comes out as it
// did when the kit's pages were pictures.
int QpCanvasDpi()
{
    // Asked of a temporary QPicture once and then kept, so the metrics and the stored CanvasDpi
    // agree for every canvas.
    static const int dpi = QPicture().logicalDpiY();
    return dpi;
}

} // namespace

// Keeps every call; the painter hands over the shapes untransformed with its state beside them.
class QpCanvasEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some of them, which would send altered
    // shapes instead of the original calls. The engine only refers to the drawing, which must
    // outlive its use.
    explicit QpCanvasEngine(QpDrawing& drawing) : QPaintEngine(AllFeatures), FDrawing(drawing) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The painter calls this with the changed parts flagged before it draws the next shape, so
    // each state op lands ahead of the shapes it applies to.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            Add(QpDrawing::Kind::Transform, FDrawing.Transforms, state.transform());
        if (dirty & DirtyPen)
            Add(QpDrawing::Kind::Pen, FDrawing.Pens, state.pen());
        // Brush and origin are stored as a pair, so a change to either records both.
        if (dirty & (DirtyBrush | DirtyBrushOrigin))
            Add(QpDrawing::Kind::Brush, FDrawing.Brushes, std::make_pair(state.brush(), state.brushOrigin()));
        if (dirty & DirtyOpacity)
            Add(QpDrawing::Kind::Opacity, FDrawing.Opacities, state.opacity());
        if (dirty & DirtyCompositionMode)
            Add(QpDrawing::Kind::Composition, FDrawing.Compositions, state.compositionMode());
        if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            if (dirty & DirtyClipPath) {
                SetClip(state.clipPath(), state.clipOperation(), state.transform());
            } else if (dirty & DirtyClipRegion) {
                // A region is turned into a path, so that the drawing has one form of clip to
                // replay.
                QPainterPath path;
                path.addRegion(state.clipRegion());
                SetClip(path, state.clipOperation(), state.transform());
            }
            // Runs after SetClip, so the painter's switch has the last word. Switching clipping on
            // has no effect while no clip is set.
            if (dirty & DirtyClipEnabled)
                FClip.On = state.isClipEnabled() && FClipSet;
            // Stores the complete clip that results, not the change, so Replay can set it without
            // combining it with earlier ones.
            Add(QpDrawing::Kind::Clip, FDrawing.Clips, FClip);
        }
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // A whole batch becomes one op holding its first index and its count. The index is the
        // list's size, so the op must be pushed before the rectangles are added.
        FDrawing.Ops.push_back({QpDrawing::Kind::Rects, quint32(FDrawing.Rects.size()), quint32(count)});
        FDrawing.Rects.insert(FDrawing.Rects.end(), rects, rects + count);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        FDrawing.Ops.push_back({QpDrawing::Kind::Lines, quint32(FDrawing.Lines.size()), quint32(count)});
        FDrawing.Lines.insert(FDrawing.Lines.end(), lines, lines + count);
    }

    void drawPath(const QPainterPath& path) override { Add(QpDrawing::Kind::Path, FDrawing.Paths, path); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // The points are copied, since the array belongs to the caller; the mode goes with them
        // because Replay picks the drawing call by it.
        Add(QpDrawing::Kind::Polygon, FDrawing.Polygons, QpDrawing::Polygon{QPolygonF(QList<QPointF>(points, points + count)), mode});
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        // Keeps just the part that is drawn. When that is the whole pixmap, Qt's implicit sharing
        // makes the copy cheap.
        const QPixmap part = source == QRectF(pixmap.rect()) ? pixmap : pixmap.copy(source.toAlignedRect());
        Add(QpDrawing::Kind::Image, FDrawing.Images, QpDrawing::Image{target, QImage(), part});
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        const QImage part = source == QRectF(image.rect()) ? image : image.copy(source.toAlignedRect());
        // The null QPixmap is what tells Replay that this entry holds a QImage.
        Add(QpDrawing::Kind::Image, FDrawing.Images, QpDrawing::Image{target, part, QPixmap()});
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The painter draws the lines of underlined, overlined or struck text itself.
        QFont font = item.font();
        // If these flags stayed set, the lines would appear twice on replay: once as recorded
        // shapes and once drawn with the text.
        if (font.underline())
            font.setUnderline(false);
        if (font.overline())
            font.setOverline(false);
        if (font.strikeOut())
            font.setStrikeOut(false);
        Add(QpDrawing::Kind::Text, FDrawing.Texts,
            QpDrawing::Text{at, item.text(), font, item.width(), int(item.renderFlags())});
    }

private:
    // Appends one value and the op that points to it. The index is read before the value is added,
    // so the two statements can't change places.
    template <typename T, typename V>
    void Add(QpDrawing::Kind kind, std::vector<T>& list, V&& value)
    {
        FDrawing.Ops.push_back({kind, quint32(list.size()), 1});
        list.push_back(std::forward<V>(value));
    }

    void SetClip(const QPainterPath& path, Qt::ClipOperation operation, const QTransform& transform)
    {
        if (operation == Qt::NoClip) {
            FClip = QpDrawing::Clip{};
            FClipSet = false;
            return;
        }
        // Mapped to canvas coordinates at once, so that later changes of the transform don't move
        // the clip.
        const QPainterPath mapped = transform.map(path);
        // Intersecting makes sense only with a clip that is on; otherwise the new path stands
        // alone.
        FClip.Path = operation == Qt::IntersectClip && FClip.On ? FClip.Path.intersected(mapped) : mapped;
        FClip.On = FClipSet = true;
    }

    QpDrawing& FDrawing;
    QpDrawing::Clip FClip;
    bool FClipSet = false; // the clip set last, which the painter may turn on and off
};

// Plays the ops in recorded order under the transform the target painter already has. The drawing
// itself is not changed, and save and restore give the painter its own state back.
void QpDrawing::Replay(QPainter& painter) const
{
    painter.save();
    const QTransform base = painter.transform();
    // The recorded transform, identity until the first Transform op. It is kept apart from base
    // because recorded transforms are absolute and not relative to the target.
    QTransform world;
    for (const Op& op : Ops) {
        switch (op.What) {
        case Kind::Pen:
            painter.setPen(Pens[op.Index]);
            break;
        case Kind::Brush:
            painter.setBrush(Brushes[op.Index].first);
            painter.setBrushOrigin(Brushes[op.Index].second);
            break;
        case Kind::Transform:
            world = Transforms[op.Index];
            // Qt applies the left factor first: with a recorded scale of 2 and a base shift of
            // 100, x = 10 goes to 20 and then to 120.
            painter.setTransform(world * base);
            break;
        case Kind::Clip: {
            const Clip& clip = Clips[op.Index];
            // Clip paths are already in canvas coordinates, so they are set under base alone; with
            // world in place they would be transformed twice. The full transform is restored
            // straight after for the shapes that follow.
            painter.setTransform(base);
            if (clip.On)
                painter.setClipPath(clip.Path);
            else
                painter.setClipping(false);
            painter.setTransform(world * base);
            break;
        }
        case Kind::Opacity:
            painter.setOpacity(Opacities[op.Index]);
            break;
        case Kind::Composition:
            painter.setCompositionMode(Compositions[op.Index]);
            break;
        case Kind::Rects:
            painter.drawRects(Rects.data() + op.Index, int(op.Count));
            break;
        case Kind::Lines:
            painter.drawLines(Lines.data() + op.Index, int(op.Count));
            break;
        case Kind::Path:
            painter.drawPath(Paths[op.Index]);
            break;
        case Kind::Polygon: {
            const Polygon& polygon = Polygons[op.Index];
            if (polygon.Mode == QPaintEngine::PolylineMode)
                painter.drawPolyline(polygon.Points);
            else if (polygon.Mode == QPaintEngine::ConvexMode)
                painter.drawConvexPolygon(polygon.Points);
            else
                painter.drawPolygon(polygon.Points,
                                    polygon.Mode == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            break;
        }
        case Kind::Image: {
            const Image& image = Images[op.Index];
            if (image.Pixmap.isNull())
                painter.drawImage(image.Target, image.Picture);
            else
                painter.drawPixmap(image.Target, image.Pixmap, QRectF(image.Pixmap.rect()));
            break;
        }
        case Kind::Text: {
            const Text& text = Texts[op.Index];
            // For example, 12 points at 96 dpi are 16 pixels. On a 1200 dpi device the size
            // becomes 12 * 96 / 1200 = 0.96 points, which is 16 pixels there too.
            QFont font = text.Font;
            // A size in points was taken at the canvas's resolution: the same size in pixels here.
            if (font.pixelSize() <= 0 && font.pointSizeF() > 0 && painter.device())
                font.setPointSizeF(font.pointSizeF() * CanvasDpi / painter.device()->logicalDpiY());
            painter.setFont(font);
            // Measured with the recorded font and not the rescaled one, because the stored width
            // belongs to that font.
            const QFontMetricsF metrics(text.Font);
            // Justified text was spread over its width: it is spread again.
            if (std::abs(metrics.horizontalAdvance(text.Chars) - text.Width) > 0.5) {
                // Justification normally leaves the last line of a text alone, and a single line
                // is the last one, so it has to be forced.
                const int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::TextForceLeftToRight |
                                  Qt::TextJustificationForced | Qt::AlignJustify;
                // The rectangle starts one ascent above the recorded baseline, so the text lands
                // on it again. Its height of 1 doesn't matter, as clipping is turned off in the
                // flags.
                painter.drawText(QRectF(QPointF(text.At.x(), text.At.y() - metrics.ascent()), QSizeF(text.Width, 1)),
                                 flags, text.Chars);
            } else {
                painter.drawText(text.At, text.Chars);
            }
            break;
        }
        }
    }
    painter.restore();
}

// The engine is given *FDrawing, so the drawing must be created before it. If the painter can't
// begin, it is dropped, and Painter and Finish then return null.
QpCanvas::QpCanvas(int width, int height)
    : FWidth(width), FHeight(height), FDrawing(std::make_shared<QpDrawing>()),
      FEngine(std::make_unique<QpCanvasEngine>(*FDrawing)), FPainter(std::make_unique<QPainter>())
{
    FDrawing->CanvasDpi = QpCanvasDpi();
    if (!FPainter->begin(this))
        FPainter.reset();
}

// Ends a painter that Finish has not taken down, while the engine and the device it paints on
// still exist.
QpCanvas::~QpCanvas()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
}

// The canvas keeps ownership. The pointer is no longer valid after Finish, which destroys the
// painter.
QPainter* QpCanvas::Painter()
{
    return FPainter.get();
}

std::shared_ptr<QpDrawing> QpCanvas::Finish()
{
    if (!FPainter)
        return nullptr;
    // The painter is ended before the drawing leaves, so nothing more is recorded into it. With
    // the painter gone, a second call returns null.
    FPainter->end();
    FPainter.reset();
    return std::move(FDrawing);
}

// QPainter asks for this in begin, which the constructor calls in its body, when the engine
// already exists.
QPaintEngine* QpCanvas::paintEngine() const
{
    return FEngine.get();
}

int QpCanvas::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return FWidth;
    case PdmHeight:
        return FHeight;
    case PdmWidthMM:
        // Derived from the resolution so that size and dpi agree: 960 units at 96 dpi are 254 mm.
        return int(std::lround(FWidth * 25.4 / QpCanvasDpi()));
    case PdmHeightMM:
        return int(std::lround(FHeight * 25.4 / QpCanvasDpi()));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Logical and physical resolution are the same, so one unit of the canvas is one dot in
        // both.
        return QpCanvasDpi();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this metric as the ratio times a fixed scale, so a ratio of 1 is the scale
        // itself.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace Quickpdf
