#pragma once
// Windows the program makes once for the whole run: the application owns them, and they take
// the interface texts when they are made after the start-up loaded them.
#include "foundation/guiglossa.h"
#include "platform/vcl/application.h"

// The program's one window of the class, made (and given its texts) on first use.
template <class TWindow>
TWindow* WindowMadeOnFirstUse()
{
    static TWindow* window = [] {
        auto* made = new TWindow(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    }();
    return window;
}
