#pragma once
// The stored objects below a stored owner, read in place: for queries that walk whole books
// and would otherwise copy every entry, customer and VAT record out of the store first.
// `sub` is the matching sub-object of a full (not flat) object of the owner's class: it names
// the table and the link column, as it does when the tree is retrieved.
#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

class TDBStorageCore;

// The stored items of the list `sub` of the owner with the id and type given, in the order a
// retrieval of the owner's tree lists them.
void StoredListItems(TDBStorageCore& store, uint32_t ownerId, uint16_t ownerType, const TBasicDataObject& sub,
                     std::vector<TBasicDataObject*>& items);

// The stored object the single sub-object `sub` of the stored owner stands for (the id in the
// owner's link column); null when the store has none.
TBasicDataObject* StoredSubObject(TDBStorageCore& store, const TBasicDataObject& storedOwner,
                                  const TBasicDataObject& sub);

// The id an object's link column names: the property's text read as a number (its low 32
// bits), 0 without the property.
uint32_t LinkedId(const TBasicDataObject& object, uint32_t column);

} // namespace Dbstorage
