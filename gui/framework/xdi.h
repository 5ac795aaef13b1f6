#pragma once
// The list-window manager: decides how the main list windows are shown and keeps track of
// the open ones. Mode 0 (the simple interface) shows a list window modally and keeps it,
// hidden, for the next opening; mode 1 (the advanced interface) shows it as an MDI child of
// the main window with an entry in the window menu, and closing frees it.
//
// A caller keeps each list window in a variable of its own and hands the manager its address:
// the manager fills it when it makes the window and clears it when the window goes. The main
// window gives the area MDI children live in (Vcl::Application()->SetMDIClient) and the parent
// of the window entries (SetWindowMenu) right after it is made.
#include "datacore/commoncontainer.h"
#include "platform/vcl/application.h"

#include <QString>

#include <cstdint>
#include <functional>

class TXDIWindow;

namespace Vcl {
class TComponent;
class TMenuItem;
} // namespace Vcl

class TXDI {
public:
    struct TFormData {
        TXDIWindow* Form = nullptr;           // not owned
        Vcl::TMenuItem* MenuItem = nullptr;   // its window-menu entry (mode 1), or null
        TXDIWindow** FormRef = nullptr;       // the caller's variable
    };
    // Makes a new list window, owned by the application object (Vcl::Application()).
    using TWindowFactory = std::function<TXDIWindow*()>;
    // A set of modes 0 and 1, one bit each.
    using TModes = uint8_t;
    // The metrics the MDI fitting reads: the height of a horizontal scroll bar and the
    // height of a vertical scroll bar's arrow.
    enum TMetric { SM_CYHSCROLL = 3, SM_CYVSCROLL = 20 };

    TXDI();
    virtual void SetMode(int8_t mode);
    virtual TFormData* FindFormData(TXDIWindow* window);
    virtual void WindowMenuItemClick(Vcl::TComponent* sender);
    virtual void AddWindowMenuItem(TFormData* data);
    virtual ~TXDI();
    virtual void OpenWindow(const TWindowFactory& create, TXDIWindow** ref);
    virtual void RefreshAll();
    virtual void UpdateWindowCaption(TXDIWindow* window, const QString& caption);
    virtual void WindowClosed(TXDIWindow* window);
    // Closes every list window; false when one refused (it and those after it stay open).
    virtual bool CloseAll();

    // The factory of a list window class W (constructed with the application as its owner).
    template <class W>
    static TWindowFactory WindowClass();

    int8_t Mode() const { return FMode; }
    // Whether the current mode is in the set; a mode outside 0..1 is in none.
    bool ModeIn(TModes modes) const;
    // Header filters and MDI children go together; the side strip and modal windows too.
    bool HeaderFilterMode() const { return ModeIn(FMDIModes); }
    bool SidePanelMode() const { return ModeIn(FModalModes); }
    // The parent of the window entries (the main window's "Widok" item); not owned.
    void SetWindowMenu(Vcl::TMenuItem* menu) { FWindowMenu = menu; }
    Vcl::TMenuItem* WindowMenu() const { return FWindowMenu; }
    unsigned FormCount() const { return FForms.Count(); }
    TFormData* Forms(unsigned index) { return index < FForms.Count() ? FForms[index] : nullptr; }
    // The system metric the MDI fitting uses; by default the scroll-bar extent of the style.
    // Tests put their own here.
    std::function<int(TMetric metric)> SystemMetric;

protected:
    int8_t FMode = 0;
    CommonContainer<TFormData> FForms; // owning, in order of opening
    Vcl::TMenuItem* FWindowMenu = nullptr;
    const TModes FMDIModes = 1u << 1;
    const TModes FModalModes = 1u << 0;
    bool FModeApplied = false;

    // Fits a new MDI child into the client area and centres it there.
    virtual void FitIntoMDIClient(TXDIWindow* window);
    // Removes the window without asking it: its record, its entry, the caller's variable and
    // the window itself.
    void DiscardWindow(TXDIWindow* window);
};

// The one manager of the program.
TXDI* GetXDI();

template <class W>
TXDI::TWindowFactory TXDI::WindowClass()
{
    return [] { return static_cast<TXDIWindow*>(new W(Vcl::Application())); };
}
