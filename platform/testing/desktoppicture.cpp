#include "platform/testing/desktoppicture.h"

#include "platform/testing/blackareas.h"
#include "platform/vcl/component.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace Testing {
namespace {

QString NameOf(const QWidget* widget)
{
    if (auto* component = dynamic_cast<const Vcl::TComponent*>(widget); component && !component->Name().isEmpty())
        return component->Name();
    return widget->objectName();
}

QString RectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of the widget the user can see: on the screen, and not under another window of the
// main window's area.
QRegion ShowingPart(QWidget* shown)
{
    QWidget* top = shown->window();
    const QRect onScreen = top->screen()->geometry().translated(-shown->mapToGlobal(QPoint()));
    const QRegion visible = shown->isWindow() ? QRegion(shown->rect()) : shown->visibleRegion();
    return visible & onScreen;
}

// The picture with what the user cannot see of the widget painted over in one colour, so that
// only what shows is compared.
QImage OnlyWhatShows(const QImage& picture, QWidget* shown)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown->devicePixelRatioF();
    const QRegion hidden = QRegion(shown->rect()) - ShowingPart(shown);
    for (const QRect& r : hidden) {
        const QRect pixels = QRect(QPoint(int(r.left() * ratio), int(r.top() * ratio)),
                                   QSize(int(r.width() * ratio), int(r.height() * ratio))) &
                             result.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(result.scanLine(y)) + pixels.left(), pixels.width(),
                        qRgb(255, 0, 255));
    }
    return result;
}

} // namespace

bool OnX11Desktop()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString ControlUnder(QWidget* shown, const QRect& area)
{
    QWidget* control = shown->childAt(area.center());
    if (!control)
        control = shown;
    auto* component = dynamic_cast<const Vcl::TComponent*>(control);
    const QString kind = component ? component->ClassName() : QString::fromLatin1(control->metaObject()->className());
    QStringList holders;
    if (control != shown)
        for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
            if (!NameOf(up).isEmpty())
                holders.prepend(NameOf(up));
            if (up == shown)
                break;
        }
    return QStringLiteral("%1 \"%2\"").arg(kind, NameOf(control)) +
           (holders.isEmpty() ? QString() : QStringLiteral(" in ") + holders.join(u'/'));
}

QList<QRect> DifferingAreas(const QImage& first, const QImage& second, int tile)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    QList<QRect> areas;
    if (a.size() != b.size()) {
        areas << QRect(QPoint(), a.size().expandedTo(b.size()));
        return areas;
    }
    const int columns = (a.width() + tile - 1) / tile;
    const int rows = (a.height() + tile - 1) / tile;
    std::vector<char> differs(size_t(columns) * rows, 0);
    std::vector<int> unlike(static_cast<size_t>(columns));
    for (int ty = 0; ty < rows; ++ty) {
        std::fill(unlike.begin(), unlike.end(), 0);
        const int bottom = std::min(a.height(), (ty + 1) * tile);
        for (int y = ty * tile; y < bottom; ++y) {
            const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                unlike[size_t(x / tile)] += (la[x] & 0xffffff) != (lb[x] & 0xffffff) ? 1 : 0;
        }
        for (int tx = 0; tx < columns; ++tx) {
            const int pixels = (std::min(a.width(), (tx + 1) * tile) - tx * tile) * (bottom - ty * tile);
            differs[size_t(ty) * columns + tx] = 8 * unlike[size_t(tx)] >= pixels ? 1 : 0;
        }
    }
    for (const QRect& group : MarkedGroups(differs, columns))
        areas << (QRect(group.topLeft() * tile, group.size() * tile) & a.rect());
    return areas;
}

QStringList PictureFaults(QWidget* shown, const QImage& own, const QImage& server)
{
    QStringList faults;
    const QList<QRect> ownBlack = BlackAreas(own);
    const QList<QRect> serverBlack = BlackAreas(server);
    auto meets = [](const QList<QRect>& areas, const QRect& area) {
        return std::any_of(areas.begin(), areas.end(), [&area](const QRect& other) { return other.intersects(area); });
    };
    for (const QRect& area : serverBlack)
        faults << QStringLiteral("black on the desktop%1 at %2 under %3")
                      .arg(meets(ownBlack, area) ? QStringLiteral(" and in its own drawing") : QString(),
                           RectText(area), ControlUnder(shown, area));
    for (const QRect& area : ownBlack)
        if (!meets(serverBlack, area))
            faults << QStringLiteral("black in its own drawing at %1 under %2").arg(RectText(area), ControlUnder(shown, area));
    for (const QRect& area : DifferingAreas(own, server))
        faults << QStringLiteral("the desktop shows other than its own drawing at %1 under %2 (unpainted or stale)")
                      .arg(RectText(area), ControlUnder(shown, area));
    return faults;
}

QImage ServerPicture(QWidget* shown)
{
    // The server holds nothing of a part past the screen's edges: only the part on it is read,
    // and the rest left black.
    QWidget* top = shown->window();
    const qreal ratio = top->devicePixelRatioF();
    const QRect part(shown->mapTo(top, QPoint()), shown->size());
    const QRect onScreen = part & top->screen()->geometry().translated(-top->mapToGlobal(QPoint()));
    QImage picture(part.size() * ratio, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (onScreen.isEmpty())
        return picture;
    const QImage read = top->screen()
                            ->grabWindow(top->winId(), onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QPoint at = (onScreen.topLeft() - part.topLeft()) * ratio;
    for (int y = 0; y < read.height() && at.y() + y < picture.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(read.constScanLine(y)),
                    std::min(read.width(), picture.width() - at.x()),
                    reinterpret_cast<QRgb*>(picture.scanLine(at.y() + y)) + at.x());
    return picture;
}

QStringList DesktopPictureFaults(QWidget* shown, const QString& name, const QString& keepIn)
{
    // The window manager maps and frames a window in its own time, and the program paints it
    // after; on a loaded machine either may take a while.
    constexpr int kExposeMs = 10000;
    constexpr int kAgreeMs = 3000;
    if (!OnX11Desktop() || !shown->isVisible())
        return {};
    // A blinking text cursor would be in one picture and not in the other: it is held still.
    if (QGuiApplication::styleHints()->cursorFlashTime() != 0)
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    QWidget* top = shown->window();
    if (!QTest::qWaitForWindowExposed(top->windowHandle(), kExposeMs))
        return {name + QStringLiteral(": never shown on the desktop")};
    // The program paints and flushes as its events come; a picture the server holds that is
    // still unlike the window's drawing is waited for.
    QImage own;
    QImage server;
    const QDeadlineTimer deadline(kAgreeMs);
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        own = OnlyWhatShows(shown->grab().toImage(), shown);
        server = OnlyWhatShows(ServerPicture(shown), shown);
        if (DifferingAreas(own, server).isEmpty())
            break;
        QTest::qWait(10);
    } while (!deadline.hasExpired());
    QStringList faults = PictureFaults(shown, own, server);
    if (!faults.isEmpty() && !keepIn.isEmpty()) {
        QDir().mkpath(keepIn);
        own.save(keepIn + u'/' + name + QStringLiteral("-own.png"));
        server.save(keepIn + u'/' + name + QStringLiteral("-desktop.png"));
    }
    for (QString& fault : faults)
        fault.prepend(name + QStringLiteral(": "));
    return faults;
}

} // namespace Testing
