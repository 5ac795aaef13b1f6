#pragma once
// The items of the equipment record: a click on a row, or the row's action button, opens the
// item in the item editor; "Dodaj" adds an item through the editor.
#include "ledger/windows/assetitemsframe.h"

namespace Qmdataspace {
class TEquipmentRecordItem;
class TEquipmentRecordItemsList;
} // namespace Qmdataspace

class TEquipmentRecordItemsFrame : public TAssetItemsFrame {
    VCL_CLASS(TEquipmentRecordItemsFrame)
public:
    explicit TEquipmentRecordItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    // Only an equipment item list; none detaches the frame, any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    // A new item joins the list only when its editor ends with OK.
    bool InitNewObject(TBasicDataObject* object) override;
    void EditItem(TSmartListItem* item) override;

    virtual void EditFromAction(TSmartListItem* item);

    Qmdataspace::TEquipmentRecordItemsList* Items = nullptr;

private:
    // The editor over the item; true on OK.
    bool EditInEditor(Qmdataspace::TEquipmentRecordItem* item);
};
