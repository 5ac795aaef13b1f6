#include "ledger/windows/assetrecordsshell.h"

#include "foundation/guiglossa.h"
#include "platform/vcl/form.h"

#include <QScopeGuard>
#include <QWindow>

TAssetRecordsShell& AssetRecordsShell()
{
    static TAssetRecordsShell shell;
    return shell;
}

int ShowModalOver(Vcl::TForm& window, QWidget* over)
{
    QWindow* handle = nullptr;
    if (over && over->window()) {
        window.winId();
        over->window()->winId();
        handle = window.windowHandle();
        if (handle)
            handle->setTransientParent(over->window()->windowHandle());
    }
    // The window is reused by every opener: it forgets this one however the showing ends.
    const auto forget = qScopeGuard([handle] {
        if (handle)
            handle->setTransientParent(nullptr);
    });
    return window.ShowModal();
}

void TranslateMadeWindow(Vcl::TComponent* window)
{
    if (Guiglossa::IsGUIGlossaLoaded())
        Guiglossa::Glossa().QDX_UpdateMe(window);
}
