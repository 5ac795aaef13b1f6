#pragma once
// The twelve months of one plan year of a fixed asset: the amount of each month and whether
// it has been booked, both editable, and "Przelicz niezaksięgowane..." that plans the unbooked
// months of the asset's last year again from a chosen month. Rows never move and are never
// deleted: the plan finds its months by their numbers.
#include "gui/lists/objectsframe.h"

namespace Qmdataspace {
class TDepreciationMonthsList;
}

namespace Vcl {
class TButton;
}

class TDepreciationMonthsFrame : public TObjectsFrame {
    VCL_CLASS(TDepreciationMonthsFrame)
public:
    explicit TDepreciationMonthsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    bool RowToObject(TSmartListItem* item, bool check) override;
    // Only a months list; none detaches the grid, any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    void ArrangeView() override;

    // The checks, the start month, then the plan of the unbooked months from it.
    virtual void Recalculate();

    Qmdataspace::TDepreciationMonthsList* Months = nullptr;
    Vcl::TButton* BRecalculate;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
