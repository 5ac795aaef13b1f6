/*
 * Looks up language records by position, active glossa shell, code or shell index; the searches
 * walk the list from the front, so the earliest registered match wins.
 */
#include "foundation/languagecontainer.h"

#include "foundation/guiglossa.h"

TLanguageRecord* TLanguageContainer::getPointer(int index) const
{
    return dynamic_cast<TLanguageRecord*>(TCommonContainer::getPointer(index));
}

TLanguageRecord* TLanguageContainer::getFirst() const { return getPointer(0); }

TLanguageRecord* TLanguageContainer::getLast() const { return getPointer(getZeroCount()); }

TLanguageRecord* TLanguageContainer::GetActive() const
{
    if (!Guiglossa::Glossa().QDX_GetActiveShell)
        return nullptr;
    // Interface languages are registered with index 0, so in their list the first record matches
    // whenever shell 0 is active, whichever texts it holds.
    const quint32 active = quint32(Guiglossa::Glossa().QDX_GetActiveShell());
    for (int i = 0; i < getCount(); ++i) {
        TLanguageRecord* record = getPointer(i);
        if (record && record->DLLIndex() == active)
            return record;
    }
    return nullptr;
}

TLanguageRecord* TLanguageContainer::FindByCode(int code) const
{
    for (int i = 0; i < getCount(); ++i) {
        TLanguageRecord* record = getPointer(i);
        if (record && record->Code() == code)
            return record;
    }
    return nullptr;
}

TLanguageRecord* TLanguageContainer::FindByDLLIndex(int index) const
{
    // Without this check the cast below would turn -1 into 4294967295, which could match a record
    // holding that value.
    if (index < 0)
        return nullptr;
    for (int i = 0; i < getCount(); ++i) {
        TLanguageRecord* record = getPointer(i);
        if (record && record->DLLIndex() == quint32(index))
            return record;
    }
    return nullptr;
}
