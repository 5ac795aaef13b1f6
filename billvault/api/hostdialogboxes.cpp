#include "billvault/api/hostdialogboxes.h"

// Only the declaration of the service: its code lives in the host's widget layer, reached at
// run time.
#include "platform/vcl/dialogservice.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace Billvaultapi {

namespace {

using THostDialogServiceEntry = Vcl::TDialogService& (*)();

// Vcl::DialogService() of the widget layer the process has loaded, or null.
THostDialogServiceEntry HostDialogServiceEntry()
{
    return reinterpret_cast<THostDialogServiceEntry>(dlsym(RTLD_DEFAULT, "_ZN3Vcl13DialogServiceEv"));
}

} // namespace

bool THostDialogBoxes::ShowError(const QString& text, const QString& caption)
{
    // A box needs a widget application; without one it could never be answered.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || !application->inherits("QApplication"))
        return false;
    const THostDialogServiceEntry entry = HostDialogServiceEntry();
    if (!entry)
        return false;
    entry().MessageBox(text, caption, Vcl::MB_OK | Vcl::MB_ICONERROR);
    return true;
}

THostDialogBoxes& HostDialogBoxes()
{
    static THostDialogBoxes boxes;
    return boxes;
}

} // namespace Billvaultapi
