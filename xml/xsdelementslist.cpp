#include "xml/xsdelementslist.h"

TXsdElementsList::TXsdElementsList(TXsdAtom* parent, const QString& name, TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{
}

TXsdElementsList::~TXsdElementsList()
{
    FItems.clear();
}

void TXsdElementsList::WriteXml(QList<QByteArray>& lines) const
{
    const QByteArray name = FName.toUtf8();
    if (!FNoWrapper)
        lines.append('<' + name + '>');
    for (int i = 0; i < GetChildCount(); ++i) {
        const TXsdAtom* child = GetChild(i);
        if (child->IsElement())
            child->WriteXml(lines);
    }
    if (!FNoWrapper)
        lines.append("</" + name + '>');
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
