#include "xml/xsdatom.h"

#include "xml/xsdstructure.h"
#include "xml/xsdvalue.h"
#include "xml/xsdvaluefactory.h"

// Cells keep 8-byte alignment: no node may ask for more.
static_assert(alignof(TXsdAtom) <= 8);

TXsdAtom::TXsdAtom(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure)
    : FName(name), FParent(parent), FStructure(structure ? structure : (parent ? parent->FStructure : nullptr))
{
    if (FStructure && FStructure->FValueFactory)
        FSimpleValue = FStructure->FValueFactory->ResolveValue(typeCode, this);
    if (FSimpleValue)
        FSimpleValue->ShareRareFacets();
    // A node under construction is in no list yet: appending it without the duplicate check
    // keeps a list of n rows linear to build instead of quadratic.
    if (FParent)
        FParent->EditLists().Children.append(this);
}

TXsdAtom::~TXsdAtom()
{
    delete FSimpleValue;
    FSimpleValue = nullptr;
    if (FLists) {
        for (TXsdAtom* child : std::as_const(FLists->Children))
            delete child;
        FLists.reset();
    }
}

void TXsdAtom::AddChild(TXsdAtom* node)
{
    if (IndexOfChild(node) < 0)
        EditLists().Children.append(node);
}

int TXsdAtom::IndexOfChild(const TXsdAtom* node) const
{
    // Rows join at the end, and a check of a new row is the common case: search backwards.
    if (!FLists)
        return -1;
    const TXsdAtomChildren& children = FLists->Children;
    for (qsizetype i = children.size() - 1; i >= 0; --i)
        if (children[i] == node)
            return int(i);
    return -1;
}

int TXsdAtom::GetElementChildCount() const
{
    int count = 0;
    if (!FLists)
        return 0;
    for (const TXsdAtom* child : std::as_const(FLists->Children))
        if (child->IsElement())
            ++count;
    return count;
}

int TXsdAtom::GetChildCount() const
{
    return FLists ? int(FLists->Children.size()) : 0;
}

TXsdAtom* TXsdAtom::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? FLists->Children[index] : nullptr;
}

bool TXsdAtom::IsElement() const
{
    return GetKind() != 2;
}

void TXsdAtom::RemoveChild(TXsdAtom* node)
{
    const int index = IndexOfChild(node);
    if (index >= 0)
        FLists->Children.removeAt(index);
}

void TXsdAtom::ReserveChildren(int count)
{
    EditLists().Children.reserve(count);
}

TXsdAtom::TXsdAtomLists& TXsdAtom::EditLists()
{
    if (!FLists)
        FLists = std::make_unique<TXsdAtomLists>();
    return *FLists;
}
