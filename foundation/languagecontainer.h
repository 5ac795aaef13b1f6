#pragma once
// The list of language records, in the order they were registered, with the look-ups the
// language switching needs.
#include "foundation/commoncontainer.h"
#include "foundation/languagerecord.h"

class TLanguageContainer : public TCommonContainer {
public:
    // The items as language records (null for an index outside the list, or an item that is
    // not a language record).
    TLanguageRecord* getPointer(int index) const override;
    TLanguageRecord* getFirst() const override;
    TLanguageRecord* getLast() const override;

    // The first record whose shell is glossa's active shell, or null.
    TLanguageRecord* GetActive() const;
    TLanguageRecord* FindByCode(int code) const;
    // The first record bound to that shell; null for a negative index.
    TLanguageRecord* FindByDLLIndex(int index) const;
};
