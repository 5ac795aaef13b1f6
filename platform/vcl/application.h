#pragma once
#include "platform/vcl/component.h"

#include <QPointer>

class QMdiArea;
class QWidget;

namespace Vcl {

// The application object: it owns the program's forms (and shared components such as the
// edit menu) as a component owns its components.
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

private:
    QPointer<QMdiArea> FMDIClient;
};

// The process's application object, made on first use.
VCL_EXPORT TApplication* Application();

} // namespace Vcl
