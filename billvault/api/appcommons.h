#pragma once
// billvault's application object: the constants that make the library read Ordwell's data
// rather than the host program's (titles, version signs, file names).
#include "foundation/myapplicationbase.h"

namespace Appcommons {

class TMyApplication : public TMyApplicationBase {
public:
    TMyApplication();

    const QString& LegacyDataFile() const { return FLegacyDataFile; }

private:
    QString FLegacyDataFile;
};

// The one instance, made on the first call; it lives until the process ends.
TMyApplication* MyApp();

} // namespace Appcommons
