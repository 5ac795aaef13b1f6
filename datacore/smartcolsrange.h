#pragma once
// A column range that costs one pointer until it is first written: the 4097-byte set is made
// only when a column is included, excluded or copied in. A range without a set is empty.
//
// A range copied from another shares its set until one of the two is written: a save gives
// the same send columns to every object of a tree, and a book of a big year holds a million of
// them, each of which would otherwise take a set of its own.
#include "datacore/largeset.h"

#include <atomic>
#include <cstdint>
#include <vector>

class TSmartColsRange {
public:
    TSmartColsRange() = default;
    TSmartColsRange(const TSmartColsRange& other);
    explicit TSmartColsRange(const TColsRange& set);

    virtual void CreateSet();
    // Inline: each object has four ranges, almost all of them without a set.
    virtual ~TSmartColsRange() { Release(); }
    virtual void Assign(const TSmartColsRange& other);
    virtual TSmartColsRange& operator=(const TSmartColsRange& other);
    virtual void AssignSet(const TColsRange& set);
    virtual TSmartColsRange& operator=(const TColsRange& set);
    virtual void Clear();
    virtual bool Contains(unsigned column) const;
    virtual void GetColumns(std::vector<uint32_t>& columns) const;
    virtual bool IsEmpty() const;
    virtual void Reset();
    virtual TSmartColsRange& Include(unsigned column);
    virtual TSmartColsRange& Exclude(unsigned column);
    virtual TSmartColsRange& Union(const TSmartColsRange& other);

    // The set itself, or null for a range that never held one.
    const TColsRange* GetSet() const { return FSet ? &FSet->Set : nullptr; }

protected:
    // A set with the number of ranges holding it. The count is atomic: objects may be freed on
    // another thread than the one holding their copies.
    struct TSharedSet {
        TColsRange Set;
        std::atomic<unsigned> Holders{1};
    };
    // The set, made this range's own before it is written.
    TColsRange& OwnSet();
    void Release()
    {
        if (FSet && FSet->Holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete FSet;
        FSet = nullptr;
    }
    // Shares the other's set (none for an empty one), letting go of this range's own.
    void Share(const TSmartColsRange& other);

    TSharedSet* FSet = nullptr;
};
