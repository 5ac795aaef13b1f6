#pragma once
#include "xml/xsdcells.h"

#include <QtGlobal>

#include <cstring>
#include <utility>

class TXsdAtom;

// The children of a node, in order. A large file has a row with a dozen children for each of
// its hundred thousand entries: the arrays live in cells of the tree storage, whose pages come
// in bulk, rather than one heap block each on pages faulted in one by one.
class TXsdAtomChildren {
public:
    TXsdAtomChildren() = default;
    ~TXsdAtomChildren() { Xsd::FreeCell(FData, std::size_t(FCapacity) * sizeof(TXsdAtom*)); }
    TXsdAtomChildren(const TXsdAtomChildren&) = delete;
    TXsdAtomChildren& operator=(const TXsdAtomChildren&) = delete;

    qsizetype size() const { return FSize; }
    bool isEmpty() const { return FSize == 0; }
    TXsdAtom* operator[](qsizetype index) const { return FData[index]; }
    TXsdAtom* const* begin() const { return FData; }
    TXsdAtom* const* end() const { return FData + FSize; }

    void reserve(qsizetype count)
    {
        if (count > FCapacity)
            Reallocate(count);
    }
    void append(TXsdAtom* node)
    {
        if (FSize == FCapacity)
            Reallocate(FCapacity < 4 ? 4 : FCapacity * 2);
        FData[FSize++] = node;
    }
    // Moves the later children up by one.
    void insert(qsizetype index, TXsdAtom* node)
    {
        append(node);
        std::memmove(FData + index + 1, FData + index, std::size_t(FSize - 1 - index) * sizeof(TXsdAtom*));
        FData[index] = node;
    }
    void removeAt(qsizetype index)
    {
        std::memmove(FData + index, FData + index + 1, std::size_t(FSize - 1 - index) * sizeof(TXsdAtom*));
        --FSize;
    }
    void removeLast() { --FSize; }

private:
    void Reallocate(qsizetype capacity)
    {
        auto* data = static_cast<TXsdAtom**>(Xsd::AllocateCell(std::size_t(capacity) * sizeof(TXsdAtom*)));
        if (FSize > 0)
            std::memcpy(data, FData, std::size_t(FSize) * sizeof(TXsdAtom*));
        Xsd::FreeCell(FData, std::size_t(FCapacity) * sizeof(TXsdAtom*));
        FData = data;
        FCapacity = capacity;
    }

    TXsdAtom** FData = nullptr;
    qsizetype FSize = 0;
    qsizetype FCapacity = 0;
};
