#pragma once

// An object a TCommonContainer can hold and, when it owns it, free: the one thing the list
// needs of its items is a virtual destructor, so a derived item is freed as what it is.
class TContainerItem {
public:
    TContainerItem() = default;
    TContainerItem(const TContainerItem&) = default;
    TContainerItem& operator=(const TContainerItem&) = default;
    virtual ~TContainerItem();
};
