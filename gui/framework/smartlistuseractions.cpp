/*
 * Add hands out a raw pointer to an action the list owns; Delete destroys it and ignores a pointer
 * not held here.
 */
#include "gui/framework/smartlistuseractions.h"

TSmartListUserAction* TSmartListUserActions::Add()
{
    FItems.push_back(std::make_unique<TSmartListUserAction>(this));
    return FItems.back().get();
}

void TSmartListUserActions::Delete(TSmartListUserAction* action)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        if (it->get() == action) {
            FItems.erase(it);
            return;
        }
    }
}
