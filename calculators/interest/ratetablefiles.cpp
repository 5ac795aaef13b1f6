#include "calculators/interest/ratetablefiles.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcdatafolder.h"
#include "foundation/windows/messageboxes.h"

#include <QFileInfo>

namespace Mortaxcalc {

void LoadRateTableFile(const TRateTableFile& file)
{
    const QString path = Calcshell::CalcDataDirectory() + file.FileName;
    if (!QFileInfo::exists(path)) {
        // A first start: the built-in table becomes the user's file at once, without a word.
        // Should the writing fail, closing tries again and asks then.
        RestoreDefaultRateTable(file.Kind);
        GetInterestRates(file.Kind)->SaveToFile(path);
        return;
    }
    if (GetInterestRates(file.Kind)->LoadFromFile(path))
        return;
    WarnMsg(file.UnreadableText.arg(path));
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
