#include "windowboxes.h"

#include "platform/testing/x11server.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace Layoutcheck {
namespace {

constexpr int kAnswerMs = 10000;

QString Place(const QRect& place)
{
    return QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

// The program's other windows on their own that the server shows now.
QList<QPointer<QWidget>> ShownBeside(QWidget* window)
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->windowHandle() && Testing::Viewable(top->winId()))
            shown << top;
    return shown;
}

bool AllViewable(const QList<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows)
        if (window && (!window->isVisible() || !Testing::Viewable(window->winId())))
            return false;
    return true;
}

// The window has the keyboard: the server's input focus is on it and the program takes it for
// its active window.
bool HasTheKeyboard(QWidget* window)
{
    return Testing::InputFocus() == window->winId() && window->isActiveWindow();
}

// One request to the window manager about the window: sent, carried out (or refused) by the
// window manager, then answered by the program until `settled` holds, and `settled` holding still
// once the window manager has carried out what the program asked of it in turn.
bool Answered(QWidget* window, const std::function<void()>& request, const std::function<bool()>& settled)
{
    request();
    const Testing::TXWindow shown = window->winId();
    return Testing::AwaitWindowManager(shown) && QTest::qWaitFor(settled, kAnswerMs)
           && Testing::AwaitWindowManager(shown) && QTest::qWaitFor(settled, kAnswerMs);
}

// The windows asked about so far.
QSet<QString>& Asked()
{
    static QSet<QString> asked;
    return asked;
}

QString Boxes(const TWindowManagerSteps& steps)
{
    if (steps.Minimise && steps.Maximise)
        return QStringLiteral("minimise, maximise");
    if (steps.Minimise)
        return QStringLiteral("minimise");
    if (steps.Maximise)
        return QStringLiteral("maximise");
    return QStringLiteral("none");
}

} // namespace

TWindowManagerSteps AskWindowManagerToMinimiseAndMaximise(QWidget* window)
{
    TWindowManagerSteps steps;
    const Testing::TXWindow shown = window->winId();
    const Testing::TBoxHints hints = Testing::BoxHintsOf(shown);
    steps.Minimise = hints.Minimise;
    steps.Maximise = hints.Maximise;
    window->raise();
    window->activateWindow();
    const bool active = QTest::qWaitFor([window] { return HasTheKeyboard(window); }, kAnswerMs);
    // Where the window manager placed the window, as the program has heard.
    Testing::AwaitWindowManager(shown);
    (void)QTest::qWaitFor([&] { return window->geometry() == Testing::PlaceOnServer(shown); }, kAnswerMs);
    const QRect before = window->geometry();
    const QRect placedBefore = Testing::PlaceOnServer(shown);
    const QList<QPointer<QWidget>> beside = ShownBeside(window);
    // A window the program maximised (a print preview) is so before and after.
    const Qt::WindowStates stateBefore = window->windowState();
    const bool maximisedBefore = Testing::HeldMaximised(shown);
    const auto asBefore = [&] {
        return window->isVisible() && Testing::Viewable(shown) && window->windowState() == stateBefore
               && Testing::HeldMaximised(shown) == maximisedBefore && window->geometry() == before
               && Testing::PlaceOnServer(shown) == placedBefore && AllViewable(beside)
               && (!active || HasTheKeyboard(window));
    };
    const auto state = [&] {
        QStringList what;
        what << (Testing::Viewable(shown) ? QStringLiteral("shown") : QStringLiteral("off the screen"));
        if (window->isMinimized())
            what << QStringLiteral("minimised");
        if (window->isMaximized() || Testing::HeldMaximised(shown))
            what << QStringLiteral("maximised");
        if (active && !HasTheKeyboard(window))
            what << QStringLiteral("inactive");
        if (!AllViewable(beside))
            what << QStringLiteral("a window beside it off the screen");
        QString at = QStringLiteral(" at ") + Place(window->geometry());
        if (Testing::PlaceOnServer(shown) != window->geometry())
            at += QStringLiteral(" (on the server at %1)").arg(Place(Testing::PlaceOnServer(shown)));
        return what.join(QStringLiteral(", ")) + at;
    };
    // Back as before through the window manager: a minimised window activated, as from a task
    // bar, a maximised one restored by its restore box.
    const auto restore = [&] {
        return Answered(
            window,
            [&] {
                if (!maximisedBefore)
                    Testing::AskWindowManagerToRestore(shown);
                Testing::AskWindowManagerToActivate(shown);
            },
            asBefore);
    };
    // The window manager's step on the window, and what the window did with it.
    const auto step = [&](const QString& box, bool hasBox, const std::function<void()>& ask,
                          const std::function<bool()>& carriedOut) {
        if (!hasBox) {
            const bool kept = Answered(window, ask, asBefore);
            const QString after = state();
            if (!kept) {
                steps.Faults << QStringLiteral("no %1 box: %2").arg(box, after);
                restore();
            }
            return after;
        }
        const bool done = Answered(window, ask, carriedOut);
        QString after = state();
        if (!done)
            steps.Faults << QStringLiteral("%1 box: %2").arg(box, after);
        if (!restore())
            steps.Faults << QStringLiteral("restored after the %1: %2").arg(box, state());
        else
            after += QStringLiteral(", restored to ") + Place(window->geometry());
        return after;
    };
    steps.AfterMinimise = step(
        QStringLiteral("minimise"), steps.Minimise, [shown] { Testing::AskWindowManagerToMinimise(shown); },
        [&] { return window->isMinimized() && !Testing::Viewable(shown); });
    steps.AfterMaximise = step(
        QStringLiteral("maximise"), steps.Maximise, [shown] { Testing::AskWindowManagerToMaximise(shown); },
        [&] { return window->isMaximized() && Testing::HeldMaximised(shown); });
    return steps;
}

QStringList WindowManagerStepFaults(QWidget* window, const QString& name)
{
    if (!window->isWindow() || Asked().contains(name))
        return {};
    Asked().insert(name);
    const TWindowManagerSteps steps = AskWindowManagerToMinimiseAndMaximise(window);
    const QString row =
        QStringList{name, Boxes(steps), steps.AfterMinimise, steps.AfterMaximise}.join(QStringLiteral(" | "));
    // The figures of the run, in its log.
    qInfo().noquote() << "window manager's steps |" << row;
    QStringList faults;
    for (const QString& fault : steps.Faults)
        faults << name + QStringLiteral(": ") + fault;
    return faults;
}

} // namespace Layoutcheck
