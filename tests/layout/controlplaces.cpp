/*
 * Takes snapshots of a window's shown controls, keyed by path, and compares two of them, giving
 * one line of text a change and an empty list when nothing differs. SeeWindow makes a snapshot
 * through ControlPlaces, whose recursive Record fills a single map, and adds the server's picture
 * on an X11 desktop. WindowChanges pairs windows by name and controls by path, comparing
 * rectangles first and then, where both pictures exist, the pixels. The pairing rests on the paths
 * alone, so both snapshots must come from windows with the same names and the same order of
 * children.
 */
#include "controlplaces.h"

#include "controlwalk.h"

#include "gui/framework/smartlistview.h"
#include "platform/testing/desktoppicture.h"
#include "platform/vcl/panel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

namespace Layoutcheck {
namespace {

QString RectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the control shows of its own, as text.
QString Shows(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->displayText();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* panel = dynamic_cast<const Vcl::TPanel*>(control))
        return panel->Caption();
    // Any other control gives an empty text, so two of them at one path count as showing the same
    // and PictureChanges goes on to compare their pictures.
    return QString();
}

bool ShowsRows(const QWidget* control)
{
    return qobject_cast<const QAbstractItemView*>(control) || dynamic_cast<const TSmartListView*>(control);
}

bool IsViewport(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && widget == area->viewport();
}

bool ScrollAreaPart(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    // Qt gives the holders of a scroll area's bars this name prefix. The viewport is also matched
    // by pointer, as one set by the program may bear another name.
    return area && (widget == area->viewport() || widget->objectName().startsWith(QLatin1String("qt_scrollarea_")));
}

void Record(QWidget* window, QWidget* widget, const QString& path, TControlPlaces& places)
{
    // The caller has already recorded the widget itself, so a composite control keeps its own
    // entry while its insides get none.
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
            // The content goes on under the area's own path, with no step for the view:
            // "Form/Box/Page" for a Page scrolled in Box. Its Place is still measured in the
            // view's coordinates.
            if (IsViewport(child))
                Record(window, child, path, places);
            continue;
        }
        const QString name = ControlName(child);
        // Three shown siblings named Label become "Label", "Label#2" and "Label#3" in the order of
        // children(). Hidden siblings were skipped above and take no number, so showing, hiding or
        // raising one can renumber the others.
        const int count = ++borne[name];
        const QString childPath = path + u'/' + name + (count > 1 ? u'#' + QString::number(count) : QString());
        auto* label = qobject_cast<QLabel*>(child);
        places.Controls.insert(childPath, {child->geometry(), QRect(child->mapTo(window, QPoint()), child->size()), path,
                                           label && label->pixmap().isNull(), Shows(child), ShowsRows(child)});
        Record(window, child, childPath, places);
    }
}

} // namespace

TControlPlaces ControlPlaces(QWidget* window)
{
    // What is laid out is what the user sees once the window has taken its events.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    TControlPlaces places;
    places.Window = window->size();
    Record(window, window, ControlName(window), places);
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
        // The new rectangle must hold the whole of the old one: a label that shrank or slid away
        // falls through to the last line and is reported as moved, like any other control.
        if (was.Grows && is.Place.contains(was.Place)) {
            // Grown where it stands: over no sibling it left alone before.
            QStringList covered;
            // Example: a label grows from (10,5 40x13) to (10,5 90x13). A sibling at (60,5 30x13)
            // meets the new place but not the old one and is named; one at (45,5 30x13) met the
            // label before and is not. Only controls with the same parent path are compared.
            for (auto other = shown.Controls.cbegin(); other != shown.Controls.cend(); ++other)
                if (other.key() != path && other->Parent == is.Parent && other->Place.intersects(is.Place) &&
                    !other->Place.intersects(was.Place))
                    covered << other.key().section(u'/', -1);
            if (!covered.isEmpty())
                changes << path + QStringLiteral(": grown from %1 to %2 over %3")
                                      .arg(RectText(was.Place), RectText(is.Place), covered.join(QStringLiteral(", ")));
            continue;
        }
        // The arguments go into the literal before the path is joined to it, so a % in a control's
        // name is never taken for a place marker.
        changes << path + QStringLiteral(": %1, was %2").arg(RectText(is.Place), RectText(was.Place));
    }
    for (auto at = shown.Controls.cbegin(); at != shown.Controls.cend(); ++at)
        if (!design.Controls.contains(at.key()))
            changes << at.key() + QStringLiteral(": shown only over the longer texts");
    return changes;
}

QStringList PictureChanges(const TControlPlaces& design, const QImage& designPicture, const TControlPlaces& shown,
                           const QImage& shownPicture)
{
    QStringList changes;
    // Every path that is some control's parent. A holder's picture includes its children, so a
    // text changed in one of them would otherwise be reported against the holder too.
    QSet<QString> holders;
    for (const TControlPlace& place : design.Controls)
        holders.insert(place.Parent);
    const QRect picture = designPicture.rect() & shownPicture.rect();
    for (auto at = design.Controls.cbegin(); at != design.Controls.cend(); ++at) {
        const TControlPlace& was = at.value();
        const auto is = shown.Controls.constFind(at.key());
        // The test against cend() must come first, as the later ones read through the iterator. A
        // control missing from the second snapshot is left to PlaceChanges.
        if (is == shown.Controls.cend() || holders.contains(at.key()) || was.ShowsRows || is->ShowsRows ||
            was.Shows != is->Shows)
            continue;
        // Both pictures are cut at the design place, not each at its own, so a control that moved
        // shows up as a difference. Parts outside either picture are dropped.
        const QRect place = was.InWindow & picture;
        if (place.isEmpty())
            continue;
        if (!Testing::DifferingAreas(designPicture.copy(place), shownPicture.copy(place)).isEmpty())
            changes << at.key() + QStringLiteral(": shows otherwise at %1").arg(RectText(was.InWindow));
    }
    return changes;
}

TSeenWindow SeeWindow(QWidget* window, const QString& name, QStringList& faults)
{
    if (!Testing::OnX11Desktop())
        return {ControlPlaces(window), QImage()};
    faults << Testing::DesktopPictureFaults(window, name);
    // A braced list is evaluated left to right: ControlPlaces delivers the pending layout requests
    // before the picture is taken.
    return {ControlPlaces(window), Testing::ServerPicture(window)};
}

QStringList WindowChanges(const TSeenWindow& design, const TSeenWindow& shown)
{
    QStringList changes = PlaceChanges(design.Places, shown.Places);
    // SeeWindow leaves the picture null away from an X11 desktop; the rectangles alone are then
    // compared.
    if (!design.Picture.isNull() && !shown.Picture.isNull())
        changes << PictureChanges(design.Places, design.Picture, shown.Places, shown.Picture);
    return changes;
}

QStringList WindowChanges(const QMap<QString, TSeenWindow>& design, const QMap<QString, TSeenWindow>& shown)
{
    QStringList changes;
    for (auto window = design.cbegin(); window != design.cend(); ++window) {
        if (!shown.contains(window.key())) {
            changes << window.key() + QStringLiteral(": not seen over the longer texts");
            continue;
        }
        for (const QString& change : WindowChanges(window.value(), shown[window.key()]))
            changes << window.key() + QStringLiteral(" | ") + change;
    }
    return changes;
}

} // namespace Layoutcheck
