#pragma once
// Windows the program makes once for the whole run: the application owns them, and they take
// the interface texts when they are made after the start-up loaded them.
#include "foundation/guiglossa.h"
#include "platform/vcl/application.h"

// Remembers how to drop a window made once (see FreeWindowsMadeOnce).
void RememberWindowMadeOnce(void (*drop)());

// The program's one window of the class, made by `make` on first use.
template <class TWindow, class TMake>
TWindow* WindowMadeOnce(TMake make)
{
    static TWindow* window = nullptr;
    if (!window) {
        window = make();
        RememberWindowMadeOnce([] {
            delete window;
            window = nullptr;
        });
    }
    return window;
}

// The same, owned by the application.
template <class TWindow>
TWindow* WindowMadeOnce()
{
    return WindowMadeOnce<TWindow>([] { return new TWindow(Vcl::Application()); });
}

// The program's one window of the class, made (and given its texts) on first use.
template <class TWindow>
TWindow* WindowMadeOnFirstUse()
{
    return WindowMadeOnce<TWindow>([] {
        auto* made = new TWindow(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    });
}

// For tests that run the program's windows one after another in one process: deletes every
// window made once so far, the newest first, so that the next test makes its own from what
// it set up. The program never calls it: its windows live until it ends.
void FreeWindowsMadeOnce();
