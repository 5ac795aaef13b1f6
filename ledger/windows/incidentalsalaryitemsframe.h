#pragma once
// The incidental items of a payroll month (sick pay, bonuses...), edited in place: each cell
// goes into its item as soon as it is edited, and the month sheet hears of it at once.
#include "gui/lists/objectscheckframe.h"

#include <vector>

class TIncidentalSalaryItemsFrame : public TObjectsCheckFrame {
    VCL_CLASS(TIncidentalSalaryItemsFrame)
public:
    explicit TIncidentalSalaryItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    bool RowToObject(TSmartListItem* item, bool check) override;
    // The edited row into its item, its cells left as typed, then the change reported.
    void RowEdited(TSmartListView* sender, TSmartListItem* item, int columnIndex) override;
    void ArrangeView() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
