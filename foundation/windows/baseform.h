#pragma once
// The base window of qm. The text library recognises qm's windows by this class name in their
// class chain and calls the two hooks around setting their texts; the window framework calls
// the other two around a change of the program's window mode.
#include "platform/vcl/form.h"
#include "platform/vcl/shellloadhooks.h"

class TBaseForm : public Vcl::TForm, public Vcl::ShellLoadHooks {
    VCL_CLASS(TBaseForm)
public:
    explicit TBaseForm(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Right before the first text of a language is set on the window.
    void OnBeforeShellLoad() override;
    // Right after the last one; a window that builds texts of its own refreshes them here.
    void OnShellLoaded() override;
    virtual void OnBeforeXDIChange();
    virtual void OnXDIChanged();
    // Restores the window, as the window system's restore command does (a minimised or
    // maximised window goes back to its normal size), and brings it to the front.
    virtual void MakeActive();
    // CenterOnDesktop comes from the platform's form, which calls it at each showing of a
    // window whose position is the desktop's centre.
    // The nearest form (base form) among the control's parents; never the control itself.
    virtual Vcl::TForm* FindParentForm(QWidget* control);
    virtual TBaseForm* FindParentBaseForm(QWidget* control);
};
