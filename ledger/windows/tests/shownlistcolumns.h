#pragma once
// What a list's columns take of its width as a window shows it: the room inside the list's
// frame beside a vertical scroll bar, and each column's width.
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistview.h"

#include <QList>
#include <QStyle>

struct TShownListColumns {
    int Room = 0;
    QList<int> Widths;
};

inline TShownListColumns ShownListColumns(TSmartListView* list)
{
    TShownListColumns shown;
    shown.Room = list->contentsRect().width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < list->Columns()->Count(); ++i)
        shown.Widths << list->Columns()->Columns(i)->Width();
    return shown;
}
