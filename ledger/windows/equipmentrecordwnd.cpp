#include "ledger/windows/equipmentrecordwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/equipmentrecorditemsframe.h"
#include "platform/os/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/popupparent.h"
#include "printing/documents/equipmentrecordscript.h"
#include "printing/markup/folioviewscript.h"

VCL_DEFINE_CLASS(TEquipmentRecordWnd, TAssetRecordBaseWnd::StaticClass())

TEquipmentRecordWnd::TEquipmentRecordWnd(Vcl::TComponent* owner, QWidget* parent) : TAssetRecordBaseWnd(owner, parent)
{
    SetName(QStringLiteral("EquipmentRecordWnd"));
    ObjectType = Qmdataspace::TEquipmentRecord::TypeId;
    BaseCaption = QDX_LngStrW("EQUIPMENTRECORDWND", "EquipmentRecordWnd");
    // The equipment record alone is kept from being made smaller than this.
    SetConstraints({700, 550, 0, 0});
    ItemsFrame = new TEquipmentRecordItemsFrame(this, this);
    SetContent(ItemsFrame);
}

void TEquipmentRecordWnd::CreateRecordIfMissing()
{
    Qmdataspace::CreateEquipmentRecordIfMissing();
}

void TEquipmentRecordWnd::ObjectToControls()
{
    Record = dynamic_cast<Qmdataspace::TEquipmentRecord*>(Object);
    ItemsFrame->SetObjectList(Record ? Record->GetItems() : nullptr);
    ItemsFrame->Rebuild();
}

bool TEquipmentRecordWnd::ControlsToObject(bool validate)
{
    return ItemsFrame->ValidateRows(validate);
}

void TEquipmentRecordWnd::BuildPrintScript(QStringList& script)
{
    if (!Folioviewscript::IsPaperA4())
        throw Exception(QDX_LngStrW("EQUIPMENTRECORDWND", "ErrorPaperSize"));
    TEquipmentRecordScript printout;
    printout.LoadPageLayout(*Settings());
    printout.SetEquipmentRecord(Record);
    printout.Make(script);
}

TEquipmentRecordWnd* EquipmentRecordWnd()
{
    return WindowMadeOnFirstUse<TEquipmentRecordWnd>();
}

void ShowEquipmentRecordWindow(QWidget* owner)
{
    TEquipmentRecordWnd* window = EquipmentRecordWnd();
    // A record the store cannot give (another user holds it, the server failed) fails the
    // command before the window opens; the application shows why.
    window->SetMode(1);
    Vcl::ShowModalOver(*window, owner);
}
