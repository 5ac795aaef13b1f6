#include "app/assetcommands.h"

#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"

void UseAssetCommands()
{
    AssetRecordsShell().SaveDatabase = [] { return SaveDatabase(false); };
    TMainWndWindows& w = MainWndWindows();
    w.ShowFixedAssetsRecord = [] { ShowFixedAssetsRecordWindow(); };
    w.ShowEquipmentRecord = [] { ShowEquipmentRecordWindow(); };
}
