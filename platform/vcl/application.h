#pragma once
#include "platform/vcl/component.h"

#include <QPointer>
#include <QString>

#include <optional>

class Exception;
class QMdiArea;
class QWidget;

namespace Vcl {

// The application object: it owns the program's forms (and shared components such as the
// edit menu) as a component owns its components, and shows what a command let escape.
class VCL_EXPORT TApplication : public TComponent {
    VCL_CLASS(TApplication)
public:
    TApplication() = default;
    // The main window's client area, where MDI child windows live; null until the main
    // window gives one, and again once that area is gone.
    QMdiArea* MDIClient() const;
    void SetMDIClient(QMdiArea* client);
    // The program's main window: the one that frames the MDI client area; null while there
    // is none.
    QWidget* MainForm() const;

    // The program's title, the caption of the error box of ShowException. Until a program sets
    // one it is the toolkit's application display name, the program's name. A program names
    // itself here, not in the toolkit's display name, which the toolkit would add to every
    // window's title on X11: a window's title is its caption alone.
    QString Title() const;
    void SetTitle(const QString& title);
    // Shows the exception being handled (called from a catch block): an exception that no
    // command caught reaches the user this way and the program goes on. Anything thrown that
    // is not an Exception shows as an Exception with an empty message. A display that fails
    // itself is let go: nothing is left to show it with.
    void HandleException();
    // The error box of an exception: its message, the title as caption, an OK button and the
    // error icon, through the dialog service.
    void ShowException(const Exception& error);

private:
    QPointer<QMdiArea> FMDIClient;
    std::optional<QString> FTitle;
};

// The process's application object, made on first use.
VCL_EXPORT TApplication* Application();

} // namespace Vcl
