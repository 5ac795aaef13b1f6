#include "platform/vcl/activewindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace Vcl {
namespace {

// The window asked for, until the window system activates it or it goes out of sight; any
// later activation is the window system's to tell.
class TAskedActivation : public QObject {
public:
    void Hold(QWidget* window)
    {
        Forget();
        FWindow = window;
        window->installEventFilter(this);
    }
    QWidget* Window() const { return FWindow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FWindow && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide))
            Forget();
        return false;
    }

private:
    void Forget()
    {
        if (FWindow)
            FWindow->removeEventFilter(this);
        FWindow = nullptr;
    }
    QPointer<QWidget> FWindow;
};

TAskedActivation& Asked()
{
    static TAskedActivation asked;
    return asked;
}

} // namespace

void ActivateWindow(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    if (!window->isActiveWindow())
        Asked().Hold(window);
    window->activateWindow();
}

QWidget* ActiveWindow()
{
    if (QWidget* asked = Asked().Window(); asked && asked->isVisible())
        return asked;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

} // namespace Vcl
