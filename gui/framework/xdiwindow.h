#pragma once
// What the list-window manager needs of a list window. The base list window implements it;
// the manager knows list windows only through it, so it can sit below the lists.
#include <QString>

class TBaseForm;

class TXDIWindow {
public:
    virtual ~TXDIWindow();

    // Set by the manager right after it made the window: only such a window follows the
    // manager's mode, and only such windows does a mode switch or a refresh of all touch.
    bool XDIAware = false;

    // The window itself.
    virtual TBaseForm* XDIForm() = 0;
    // Form style, frame buttons and panels for the manager's current mode.
    virtual void ApplyXDIMode() = 0;
    // Runs the window's select query; then FillResult shows its result.
    virtual int RunQuery() = 0;
    virtual int FillResult() = 0;
    virtual QString GetCaption() = 0;
    // Sets the caption and tells the manager, which renames the window's menu entry.
    virtual void SetCaption(const QString& caption) = 0;
    // Restores the window and brings it to the front.
    virtual void MakeActive() = 0;
};
