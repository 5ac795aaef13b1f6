#pragma once
// The base window of qm. The text library recognises qm's windows by this class name in their
// class chain and calls the two hooks around setting their texts.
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
};
