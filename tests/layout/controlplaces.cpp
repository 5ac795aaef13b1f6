#include "controlplaces.h"

#include "controlwalk.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace Layoutcheck {
namespace {

QString RectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool IsViewport(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && widget == area->viewport();
}

bool ScrollAreaPart(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && (widget == area->viewport() || widget->objectName().startsWith(QLatin1String("qt_scrollarea_")));
}

void Record(QWidget* widget, const QString& path, TControlPlaces& places)
{
    if (!LooksInside(widget))
        return;
    QMap<QString, int> borne;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible() || IsToolkitPiece(child))
            continue;
        // A scroll area's bars and view are its own, shown as its content needs (a moment
        // after the content changes): only the content counts.
        if (ScrollAreaPart(child)) {
            if (IsViewport(child))
                Record(child, path, places);
            continue;
        }
        const QString name = ControlName(child);
        const int count = ++borne[name];
        const QString childPath = path + u'/' + name + (count > 1 ? u'#' + QString::number(count) : QString());
        auto* label = qobject_cast<QLabel*>(child);
        places.Controls.insert(childPath, {child->geometry(), path, label && label->pixmap().isNull()});
        Record(child, childPath, places);
    }
}

} // namespace

TControlPlaces ControlPlaces(QWidget* window)
{
    // What is laid out is what the user sees once the window has taken its events.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    TControlPlaces places;
    places.Window = window->size();
    Record(window, ControlName(window), places);
    return places;
}

QStringList PlaceChanges(const TControlPlaces& design, const TControlPlaces& shown)
{
    QStringList changes;
    if (shown.Window != design.Window)
        changes << QStringLiteral("the window: %1 x %2, was %3 x %4")
                       .arg(shown.Window.width())
                       .arg(shown.Window.height())
                       .arg(design.Window.width())
                       .arg(design.Window.height());
    for (auto at = design.Controls.cbegin(); at != design.Controls.cend(); ++at) {
        const QString& path = at.key();
        const TControlPlace& was = at.value();
        if (!shown.Controls.contains(path)) {
            changes << path + QStringLiteral(": no longer shown");
            continue;
        }
        const TControlPlace& is = shown.Controls[path];
        if (is.Place == was.Place)
            continue;
        if (was.Grows && is.Place.contains(was.Place)) {
            // Grown where it stands: over no sibling it left alone before.
            QStringList covered;
            for (auto other = shown.Controls.cbegin(); other != shown.Controls.cend(); ++other)
                if (other.key() != path && other->Parent == is.Parent && other->Place.intersects(is.Place) &&
                    !other->Place.intersects(was.Place))
                    covered << other.key().section(u'/', -1);
            if (!covered.isEmpty())
                changes << path + QStringLiteral(": grown from %1 to %2 over %3")
                                      .arg(RectText(was.Place), RectText(is.Place), covered.join(QStringLiteral(", ")));
            continue;
        }
        changes << path + QStringLiteral(": %1, was %2").arg(RectText(is.Place), RectText(was.Place));
    }
    for (auto at = shown.Controls.cbegin(); at != shown.Controls.cend(); ++at)
        if (!design.Controls.contains(at.key()))
            changes << at.key() + QStringLiteral(": shown only over the longer texts");
    return changes;
}

} // namespace Layoutcheck
