#pragma once
// The shared Copy/Cut/Paste popup menu of edit fields; the text library sets its captions
// from the section named like it.
#include "platform/vcl/menus.h"

class TEditMenu : public Vcl::TPopupMenu {
    VCL_CLASS(TEditMenu)
public:
    explicit TEditMenu(Vcl::TComponent* owner = nullptr);
};
