#pragma once
// The converted entries as a list with a tick per row, sorted by a click on a column's
// header: amounts as amounts, dates by the day, texts in the Polish order.
#include "gui/lists/objectscheckframe.h"

#include <vector>

class TSmartListColumn;

class TImportedBookItemsFrame : public TObjectsCheckFrame {
    VCL_CLASS(TImportedBookItemsFrame)
public:
    explicit TImportedBookItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToRow(TSmartListItem* item) override;
    // Nothing is written back.
    bool RowToObject(TSmartListItem* item, bool check) override;
    void CreateColumns() override;
    // A first click sorts ascending, the next on the same column descending.
    virtual void ColumnClick(TSmartListColumn* column);
    virtual void CompareRows(TSmartListItem* item1, TSmartListItem* item2, int& compare);
    // Puts the rows in the order CompareRows gives.
    virtual void SortRows();
    // The same order by column index; what CompareRows answers for its rows' entries.
    int CompareColumn(int column, TSmartListItem* item1, TSmartListItem* item2) const;

    const std::vector<double>& ColumnFractions() const { return FColumnFractions; }

    int FSortColumn = -1;
    bool FSortAscending = false;

private:
    // The columns' relative widths scaled to add up to 1.
    std::vector<double> FColumnFractions;
};
