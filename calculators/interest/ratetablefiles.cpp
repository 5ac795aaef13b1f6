#include "calculators/interest/ratetablefiles.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcapplication.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/programfolder.h"

#include <QFileInfo>

namespace Mortaxcalc {

QString CalcDataDirectory()
{
    const QString folder = Calcshell::MyApp()->GetDataDirectory() + QStringLiteral("calculators/");
    Platform::CreatePrivateFolder(folder);
    return folder;
}

void LoadRateTableFile(const TRateTableFile& file)
{
    const QString path = CalcDataDirectory() + file.FileName;
    if (QFileInfo::exists(path)) {
        if (GetInterestRates(file.Kind)->LoadFromFile(path))
            return;
        WarnMsg(file.UnreadableText.arg(path));
    } else {
        WarnMsg(file.MissingText.arg(path));
    }
    RestoreDefaultRateTable(file.Kind);
}

bool SaveRateTableFile(const TRateTableFile& file)
{
    const QString path = CalcDataDirectory() + file.FileName;
    if (GetInterestRates(file.Kind)->SaveToFile(path))
        return true;
    return ConfirmMsg(file.SaveQuestion.arg(path));
}

} // namespace Mortaxcalc
