/*
 * Writes the rows of a repeated element and keeps a separate view of items. Writing goes by the
 * children, so a row appears in the output whether or not AddItem was called for it. The item list
 * gives order and index, the set answers membership, and both must change together.
 */
#include "xml/xsdelementslist.h"

#include "xml/xsdtext.h"

TXsdElementsList::TXsdElementsList(TXsdAtom* parent, const QString& name, TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{
}

TXsdElementsList::~TXsdElementsList()
{
    // Only pointers are dropped here; the base destructor destroys the rows as children.
    FItems.clear();
    FItemSet.clear();
}

void TXsdElementsList::WriteXml(TXsdLines& lines) const
{
    // Without a wrapper an empty list writes nothing; with one it still writes its start and end
    // tag lines.
    if (!FNoWrapper) {
        QByteArray& line = lines.OpenLine();
        line += '<';
        Xsd::AppendUtf8(line, FName);
        line += '>';
        lines.CloseLine();
    }
    // The rows are the list's element children; the items play no part.
    if (const TXsdAtomLists* lists = Lists())
        for (const TXsdAtom* row : lists->Children)
            if (row->IsElement())
                row->WriteXml(lines);
    if (!FNoWrapper)
        WriteEndTag(lines);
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
    // Null gives -1 as well, since AddItem never lets it in.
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
