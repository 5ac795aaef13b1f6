#include "gui/framework/progressbox.h"

#include "platform/os/resources.h"

#include <QImage>
#include <QPainter>

#include <limits>

namespace {

// Loaded at the first need and never freed: every list of the run paints with them.
const QImage& ProgressBoxGlyph(int state)
{
    static QImage glyphs[3];
    static const char* const names[3] = {"PROGRESSBOX_UNCHECKED", "PROGRESSBOX_HALFCHECKED", "PROGRESSBOX_CHECKED"};
    QImage& glyph = glyphs[state + 1];
    if (glyph.isNull()) {
        const QString name = QString::fromLatin1(names[state + 1]);
        bool found = false;
        const QByteArray bytes = Platform::RcData(Platform::FindResourceModule(QStringLiteral("qm")), name, &found);
        if (!found || !glyph.loadFromData(bytes))
            throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
    }
    return glyph;
}

} // namespace

QSize ProgressBoxSize()
{
    return ProgressBoxGlyph(1).size();
}

void DrawProgressBox(QPainter& canvas, int x, int y, int state)
{
    if (state < -1 || state > 1)
        return;
    const QSize size = ProgressBoxSize();
    const int w = size.width() - 1;
    const int h = size.height() - 1;
    // A glyph whose far corner lies past the largest coordinate is on no canvas.
    if (x > std::numeric_limits<int>::max() - w || y > std::numeric_limits<int>::max() - h)
        return;
    canvas.drawImage(QRect(x, y, w, h), ProgressBoxGlyph(state), QRect(0, 0, w, h));
}

void DrawProgressBoxCentered(QPainter& canvas, unsigned left, unsigned top, unsigned right, unsigned bottom,
                             int state)
{
    const QSize size = ProgressBoxSize();
    const unsigned w = unsigned(size.width());
    const unsigned h = unsigned(size.height());
    // Unsigned, as the list views hand their cells over: a cell whose far edge lies before
    // its near one wraps round to a huge size and puts the glyph out of sight.
    if (h < bottom - top + 1)
        top += (bottom - top + 1 - h) / 2;
    if (w < right - left + 1)
        left += (right - left + 1 - w) / 2;
    DrawProgressBox(canvas, int(left), int(top), state);
}
