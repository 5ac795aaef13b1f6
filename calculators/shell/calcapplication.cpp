/*
 * Gives a calculator its identity: product name, version block, title and web address. The order
 * of calls matters: SetCalcProductName stores the name, the first CalcVersionBlock copies it into
 * the block, and TMyApplication reads its title from that block when MyApp first creates it.
 */
#include "calculators/shell/calcapplication.h"

#include "calcversion.h"
#include "foundation/versionblock.h"

namespace Calcshell {
namespace {

QString& CalcProductNameSlot()
{
    // A function-local static is constructed on first use, so the name can be set even during
    // static initialisation.
    static QString name;
    return name;
}

} // namespace

QString CalcWebSite()
{
    return QStringLiteral("https://www.morvane.example");
}

void SetCalcProductName(const QString& productName)
{
    CalcProductNameSlot() = productName;
}

const TVersionBlock& CalcVersionBlock()
{
    // Built once, on the first call; a product name set afterwards no longer gets in.
    static const TVersionBlock block = [] {
        TVersionBlock b;
        b.Translations.append({QM_CALC_VERSION_LANGUAGE, QM_CALC_VERSION_CODEPAGE});
        // The translation must already be appended, as the key in the path is derived from the
        // first entry.
        const QString prefix = QStringLiteral("\\StringFileInfo\\%1\\").arg(TVersionBlock::TranslationKey(b.Translations.first()));
        b.Strings.insert(prefix + QStringLiteral("ProductVersion"), QStringLiteral(QM_CALC_PRODUCT_VERSION));
        b.Strings.insert(prefix + QStringLiteral("FileVersion"), QStringLiteral(QM_CALC_FILE_VERSION));
        b.Strings.insert(prefix + QStringLiteral("ProductName"), CalcProductNameSlot());
        b.Strings.insert(prefix + QStringLiteral("LegalCopyright"), QString::fromUtf8(QM_CALC_LEGAL_COPYRIGHT));
        return b;
    }();
    return block;
}

TMyApplication::TMyApplication()
    : TMyApplicationBase(CalcVersionBlock())
{
    FTitle = GetProductName();
    FMyWWW = CalcWebSite() + QStringLiteral("/kalkulatory/index.php?id=0&action=about");
    FVersionSign = QStringLiteral("CLV220MOR18");
}

TMyApplication* MyApp()
{
    static TMyApplication* application = new TMyApplication; // lives until the process ends
    return application;
}

} // namespace Calcshell
