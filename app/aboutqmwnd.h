#pragma once
// qm's own about window: the shared about window with a taller title, so that the program's
// long product name fits above the version and author lines.
#include "foundation/windows/aboutwnd.h"

class TAboutQmWnd : public TAboutWnd {
    VCL_CLASS(TAboutQmWnd)
public:
    explicit TAboutQmWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr,
                         const Platform::ResourceModule* resources = nullptr);
};

// The one window of the run, made on first use.
TAboutQmWnd* AboutQmWnd();
