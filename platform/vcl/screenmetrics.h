#pragma once
// The screen's pixels per inch, which sizes the controls laid out in physical units. Tests
// fix it so that sizes do not depend on the machine.
#include "platform/vcl/vclexport.h"

namespace Vcl {

// The fixed value when one is set, else the primary screen's logical dots per inch (96
// without a screen).
VCL_EXPORT int ScreenPixelsPerInch();
// 0 returns to the screen's own value.
VCL_EXPORT void SetScreenPixelsPerInch(int ppi);

} // namespace Vcl
