#pragma once
// Actions the owner offers on every row of a list: one button each in the row's action cell.
#include "gui/framework/smartlisttypes.h"

#include <memory>
#include <vector>

class TSmartListUserActions;

class TSmartListUserAction {
public:
    explicit TSmartListUserAction(TSmartListUserActions* actions) : FActionsList(actions) {}
    TSmartListUserActions* ActionsList() const { return FActionsList; }

    TSmartListUserActionEvent OnTrigger;
    int ImageIndex = -1;
    QString Hint;
    QString Caption;

private:
    TSmartListUserActions* FActionsList;
};

class TSmartListUserActions {
public:
    explicit TSmartListUserActions(TSmartListView* list) : FList(list) {}
    TSmartListView* List() const { return FList; }
    // Rows build their buttons when they are made, so actions are added before rows.
    TSmartListUserAction* Add();
    void Delete(TSmartListUserAction* action);
    TSmartListUserAction* Items(int index) const { return FItems.at(index).get(); }
    int Count() const { return int(FItems.size()); }

private:
    TSmartListView* FList;
    std::vector<std::unique_ptr<TSmartListUserAction>> FItems;
};
