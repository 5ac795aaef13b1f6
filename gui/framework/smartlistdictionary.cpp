#include "gui/framework/smartlistdictionary.h"

void TSmartListDictionary::Delete(int id)
{
    const int index = IndexOf(id);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
}

int TSmartListDictionary::IndexOf(int id) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Id == id)
            return int(i);
    return -1;
}

QString TSmartListDictionary::GetBitSetCaption(unsigned bits) const
{
    // The separator goes between matched entries, not between non-empty texts:
    // an entry with an empty caption still takes its place in the list.
    QString out;
    bool first = true;
    for (int bit = 0; bit < 32; ++bit) {
        const unsigned mask = 1u << bit;
        if (!(bits & mask))
            continue;
        const int index = IndexOf(static_cast<int>(mask));
        if (index < 0)
            continue;
        if (!first)
            out += u';';
        out += FItems[index].Value;
        first = false;
    }
    return out;
}
