#pragma once
// A membership table over a fixed range of numbers, one byte per number. Data objects hold
// four column ranges each, so membership must be a single array access; numbers outside the
// range are ignored when added and never contained.
#include <cstring>
#include <limits>
#include <memory>

template <class T, T Low, T High>
class TLargeSet {
public:
    TLargeSet() : FTable(new unsigned char[Size]()) {}
    TLargeSet(const TLargeSet& other) : FTable(new unsigned char[Size]) { Assign(other); }
    TLargeSet& operator=(const TLargeSet& other)
    {
        Assign(other);
        return *this;
    }
    ~TLargeSet() = default;

    void Clear() { std::memset(FTable.get(), 0, Size); }
    void Assign(const TLargeSet& other)
    {
        if (&other != this)
            std::memcpy(FTable.get(), other.FTable.get(), Size);
    }
    bool Contains(T value) const { return InRange(value) && FTable[value - Low] != 0; }
    bool IsEmpty() const
    {
        for (unsigned i = 0; i < Size; ++i)
            if (FTable[i])
                return false;
        return true;
    }
    void Include(T value)
    {
        if (InRange(value))
            FTable[value - Low] = 1;
    }
    void Exclude(T value)
    {
        if (InRange(value))
            FTable[value - Low] = 0;
    }
    void Union(const TLargeSet& other)
    {
        for (unsigned i = 0; i < Size; ++i)
            if (other.FTable[i])
                FTable[i] = 1;
    }
    unsigned GetSize() const { return Size; }

private:
    static constexpr unsigned Size = unsigned(High - Low) + 1;
    static bool InRange(T value)
    {
        if constexpr (Low > std::numeric_limits<T>::min()) {
            if (value < Low)
                return false;
        }
        return !(High < value);
    }

    std::unique_ptr<unsigned char[]> FTable;
};

// Column numbers of data-object properties run from 0 to 4096.
using TColsRange = TLargeSet<unsigned int, 0, 4096>;
