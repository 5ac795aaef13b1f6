#include "platform/vcl/taskwindows.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <utility>

namespace Vcl {
namespace {

// The modal runs going on, outermost first.
QList<TDisabledTaskWindows*>& ModalRuns()
{
    static QList<TDisabledTaskWindows*> runs;
    return runs;
}

// The top-level window a widget or a window of the toolkit belongs to.
QWidget* TopLevelOf(QObject* object)
{
    if (object->isWidgetType())
        return static_cast<QWidget*>(object)->window();
    if (object->isWindowType()) {
        const auto* handle = static_cast<QWindow*>(object);
        for (const TDisabledTaskWindows* run : ModalRuns())
            if (QWidget* modal = run->Modal(); modal && modal->windowHandle() == handle)
                return modal;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == handle)
                return top;
    }
    return nullptr;
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::NonClientAreaMouseButtonPress || type == QEvent::TabletPress || type == QEvent::TouchBegin;
}

// The window the user is sent to: a dialog of the toolkit over everything, else the modal
// window that runs innermost.
void BringModalForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && !ModalRuns().isEmpty())
        modal = ModalRuns().constLast()->Modal();
    if (!modal || !modal->isVisible() || DisabledByModal(modal))
        return;
    modal->raise();
    if (QApplication::activeWindow() != modal)
        modal->activateWindow();
}

// Refuses the input of the disabled windows for the whole application while a modal run
// goes on.
class TTaskWindowsFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool input = IsInput(type);
        // The window system's close box; the program's own closing goes on.
        const bool closeBox = type == QEvent::Close && event->spontaneous();
        if (!input && !closeBox && type != QEvent::WindowActivate)
            return false;
        QWidget* window = TopLevelOf(watched);
        if (!window || !DisabledByModal(window))
            return false;
        if (type == QEvent::WindowActivate) {
            // The window passes the activation on to each of its controls: once is enough.
            if (watched == window)
                BringModalForward();
            return false;
        }
        if (IsPress(type))
            BringModalForward();
        // An accepted override keeps the key from every shortcut; any other refused event is
        // left unaccepted, as a window that takes no input leaves it.
        if (type == QEvent::ShortcutOverride)
            event->accept();
        else
            event->ignore();
        return true;
    }
};

QPointer<TTaskWindowsFilter>& Filter()
{
    static QPointer<TTaskWindowsFilter> filter;
    return filter;
}

// Tells the window and its controls that it takes input no more, or again, as the toolkit's own
// modality tells the windows it blocks: a list's row lit by the pointer there goes dark, and the
// toolkit forgets a button pressed in the window before the run began (the double click that
// opened the modal window). Its release comes to this window, which the run refuses, and a press
// still remembered kept every control of the modal window from hearing the pointer come and go:
// the row under the pointer in the modal window's list stayed lit when the pointer left it.
void TellBlocked(QWidget* window, bool blocked)
{
    if (QWindow* handle = window->windowHandle()) {
        QEvent told(blocked ? QEvent::WindowBlocked : QEvent::WindowUnblocked);
        QCoreApplication::sendEvent(handle, &told);
    }
}

} // namespace

TDisabledTaskWindows::TDisabledTaskWindows(QWidget* modal) : FModal(modal)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Menus and tips that happen to be open are the toolkit's and close by themselves.
        const Qt::WindowType kind = top->windowType();
        if (top == modal || !top->isVisible() || kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::Desktop)
            continue;
        FWindows.append(top);
    }
    ModalRuns().append(this);
    for (const QPointer<QWidget>& window : std::as_const(FWindows))
        TellBlocked(window, true);
    if (!Filter() && qApp) {
        Filter() = new TTaskWindowsFilter;
        qApp->installEventFilter(Filter());
    }
}

TDisabledTaskWindows::~TDisabledTaskWindows()
{
    ModalRuns().removeOne(this);
    for (const QPointer<QWidget>& window : std::as_const(FWindows))
        if (window && !DisabledByModal(window))
            TellBlocked(window, false);
    if (ModalRuns().isEmpty() && Filter()) {
        if (qApp)
            qApp->removeEventFilter(Filter());
        delete Filter().data();
    }
}

bool TDisabledTaskWindows::Holds(const QWidget* window) const
{
    for (const QPointer<QWidget>& held : FWindows)
        if (held == window)
            return true;
    return false;
}

bool DisabledByModal(const QWidget* window)
{
    // From the innermost run out: a window running modally itself takes input unless a run
    // inside its own disabled it.
    const QList<TDisabledTaskWindows*>& runs = ModalRuns();
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        if (runs[i]->Holds(window))
            return true;
        if (runs[i]->Modal() == window)
            return false;
    }
    return false;
}

} // namespace Vcl
