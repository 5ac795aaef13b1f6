#include "gui/lists/listviewex.h"

#include <QPainter>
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
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FList->OnDrawItem || index.parent().isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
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
}
