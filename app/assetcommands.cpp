#include "app/assetcommands.h"

#include "app/mainwndwindows.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"

void UseAssetCommands()
{
    TMainWndWindows& w = MainWndWindows();
    w.ShowFixedAssetsRecord = [](QWidget* owner) { ShowFixedAssetsRecordWindow(owner); };
    w.ShowEquipmentRecord = [](QWidget* owner) { ShowEquipmentRecordWindow(owner); };
}
