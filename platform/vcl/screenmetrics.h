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

// The platform's MulDiv: number × numerator / denominator, the product taken whole (64 bits)
// and the quotient rounded to the nearest integer, halves away from zero (-5 × 1 / 2 is -3);
// -1 when the denominator is 0 or the result does not fit an int.
VCL_EXPORT int MulDiv(int number, int numerator, int denominator);

// A size or place designed at 120 pixels per inch as it stands on this screen, scaled as the
// classic form scales its controls: MulDiv(length, the screen's pixels per inch, 120), so
// 1182 is 946 and 57 is 46 at 96. The one conversion of every window, frame and control
// whose design sizes were set at 120 pixels per inch.
VCL_EXPORT int ScaleFrom120Ppi(int length);

// length × the screen's pixels per inch / 120 in integers, the quotient truncated (917 is 733
// at 96): for the sizes a window computes so at run time rather than takes from its design.
VCL_EXPORT int ScaleFrom120PpiTruncated(int length);

} // namespace Vcl
