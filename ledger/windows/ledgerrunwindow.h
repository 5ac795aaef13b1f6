#pragma once
// The ledger's windows that live for the whole run: each made on first use, owned by the
// application object and translated like every window the start-up makes.
#include "foundation/guiglossa.h"
#include "platform/vcl/application.h"

template <class TWindow>
TWindow* LedgerRunWindow()
{
    static TWindow* window = [] {
        auto* made = new TWindow(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    }();
    return window;
}
