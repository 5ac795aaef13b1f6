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

// A length laid out at 120 pixels per inch, as it stands on this screen: length × the screen's
// pixels per inch / 120, the quotient truncated (581 stays 581 at 120 and is 464 at 96). The
// one conversion of every window whose sizes were set at 120 pixels per inch.
VCL_EXPORT int ScaleFrom120Ppi(int length);

} // namespace Vcl
