#include "billvault/api/appcommons.h"

#include "foundation/versionblock.h"

namespace Appcommons {

namespace {

// billvault carries no version block of its own: the version readers find nothing.
const TVersionBlock& BillvaultVersionBlock()
{
    static const TVersionBlock block;
    return block;
}

} // namespace

TMyApplication::TMyApplication() : TMyApplicationBase(BillvaultVersionBlock())
{
    FTitle = QStringLiteral("Ordwell");
    FVersionSign = QStringLiteral("FV300MOR17");
    FArchiveVersionSign = QStringLiteral("FV271MOR16_BCK");
    FMyMail = QStringLiteral("kontakt@morvane.example");
    FMyWWW = QStringLiteral("https://www.morvane.example/");
    FIniFile = QStringLiteral("ow.ini");
    FDataFile = QStringLiteral("ow.dat");
    FLegacyDataFile = QStringLiteral("legacy.dat");
    FHelpFile = QStringLiteral("ow.chm");
}

TMyApplication* MyApp()
{
    static TMyApplication* application = new TMyApplication;
    return application;
}

} // namespace Appcommons
