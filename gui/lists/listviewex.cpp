#include "gui/lists/listviewex.h"

#include <QStyledItemDelegate>

VCL_DEFINE_CLASS(TListViewEx, Vcl::TListView::StaticClass())

namespace {

// Answers the rows' size with the list's row height when it has one.
class TListViewExDelegate : public QStyledItemDelegate {
public:
    explicit TListViewExDelegate(TListViewEx* list) : QStyledItemDelegate(list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int height = size.height();
        FList->CNMeasureItem(height);
        size.setHeight(height);
        return size;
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
}
