/*
 * Declares a settings page with a group box and a page layout frame for each of two records.
 * LoadSettings has to run before SaveSettings, since it gives the frames the parameters they edit.
 */
#pragma once
// "Ewidencje": the page layouts of the fixed-assets and the equipment record printouts.
#include "foundation/windows/appsettingsframe.h"

class TPageLayoutFrame;

namespace Vcl {
class TGroupBox;
}

class TSettingsPageRecords : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageRecords)
public:
    explicit TSettingsPageRecords(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    Vcl::TGroupBox* GBFixedAssets;
    TPageLayoutFrame* FixedAssetsPageLayoutFrame;
    Vcl::TGroupBox* GBEquipment;
    TPageLayoutFrame* EquipmentPageLayoutFrame;
};

TSettingsPageRecords*& SettingsPageRecords();
