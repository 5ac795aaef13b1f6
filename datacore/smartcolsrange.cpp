/*
 * Copies of a range point at one counted table, and OwnSet gives a range a table of its own before
 * Include, Exclude or Union writes to it. AssignSet, which overwrites the whole content, drops a
 * shared table instead of copying it. Reading works without a table and gives an empty range.
 * TRetrieveColsRange replaces CreateSet, so a table made there starts with column 0.
 */
#include "datacore/smartcolsrange.h"

#include "datacore/retrievecolsrange.h"

TSmartColsRange::TSmartColsRange(const TSmartColsRange& other)
{
    Assign(other);
}

TSmartColsRange::TSmartColsRange(const TColsRange& set)
{
    AssignSet(set);
}

void TSmartColsRange::CreateSet()
{
    FSet = new TSharedSet();
}

TColsRange& TSmartColsRange::OwnSet()
{
    if (!FSet) {
        CreateSet();
    } else if (FSet->Holders.load(std::memory_order_acquire) > 1) {
        // Copied before Release, which sets FSet to null and may leave the old table to be freed
        // by its other holders.
        auto* own = new TSharedSet{FSet->Set};
        Release();
        FSet = own;
    }
    return FSet->Set;
}

void TSmartColsRange::Share(const TSmartColsRange& other)
{
    if (other.FSet == FSet)
        return;
    // Relaxed is enough: the other range holds the table during the call, so the count cannot fall
    // to zero here.
    if (other.FSet)
        other.FSet->Holders.fetch_add(1, std::memory_order_relaxed);
    Release();
    FSet = other.FSet;
}

void TSmartColsRange::Assign(const TSmartColsRange& other)
{
    // The other's table, shared until either range is written.
    if (&other != this)
        Share(other);
}

TSmartColsRange& TSmartColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

void TSmartColsRange::AssignSet(const TColsRange& set)
{
    if (FSet && FSet->Holders.load(std::memory_order_acquire) > 1)
        Release();
    if (!FSet)
        CreateSet();
    FSet->Set.Assign(set);
}

TSmartColsRange& TSmartColsRange::operator=(const TColsRange& set)
{
    AssignSet(set);
    return *this;
}

void TSmartColsRange::Clear()
{
    Release();
}

bool TSmartColsRange::Contains(unsigned column) const
{
    return FSet && FSet->Set.Contains(column);
}

void TSmartColsRange::GetColumns(std::vector<uint32_t>& columns) const
{
    columns.clear();
    if (!FSet)
        return;
    // Columns 0 to 4096 inclusive, so the list comes out ascending and without duplicates.
    for (unsigned column = 0; column <= 4096; ++column)
        if (FSet->Set.Contains(column))
            columns.push_back(column);
}

bool TSmartColsRange::IsEmpty() const
{
    return !FSet || FSet->Set.IsEmpty();
}

void TSmartColsRange::Reset()
{
    if (!FSet)
        return;
    // CreateSet is virtual, so a retrieve range that had a table comes back holding column 0, not
    // empty.
    Clear();
    CreateSet();
}

TSmartColsRange& TSmartColsRange::Include(unsigned column)
{
    OwnSet().Include(column);
    return *this;
}

TSmartColsRange& TSmartColsRange::Exclude(unsigned column)
{
    OwnSet().Exclude(column);
    return *this;
}

TSmartColsRange& TSmartColsRange::Union(const TSmartColsRange& other)
{
    if (!other.FSet || other.FSet == FSet)
        return *this;
    OwnSet().Union(other.FSet->Set);
    return *this;
}

// Excluding 0 and including 3001 on a new retrieve range goes from {0} through {} to {3001}.
void TRetrieveColsRange::CreateSet()
{
    FSet = new TSharedSet();
    FSet->Set.Include(0);
}

TRetrieveColsRange& TRetrieveColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

TRetrieveColsRange& TRetrieveColsRange::operator=(const TRetrieveColsRange& other)
{
    Assign(other);
    return *this;
}

