/*
 * Compares what the X server holds of a widget with what the widget draws itself, and puts the
 * differences into words. DesktopPictureFaults takes both pictures again and again until they
 * agree or time runs out, masks what cannot be seen, and passes the last pair to PictureFaults.
 * DifferingAreas does the comparing in square tiles, which MarkedGroups joins into rectangles.
 * TUncoveredPictures uses the same comparison for windows that come into view when another is
 * hidden: its event filter records the drawings beneath at the window's own Hide event, and Look
 * checks them at the Hide event of one of its controls.
 */
#include "platform/testing/desktoppicture.h"

#include "platform/testing/screenshot.h"
#include "platform/testing/x11server.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace Testing {
namespace {

QString RectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString ControlUnder(QWidget* shown, const QRect& area)
{
    // The area's centre decides which control is named; where no child lies there, the widget
    // itself is.
    QWidget* control = shown->childAt(area.center());
    return ControlName(control ? control : shown);
}

// The bounding rectangles, in cells, of the groups of marked cells of a grid (`columns` cells a
// line, line by line), cells joined where they touch side by side.
QList<QRect> MarkedGroups(const std::vector<char>& marks, int columns)
{
    const int count = int(marks.size());
    std::vector<char> seen(marks.size(), 0);
    std::vector<int> stack;
    QList<QRect> groups;
    for (int start = 0; start < count; ++start) {
        if (!marks[size_t(start)] || seen[size_t(start)])
            continue;
        int left = columns, top = count, right = -1, bottom = -1;
        // A cell is marked seen as it is pushed, so it is handled once however many neighbours
        // reach it. The explicit stack keeps large groups from exhausting the call stack.
        seen[size_t(start)] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int x = cell % columns;
            const int y = cell / columns;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                const int n = ny * columns + nx;
                // The column test keeps a group from running over the end of one line into the
                // start of the next; `n < count` does the same service below the last line.
                if (nx >= 0 && nx < columns && ny >= 0 && n < count && marks[size_t(n)] && !seen[size_t(n)]) {
                    seen[size_t(n)] = 1;
                    stack.push_back(n);
                }
            }
        }
        // Both corners belong to the rectangle: columns 3 to 5 give a width of 3.
        groups << QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return groups;
}

// The part of the widget the user can see: on the screen, and not under another window of the
// main window's area.
QRegion ShowingPart(QWidget* shown)
{
    QWidget* top = shown->window();
    // The screen's rectangle in the widget's own coordinates. For a widget at global (1900,0) on a
    // 1920x1080 screen it starts at x = -1900, which leaves columns 0 to 19 of the widget.
    const QRect onScreen = top->screen()->geometry().translated(-shown->mapToGlobal(QPoint()));
    const QRegion visible = shown->isWindow() ? QRegion(shown->rect()) : shown->visibleRegion();
    return visible & onScreen;
}

// The picture with what the user cannot see of the widget painted over in one colour, so that
// only what shows is compared.
QImage OnlyWhatShows(const QImage& picture, QWidget* shown)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The same region gets the same colour in either picture, so hidden parts compare equal and
    // are not taken for black.
    const QRegion hidden = QRegion(shown->rect()) - ShowingPart(shown);
    if (hidden.isEmpty())
        return result;
    QPainter painter(&result);
    // Source mode replaces the pixels outright, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.scale(shown->devicePixelRatioF(), shown->devicePixelRatioF());
    for (const QRect& r : hidden)
        painter.fillRect(r, QColor(255, 0, 255));
    return result;
}

} // namespace

