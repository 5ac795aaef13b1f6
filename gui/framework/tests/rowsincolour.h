#pragma once
// What a picture of a smart list's row area shows of its rows: which rows hold a colour
// anywhere across their band, and which row a point of the area falls on.
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"

#include <QImage>
#include <QList>
#include <QPoint>

#include <algorithm>

struct TRowsInColour {
    // Indexes of the rows whose band holds the colour, in list order.
    QList<int> Coloured;
    // The row under the point, or -1.
    int Under = -1;
};

inline TRowsInColour RowsInColour(const QImage& area, TSmartListView* list, QRgb colour, QPoint point)
{
    TRowsInColour found;
    for (int i = 0; i < list->Items()->Count(); ++i) {
        TSmartListItem* row = list->Items()->Items(i);
        const int top = row->Top();
        if (top <= point.y() && point.y() < top + row->Height())
            found.Under = i;
        bool band = false;
        for (int y = std::max(0, top); y < std::min(area.height(), top + row->Height()) && !band; ++y)
            for (int x = 0; x < area.width() && !band; ++x)
                band = area.pixel(x, y) == colour;
        if (band)
            found.Coloured << i;
    }
    return found;
}
