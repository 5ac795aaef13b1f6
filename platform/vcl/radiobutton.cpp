/*
 * Constructs a radio button inside the given parent, or its owner's widget without one.
 */
#include "platform/vcl/radiobutton.h"

namespace Vcl {

VCL_DEFINE_CLASS(TRadioButton, NamedClass("TButtonControl", TWinControl::StaticClass()))

TRadioButton::TRadioButton(TComponent* owner, QWidget* parent)
    : QRadioButton(parent ? parent : WidgetOf(owner)), TWinControl(owner)
{
}

} // namespace Vcl