bool OnX11Desktop()
{
    // "xcb" is the name of Qt's platform plugin for X servers.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QList<QRect> DifferingAreas(const QImage& first, const QImage& second, int tile)
{
    // Without an alpha channel in either copy, only the colours are compared.
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    // Pictures of unlike size are not compared pixel by pixel: 100x50 against 80x60 gives the
    // single area 100x60.
    if (a.size() != b.size())
        return {QRect(QPoint(), a.size().expandedTo(b.size()))};
    // Rounded up, so a picture 20 pixels wide has three columns of 8-pixel tiles, the last only 4
    // wide.
    const int columns = (a.width() + tile - 1) / tile;
    const int rows = (a.height() + tile - 1) / tile;
    std::vector<char> differs(size_t(columns) * rows, 0);
    std::vector<int> unlike(static_cast<size_t>(columns));
    for (int ty = 0; ty < rows; ++ty) {
        // The counts belong to one row of tiles and start afresh for the next.
        std::fill(unlike.begin(), unlike.end(), 0);
        const int bottom = std::min(a.height(), (ty + 1) * tile);
        for (int y = ty * tile; y < bottom; ++y) {
            const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                unlike[size_t(x / tile)] += (la[x] & 0xffffff) != (lb[x] & 0xffffff) ? 1 : 0;
        }
        for (int tx = 0; tx < columns; ++tx) {
            // The tile's real size, smaller at the right and bottom edges. A full 8x8 tile is
            // marked from 8 unlike pixels on (8 * 8 >= 64), one cut to 4x8 from 4 on.
            const int pixels = (std::min(a.width(), (tx + 1) * tile) - tx * tile) * (bottom - ty * tile);
            differs[size_t(ty) * columns + tx] = 8 * unlike[size_t(tx)] >= pixels ? 1 : 0;
        }
    }
    QList<QRect> areas;
    // Cells go back to pixels and are cut to the picture: two cells from column 1 on span 8 to 23,
    // which a width of 20 shortens to 8 to 19.
    for (const QRect& group : MarkedGroups(differs, columns))
        areas << (QRect(group.topLeft() * tile, group.size() * tile) & a.rect());
    return areas;
}

QStringList PictureFaults(QWidget* shown, const QImage& own, const QImage& server)
{
    QStringList faults;
    const QList<TBlankArea> ownBlank = BlankAreas(own);
    const QList<TBlankArea> serverBlank = BlankAreas(server.convertToFormat(QImage::Format_RGB32));
    auto meets = [](const QList<TBlankArea>& areas, const QRect& area) {
        return std::any_of(areas.begin(), areas.end(), [&area](const TBlankArea& other) { return other.Area.intersects(area); });
    };
    // Each blank area on the server is reported, with a note when the widget's own drawing is
    // blank there too. The next loop therefore takes only the own blank areas that meet none of
    // these, so that a shared one is not told twice.
    for (const TBlankArea& blank : serverBlank)
        faults << QStringLiteral("black on the desktop%1 at %2 under %3")
                      .arg(meets(ownBlank, blank.Area) ? QStringLiteral(", blank in its own drawing") : QString(),
                           RectText(blank.Area), ControlUnder(shown, blank.Area));
    for (const TBlankArea& blank : ownBlank)
        if (!meets(serverBlank, blank.Area))
            faults << QStringLiteral("%1 in its own drawing at %2 under %3")
                          .arg(blank.Unpainted ? QStringLiteral("unpainted") : QStringLiteral("black"), RectText(blank.Area),
                               ControlUnder(shown, blank.Area));
    // Not filtered against the blank areas: a part black on the server but painted in the own
    // drawing can be reported here as well.
    for (const QRect& area : DifferingAreas(own, server))
        faults << QStringLiteral("the desktop shows other than its own drawing at %1 under %2 (unpainted or stale)")
                      .arg(RectText(area), ControlUnder(shown, area));
    return faults;
}

QImage ServerPicture(QWidget* shown)
{
    QWidget* top = shown->window();
    const qreal ratio = top->devicePixelRatioF();
    // The widget's rectangle in its window's coordinates; the visible part below is in the same
    // ones, as grabWindow is given the window's id and a position within it.
    const QRect part(shown->mapTo(top, QPoint()), shown->size());
    const QRect onScreen = part & top->screen()->geometry().translated(-top->mapToGlobal(QPoint()));
    QImage picture(part.size() * ratio, QImage::Format_RGB32);
    // Parts past the screen's edges are not read and keep this black.
    picture.fill(Qt::black);
    if (onScreen.isEmpty())
        return picture;
    const QImage read = top->screen()
                            ->grabWindow(top->winId(), onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    // Puts the part read where it belongs in the widget. With the window at global x = -120 and
    // the widget at x = 100 in it, reading starts at window x 120, so the part goes 20 units in,
    // times the pixel ratio.
    painter.drawImage((onScreen.topLeft() - part.topLeft()) * ratio, read);
    return picture;
}

QStringList DesktopPictureFaults(QWidget* shown, const QString& name, const QString& keepIn)
{
    // An empty list also comes back for a widget that is not visible, so it does not prove that a
    // comparison was made.
    if (!OnX11Desktop() || !shown->isVisible())
        return {};
    // The window manager maps and frames a window in its own time, and the program paints it
    // after; on a loaded machine either may take a while.
    constexpr int kExposeMs = 10000;
    constexpr int kAgreeMs = 3000;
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
    // The body runs before the deadline is tested, so there is at least one pair of pictures for
    // PictureFaults.
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        own = OnlyWhatShows(WindowPicture(shown), shown);
        server = OnlyWhatShows(ServerPicture(shown), shown);
        // Agreement ends only the waiting. An area blank in both pictures does not differ, and is
        // still found by PictureFaults afterwards.
        if (DifferingAreas(own, server).isEmpty())
            break;
        QTest::qWait(10);
    } while (!deadline.hasExpired());
    QStringList faults = PictureFaults(shown, own, server);
    if (!faults.isEmpty() && !keepIn.isEmpty()) {
        // Saving an image does not create folders, so the folder has to be there first.
        QDir().mkpath(keepIn);
        own.save(keepIn + u'/' + name + QStringLiteral("-own.png"));
        server.save(keepIn + u'/' + name + QStringLiteral("-desktop.png"));
    }
    for (QString& fault : faults)
        fault.prepend(name + QStringLiteral(": "));
    return faults;
}

TUncoveredPictures::TUncoveredPictures(const QString& keepIn) : FKeepIn(keepIn)
{
    // On other platforms no filter is installed, and both lists stay empty. The application object
    // must outlive this one, since the destructor reaches it through qApp.
    if (OnX11Desktop())
        qApp->installEventFilter(this);
}

TUncoveredPictures::~TUncoveredPictures()
{
    qApp->removeEventFilter(this);
}

// Works in two steps: a window's own Hide event records the state, and the Hide event of a control
// inside it starts the check. It returns false throughout, so no event is withheld from its
// receiver.
bool TUncoveredPictures::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system, not from the program hiding something.
    if (event->type() != QEvent::Hide || !watched->isWidgetType() || event->spontaneous())
        return false;
    auto* hidden = static_cast<QWidget*>(watched);
    // A control of the window that went: the window's own hiding is done.
    if (FGoing && FGoing != hidden && FGoing->isAncestorOf(hidden)) {
        Look();
        return false;
    }
    const Qt::WindowType kind = hidden->windowType();
    // A widget without a native window has no picture of its own on the server.
    if (!hidden->isWindow() || !hidden->internalWinId() || kind == Qt::Popup || kind == Qt::ToolTip)
        return false;
    FGoing = hidden;
    FGoingTitle = hidden->windowTitle();
    FStood = hidden->frameGeometry();
    FDrawn.clear();
    // The drawings are taken now, before later code can change what these windows would draw; Look
    // compares the server with this moment.
    for (QWidget* beneath : QApplication::topLevelWidgets())
        if (beneath != hidden && beneath->isVisible() && beneath->internalWinId()
            && beneath->geometry().intersects(FStood))
            FDrawn.append({beneath, beneath->grab().toImage()});
    return false;
}

