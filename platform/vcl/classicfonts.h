#pragma once
// The faces the windows name, with the metrics the classic platform gives them, so that a window
// laid out for them fits its design size. Arial is Liberation Sans, which fontconfig's own
// aliases give. Tahoma is the metric-compatible face of Debian's Wine fonts (fonts-wine), which
// fontconfig does not list: every program with windows registers it itself as its application
// object starts. Times New Roman and Courier New are Liberation Serif and Mono, as
// fontconfig's aliases give them too.

#include <QStringList>

class QFont;

namespace Vcl {

// Registers the Tahoma faces for the running application. A face whose file is missing or
// unreadable is left out: its windows fall back to the face fontconfig picks, as without it.
void RegisterClassicFonts();

// The installed fonts as the platform lists them (TScreen::Fonts): the families the system
// has, and each classic name above whose standing face is among them, all in alphabetical
// order. The system lists a stand-in face under its own name only, so a list of its fonts
// would find no "Arial" where every classic desktop has one.
QStringList InstalledFontNames();

// The font of a form whose design names none: the platform's Tahoma 8 as the forms were laid
// out, at 120 pixels per inch, and as a form keeps it: 13 pixels at every screen, as the forms
// whose designs name Tahoma 13 pixels.
QFont DefaultFormFont();

} // namespace Vcl
