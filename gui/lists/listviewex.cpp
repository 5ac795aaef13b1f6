#include "gui/lists/listviewex.h"

#include <QPainter>

VCL_DEFINE_CLASS(TListViewEx, Vcl::TListView::StaticClass())

namespace {

// Paints the rows through the list's owner drawing when it has one; the rows are as high as
// the list measures them.
class TListViewExDelegate : public Vcl::TListViewDelegate {
public:
    explicit TListViewExDelegate(TListViewEx* list) : Vcl::TListViewDelegate(list), FList(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FList->OnDrawItem || index.parent().isValid()) {
            Vcl::TListViewDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        FList->OnDrawItem(*painter, index.row(), option.rect, option.state);
        painter->restore();
    }

private:
    TListViewEx* FList;
};

} // namespace

TListViewEx::TListViewEx(Vcl::TComponent* owner, QWidget* parent) : Vcl::TListView(owner, parent)
{
    setItemDelegate(new TListViewExDelegate(this));
}

void TListViewEx::CNMeasureItem(int& itemHeight) const
{
    if (RowHeight != 0)
        itemHeight = RowHeight;
    else
        Vcl::TListView::CNMeasureItem(itemHeight);
}
