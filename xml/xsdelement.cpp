#include "xml/xsdelement.h"

#include "xml/xsdattribute.h"
#include "xml/xsdtext.h"
#include "xml/xsdvalue.h"

TXsdElement::TXsdElement(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(parent, name, typeCode, structure)
{
}

TXsdElement::~TXsdElement()
{
    FAttributes.clear();
    FChildGroups.clear();
}

QByteArray TXsdElement::StartTag() const
{
    QByteArray tag = '<' + FName.toUtf8();
    // Every listed attribute brings its space, also one that is left out.
    for (const TXsdAttribute* attribute : FAttributes)
        tag += ' ' + attribute->GetXmlText();
    return tag + '>';
}

void TXsdElement::WriteXml(QList<QByteArray>& lines) const
{
    if (FAbsent && FMinOccurs == 0)
        return;
    const QByteArray start = StartTag();
    const QByteArray end = "</" + FName.toUtf8() + '>';
    if (GetElementChildCount() > 0) {
        lines.append(start);
        for (int i = 0; i < GetChildCount(); ++i) {
            const TXsdAtom* child = GetChild(i);
            if (child->IsElement())
                child->WriteXml(lines);
        }
        lines.append(end);
    } else if (FSimpleValue) {
        lines.append(start + Xsd::XmlValueUtf8(FSimpleValue->GetText()) + end);
    } else {
        lines.append(start + end);
    }
}

void TXsdElement::AddChildGroup(const TXsdElementGroup& group)
{
    FChildGroups.append(group);
}

int TXsdElement::GetAttributeCount() const
{
    return int(FAttributes.size());
}

TXsdAttribute* TXsdElement::GetAttribute(int index) const
{
    return index >= 0 && index < FAttributes.size() ? FAttributes[index] : nullptr;
}

TXsdAttribute* TXsdElement::AddAttribute(const QString& name, int typeCode)
{
    if (TXsdAttribute* found = FindAttribute(name))
        return found;
    auto* attribute = new TXsdAttribute(this, name, typeCode, FStructure);
    FAttributes.append(attribute);
    return attribute;
}

TXsdAttribute* TXsdElement::FindAttribute(const QString& name) const
{
    const QString lower = name.toLower();
    for (TXsdAttribute* attribute : FAttributes)
        if (attribute->FName.toLower() == lower)
            return attribute;
    return nullptr;
}

int TXsdElement::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    return int(FAttributes.indexOf(const_cast<TXsdAttribute*>(attribute)));
}
