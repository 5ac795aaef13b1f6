#include "xml/xsdelementslist.h"

#include "xml/xsdxmlwriter.h"

TXsdElementsList::TXsdElementsList(TXsdAtom* parent, const QString& name, TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{
}

TXsdElementsList::~TXsdElementsList()
{
    FItems.clear();
}

void TXsdElementsList::WriteXml(TXsdXmlWriter& out) const
{
    if (!FNoWrapper) {
        out.Put('<');
        out.PutName(FName);
        out.Put('>');
        out.EndLine();
    }
    if (const TXsdAtomLists* lists = Lists())
        for (const TXsdAtom* child : lists->Children)
            if (child->IsElement())
                child->WriteXml(out);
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
    if (element && IndexOfItem(element) < 0)
        FItems.append(element);
}

void TXsdElementsList::DeleteItem(TXsdElement* element)
{
    const int index = IndexOfItem(element);
    if (index < 0)
        return;
    FItems.removeAt(index);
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
