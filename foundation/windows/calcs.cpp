#include "foundation/windows/calcs.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/vcl/instancechannel.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct CalcEntry {
    const char* windowClass;
    const char* fileName;
};

constexpr CalcEntry kCalcs[] = {
    {"", ""},
    {"TCLV220MOR18_LS", "paycalc.exe"},
    {"TCLV220MOR18_CS", "feecalc.exe"},
    {"TCLV220MOR18_TI", "arrears.exe"},
    {"TCLV220MOR18_CI", "lateint.exe"},
    {"TCLV220MOR18_DE", "Depreciation.exe"},
    {"TCLV220MOR18_VF", "Verifiers.exe"},
    {"TCLV220MOR18_CR", "currencies.exe"},
    {"TCLV220MOR18_ML", "mileage.exe"},
    {"TCLV220MOR18_DA", "allowdom.exe"},
    {"TCLV220MOR18_AA", "allowabroad.exe"},
};

bool& FixedFailureText()
{
    static bool fixed = false;
    return fixed;
}

const CalcEntry& Entry(TCalcType type)
{
    return type < std::size(kCalcs) ? kCalcs[type] : kCalcs[0];
}

} // namespace

QString CalcClassName(TCalcType type)
{
    return QString::fromLatin1(Entry(type).windowClass);
}

QString CalcFileName(TCalcType type)
{
    return QString::fromLatin1(Entry(type).fileName);
}

bool IsCalcRunning(TCalcType type)
{
    const QString cls = CalcClassName(type);
    return !cls.isEmpty() && Vcl::IsInstanceRunning(cls);
}

bool ActivateCalc(TCalcType type)
{
    const QString cls = CalcClassName(type);
    return !cls.isEmpty() && Vcl::ActivateInstance(cls);
}

int ShutDownCalc(TCalcType type)
{
    const QString cls = CalcClassName(type);
    return cls.isEmpty() ? 0 : Vcl::SendCloseInstance(cls);
}

void ShutDownAllCalcs()
{
    for (TCalcType type : {cvtCSalary, cvtLSalary, cvtCInterest, cvtTInterest, cvtDepreciation, cvtIdentifiers,
                           cvtCurrencies, cvtMileage, cvtDomesticAllowance, cvtAbroadAllowance})
        ShutDownCalc(type);
}

bool RunCalc(TCalcType type)
{
    if (IsCalcRunning(type))
        return ActivateCalc(type);
    const QString path = Platform::ProgramFile(CalcFileName(type));
    const QFileInfo file(path);
    // The program is started by its absolute path with an empty argument vector: nothing
    // of the path is ever read by a shell.
    if (!CalcFileName(type).isEmpty() && Platform::FileExists(path) && file.isExecutable() &&
        QProcess::startDetached(file.absoluteFilePath(), {}, QString()))
        return true;
    ErrorMsg(FixedFailureText() ? QStringLiteral("Nie można uruchomić %1.").arg(path)
                                : QDX_LngStrW("Calculators", "ErrorCannotRun", path));
    return false;
}

void SetCalcLaunchFailureTextFixed(bool fixed)
{
    FixedFailureText() = fixed;
}
