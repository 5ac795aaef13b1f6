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

// The host's dialog service when the process can show a box: a box needs a widget
// application, without one it could never be answered.
Vcl::TDialogService* HostDialogService()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || !application->inherits("QApplication"))
        return nullptr;
    const THostDialogServiceEntry entry = HostDialogServiceEntry();
    return entry ? &entry() : nullptr;
}

} // namespace

bool THostDialogBoxes::ShowError(const QString& text, const QString& caption)
{
    Vcl::TDialogService* service = HostDialogService();
    if (!service)
        return false;
    service->MessageBox(text, caption, Vcl::MB_OK | Vcl::MB_ICONERROR);
    return true;
}

THostDialogBoxes& HostDialogBoxes()
{
    static THostDialogBoxes boxes;
    return boxes;
}

int THostDocLangBoxes::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    Vcl::TDialogService* service = HostDialogService();
    return service ? service->MessageBox(text, caption, flags) : 0;
}

THostDocLangBoxes& HostDocLangBoxes()
{
    static THostDocLangBoxes boxes;
    return boxes;
}

} // namespace Billvaultapi
