#pragma once
// The enumerations and event types of the editable list control. The ordinals are stored
// by the windows that configure their lists, so they never change.
#include <QRect>
#include <QString>
#include <Qt>
#include <functional>

class TSmartListView;
class TSmartListItems;
class TSmartListItem;
class TSmartListColumns;
class TSmartListColumn;
class TSmartListCell;
class TSmartListUserAction;

enum TDataType {
    dtStr = 0,
    dtText = 1,
    dtBool = 2,
    dtInt = 3,
    dtBitSet = 4,
    dtFloat = 5,
    dtCurr = 6,
    dtDateTime = 7,
    dtDate = 8,
    dtTime = 9,
    dtActions = 10,
    dtCheck = 11,
};

enum TEditMode { emEdit = 0, emCombo = 1, emComboList = 2, emCheckBox = 3, emDateTime = 4 };

enum TNavigationMode { nmControls = 0, nmGrid = 1 };

enum TSmartListAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Of the shift state only Ctrl is ever tested.
using TShiftState = Qt::KeyboardModifiers;

// The sender is the object the event names: the view, the item collection, a column, a
// cell or a row window.
using TSmartListNotifyEvent = std::function<void(void* sender)>;
using TOnSmartListItemMove = std::function<void(TSmartListItems* sender, TSmartListItem* item, int move, bool& allow)>;
using TOnSmartListItemDelete = std::function<void(TSmartListItems* sender, TSmartListItem* item, bool& allow)>;
using TOnSmartListValueChanged = std::function<void(TSmartListView* sender, TSmartListItem* item, int index)>;
using TOnSmartListDrawCell = std::function<void(TSmartListView* sender, TSmartListItem* item, int column,
                                                const QString& text, const QRect& rect, bool& defaultDraw)>;
using TOnSmartListCompare =
    std::function<void(TSmartListView* sender, TSmartListItem* item1, TSmartListItem* item2, int& compare)>;
using TOnSmartListItemKeyPress =
    std::function<void(TSmartListView* sender, TSmartListItem* item, int column, QChar& key)>;
using TOnSmartListItemKeyEvent =
    std::function<void(TSmartListView* sender, TSmartListItem* item, int column, int& key, TShiftState shift)>;
using TOnSmartListItemEvent = std::function<void(TSmartListView* sender, TSmartListItem* item)>;
using TOnSmartListColumnEvent = std::function<void(TSmartListView* sender, TSmartListColumn* column)>;
using TOnWantStartEditing = std::function<void(TSmartListView* sender, TSmartListCell* cell, bool& allow)>;
using TSmartListUserActionEvent =
    std::function<void(TSmartListView* sender, TSmartListItem* item, TSmartListUserAction* action)>;
