#pragma once
// The converted entries as a list with a tick per row, sorted by a click on a column's
// header: amounts as amounts, dates by the day, texts in the Polish order.
#include "gui/lists/objectscheckframe.h"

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
    // The same order by column index; what CompareRows answers for its rows' entries.
    int CompareColumn(int column, TSmartListItem* item1, TSmartListItem* item2) const;

    int FSortColumn = -1;
    bool FSortAscending = false;
};
