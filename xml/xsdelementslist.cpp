#include "xml/xsdelementslist.h"

#include "xml/xsdxmlwriter.h"

#include <algorithm>

TXsdElementsList::TXsdElementsList(TXsdAtom* parent, const QString& name, TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{
}

TXsdElementsList::~TXsdElementsList()
{
    FItems.clear();
    FItemSet.clear();
}

void TXsdElementsList::WriteXml(TXsdXmlWriter& out) const
{
    if (!FNoWrapper) {
        out.Put('<');
        out.PutName(FName);
        out.Put('>');
        out.EndLine();
    }
    if (const TXsdAtomLists* lists = Lists()) {
        const TXsdAtomChildren& rows = lists->Children;
        // A file of a hundred thousand rows is written a thousand rows a part, the parts by
        // several threads at once.
        constexpr qsizetype kRowsPerPart = 1024;
        if (rows.size() < 2 * kRowsPerPart) {
            for (const TXsdAtom* row : rows)
                if (row->IsElement())
                    row->WriteXml(out);
        } else {
            for (const TXsdAtom* row : rows)
                row->MakeReadyToWrite();
            out.WriteParts((rows.size() + kRowsPerPart - 1) / kRowsPerPart, [&rows](TXsdXmlWriter& part, qsizetype i) {
                const qsizetype end = std::min(rows.size(), (i + 1) * kRowsPerPart);
                for (qsizetype row = i * kRowsPerPart; row < end; ++row)
                    if (rows[row]->IsElement())
                        rows[row]->WriteXml(part);
            });
        }
    }
    if (!FNoWrapper)
        WriteEndTag(out);
}

int TXsdElementsList::GetItemCount() const
{
    return int(FItems.size());
}

TXsdElement* TXsdElementsList::GetItem(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems[index] : nullptr;
}

void TXsdElementsList::AddItem(TXsdElement* element)
{
    if (element && !FItemSet.contains(element)) {
        FItems.append(element);
        FItemSet.insert(element);
    }
}

void TXsdElementsList::DeleteItem(TXsdElement* element)
{
    const int index = IndexOfItem(element);
    if (index < 0)
        return;
    FItems.removeAt(index);
    FItemSet.remove(element);
    // The row must leave its parent before it goes, or the parent would destroy it again.
    if (element->FParent)
        element->FParent->RemoveChild(element);
    delete element;
}

int TXsdElementsList::IndexOfItem(const TXsdElement* element) const
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems[i] == element)
            return int(i);
    return -1;
}
