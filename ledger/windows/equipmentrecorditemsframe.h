#pragma once
// The items of the equipment record as a checked list: a click on a row, or the row's
// action button, opens the item in the item editor; "Dodaj" adds an item through the editor.
// The rows are read-only: every change goes through the editor.
#include "gui/lists/objectscheckframe.h"

namespace Qmdataspace {
class TEquipmentRecordItem;
class TEquipmentRecordItemsList;
} // namespace Qmdataspace

class TEquipmentRecordItemsFrame : public TObjectsCheckFrame {
    VCL_CLASS(TEquipmentRecordItemsFrame)
public:
    explicit TEquipmentRecordItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    bool RowToObject(TSmartListItem* item, bool check) override;
    // Only an equipment item list; none detaches the frame, any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    // A new item joins the list only when its editor ends with OK.
    bool InitNewObject(TBasicDataObject* object) override;
    // Rows numbered anew after a deletion.
    void DoListChanged() override;

    virtual void EditFromAction(TSmartListItem* item);
    virtual void OnItemClick(TSmartListItem* item);
    virtual void OnItemHoverStart(TSmartListItem* item);
    virtual void OnItemHoverEnd(TSmartListItem* item);
    // Opens the row's item in the editor; on OK the row shows it again.
    virtual void EditItem(TSmartListItem* item);

    Qmdataspace::TEquipmentRecordItemsList* Items = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnWidths();
    // The editor over the item; true on OK.
    bool EditInEditor(Qmdataspace::TEquipmentRecordItem* item);
};
