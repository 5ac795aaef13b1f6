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
    FSet = new TColsRange();
}

void TSmartColsRange::Assign(const TSmartColsRange& other)
{
    if (&other == this)
        return;
    if (other.FSet) {
        if (!FSet)
            CreateSet();
        FSet->Assign(*other.FSet);
    } else {
        Clear();
    }
}

TSmartColsRange& TSmartColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

void TSmartColsRange::AssignSet(const TColsRange& set)
{
    if (!FSet)
        CreateSet();
    FSet->Assign(set);
}

TSmartColsRange& TSmartColsRange::operator=(const TColsRange& set)
{
    AssignSet(set);
    return *this;
}

void TSmartColsRange::Clear()
{
    delete FSet;
    FSet = nullptr;
}

bool TSmartColsRange::Contains(unsigned column) const
{
    return FSet && FSet->Contains(column);
}

void TSmartColsRange::GetColumns(std::vector<uint32_t>& columns) const
{
    columns.clear();
    if (!FSet)
        return;
    for (unsigned column = 0; column <= 4096; ++column)
        if (FSet->Contains(column))
            columns.push_back(column);
}

bool TSmartColsRange::IsEmpty() const
{
    return !FSet || FSet->IsEmpty();
}

void TSmartColsRange::Reset()
{
    if (!FSet)
        return;
    Clear();
    CreateSet();
}

TSmartColsRange& TSmartColsRange::Include(unsigned column)
{
    if (!FSet)
        CreateSet();
    FSet->Include(column);
    return *this;
}

TSmartColsRange& TSmartColsRange::Exclude(unsigned column)
{
    if (!FSet)
        CreateSet();
    FSet->Exclude(column);
    return *this;
}

TSmartColsRange& TSmartColsRange::Union(const TSmartColsRange& other)
{
    if (!other.FSet || &other == this)
        return *this;
    if (!FSet)
        CreateSet();
    FSet->Union(*other.FSet);
    return *this;
}

void TRetrieveColsRange::CreateSet()
{
    FSet = new TColsRange();
    FSet->Include(0);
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

