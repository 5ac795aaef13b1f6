#pragma once
// The stored trees of one object type read one after another into one object tree, for the
// queries that walk a table and need each object whole: each read leaves the tree exactly as
// TDBStorageCore::RetrieveObjectTree leaves a new object of the type, but the tree, its
// sub-objects and its list items are made once and filled again, not made and freed for every
// object of a table of a hundred thousand (items a shorter list no longer holds wait for the
// next longer one). What the store does not hold takes the values a new object has (those of
// a tree kept as made).
//
// The tree belongs to the reader and is valid until the next read; whoever reads it may
// change its values, but objects added to it or taken out of it must be put back as they were
// before the next read (a sub-object found missing or added makes the next read start anew).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

class TDBStorageCore;

class TObjectTreeReader {
public:
    TObjectTreeReader(TDBStorageCore& store, uint16_t typeId);
    TObjectTreeReader(const TObjectTreeReader&) = delete;
    TObjectTreeReader& operator=(const TObjectTreeReader&) = delete;
    ~TObjectTreeReader();

    // The tree of the object with the id; null when the current factory makes no object of
    // the type.
    TBasicDataObject* Read(uint32_t id);

private:
    // Each false when the tree no longer has the shape of a new one (a reader took objects
    // out or added some): the tree is then made anew.
    bool Refill(TBasicDataObject& object, const TBasicDataObject& pristine);
    bool RefillList(const TBasicDataObject& owner, TBasicDataObject& list);
    // Back to the values, ids and empty lists of the tree as made; the object keeps its id.
    bool Reset(TBasicDataObject& object, const TBasicDataObject& pristine);
    bool EmptyLists(TBasicDataObject& object, const TBasicDataObject& pristine);
    // A new item of the type as a list makes it, kept as made; null when the factory makes none.
    const TBasicDataObject* PristineItem(uint16_t typeId);

    TDBStorageCore& FStore;
    uint16_t FTypeId;
    std::unique_ptr<TBasicDataObject> FTree;
    std::unique_ptr<TBasicDataObject> FPristine;
    std::map<uint16_t, std::unique_ptr<TBasicDataObject>> FPristineItems;
    // Items taken out of a list that grew shorter, by type, for the next list that grows.
    std::map<uint16_t, std::vector<std::unique_ptr<TBasicDataObject>>> FSpareItems;
};

} // namespace Dbstorage
