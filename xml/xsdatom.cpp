#include "xml/xsdatom.h"

#include "xml/xsdstructure.h"
#include "xml/xsdvalue.h"
#include "xml/xsdvaluefactory.h"

TXsdAtom::TXsdAtom(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure)
    : FName(name), FParent(parent), FStructure(structure ? structure : (parent ? parent->FStructure : nullptr))
{
    if (FStructure && FStructure->FValueFactory)
        FSimpleValue = FStructure->FValueFactory->ResolveValue(typeCode, this);
    // A node under construction is in no list yet: appending it without the duplicate check
    // keeps a list of n rows linear to build instead of quadratic.
    if (FParent)
        FParent->FChildren.append(this);
}

TXsdAtom::~TXsdAtom()
{
    delete FSimpleValue;
    FSimpleValue = nullptr;
    for (TXsdAtom* child : std::as_const(FChildren))
        delete child;
    FChildren.clear();
}

void TXsdAtom::AddChild(TXsdAtom* node)
{
    if (IndexOfChild(node) < 0)
        FChildren.append(node);
}

int TXsdAtom::IndexOfChild(const TXsdAtom* node) const
{
    // Rows join at the end, and a check of a new row is the common case: search backwards.
    for (qsizetype i = FChildren.size() - 1; i >= 0; --i)
        if (FChildren[i] == node)
            return int(i);
    return -1;
}

int TXsdAtom::GetElementChildCount() const
{
    int count = 0;
    for (const TXsdAtom* child : FChildren)
        if (child->IsElement())
            ++count;
    return count;
}

int TXsdAtom::GetChildCount() const
{
    return int(FChildren.size());
}

TXsdAtom* TXsdAtom::GetChild(int index) const
{
    return index >= 0 && index < FChildren.size() ? FChildren[index] : nullptr;
}

bool TXsdAtom::IsElement() const
{
    return GetKind() != 2;
}

void TXsdAtom::RemoveChild(TXsdAtom* node)
{
    const int index = IndexOfChild(node);
    if (index >= 0)
        FChildren.removeAt(index);
}
