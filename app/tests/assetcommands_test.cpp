// The main window's two record commands over the real start-up: enabled once the asset
// windows are in the program, each opening its record window; Save writes the data file.
#include "app/assetcommands.h"
#include "shelltest.h"

#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "platform/vcl/stdctrls.h"

#include <QFileInfo>

namespace {

class AssetCommands : public TShellTest {};

TEST_F(AssetCommands, TheRecordCommandsOpenTheirWindowsAndSaveWritesTheDataFile)
{
    Start();
    EXPECT_FALSE(wnd->FindAction(QStringLiteral("ADepreciationRecord"))->Enabled());
    UseAssetCommands();
    wnd->UpdateCommands();
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("ADepreciationRecord"))->Enabled());
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("AEquipmentRecord"))->Enabled());
    QFile::remove(DataFileName());
    dialogs.Handlers[QStringLiteral("FixedAssetsRecordWnd")] = [](Vcl::TForm& form) {
        EXPECT_EQ(form.windowTitle(),
                  QStringLiteral("Ewidencja środków trwałych oraz wartości niematerialnych i prawnych"));
        static_cast<TFixedAssetsRecordWnd&>(form).BSave->click();
    };
    RunCommand("ADepreciationRecord");
    EXPECT_TRUE(QFileInfo::exists(DataFileName()));
    QFile::remove(DataFileName());
    dialogs.Handlers[QStringLiteral("EquipmentRecordWnd")] = [](Vcl::TForm& form) {
        static_cast<TEquipmentRecordWnd&>(form).BCancel->click();
    };
    RunCommand("AEquipmentRecord");
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("FixedAssetsRecordWnd"), QStringLiteral("EquipmentRecordWnd")}));
    // Cancelled, with nothing changed: asked all the same, nothing written.
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Na pewno odrzucić zmiany?")}));
    EXPECT_FALSE(QFileInfo::exists(DataFileName()));
}

} // namespace
