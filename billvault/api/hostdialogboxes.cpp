#include "billvault/api/hostdialogboxes.h"

// Only the name and type of the widget layer's plain C message box (its code lives in the host's
// widget layer, reached at run time) and the flag values of the platform's message box.
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/messageboxentry.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace Billvaultapi {

namespace {

// The host's message box when the process can show one: a box needs a widget application,
// without one it could never be answered. Null otherwise, or when the process has not loaded
// the widget layer.
Vcl_MessageBoxWFn HostMessageBox()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || !application->inherits("QApplication"))
        return nullptr;
    return reinterpret_cast<Vcl_MessageBoxWFn>(dlsym(RTLD_DEFAULT, VCL_MESSAGEBOX_ENTRY));
}

int ShowHostBox(Vcl_MessageBoxWFn messageBox, const QString& text, const QString& caption, unsigned flags)
{
    return messageBox(reinterpret_cast<const char16_t*>(text.utf16()), reinterpret_cast<const char16_t*>(caption.utf16()),
                      flags);
}

} // namespace

bool THostDialogBoxes::ShowError(const QString& text, const QString& caption)
{
    const Vcl_MessageBoxWFn messageBox = HostMessageBox();
    if (!messageBox)
        return false;
    ShowHostBox(messageBox, text, caption, Vcl::MB_OK | Vcl::MB_ICONERROR);
    return true;
}

THostDialogBoxes& HostDialogBoxes()
{
    static THostDialogBoxes boxes;
    return boxes;
}

int THostDocLangBoxes::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    const Vcl_MessageBoxWFn messageBox = HostMessageBox();
    return messageBox ? ShowHostBox(messageBox, text, caption, flags) : 0;
}

THostDocLangBoxes& HostDocLangBoxes()
{
    static THostDocLangBoxes boxes;
    return boxes;
}

} // namespace Billvaultapi
