#include "ledger/windows/equipmentrecorditemsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistuseractions.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

#include <vector>

VCL_DEFINE_CLASS(TEquipmentRecordItemsFrame, TObjectsCheckFrame::StaticClass())

using Qmdataspace::TEquipmentRecordItem;
using Qmdataspace::TEquipmentRecordItemsList;

namespace {

constexpr const char* kEquipmentItemsSection = "EQUIPMENTRECORDITEMSFRAME";
// The row under the pointer.
const QColor kEquipmentHoverColor(255, 179, 102);

TEquipmentRecordItem* EquipmentItemOfRow(TSmartListItem* row)
{
    return row ? static_cast<TEquipmentRecordItem*>(row->Data()) : nullptr;
}

} // namespace

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("EquipmentRecordItemsFrame"));
    SBPick->hide();
    ConfirmDeleteChecked = true;
    // Rows move and go through the frame's buttons only; the row's own button opens the item.
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    ListView->SetItemCursor(Qt::PointingHandCursor);
    TSmartListUserAction* open = ListView->UserActions()->Add();
    open->ImageIndex = 3;
    open->OnTrigger = [this](TSmartListView*, TSmartListItem* item, TSmartListUserAction*) { EditFromAction(item); };
    ListView->OnItemClick = [this](TSmartListView*, TSmartListItem* item) { OnItemClick(item); };
    ListView->OnStartItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverStart(item); };
    ListView->OnEndItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverEnd(item); };
}

void TEquipmentRecordItemsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    TSmartListColumn* check = columns->Add();
    check->SetDataType(dtCheck);
    struct TEquipmentColumn {
        const char* Key;
        TSmartListAlignment Alignment;
    };
    static const TEquipmentColumn kColumns[] = {
        {"ColumnLp", taCenter},        {"ColumnAcquisitionDate", taCenter}, {"ColumnDocument", taCenter},
        {"ColumnName", taLeftJustify}, {"ColumnPrice", taRightJustify},    {"ColumnBookItemPos", taCenter},
        {"ColumnLiquidationDate", taCenter}, {"ColumnLiquidationReason", taLeftJustify}};
    for (const TEquipmentColumn& c : kColumns) {
        TSmartListColumn* column = columns->Add();
        column->SetCaption(QDX_LngStrW(kEquipmentItemsSection, c.Key));
        column->SetAlignment(c.Alignment);
        column->SetEditable(false);
    }
    TSmartListColumn* actions = columns->Add();
    actions->SetDataType(dtActions);
    actions->SetAlignment(taCenter);
    ApplyColumnWidths();
}

void TEquipmentRecordItemsFrame::ApplyColumnWidths()
{
    // The row's action button takes the last sliver; the columns share the rest as laid down.
    static const double kShares[] = {0.05, 0.05, 0.11, 0.14, 0.22, 0.1, 0.06, 0.11, 0.16};
    std::vector<double> fractions;
    for (double share : kShares)
        fractions.push_back(share * 0.96);
    fractions.push_back(0.04);
    SetColumnWidths(fractions);
}

void TEquipmentRecordItemsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    ApplyColumnWidths();
}

void TEquipmentRecordItemsFrame::ObjectToRow(TSmartListItem* row)
{
    TEquipmentRecordItem* item = EquipmentItemOfRow(row);
    if (!item)
        return;
    const int number = Items ? Items->GetActiveIndex(item) + 1 : row->Index() + 1;
    const bool liquidated = item->Liquidated.GetValue();
    const QString none = QDX_LngStrW(kEquipmentItemsSection, "NotApplicable");
    row->SetValues(1, QString::number(number));
    row->SetValues(2, DateToStr(item->AcquisitionDate.GetValue()));
    row->SetValues(3, item->DocumentNumber.GetValue());
    row->SetValues(4, item->Name.GetValue());
    row->SetValues(5, CurrToDisplayStr(item->Cost.GetValue(), 2, true, false));
    row->SetValues(6, QString::number(item->BookPosition.GetValue()));
    row->SetValues(7, liquidated ? DateToStr(item->LiquidationDate.GetValue()) : none);
    row->SetValues(8, liquidated ? item->LiquidationReason.GetValue() : none);
}

bool TEquipmentRecordItemsFrame::RowToObject(TSmartListItem*, bool)
{
    return true;
}

void TEquipmentRecordItemsFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list) {
        Items = nullptr;
        TObjectsCheckFrame::SetObjectList(nullptr);
        return;
    }
    if (auto* items = dynamic_cast<TEquipmentRecordItemsList*>(list)) {
        Items = items;
        TObjectsCheckFrame::SetObjectList(list);
    }
}

bool TEquipmentRecordItemsFrame::InitNewObject(TBasicDataObject* object)
{
    auto* item = dynamic_cast<TEquipmentRecordItem*>(object);
    return item && EditInEditor(item);
}

void TEquipmentRecordItemsFrame::DoListChanged()
{
    TObjectsCheckFrame::DoListChanged();
    UpdateAllRows();
}

void TEquipmentRecordItemsFrame::EditFromAction(TSmartListItem* item)
{
    EditItem(item);
}

void TEquipmentRecordItemsFrame::OnItemClick(TSmartListItem* item)
{
    EditItem(item);
}

void TEquipmentRecordItemsFrame::OnItemHoverStart(TSmartListItem* item)
{
    if (item)
        item->SetColor(kEquipmentHoverColor);
}

void TEquipmentRecordItemsFrame::OnItemHoverEnd(TSmartListItem* item)
{
    ApplyRowColor(item, -1);
}

void TEquipmentRecordItemsFrame::EditItem(TSmartListItem* row)
{
    TEquipmentRecordItem* item = EquipmentItemOfRow(row);
    if (!item || !EditInEditor(item))
        return;
    QScopedValueRollback<bool> updating(Updating, true);
    ObjectToRow(row);
}

bool TEquipmentRecordItemsFrame::EditInEditor(TEquipmentRecordItem* item)
{
    TEquipmentRecordItemWnd* editor = EquipmentRecordItemWnd();
    editor->Item = item;
    editor->LoadItem();
    return ShowModalOver(*editor, this) == Vcl::mrOk;
}
