#pragma once
#include "xml/xsdcells.h"

#include <QtGlobal>

#include <cstring>
#include <utility>

class TXsdAtom;
class TXsdAttribute;

// The children or the attributes of a node, in order. A large file has a row with a dozen
// children for each of its hundred thousand entries: the arrays live in cells of the tree
// storage, whose pages come in bulk, rather than one heap block each on pages faulted in one by
// one.
template <class TNode>
class TXsdNodeArray {
public:
    TXsdNodeArray() = default;
    ~TXsdNodeArray() { Xsd::FreeCell(FData, std::size_t(FCapacity) * sizeof(TNode*)); }
    TXsdNodeArray(const TXsdNodeArray&) = delete;
    TXsdNodeArray& operator=(const TXsdNodeArray&) = delete;

    qsizetype size() const { return FSize; }
    bool isEmpty() const { return FSize == 0; }
    TNode* operator[](qsizetype index) const { return FData[index]; }
    TNode* const* begin() const { return FData; }
    TNode* const* end() const { return FData + FSize; }
    // The first place of the node; -1 when it is not there.
    qsizetype indexOf(const TNode* node) const
    {
        for (qsizetype i = 0; i < FSize; ++i)
            if (FData[i] == node)
                return i;
        return -1;
    }

    void reserve(qsizetype count)
    {
        if (count > FCapacity)
            Reallocate(count);
    }
    void append(TNode* node)
    {
        if (FSize == FCapacity)
            Reallocate(FCapacity < 4 ? 4 : FCapacity * 2);
        FData[FSize++] = node;
    }
    // Moves the later children up by one.
    void insert(qsizetype index, TNode* node)
    {
        append(node);
        std::memmove(FData + index + 1, FData + index, std::size_t(FSize - 1 - index) * sizeof(TNode*));
        FData[index] = node;
    }
    void removeAt(qsizetype index)
    {
        std::memmove(FData + index, FData + index + 1, std::size_t(FSize - 1 - index) * sizeof(TNode*));
        --FSize;
    }
    void removeLast() { --FSize; }

private:
    void Reallocate(qsizetype capacity)
    {
        auto* data = static_cast<TNode**>(Xsd::AllocateCell(std::size_t(capacity) * sizeof(TNode*)));
        if (FSize > 0)
            std::memcpy(data, FData, std::size_t(FSize) * sizeof(TNode*));
        Xsd::FreeCell(FData, std::size_t(FCapacity) * sizeof(TNode*));
        FData = data;
        FCapacity = capacity;
    }

    TNode** FData = nullptr;
    qsizetype FSize = 0;
    qsizetype FCapacity = 0;
};

using TXsdAtomChildren = TXsdNodeArray<TXsdAtom>;
using TXsdAttributeArray = TXsdNodeArray<TXsdAttribute>;
