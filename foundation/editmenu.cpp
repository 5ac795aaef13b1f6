#include "foundation/editmenu.h"

VCL_DEFINE_CLASS(TEditMenu, Vcl::TPopupMenu::StaticClass())

TEditMenu::TEditMenu(Vcl::TComponent* owner) : Vcl::TPopupMenu(owner) {}
