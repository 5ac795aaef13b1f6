#pragma once
// An in-memory list of dictionary entries for the combo boxes and memo frames, filled from
// any object list or from the memo dictionaries. Unlike object lists, a dictionary copies its
// deleted entries too.
#include "datacore/basicobjectlist.h"

class TDictionaryItem;

class TDictionary : public TBasicObjectList {
public:
    // The column numbers of a memo dictionary entry and the query that lists them all.
    enum : uint32_t { MemoIdColumn = 171, MemoNumberColumn = 172, MemoTextColumn = 173, MemoQueryId = 1 };
    enum : uint16_t { MemoType = 11 };

    explicit TDictionary(uint16_t typeId);

    bool Assign(const TBasicDataObject& other, bool onlyRanges) override;
    bool AssignAsNew(const TBasicDataObject& other, bool onlyRanges) override;
    // A TDictionaryItem of the dictionary's type; no factory is asked.
    TBasicDataObject* AddNew() override;

    virtual TDictionaryItem* GetDictionaryItem(unsigned index) const;
    virtual bool ContainsId(uint32_t id) const;
    // The text of the first entry with the id; empty when there is none.
    virtual QString GetText(uint32_t id) const;
    // The non-empty texts of the ids 2^b for the set bits b of the mask, joined with ";".
    virtual QString GetTextsOfBits(uint32_t mask) const;

    // The memo dictionary of the number from the rows of query 1 (columns 171, 172, 173).
    void LoadMemoDictionary(uint32_t number);
    // A new memo text, trimmed, to be inserted by the next Update.
    TDictionaryItem* AddMemoText(uint32_t number, const QString& text);
};
