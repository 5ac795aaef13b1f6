#pragma once
// The faces the windows name, with the metrics the classic platform gives them, so that a window
// laid out for them fits its design size. Arial is Liberation Sans, which fontconfig's own
// aliases give. Tahoma is the metric-compatible face of Debian's Wine fonts (fonts-wine), which
// fontconfig does not list: every program with windows registers it itself as its application
// object starts.

namespace Vcl {

// Registers the Tahoma faces for the running application. A face whose file is missing or
// unreadable is left out: its windows fall back to the face fontconfig picks, as without it.
void RegisterClassicFonts();

} // namespace Vcl
