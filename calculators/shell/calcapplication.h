#pragma once
// The calculators' application object: the program's title from its version block, the
// address of the calculators' web page and the version sign that the main windows' class
// names carry. Kept beside qm's own application object in a namespace of its own.
#include "foundation/myapplicationbase.h"

struct TVersionBlock;

namespace Calcshell {

// The maker's web site, in front of the calculators' paths.
QString CalcWebSite();

// Names the running calculator's product in its version block; called by the program
// before the first MyApp().
void SetCalcProductName(const QString& productName);
// The running calculator's version block: the calculator package's file and product
// version and copyright, generated at build time, and the program's product name.
const TVersionBlock& CalcVersionBlock();

class TMyApplication : public TMyApplicationBase {
public:
    TMyApplication();
};

// The process's calculator application object, created on the first call.
TMyApplication* MyApp();

} // namespace Calcshell
