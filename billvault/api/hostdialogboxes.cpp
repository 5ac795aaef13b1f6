#include "billvault/api/hostdialogboxes.h"

// Only the name and type of the widget layer's plain C message box (its code lives in the host's
// widget layer, reached at run time) and the flag values of the platform's message box.
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/messageboxentry.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace Billvaultapi {

namespace {

// The message box of the widget layer the process has loaded, or null.
Vcl_MessageBoxWFn HostMessageBox()
{
    return reinterpret_cast<Vcl_MessageBoxWFn>(dlsym(RTLD_DEFAULT, VCL_MESSAGEBOX_ENTRY));
}

} // namespace

bool THostDialogBoxes::ShowError(const QString& text, const QString& caption)
{
    // A box needs a widget application; without one it could never be answered.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || !application->inherits("QApplication"))
        return false;
    const Vcl_MessageBoxWFn messageBox = HostMessageBox();
    if (!messageBox)
        return false;
    messageBox(reinterpret_cast<const char16_t*>(text.utf16()), reinterpret_cast<const char16_t*>(caption.utf16()),
               Vcl::MB_OK | Vcl::MB_ICONERROR);
    return true;
}

THostDialogBoxes& HostDialogBoxes()
{
    static THostDialogBoxes boxes;
    return boxes;
}

} // namespace Billvaultapi
