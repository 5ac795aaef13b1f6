#include "platform/os/filenames.h"

#include "platform/os/programfolder.h"

#include <QDir>

namespace Platform {
namespace {

struct NameMapping {
    const char* windows;
    const char* linux;
};

// The libraries and programs of the suite and the stand-ins for the original's outside
// libraries. Programs of the maker that are not part of this suite (paycalc, allowdom,
// allowabroad, and Ordwell's ow) keep their base name.
constexpr NameMapping kNames[] = {
    {"glossa.dll", "libglossa.so"},
    {"billvault.dll", "libbillvault.so"},
    {"textmorph.dll", "libtextmorph.so"},
    {"folioview.dll", "libfolioview.so"},
    {"polyform.dll", "libpolyform.so"},
    {"pictura.dll", "libpictura.so"},
    {"ratebook.dll", "libratebook.so"},
    {"quickpdf.dll", "libquickpdf.so"},
    {"qm.exe", "qm"},
    {"currencies.exe", "currencies"},
    {"feecalc.exe", "feecalc"},
    {"lateint.exe", "lateint"},
    {"arrears.exe", "arrears"},
    {"depreciation.exe", "Depreciation"},
    {"mileage.exe", "mileage"},
    {"verifiers.exe", "Verifiers"},
    {"paycalc.exe", "paycalc"},
    {"allowdom.exe", "allowdom"},
    {"allowabroad.exe", "allowabroad"},
    {"ow.exe", "ow"},
};

} // namespace

QString LinuxFileName(const QString& windowsName)
{
    for (const NameMapping& m : kNames) {
        if (windowsName.compare(QLatin1String(m.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.linux);
    }
    return windowsName;
}

QString ProgramFile(const QString& windowsName)
{
    return QDir(ProgramFolder()).filePath(LinuxFileName(windowsName));
}

} // namespace Platform
