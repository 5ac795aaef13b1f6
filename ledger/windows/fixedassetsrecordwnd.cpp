#include "ledger/windows/fixedassetsrecordwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordprintsettingswnd.h"
#include "platform/os/exception.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "printing/documents/fixedassetsrecordscript.h"
#include "printing/markup/folioviewscript.h"


VCL_DEFINE_CLASS(TFixedAssetsRecordWnd, TAssetRecordBaseWnd::StaticClass())

namespace {

constexpr const char* kAssetsRecordSection = "FIXEDASSETSRECORDWND";

} // namespace

TFixedAssetsRecordWnd::TFixedAssetsRecordWnd(Vcl::TComponent* owner, QWidget* parent)
    : TAssetRecordBaseWnd(owner, parent)
{
    SetName(QStringLiteral("FixedAssetsRecordWnd"));
    ObjectType = Qmdataspace::TFixedAssetsRecord::TypeId;
    BaseCaption = QDX_LngStrW(kAssetsRecordSection, "FixedAssetsRecordWnd");
    AssetsFrame = new TFixedAssetsFrame(this, this);
    SetContent(AssetsFrame);
}

void TFixedAssetsRecordWnd::CreateRecordIfMissing()
{
    Qmdataspace::CreateFixedAssetsRecordIfMissing(Qmdataspace::DataServerObjectRequests());
}

void TFixedAssetsRecordWnd::ObjectToControls()
{
    Record = dynamic_cast<Qmdataspace::TFixedAssetsRecord*>(Object);
    AssetsFrame->SetObjectList(Record ? Record->Assets() : nullptr);
    AssetsFrame->Rebuild();
}

bool TFixedAssetsRecordWnd::ControlsToObject(bool)
{
    return true;
}

bool TFixedAssetsRecordWnd::PrintSettingsAccepted()
{
    return Vcl::ShowModalOver(*FixedAssetsRecordPrintSettingsWnd(), this) == Vcl::mrOk;
}

std::unique_ptr<TFixedAssetsRecordScript> TFixedAssetsRecordWnd::CreatePrintScript()
{
    return std::make_unique<TFixedAssetsRecordScript>();
}

void TFixedAssetsRecordWnd::BuildPrintScript(QStringList& script)
{
    if (!Folioviewscript::IsPaperA4())
        throw Exception(QDX_LngStrW(kAssetsRecordSection, "ErrorPaperSize"));
    TFixedAssetsRecordPrintSettingsWnd* settings = FixedAssetsRecordPrintSettingsWnd();
    std::unique_ptr<TFixedAssetsRecordScript> printout = CreatePrintScript();
    printout->LoadPageLayout(*Settings());
    printout->SetFixedAssetsRecord(Record);
    printout->SetSelectedOnly(settings->GetSelectedOnly());
    printout->SetYear(quint32(settings->GetYear()));
    if (settings->GetSelectedOnly() && Record && Record->Assets())
        for (unsigned i = 0; i < Record->Assets()->GetCount(); ++i) {
            Qmdataspace::TFixedAsset* asset = Record->Assets()->GetTypedItem(i);
            if (asset && !asset->IsDeleted() && AssetsFrame->IsObjectChecked(asset))
                printout->AddSelectedAsset(asset);
        }
    printout->Make(script);
}

void TFixedAssetsRecordWnd::DoActivate()
{
    TAssetRecordBaseWnd::DoActivate();
    AssetsFrame->ArrangeView();
}

TFixedAssetsRecordWnd* FixedAssetsRecordWnd()
{
    return WindowMadeOnFirstUse<TFixedAssetsRecordWnd>();
}

void ShowFixedAssetsRecordWindow(QWidget* owner)
{
    TFixedAssetsRecordWnd* window = FixedAssetsRecordWnd();
    // A record the store cannot give (another user holds it, the server failed) fails the
    // command before the window opens; the application shows why.
    window->SetMode(1);
    Vcl::ShowModalOver(*window, owner);
}
