#pragma once
// An open-addressed set of distinct cell texts kept in a list of the caller's: each slot holds
// a text's hash and its place in that list, so that a lookup reads a listed text only when the
// hashes agree. A column of a hundred thousand cells is read into it once per load or rebuild:
// the hash is a short loop and the set allocates nothing while its room suffices.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <type_traits>
#include <vector>

class TColumnTextSet {
public:
    explicit TColumnTextSet(size_t expected = 0) { Reset(expected); }
    // Empties the set, sized for the texts expected; the memory it had is kept for reuse.
    void Reset(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        FSlots.assign(capacity, TSlot{0, 0});
        FMask = capacity - 1;
        FUsed = 0;
    }
    // FNV-1a over the UTF-16 units, mixed at the end so that the low bits that pick a slot
    // depend on every unit: the cells of a column are short texts, and a general-purpose
    // hash costs several times more than the loop.
    static uint32_t Hash(QStringView text)
    {
        uint32_t hash = 2166136261u;
        const char16_t* units = text.utf16();
        for (qsizetype i = 0, n = text.size(); i < n; ++i)
            hash = (hash ^ units[i]) * 16777619u;
        hash ^= hash >> 15;
        hash *= 0x2c1b3c6du;
        hash ^= hash >> 12;
        return hash;
    }
    // Asks for the slot a text with the hash starts at, ahead of its Insert.
    void Prefetch(uint32_t hash) const { __builtin_prefetch(&FSlots[hash & FMask]); }
    // True when the text is new; the caller then appends it to the texts.
    template <typename TTexts>
    bool Insert(QStringView text, const TTexts& texts)
    {
        return Insert(text, Hash(text), texts);
    }
    template <typename TTexts>
    bool Insert(QStringView text, uint32_t hash, const TTexts& texts)
    {
        bool added = false;
        Place(text, hash, texts, added);
        return added;
    }
    // The text's place in the texts; when it is new (`added`), the place it is to be appended
    // at, which the caller then fills.
    template <typename TTexts>
    uint32_t Place(QStringView text, uint32_t hash, const TTexts& texts, bool& added)
    {
        if ((FUsed + 1) * 2 > FSlots.size())
            Grow(FSlots.size() * 2);
        for (size_t i = hash & FMask;; i = (i + 1) & FMask) {
            TSlot& slot = FSlots[i];
            if (slot.Index == 0) {
                slot = {hash, uint32_t(texts.size() + 1)};
                ++FUsed;
                added = true;
                return uint32_t(texts.size());
            }
            if (slot.Hash == hash && TextAt(texts, slot.Index - 1) == text) {
                added = false;
                return slot.Index - 1;
            }
        }
    }
    // Makes room for the texts expected in all, so that the set is rehashed at most once more.
    void Reserve(size_t expected)
    {
        size_t capacity = FSlots.size();
        while (capacity < expected * 2)
            capacity *= 2;
        if (capacity > FSlots.size())
            Grow(capacity);
    }

private:
    struct TSlot {
        uint32_t Hash;
        uint32_t Index; // 1-based; 0 marks a free slot
    };
    template <typename TTexts>
    static QStringView TextAt(const TTexts& texts, size_t i)
    {
        if constexpr (std::is_pointer_v<typename TTexts::value_type>)
            return QStringView(*texts[i]);
        else
            return QStringView(texts[i]);
    }
    // The slots are moved to the spare array's memory and the old ones become the spare.
    void Grow(size_t capacity)
    {
        FSpare.assign(capacity, TSlot{0, 0});
        FSpare.swap(FSlots);
        FMask = FSlots.size() - 1;
        for (const TSlot& slot : FSpare) {
            if (slot.Index == 0)
                continue;
            size_t i = slot.Hash & FMask;
            while (FSlots[i].Index != 0)
                i = (i + 1) & FMask;
            FSlots[i] = slot;
        }
    }
    std::vector<TSlot> FSlots;
    std::vector<TSlot> FSpare;
    size_t FMask = 0;
    size_t FUsed = 0;
};
