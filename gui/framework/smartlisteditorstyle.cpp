#include "gui/framework/smartlisteditorstyle.h"

#include "platform/vcl/programstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace {

// The style families whose panels depend only on the option: the rectangle's size, the
// state, the direction and the palette.
bool EditorStyleDrawsFromOptionOnly(const QString& family)
{
    return family.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// A copy is the same pixels as drawing in place only when the painter draws it unchanged:
// whole-pixel offsets, full opacity, plain blending, solid colours (a textured brush is
// anchored to the place it is drawn at).
bool EditorStyleCanCopy(const QStyleOption* option, const QPainter* painter)
{
    const QTransform& transform = painter->worldTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const qreal ratio = painter->device()->devicePixelRatio();
    if (ratio != std::floor(ratio))
        return false;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        if (option->palette.brush(QPalette::ColorRole(role)).style() > Qt::SolidPattern)
            return false;
    return true;
}

// Looks kept at most: a few per editor kind and palette; more means colours keep changing.
constexpr int kEditorStyleMaxLooks = 256;

} // namespace

size_t qHash(const TSmartListEditorStyle::TLook& look, size_t seed)
{
    return qHashMulti(seed, look.Element, look.Size.width(), look.Size.height(), look.State, look.Direction,
                      look.Palette, look.ColorGroup, look.Ratio, look.LineWidth, look.MidLineWidth, look.Features,
                      look.FrameShape);
}

TSmartListEditorStyle::TSmartListEditorStyle(QStyle* base) : QProxyStyle(base) {}

QStyle* TSmartListEditorStyle::Shared()
{
    static QPointer<QStyle> shared;
    static QPointer<QStyle> madeFor;
    QStyle* application = QApplication::style();
    const QString family = Vcl::ApplicationStyleFamily();
    if (!qApp->styleSheet().isEmpty() || !EditorStyleDrawsFromOptionOnly(family))
        return nullptr;
    if (!shared || madeFor != application) {
        // A style of the same family of its own: the proxy owns its base.
        QStyle* base = QStyleFactory::create(family);
        if (!base)
            return nullptr;
        delete shared.data();
        shared = new TSmartListEditorStyle(base);
        shared->setParent(qApp); // gone with the application; editors fall back to its style
        madeFor = application;
    }
    return shared;
}

void TSmartListEditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    if ((element != PE_PanelLineEdit && element != PE_IndicatorCheckBox) || !option || !painter
        || option->rect.isEmpty() || !EditorStyleCanCopy(option, painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    TLook look;
    look.Element = int(element);
    look.Size = option->rect.size();
    look.State = uint(option->state);
    look.Direction = int(option->direction);
    look.Palette = option->palette.cacheKey();
    look.ColorGroup = int(option->palette.currentColorGroup());
    look.Ratio = int(painter->device()->devicePixelRatio());
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        look.LineWidth = frame->lineWidth;
        look.MidLineWidth = frame->midLineWidth;
        look.Features = int(frame->features);
        look.FrameShape = int(frame->frameShape);
    }
    auto found = FDrawn.constFind(look);
    if (found == FDrawn.constEnd()) {
        QPixmap pixmap(look.Size * look.Ratio);
        pixmap.setDevicePixelRatio(look.Ratio);
        pixmap.fill(Qt::transparent);
        QPainter copy(&pixmap);
        copy.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &copy, widget);
        copy.end();
        if (FDrawn.size() >= kEditorStyleMaxLooks)
            FDrawn.clear();
        found = FDrawn.insert(look, pixmap);
    }
    const QPixmap& pixmap = *found;
    painter->drawPixmap(option->rect.topLeft(), pixmap);
}
