#pragma once
// A data object's requests to the data server, for the object and its sub-object tree. Objects
// with properties load, insert and update themselves directly through the registered data
// server; deletions, releases, the in-use and existence tests and the saves of objects
// without properties travel as request lines through the data-access client. Owned single
// sub-objects are inserted before their parent, which keeps their new ids in its link
// columns; sub-lists are saved after it; referential sub-objects are never saved or deleted
// by their parent. A sub-list (TBasicObjectList) makes its own requests: it inserts its new
// items, deletes those marked deleted, updates the rest and loads its items through its
// select query.
#include <QString>

#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {
struct TDuplicationInfo;
}

namespace Network {

class TDataObjectRequests {
public:
    static bool IsBatchEnabled();
    static void Load(TBasicDataObject& object, unsigned mode);
    // The object's id afterwards (with duplication information possibly a stored duplicate's).
    static uint32_t Insert(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                           const uint32_t* dictSaveParam);
    static void Update(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication);
    static void Delete(TBasicDataObject& object);
    static void Release(TBasicDataObject& object);
    static bool IsInUse(TBasicDataObject& object);
    static bool Exists(const TBasicDataObject& object);

    static void DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids);
    static bool ObjectExists(uint16_t typeId, uint32_t id);

    // Fill the client's current request without sending it.
    static void PrepareInsertRequest(const TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                     const uint32_t* dictSaveParam);
    static void PrepareUpdateRequest(const TBasicDataObject& object, bool dismiss,
                                     const Dbstorage::TDuplicationInfo* duplication);

private:
    // The load of an object without properties: action 6, whose reply gives the values.
    // False when the reply already held the whole tree (a batch reply).
    static bool LoadByRequest(TBasicDataObject& object, unsigned mode);
    // The owned single sub-objects take their ids from the link columns and update
    // themselves, then the sub-lists save their items.
    static void UpdateSubObjects(TBasicDataObject& object);
    static void InsertSubLists(TBasicDataObject& object);
    // The same for an object that is already stored, which stops counting as new when one of
    // its sub-lists fails.
    static void InsertSubListsOfStored(TBasicDataObject& object);
};

} // namespace Network
