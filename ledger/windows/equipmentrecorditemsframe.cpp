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
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QStyle>

#include <vector>

VCL_DEFINE_CLASS(TEquipmentRecordItemsFrame, TAssetItemsFrame::StaticClass())

using Qmdataspace::TEquipmentRecordItem;
using Qmdataspace::TEquipmentRecordItemsList;

namespace {

constexpr const char* kEquipmentItemsSection = "EQUIPMENTRECORDITEMSFRAME";

TEquipmentRecordItem* EquipmentItemOfRow(TSmartListItem* row)
{
    return row ? static_cast<TEquipmentRecordItem*>(row->Data()) : nullptr;
}

} // namespace

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TAssetItemsFrame(owner, parent)
{
    SetName(QStringLiteral("EquipmentRecordItemsFrame"));
    // Rows move and go through the frame's buttons only; the list's one action opens the item.
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    // The list's button images: up, down, delete and, fourth, the one that opens a row.
    for (QStyle::StandardPixmap glyph : {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_TrashIcon,
                                         QStyle::SP_FileDialogContentsView})
        ImageList.push_back(style()->standardIcon(glyph).pixmap(16, 16).toImage());
    TSmartListUserAction* open = ListView->UserActions()->Add();
    open->ImageIndex = 3;
    open->OnTrigger = [this](TSmartListView*, TSmartListItem* item, TSmartListUserAction*) { EditFromAction(item); };
}

void TEquipmentRecordItemsFrame::CreateColumns()
{
    CreateReadOnlyColumns(kEquipmentItemsSection,
                          {{"ColumnLp", taCenter},
                           {"ColumnAcquisitionDate", taCenter},
                           {"ColumnDocument", taCenter},
                           {"ColumnName", taLeftJustify},
                           {"ColumnPrice", taRightJustify},
                           {"ColumnBookItemPos", taCenter},
                           {"ColumnLiquidationDate", taCenter},
                           {"ColumnLiquidationReason", taLeftJustify}});
    SetColumnFractions({0.05, 0.05, 0.11, 0.14, 0.22, 0.1, 0.06, 0.11, 0.16});
}

void TEquipmentRecordItemsFrame::ObjectToRow(TSmartListItem* row)
{
    TEquipmentRecordItem* item = EquipmentItemOfRow(row);
    if (!item)
        return;
    const int number = RowNumber(row);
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

void TEquipmentRecordItemsFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list) {
        Items = nullptr;
        TAssetItemsFrame::SetObjectList(nullptr);
        return;
    }
    if (auto* items = dynamic_cast<TEquipmentRecordItemsList*>(list)) {
        Items = items;
        TAssetItemsFrame::SetObjectList(list);
    }
}

bool TEquipmentRecordItemsFrame::InitNewObject(TBasicDataObject* object)
{
    auto* item = dynamic_cast<TEquipmentRecordItem*>(object);
    if (!item)
        return false;
    return EditNewUnderList(item, [&] { return EditInEditor(item); });
}

void TEquipmentRecordItemsFrame::EditFromAction(TSmartListItem* item)
{
    EditItem(item);
}

void TEquipmentRecordItemsFrame::EditItem(TSmartListItem* row)
{
    TEquipmentRecordItem* item = EquipmentItemOfRow(row);
    if (item && EditInEditor(item))
        RefreshRow(row);
}

bool TEquipmentRecordItemsFrame::EditInEditor(TEquipmentRecordItem* item)
{
    TEquipmentRecordItemWnd* editor = EquipmentRecordItemWnd();
    editor->Item = item;
    editor->LoadItem();
    return Vcl::ShowModalOver(*editor, this) == Vcl::mrOk;
}
