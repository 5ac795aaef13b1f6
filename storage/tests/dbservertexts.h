#pragma once
// A stand-in for the text library in the protocol tests: it answers from the shipped Polish
// language file, so the tests also check the [DBSERVER] texts word for word. "%s" takes the
// first argument, as the library substitutes it.
#include <QString>

namespace DbserverTexts {

// Installs the stand-in (once) with every section of resources/lang/pl/10002.lng.
void Install();

} // namespace DbserverTexts
