#pragma once
// The base of the dialogs a list cell's edit button opens: the cell tells it the row and
// the column before showing it.
#include "foundation/windows/baseform.h"

class TSmartListItem;
class TSmartListColumn;

class TSmartListEditDialog : public TBaseForm {
    VCL_CLASS(TSmartListEditDialog)
public:
    explicit TSmartListEditDialog(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    TSmartListItem* Item() const { return FItem; }
    void SetItem(TSmartListItem* item) { FItem = item; }
    TSmartListColumn* Column() const { return FColumn; }
    void SetColumn(TSmartListColumn* column) { FColumn = column; }
    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

private:
    TSmartListItem* FItem = nullptr;
    TSmartListColumn* FColumn = nullptr;
};
