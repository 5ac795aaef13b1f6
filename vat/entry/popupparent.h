#pragma once
// A modal window opened from another modal window stands over it: for the time of the scope
// the window is a dialog child of the owner, then it goes back to the parent and flags it had.
#include <QWidget>

class TPopupParentScope {
public:
    TPopupParentScope(QWidget* window, QWidget* owner)
        : FWindow(window), FFormer(window->parentWidget()), FFlags(window->windowFlags())
    {
        if (owner)
            window->setParent(owner, FFlags | Qt::Dialog);
    }
    ~TPopupParentScope() { FWindow->setParent(FFormer, FFlags); }
    TPopupParentScope(const TPopupParentScope&) = delete;
    TPopupParentScope& operator=(const TPopupParentScope&) = delete;

private:
    QWidget* FWindow;
    QWidget* FFormer;
    Qt::WindowFlags FFlags;
};
