#pragma once
// qm's application object: the program's title, data and archive signs, file names and
// mutex name; version, build, copyright and product name come from qm's version block.
#include "foundation/myapplicationbase.h"

class TMyApplication : public TMyApplicationBase {
public:
    TMyApplication();

    // The legacy data file, one of a company's data files.
    const QString& LegacyDataFile() const { return FLegacyDataFile; }

private:
    QString FLegacyDataFile;
};

// The program's one application object, created on first use and kept until the process
// ends.
TMyApplication* MyApp();
