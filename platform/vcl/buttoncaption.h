#pragma once
// The caption of a check box or radio button set beside it as a label of its own, for a text
// the control cannot show itself (one that wraps over several lines).
#include "platform/vcl/vclexport.h"

class QAbstractButton;
class QLabel;

namespace Vcl {

// Makes the label the button's caption, to the mouse as the control's own caption is: a click
// of the left button on it (pressed and released on the caption) clicks the button and gives it
// the focus; the other mouse buttons do nothing. The label is the button's for as long as both
// live.
VCL_EXPORT void AttachCaption(QAbstractButton* button, QLabel* caption);

} // namespace Vcl