void TUncoveredPictures::Look()
{
    // Cleared first, so the Hide events of the remaining controls do not start a second look at
    // the same window.
    FGoing = nullptr;
    FGone << FGoingTitle;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const auto& [kept, drawn] : std::as_const(FDrawn)) {
        // The guarded pointer is null if the window was destroyed since its drawing was taken.
        QWidget* beneath = kept;
        if (!beneath || !beneath->isVisible())
            continue;
        // Still in global coordinates, so that the frames of the windows above can be subtracted.
        // A gone window at (100,100 300x200) over one at (200,150 400x400) leaves (200,150
        // 200x150), which the shift below turns into (0,0 200x150).
        QRegion uncovered(FStood & beneath->geometry());
        for (QWidget* over : windows)
            if (over != beneath && over->isVisible() && over->internalWinId()
                && StacksOver(TXWindow(over->winId()), TXWindow(beneath->winId())))
                uncovered -= over->frameGeometry();
        uncovered.translate(-beneath->geometry().topLeft());
        if (uncovered.isEmpty())
            continue;
        // Only the uncovered part is compared: the rest is painted over in one colour.
        const auto onlyUncovered = [&](const QImage& picture) {
            QImage result = picture.convertToFormat(QImage::Format_RGB32);
            QPainter painter(&result);
            painter.scale(beneath->devicePixelRatioF(), beneath->devicePixelRatioF());
            for (const QRect& r : QRegion(beneath->rect()) - uncovered)
                painter.fillRect(r, QColor(255, 0, 255));
            return result;
        };
        // No events are processed before this reading: a repaint now would cover up what the gone
        // window left behind.
        const QImage server = onlyUncovered(ServerPicture(beneath));
        const QImage own = onlyUncovered(drawn);
        const QList<QRect> areas = DifferingAreas(own, server);
        for (const QRect& area : areas)
            FFaults << QStringLiteral("%1: \"%2\" shows other than its own drawing at %3 under %4 (the gone window's "
                                      "picture)")
                           .arg(FGoingTitle, beneath->windowTitle(), RectText(area), ControlUnder(beneath, area));
        if (!areas.isEmpty() && !FKeepIn.isEmpty()) {
            QDir().mkpath(FKeepIn);
            // A slash in a window title would otherwise be taken for a folder in the path.
            const QString name =
                FKeepIn + u'/' + QString(FGoingTitle + u'-' + beneath->windowTitle()).replace(u'/', u'_');
            own.save(name + QStringLiteral("-own.png"));
            server.save(name + QStringLiteral("-desktop.png"));
        }
    }
    // Frees the pictures, which belong to this one window only.
    FDrawn.clear();
}

} // namespace Testing
