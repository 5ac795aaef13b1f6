/*
 * Shows two page layouts, each in a group box with a frame of its own, one for fixed assets and
 * one for equipment. LoadSettings hands each frame its layout from the settings and has it
 * displayed; SaveSettings only tells the frames to store their values. Loading therefore has to
 * come first, as nothing else here gives the frames their parameters.
 */
#include "app/settingspagerecords.h"

#include "app/pagelayoutframe.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageRecords, TAppSettingsFrame::StaticClass())

TSettingsPageRecords::TSettingsPageRecords(Vcl::TComponent* owner, QWidget* parent) : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageRecords"));
    SetCaption(QDX_LngStrW("SETTINGSPAGERECORDS", "SettingsPageRecords"));
    auto* layout = new QVBoxLayout(this);
    // The box and frame are references to pointers, so the lambda fills the page's own fields;
    // taken by value, the fields would stay unset and LoadSettings would use them.
    auto group = [this, layout](Vcl::TGroupBox*& box, const char* boxName, TPageLayoutFrame*& frame,
                                const char* frameName) {
        box = new Vcl::TGroupBox(this, this);
        box->SetName(QString::fromLatin1(boxName));
        frame = new TPageLayoutFrame(this, box);
        frame->SetName(QString::fromLatin1(frameName));
        (new QVBoxLayout(box))->addWidget(frame);
        layout->addWidget(box);
    };
    // The order of the calls is the order on the page, as each one adds its box below the last.
    group(GBFixedAssets, "GBFixedAssets", FixedAssetsPageLayoutFrame, "FixedAssetsPageLayoutFrame");
    group(GBEquipment, "GBEquipment", EquipmentPageLayoutFrame, "EquipmentPageLayoutFrame");
    layout->addStretch();
    ApplyControlTexts("SETTINGSPAGERECORDS", {{GBFixedAssets, "GBFixedAssets"}, {GBEquipment, "GBEquipment"}});
}

void TSettingsPageRecords::LoadSettings()
{
    // Assigned before LoadParams, which takes no argument and works from what the frame holds.
    FixedAssetsPageLayoutFrame->Params = Settings()->FixedAssetsLayout();
    FixedAssetsPageLayoutFrame->LoadParams();
    EquipmentPageLayoutFrame->Params = Settings()->EquipmentLayout();
    EquipmentPageLayoutFrame->LoadParams();
}

void TSettingsPageRecords::SaveSettings()
{
    FixedAssetsPageLayoutFrame->SaveParams();
    EquipmentPageLayoutFrame->SaveParams();
}

TSettingsPageRecords*& SettingsPageRecords()
{
    static TSettingsPageRecords* page = nullptr;
    return page;
}
