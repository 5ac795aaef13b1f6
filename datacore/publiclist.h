#pragma once
// A process-wide cache of an object list that the data model makes by number; the data
// server's "updatelists" news drops every cached one (FreeAll).
#include <cstdint>
#include <functional>
#include <memory>

class TBasicObjectList;

class TPublicList {
public:
    // The data model's public-list hook: a new list for the number, or null when the model
    // has none of that number.
    using TListMaker = std::function<TBasicObjectList*(uint32_t listId)>;

    // Entered in the registry of public lists for its lifetime; nothing is loaded yet. The
    // registry owns it: one made with new and never freed is freed when the process ends.
    explicit TPublicList(uint32_t listId);
    TPublicList(const TPublicList&) = delete;
    TPublicList& operator=(const TPublicList&) = delete;

    // Null when the model makes no list of this number.
    virtual TBasicObjectList* GetList();
    virtual void Load();
    virtual ~TPublicList();
    virtual void Reload();
    virtual void Free();

    bool IsLoaded() const { return FList != nullptr; }
    uint32_t GetListId() const { return FListId; }

    static void FreeAll();
    static void SetListMaker(TListMaker maker);

private:
    std::unique_ptr<TBasicObjectList> FList;
    uint32_t FListId;
};
