#pragma once
// A set that keeps its values in the order they were first added.
#include <algorithm>
#include <vector>

template <class T>
class TOrderedSet {
public:
    // Appends the value unless the set holds it already.
    TOrderedSet& Add(const T& value)
    {
        if (!Contains(value))
            FValues.push_back(value);
        return *this;
    }
    bool Contains(const T& value) const { return std::find(FValues.begin(), FValues.end(), value) != FValues.end(); }
    unsigned Count() const { return unsigned(FValues.size()); }
    // No range check: positions come from Count.
    const T& Get(unsigned position) const { return FValues[position]; }
    void Clear() { FValues.clear(); }

private:
    std::vector<T> FValues;
};
