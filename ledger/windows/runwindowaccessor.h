#pragma once
// The windows this module makes once for the whole run: the application owns them, and they
// take the interface texts when they are made after the start-up loaded them.
#include "foundation/guiglossa.h"
#include "platform/vcl/application.h"

template <class TWindow>
TWindow* MakeLedgerRunWindow()
{
    auto* made = new TWindow(Vcl::Application());
    if (Guiglossa::IsGUIGlossaLoaded())
        Guiglossa::Glossa().QDX_UpdateMe(made);
    return made;
}
