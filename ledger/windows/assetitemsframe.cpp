#include "ledger/windows/assetitemsframe.h"

#include "datacore/basicobjectlist.h"
#include "foundation/guiglossa.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TAssetItemsFrame, TObjectsCheckFrame::StaticClass())

namespace {

// The row under the pointer.
const QColor kAssetRowHoverColor(255, 179, 102);

} // namespace

TAssetItemsFrame::TAssetItemsFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsCheckFrame(owner, parent)
{
    SBPick->hide();
    ConfirmDeleteChecked = true;
    ListView->SetItemCursor(Qt::PointingHandCursor);
    ListView->OnItemClick = [this](TSmartListView*, TSmartListItem* item) { OnItemClick(item); };
    ListView->OnStartItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverStart(item); };
    ListView->OnEndItemHover = [this](TSmartListView*, TSmartListItem* item) { OnItemHoverEnd(item); };
}

bool TAssetItemsFrame::RowToObject(TSmartListItem*, bool)
{
    // Rows are read-only: the editor changes the objects.
    return true;
}

void TAssetItemsFrame::DoListChanged()
{
    TObjectsCheckFrame::DoListChanged();
    UpdateAllRows();
}

void TAssetItemsFrame::OnItemClick(TSmartListItem* item)
{
    EditItem(item);
}

void TAssetItemsFrame::OnItemHoverStart(TSmartListItem* item)
{
    if (item)
        item->SetColor(kAssetRowHoverColor);
}

void TAssetItemsFrame::OnItemHoverEnd(TSmartListItem* item)
{
    ApplyRowColor(item, -1);
}

void TAssetItemsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    SetColumnWidths(FFractions);
}

void TAssetItemsFrame::SetColumnFractions(std::vector<double> fractions)
{
    FFractions = std::move(fractions);
    SetColumnWidths(FFractions);
}

int TAssetItemsFrame::RowNumber(TSmartListItem* item) const
{
    auto* object = static_cast<TBasicDataObject*>(item->Data());
    if (ObjectList && object)
        return ObjectList->GetActiveIndex(object) + 1;
    return item->Index() + 1;
}

void TAssetItemsFrame::RefreshRow(TSmartListItem* item)
{
    QScopedValueRollback<bool> updating(Updating, true);
    ObjectToRow(item);
}

void TAssetItemsFrame::CreateReadOnlyColumns(const char* section, std::initializer_list<TColumnDef> columns)
{
    TSmartListColumns* list = ListView->Columns();
    list->Clear();
    list->Add()->SetDataType(dtCheck);
    for (const TColumnDef& def : columns) {
        TSmartListColumn* column = list->Add();
        column->SetCaption(QDX_LngStrW(section, def.Key));
        column->SetAlignment(TSmartListAlignment(def.Alignment));
        column->SetEditable(false);
    }
}
