#pragma once
// The partners of a partnership with their shares, as the book's properties show them: a
// click on a row (or its button) opens the partner, "Dodaj" adds one through the partner
// window, and the checked partners are deleted after a warning. Nothing is stored here.
#include "gui/lists/objectscheckframe.h"

namespace Qmdataspace {
class TPartner;
}

class TPartnersFrame : public TObjectsCheckFrame {
    VCL_CLASS(TPartnersFrame)
public:
    explicit TPartnersFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToRow(TSmartListItem* item) override;
    // The rows show only: nothing to take back.
    bool RowToObject(TSmartListItem* item, bool check) override;
    void CreateColumns() override;
    // Only a partners list; anything else leaves the frame without a list.
    void SetObjectList(TBasicObjectList* list) override;
    // The new partner is added only when its window ends with "Zapisz".
    bool InitNewObject(TBasicDataObject* object) override;

    virtual void OnActionButton(TSmartListItem* item);
    // The partner window on the row's partner; the row shows the result after "Zapisz".
    virtual void EditPartner(TSmartListItem* item);
    virtual void OnItemClick(TSmartListItem* item);
    virtual void OnItemHoverStart(TSmartListItem* item);
    virtual void OnItemHoverEnd(TSmartListItem* item);

    // The colour of the row under the pointer: light orange.
    static QColor HoverColor();
};
