#include "foundation/myapplication.h"

#include "foundation/versionblock.h"

TMyApplication::TMyApplication()
    : TMyApplicationBase(TVersionBlock::Qm())
{
    FTitle = QStringLiteral("Morvane Quillmark");
    FVersionSuffix.clear();
    // The signs head every container and archive qm writes: a store only accepts what
    // carries signs it knows.
    FVersionSign = QStringLiteral("QM510MOR18");
    FArchiveVersionSign = QStringLiteral("QM120MOR13_BCK");
    FMyMail = QStringLiteral("kontakt@morvane.example");
    FMyWWW = QStringLiteral("https://www.morvane.example/");
    FIniFile = QStringLiteral("qm.ini");
    FDataFile = QStringLiteral("qm.dat");
    FLegacyDataFile = QStringLiteral("legacy.dat");
    FHelpFile = QStringLiteral("qm.chm");
    FMutex = QStringLiteral("morvanequillmark");
    // Version, file version, build, copyright and product name stay empty: they always come
    // from the version block.
}

TMyApplication* MyApp()
{
    static TMyApplication* application = new TMyApplication; // lives until the process ends
    return application;
}
