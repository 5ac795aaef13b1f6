#include "calculators/feecalc/salaryparams.h"

#include "calculators/shell/calcdatafolder.h"
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/messageboxes.h"
#include "glossa/inifile.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace Mortaxcalc {

namespace {

// A value that reads as no finite number (one beyond the double's range, which the reading
// gives as infinity) is no number: it counts as 0, as a non-numeric value does. Taken as
// infinity it was saved as "inf", which reads back as 0, so the parameter set changed on its
// own between two saves, and a computation with it gave infinite contributions.
double SalaryParamRead(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

CSalaryParamsArray::CSalaryParamsArray()
{
    SetOwnsItems(true);
    ActiveSet = new CSalary;
    Add(ActiveSet);
}

bool CSalaryParamsArray::LoadFromFile(const QString& path)
{
    Guiglossa::CIniFileAnsi ini(QFile::encodeName(path));
    if (!ini.LoadText())
        return false;
    Clear();
    ActiveSet = nullptr;
    int active = -1;
    for (unsigned i = 0; i < ini.KeyCount(); ++i) {
        const QByteArray section = ini.KeyNameAt(i);
        // Only the exact upper-case name marks the general section; look-ups ignore case.
        if (section == "GENERAL") {
            active = ini.ReadIntValue(section, "LastActive", -1);
            continue;
        }
        auto* set = new CSalary;
        Add(set);
        set->Name = Platform::AnsiToString(ini.ReadValue(section, "Name", QByteArray::number(i + 1)));
        for (const TSalaryParamField& param : kSalaryParamsInFileOrder)
            set->*param.Field = SalaryParamRead(ini.ReadFloatValue(section, param.Key, set->*param.Field));
    }
    if (Count() == 0)
        Add(new CSalary);
    ActiveSet = active >= 0 && unsigned(active) < Count() ? (*this)[unsigned(active)] : (*this)[0];
    return true;
}

bool CSalaryParamsArray::SaveToFile(const QString& path)
{
    Guiglossa::CIniFileAnsi ini(QFile::encodeName(path));
    ini.WriteIntValue("GENERAL", "LastActive", ActiveSet ? IndexOf(ActiveSet) : -1);
    for (unsigned k = 0; k < Count(); ++k) {
        const CSalary* set = (*this)[k];
        const QByteArray section = QByteArray::number(k + 1);
        ini.WriteValue(section, "Name", Platform::StringToAnsi(set->Name), true);
        for (const TSalaryParamField& param : kSalaryParamsInFileOrder)
            ini.WriteFloatValue(section, param.Key, set->*param.Field);
    }
    // Written beside the old file and put in its place only when whole: a full disk or a
    // failed write must neither leave a cut-off cc.ini that loses the user's sets nor be
    // reported as written.
    return ini.WriteToFile();
}

CSalaryParamsArray* GetSalaryParams()
{
    static auto* const list = new CSalaryParamsArray;
    return list;
}

} // namespace Mortaxcalc

QString SalaryParamsPath()
{
    return Calcshell::CalcDataDirectory() + QStringLiteral("cc.ini");
}

void InitSalaryParams()
{
    const QString path = SalaryParamsPath();
    // Only a file counts as there: a folder of that name leaves the built-in set without a word.
    if (Platform::FileExists(path) && !Mortaxcalc::GetSalaryParams()->LoadFromFile(path))
        WarnMsg(QStringLiteral("Nie można wczytać pliku zawierającego zestawy parametrów wynagrodzeń (") + path +
                QStringLiteral("), przywrócone zostaną ustawienia domyślne."));
    Calcshell::PaintEditMenu();
}
