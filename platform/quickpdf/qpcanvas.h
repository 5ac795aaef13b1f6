#pragma once
// The kit's page canvas: a painter whose calls are kept as they come, the states set and the
// shapes, images and texts drawn, in the canvas's pixels. A page kept so is written by the kit's
// own writer of drawn pages, or drawn again on any painter (Qt's PDF writer) as it was drawn.
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace Quickpdf {

// A page as the painter's calls, in order.
struct QpDrawing {
    enum class Kind : quint8 { Pen, Brush, Transform, Clip, Opacity, Composition, Rects, Lines, Path, Polygon, Image, Text };
    struct Op {
        Kind What;
        quint32 Index; // into the kind's list
        quint32 Count; // rectangles and lines: how many from Index
    };
    // The clip, in the canvas's pixels whatever the transform it was set under (an empty path
    // that is on clips everything away).
    struct Clip {
        QPainterPath Path;
        bool On = false;
    };
    struct Polygon {
        QPolygonF Points;
        QPaintEngine::PolygonDrawMode Mode;
    };
    // An image, or a pixmap as it was given (a bitmap draws in the pen's colour).
    struct Image {
        QRectF Target;
        QImage Picture;
        QPixmap Pixmap;
    };
    // A run of text the painter shaped: its baseline start, its characters, the font it was
    // shaped in and its width there.
    struct Text {
        QPointF At;
        QString Chars;
        QFont Font;
        double Width = 0;
        int Flags = 0;
    };

    std::vector<Op> Ops;
    std::vector<QPen> Pens;
    std::vector<std::pair<QBrush, QPointF>> Brushes; // with the brush origin
    std::vector<QTransform> Transforms;
    std::vector<Clip> Clips;
    std::vector<double> Opacities;
    std::vector<QPainter::CompositionMode> Compositions;
    std::vector<QRectF> Rects;
    std::vector<QLineF> Lines;
    std::vector<QPainterPath> Paths;
    std::vector<Polygon> Polygons;
    std::vector<Image> Images;
    std::vector<Text> Texts;
    // The resolution the canvas told its painter (fonts given in points are sized by it).
    int CanvasDpi = 96;

    // Draws the page again on the painter, whose transform maps the canvas's pixels onto its
    // device; the painter's state is as it was afterwards.
    void Replay(QPainter& painter) const;
};

class QpCanvasEngine;

// A canvas of a page's size in pixels that keeps what its painter draws.
class QpCanvas : public QPaintDevice {
public:
    QpCanvas(int width, int height);
    ~QpCanvas() override;
    QpCanvas(const QpCanvas&) = delete;
    QpCanvas& operator=(const QpCanvas&) = delete;

    // The canvas's painter, active until Finish; null when it could not begin.
    QPainter* Painter();
    // Ends the painter and hands over what was drawn.
    std::shared_ptr<QpDrawing> Finish();
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int FWidth;
    int FHeight;
    std::shared_ptr<QpDrawing> FDrawing;
    std::unique_ptr<QpCanvasEngine> FEngine;
    std::unique_ptr<QPainter> FPainter;
};

} // namespace Quickpdf
