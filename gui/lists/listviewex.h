#pragma once
// A list view whose rows can be given one height, for windows that draw their own rows.
#include "platform/vcl/comctrls.h"

#include <QStyle>

#include <functional>

class TListViewEx : public Vcl::TListView {
    VCL_CLASS(TListViewEx)
public:
    explicit TListViewEx(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // 0: the height the style proposes. Set right after making the control.
    int RowHeight = 0;
    // The height of a row as the list measures it: RowHeight when set, else the list view's.
    void CNMeasureItem(int& itemHeight) const override;
    // Owner drawing: set, it paints each row (the item's index, the row's rectangle within the
    // list's column and its state, selected or not); unset, rows are drawn the standard way.
    std::function<void(QPainter& canvas, int item, const QRect& rect, QStyle::State state)> OnDrawItem;
};
