#pragma once
// The columns of a list control in display order, with the header that shows them.
#include "gui/framework/smartlisttypes.h"

#include <memory>
#include <vector>

class TSmartListColumns {
public:
    explicit TSmartListColumns(TSmartListView* list);
    ~TSmartListColumns();

    TSmartListView* List() const { return FList; }
    int Count() const { return int(FColumns.size()); }
    TSmartListColumn* Columns(int index) const { return FColumns.at(index).get(); }
    TSmartListColumn* operator[](int index) const { return Columns(index); }
    int TotalWidth() const;
    int HeaderHeight() const;
    // The first column of type dtCheck, or none.
    TSmartListColumn* CheckColumn() const;
    int GetColumnIndex(const TSmartListColumn* column) const;

    TSmartListColumn* Add();
    void Delete(TSmartListColumn* column);
    void Clear();

    // Builds or removes the header after the view's ShowColumnHeaders.
    void SetupHeader();
    void OnSectionClick(int section);
    void OnHeaderResize();
    void DoFontChanged();
    void DoListResized();

private:
    TSmartListView* FList;
    std::vector<std::unique_ptr<TSmartListColumn>> FColumns;
};
