#pragma once
// From a value back to the object that holds it in one column: an invoice points to its
// invoice data (column 1882) but the data does not point back, so the cash documents,
// remittance forms and the server's look-up of an invoice by its invoice data id build one of
// these over the invoice tables, ask it for single values and throw it away.
//
// A dense array indexed by the value, grown in steps of 1000 entries. The values come from the
// file, so one that no stored object id could be (above MaxIndexSize) is never entered: a
// damaged value cannot make the array claim gigabytes. The entries borrow the objects, which
// belong to the store's tables; the index must not outlive a change of the store.
#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

class TDBStorageCore;

class TReverseSimpleIndex {
public:
    TReverseSimpleIndex() = default;
    TReverseSimpleIndex(const TReverseSimpleIndex&) = delete;
    TReverseSimpleIndex& operator=(const TReverseSimpleIndex&) = delete;

    // Makes the array long enough to hold the value, in one step rounded up to a whole number
    // of 1000 entries; a value below the length changes nothing. False, and nothing changed,
    // for a value above the largest id the store gives out.
    bool Reserve(uint32_t value);
    // Removes every entry; the maximum is 0 again.
    void Clear();
    // Enters every object of the store's table of the type under its value in the column, in
    // table order; a later object replaces an earlier one under the same value. Nothing is
    // cleared first, so builds over several types add up. Without a table nothing happens; the
    // walk stops at the first object without the column; an unreadable text reads as 0; an
    // object whose value is negative or above the largest id is left out.
    void Build(const TDBStorageCore& store, int typeId, uint32_t column);
    // The index the cash and remittance documents need: the regular (28), RR (45), margin
    // (35), receipt (32) and correcting invoices (58), in this order, by their invoice data id
    // (column 1882).
    void BuildOverInvoices(const TDBStorageCore& store);
    // The object entered under the value; null above the maximum, past the array or for an
    // empty entry.
    TBasicDataObject* Find(uint32_t value) const;

    // The largest value entered so far (0 when empty) and the array's length.
    uint32_t GetMaximum() const { return FMaximum; }
    std::size_t GetLength() const { return FEntries.size(); }

private:
    std::vector<TBasicDataObject*> FEntries;
    uint32_t FMaximum = 0;
};

} // namespace Dbstorage
