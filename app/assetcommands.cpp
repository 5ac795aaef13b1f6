#include "app/assetcommands.h"

#include "app/mainwndwindows.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"

void UseAssetCommands()
{
    TMainWndWindows& w = MainWndWindows();
    w.ShowFixedAssetsRecord = [] { ShowFixedAssetsRecordWindow(); };
    w.ShowEquipmentRecord = [] { ShowEquipmentRecordWindow(); };
}
