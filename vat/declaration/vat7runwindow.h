#pragma once
// The declaration windows are made once for the whole run, on first use, with the texts of
// the language loaded then.
#include "foundation/guiglossa.h"
#include "platform/vcl/application.h"

template <class TWindow>
TWindow* Vat7RunWindow()
{
    static TWindow* window = [] {
        auto* made = new TWindow(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    }();
    return window;
}
