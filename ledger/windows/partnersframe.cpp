#include "ledger/windows/partnersframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistuseractions.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/partnerwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TPartnersFrame, TObjectsCheckFrame::StaticClass())

namespace {

constexpr const char* kPartnersFrameSection = "PARTNERSFRAME";

Qmdataspace::TPartner* PartnerOfRow(TSmartListItem* item)
{
    return item ? static_cast<Qmdataspace::TPartner*>(static_cast<TBasicDataObject*>(item->Data())) : nullptr;
}

} // namespace

TPartnersFrame::TPartnersFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("PartnersFrame"));
    SBPick->hide();
    BUp->hide();
    BDown->hide();
    // A row's only button opens its partner: partners are neither moved nor deleted row by row.
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    ConfirmDeleteChecked = true;
    DeleteCheckedPrompt = QDX_LngStrW(kPartnersFrameSection, "DeleteConfirm");
    ListView->SetItemCursor(Qt::PointingHandCursor);
    TSmartListUserAction* open = ListView->UserActions()->Add();
    open->ImageIndex = 3;
    open->OnTrigger = [this](TSmartListView*, TSmartListItem* item, TSmartListUserAction*) { OnActionButton(item); };
    ListView->OnItemClick = [this](TSmartListView*, TSmartListItem* item) { OnItemClick(item); };
    ListView->OnStartItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverStart(item); };
    ListView->OnEndItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverEnd(item); };
}

QColor TPartnersFrame::HoverColor()
{
    // 6730751 as the system writes colours: blue 102, green 179, red 255.
    return QColor(255, 179, 102);
}

void TPartnersFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    TSmartListColumn* check = columns->Add();
    check->SetDataType(dtCheck);
    TSmartListColumn* name = columns->Add();
    name->SetCaption(QDX_LngStrW(kPartnersFrameSection, "ColName"));
    name->SetEditable(false);
    TSmartListColumn* share = columns->Add();
    share->SetCaption(QDX_LngStrW(kPartnersFrameSection, "ColShare"));
    share->SetEditable(false);
    share->SetAlignment(taRightJustify);
    TSmartListColumn* actions = columns->Add();
    actions->SetDataType(dtActions);
    // The row's button takes the last sliver; check, name and share keep 10, 70 and 20 parts of the rest.
    std::vector<double> widths;
    for (double share : {0.10, 0.70, 0.20})
        widths.push_back(share * 0.96);
    widths.push_back(0.04);
    SetColumnWidths(widths);
}

void TPartnersFrame::ObjectToRow(TSmartListItem* item)
{
    const Qmdataspace::TPartner* partner = PartnerOfRow(item);
    if (!partner)
        return;
    item->SetValues(1, partner->GetDisplayName());
    item->SetValues(2, FloatToDisplayStr(partner->Share.GetValue() * 100, -1, true, false));
}

bool TPartnersFrame::RowToObject(TSmartListItem*, bool)
{
    return true;
}

void TPartnersFrame::SetObjectList(TBasicObjectList* list)
{
    TObjectsCheckFrame::SetObjectList(dynamic_cast<Qmdataspace::TPartnersList*>(list));
}

bool TPartnersFrame::InitNewObject(TBasicDataObject* object)
{
    auto* partner = dynamic_cast<Qmdataspace::TPartner*>(object);
    if (!partner || !TObjectsCheckFrame::InitNewObject(object))
        return false;
    TPartnerWnd* window = PartnerWnd();
    window->Partner = partner;
    window->ObjectToControls();
    const bool saved = Vcl::ShowModalOver(*window, this) == Vcl::mrOk;
    window->Partner = nullptr;
    return saved;
}

void TPartnersFrame::OnActionButton(TSmartListItem* item)
{
    EditPartner(item);
}

void TPartnersFrame::EditPartner(TSmartListItem* item)
{
    Qmdataspace::TPartner* partner = PartnerOfRow(item);
    if (!partner)
        return;
    TPartnerWnd* window = PartnerWnd();
    window->Partner = partner;
    window->ObjectToControls();
    const bool saved = Vcl::ShowModalOver(*window, this) == Vcl::mrOk;
    window->Partner = nullptr;
    if (saved) {
        ObjectToRow(item);
        DoObjectChanged(item, 1);
    }
}

void TPartnersFrame::OnItemClick(TSmartListItem* item)
{
    // A click on the row's check box only checks it.
    if (item && item->SelectedCell() && item->SelectedCell()->Index() == 0)
        return;
    EditPartner(item);
}

void TPartnersFrame::OnItemHoverStart(TSmartListItem* item)
{
    if (item)
        item->SetColor(HoverColor());
}

void TPartnersFrame::OnItemHoverEnd(TSmartListItem* item)
{
    ApplyRowColor(item, -1);
}
