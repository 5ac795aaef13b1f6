#pragma once
// A column range that costs one pointer until it is first written: the 4097-byte set is made
// only when a column is included, excluded or copied in. A range without a set is empty.
#include "datacore/largeset.h"

#include <cstdint>
#include <vector>

class TSmartColsRange {
public:
    TSmartColsRange() = default;
    TSmartColsRange(const TSmartColsRange& other);
    explicit TSmartColsRange(const TColsRange& set);

    virtual void CreateSet();
    // Inline: each object has four ranges, almost all of them without a set.
    virtual ~TSmartColsRange() { delete FSet; }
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
    const TColsRange* GetSet() const { return FSet; }

protected:
    TColsRange* FSet = nullptr;
};
