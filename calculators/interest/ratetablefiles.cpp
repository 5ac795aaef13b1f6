/*
 * Moves one rate table between memory and its file in the data folder, with the default table as
 * the fallback for loading and the user's answer as the fallback for saving.
 */
#include "calculators/interest/ratetablefiles.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcdatafolder.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/files.h"

#include <QFileInfo>

namespace Mortaxcalc {

void LoadRateTableFile(const TRateTableFile& file)
{
    const QString path = Calcshell::CalcDataDirectory() + file.FileName;
    if (Platform::FileExists(path)) {
        if (GetInterestRates(file.Kind)->LoadFromFile(path))
            return;
        WarnMsg(file.UnreadableText.arg(path));
    } else {
        WarnMsg(file.MissingText.arg(path));
    }
    // A failed load may already have put some rows in the table; the restore replaces them.
    RestoreDefaultRateTable(file.Kind);
}

bool SaveRateTableFile(const TRateTableFile& file)
{
    const QString path = Calcshell::CalcDataDirectory() + file.FileName;
    if (GetInterestRates(file.Kind)->SaveToFile(path))
        return true;
    return ConfirmMsg(file.SaveQuestion.arg(path));
}

} // namespace Mortaxcalc
