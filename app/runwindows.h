#pragma once
// The windows that live for the whole run: made once at start-up, in a fixed order, and
// shown and hidden as the program needs them. List windows are not among them; the window
// manager makes those on demand. Each window is also reached through its accessor, which
// makes it on first use, so a window asked for before start-up is the same one.
#include "gui/framework/sharedtipwnd.h"

#include <span>

class TAboutWnd;
class TCustomMessageWndBase;
class TLicenceWnd;

namespace Vcl {
class TWinControl;
}

// A window or, where the program makes a frame on its own, a frame.
struct TRunWindow {
    const char* ClassName;
    Vcl::TWinControl* (*Create)();
};

// In the order the program makes them.
std::span<const TRunWindow> RunWindows();
// Makes every window of the table; a window made before is kept.
void CreateRunWindows();

TAboutWnd* AboutWnd();
TLicenceWnd* LicenceWnd();
TCustomMessageWndBase* CustomMessageWndBase();
