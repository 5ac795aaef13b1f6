/*
 * Notes where the X server has a window's whole frame each time the window becomes exposed, and
 * holds that against where it comes to rest. The event filter fills the lists of mapped places;
 * the comparison hides and shows the window itself, then takes the entries of the two showings
 * from those lists. The watcher must therefore exist before a window is first shown, and the
 * application object before the watcher.
 */
#include "showingplaces.h"

#include "platform/testing/desktoppicture.h"
#include "platform/testing/mappedframe.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/form.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Layoutcheck {
namespace {

QString PointText(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// The place, and the size where it is not `size`.
QString PlaceText(const QRect& r, const QSize& size)
{
    return PointText(r.topLeft()) + (r.size() == size ? QString() : QStringLiteral(" %1x%2").arg(r.width()).arg(r.height()));
}

// The widget whose window this is.
QWidget* WidgetOf(const QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

} // namespace

TDesignedPlace FormsPlace(QWidget* window, QWidget* opener)
{
    // The form's own position comes before the opener: with poDesktopCenter it is centred on the
    // desktop even when an opener is given. A widget that is no TForm goes by the opener alone.
    auto* form = dynamic_cast<Vcl::TForm*>(window);
    if (form && form->Position() == Vcl::poDesktopCenter)
        return [](const QSize& whole) { return std::optional<QPoint>(Testing::DesktopCentreFor(whole)); };
    if (!opener)
        return nullptr;
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect over = Testing::WholePlaceOf(Testing::TXWindow(opener->winId()));
    // Both rectangles are captured by value, so the function still answers after the opener has
    // moved or gone.
    return [over, desktop](const QSize& whole) {
        QRect placed(QPoint(), whole);
        placed.moveCenter(over.center());
        // Left and top are held last, so a window larger than the work area keeps its top left
        // corner in view. On a desktop from 0 to 1919, a window 400 wide centred on 1850 would
        // start at 1651 and is moved to 1520; one 2000 wide goes to -80 and then back to 0.
        placed.moveRight(std::min(placed.right(), desktop.right()));
        placed.moveBottom(std::min(placed.bottom(), desktop.bottom()));
        placed.moveLeft(std::max(placed.left(), desktop.left()));
        placed.moveTop(std::max(placed.top(), desktop.top()));
        return std::optional<QPoint>(placed.topLeft());
    };
}

TShowingPlaces::TShowingPlaces()
{
    if (Testing::OnX11Desktop())
        qApp->installEventFilter(this);
}

TShowingPlaces::~TShowingPlaces()
{
    qApp->removeEventFilter(this);
}

bool TShowingPlaces::eventFilter(QObject* watched, QEvent* event)
{
    // Heard before the window itself hears of its mapping, so before anything it does then.
    if (event->type() != QEvent::Expose || !watched->isWindowType())
        return false;
    auto* handle = static_cast<QWindow*>(watched);
    QWidget* window = WidgetOf(handle);
    if (!window)
        return false;
    // Expose events also come for repaints and on hiding, so only the change from not exposed to
    // exposed counts as a mapping.
    bool& exposed = FExposed[window];
    if (handle->isExposed() && !exposed) {
        // Connected once, at the first mapping. The keys are bare pointers: a later widget at the
        // same address would otherwise inherit these entries.
        if (!FMapped.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] {
                FMapped.remove(window);
                FExposed.remove(window);
                FCompared.remove(window);
            });
        FMapped[window] << Testing::WholePlaceOf(Testing::TXWindow(handle->winId()));
    }
    exposed = handle->isExposed();
    return false;
}

QStringList TShowingPlaces::ShowAgainAndCompare(QWidget* window, const QString& name, const TDesignedPlace& designed)
{
    if (!Testing::OnX11Desktop() || !window->isWindow() || !window->isVisible() || FCompared.value(window))
        return {};
    // Set before any step can fail, so a window is not tried again after an early return.
    FCompared[window] = true;
    const QRect firstPlaced = Testing::SettledWholePlaceOf(Testing::TXWindow(window->winId()));
    // Counted before hiding, so it is also the index of the next showing's first entry: with 1
    // entry now, mapped[1] is the second showing's, and a list still 1 long means no new mapping
    // was heard.
    const qsizetype mappings = FMapped.value(window).size();
    const QPointer<QWidget> active = QApplication::activeWindow();
    window->hide();
    constexpr int kServerMs = 10000;
    if (!QTest::qWaitFor([window] { return !Testing::Viewable(Testing::TXWindow(window->winId())); }, kServerMs))
        return {name + QStringLiteral(": still shown after it was hidden")};
    window->show();
    const QRect secondPlaced = Testing::SettledWholePlaceOf(Testing::TXWindow(window->winId()));
    // The window the user was in has the keyboard again, for what the test does next, and the
    // window shown again stands over it as before. (The toolkit may not hear of the keyboard
    // given back to the window shown again: the server's word holds.)
    if (active) {
        const auto keyboard = [active] {
            // A window destroyed meanwhile ends the wait instead of failing it.
            return !active || active->isActiveWindow() || Testing::InputFocus() == Testing::TXWindow(active->winId());
        };
        if (!keyboard()) {
            active->activateWindow();
            if (!QTest::qWaitFor(keyboard, kServerMs))
                return {name + QStringLiteral(": the window active before its second showing is not active again")};
            if (active != window)
                window->raise();
        }
    }
    if (firstPlaced.isNull() || secondPlaced.isNull())
        return {name + QStringLiteral(": never stood still on the desktop")};

    const QList<QRect> mapped = FMapped.value(window);
    if (mappings == 0 || mapped.size() <= mappings)
        return {name + QStringLiteral(": its mapping was not seen at both showings")};
    const QRect firstMapped = mapped.first();
    const QRect secondMapped = mapped[mappings];
    const QSize size = firstPlaced.size();
    const std::optional<QPoint> place = designed ? designed(size) : std::nullopt;
    Figures << QStringLiteral("%1: %2 → %3 (%4x%5), %6 → %7, %8")
                   .arg(name, PlaceText(firstMapped, size), PointText(firstPlaced.topLeft()))
                   .arg(size.width())
                   .arg(size.height())
                   .arg(PlaceText(secondMapped, size), PlaceText(secondPlaced, size),
                        place ? PointText(*place) : QStringLiteral("-"));

    QStringList faults;
    const auto differ = [&](const QString& what, const QRect& first, const QRect& second) {
        if (first != second)
            faults << QStringLiteral("%1: %2 at %3, then at %4")
                          .arg(name, what, PlaceText(first, size), PlaceText(second, size));
    };
    // Whole rectangles are compared, so a change of size alone is a fault too.
    differ(QStringLiteral("first mapped and then placed"), firstMapped, firstPlaced);
    differ(QStringLiteral("placed at the first showing and mapped at the second"), firstPlaced, secondMapped);
    differ(QStringLiteral("second mapped and then placed"), secondMapped, secondPlaced);
    // Only the corner is compared, as the designed place was worked out from this same size.
    if (place && *place != firstPlaced.topLeft())
        faults << QStringLiteral("%1: placed at %2, its form's place is %3")
                      .arg(name, PointText(firstPlaced.topLeft()), PointText(*place));
    return faults;
}

} // namespace Layoutcheck
