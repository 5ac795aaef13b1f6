#pragma once
// Documents of drawn pages that the kit writes itself: the shapes as paths, the texts as the
// glyphs of the faces they were shaped in, every face embedded once with the glyphs of the
// document under their own numbers (see qpfont.h), so that the fonts of many such files merge
// into one. Qt's writer embeds a font file in every file it writes, mapping each glyph back to
// its character over the whole basic plane; for a run of hundreds of one-page files that was
// most of the work. A page holding what this writer does not draw (a gradient, a face it may not
// embed, text laid out over a forced width) is refused, and the document goes to Qt's writer.
#include "platform/quickpdf/qpcanvas.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

namespace Quickpdf {

class QpVectorWriter;

class QpVectorPdf {
public:
    QpVectorPdf();
    ~QpVectorPdf();
    QpVectorPdf(const QpVectorPdf&) = delete;
    QpVectorPdf& operator=(const QpVectorPdf&) = delete;

    // Adds a page of the size in millimetres holding the drawing, whose pixels are at `dpi`;
    // false, and nothing added, when the drawing holds what this writer does not draw.
    bool AddPage(double widthMm, double heightMm, const QpDrawing& drawing, double dpi);
    // Writes the document; false when a write fails or it has no page. A file that only a
    // merge reads keeps its font files unpacked: the merge unites them into one font it packs,
    // and packing a font for every page of a run cost as much as drawing the pages.
    bool Write(QIODevice& out, const QString& title, const QString& creator, bool forMerge);

private:
    std::unique_ptr<QpVectorWriter> FWriter;
};

} // namespace Quickpdf
