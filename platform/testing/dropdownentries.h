#pragma once
// What a combo box's list shows when the user drops it down with F4, from the top: the texts
// of its rows in the order they stand. The list is closed again.
#include "platform/testing/windowinput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace Testing {

inline QStringList DroppedDownEntries(QComboBox* box)
{
    box->setFocus();
    KeyThroughWindow(box, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    QStringList entries;
    if (!list->isVisible())
        return entries;
    std::vector<std::pair<int, QString>> rows;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        rows.emplace_back(list->visualRect(index).top(), index.data().toString());
    }
    box->hidePopup();
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& row : rows)
        entries << row.second;
    return entries;
}

} // namespace Testing
