#pragma once
// Ids and captions of a list column: the entries of a dictionary column, or the bits of a
// bit-set column (each id a power of two).
#include <QString>
#include <vector>

struct TSmartListDictItem {
    int Id = 0;
    QString Value;
};

class TSmartListDictionary {
public:
    virtual ~TSmartListDictionary() = default;
    virtual int GetIds(int index) const { return FItems.at(index).Id; }
    virtual QString GetCaptions(int index) const { return FItems.at(index).Value; }
    virtual int GetCount() const { return int(FItems.size()); }
    virtual void Add(int id, const QString& caption) { FItems.push_back({id, caption}); }
    // Removes the first entry with the id; nothing when there is none.
    virtual void Delete(int id);
    virtual void Clear() { FItems.clear(); }
    virtual void Copy(const TSmartListDictionary& source) { FItems = source.FItems; }
    // The first index with the id (ids need not be unique), or -1.
    virtual int IndexOf(int id) const;
    // The captions of bits 0 to 31 that are set and have an entry, joined by ";".
    virtual QString GetBitSetCaption(unsigned bits) const;

    int Count() const { return GetCount(); }

private:
    std::vector<TSmartListDictItem> FItems;
};
