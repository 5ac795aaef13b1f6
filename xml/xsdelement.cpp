/*
 * Writes an element as lines of XML and keeps its listed attributes. An element with child
 * elements takes a start tag line, the children's own lines and an end tag line; any other takes a
 * single line with its simple value between the tags. An attribute added here stands in two lists
 * of the node: the children, through which it is destroyed, and the attributes, which the start
 * tag and the lookups read.
 */
#include "xml/xsdelement.h"

#include "xml/xsdattribute.h"
#include "xml/xsdvalue.h"
#include "xml/xsdtext.h"

TXsdElement::TXsdElement(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(parent, name, typeCode, structure)
{
}

TXsdElement::~TXsdElement() = default;

void TXsdElement::AppendStartTag(QByteArray& line) const
{
    line += '<';
    Xsd::AppendUtf8(line, FName);
    // Every listed attribute brings its space, also one that is left out.
    if (Lists())
        for (const TXsdAttribute* attribute : std::as_const(Lists()->Attributes)) {
            line += ' ';
            line += attribute->GetXmlText();
        }
    line += '>';
}

void TXsdElement::AppendEndTag(QByteArray& line) const
{
    line += "</";
    Xsd::AppendUtf8(line, FName);
    line += '>';
}

void TXsdElement::WriteEndTag(TXsdLines& lines) const
{
    AppendEndTag(lines.OpenLine());
    lines.CloseLine();
}

void TXsdElement::WriteXml(TXsdLines& lines) const
{
    // Both conditions must hold: an absent element with FMinOccurs 1 is still written.
    if (FAbsent && FMinOccurs == 0)
        return;
    // The children straight from their list: a file writes millions of nodes.
    const TXsdAtomLists* lists = Lists();
    // Attributes are children too, so a non-empty child list is not enough: an element with one
    // attribute and the value 5 stays on one line, as <a x="1">5</a>.
    bool hasElements = false;
    if (lists)
        for (const TXsdAtom* child : lists->Children)
            if ((hasElements = child->IsElement()))
                break;
    QByteArray& line = lines.OpenLine();
    AppendStartTag(line);
    // The simple value is not written on this path, even when the element has one.
    if (hasElements) {
        lines.CloseLine();
        for (const TXsdAtom* child : lists->Children)
            if (child->IsElement())
                child->WriteXml(lines);
        WriteEndTag(lines);
        return;
    }
    if (FSimpleValue)
        FSimpleValue->AppendXmlText(line);
    AppendEndTag(line);
    lines.CloseLine();
}

void TXsdElement::AddChildGroup(const TXsdElementGroup& group)
{
    EditLists().ChildGroups.append(group);
}

int TXsdElement::GetAttributeCount() const
{
    return Lists() ? int(Lists()->Attributes.size()) : 0;
}

TXsdAttribute* TXsdElement::GetAttribute(int index) const
{
    return index >= 0 && index < GetAttributeCount() ? Lists()->Attributes[index] : nullptr;
}

TXsdAttribute* TXsdElement::AddAttribute(const QString& name, int typeCode)
{
    if (TXsdAttribute* found = FindAttribute(name))
        return found;
    // The constructor already appends the attribute to this element's children, which own it, so
    // only the attribute list is left to fill.
    auto* attribute = new TXsdAttribute(this, name, typeCode, FStructure);
    EditLists().Attributes.append(attribute);
    return attribute;
}

TXsdAttribute* TXsdElement::FindAttribute(const QString& name) const
{
    if (!Lists() || Lists()->Attributes.isEmpty())
        return nullptr;
    // Both names are lowered, so "ID" finds an attribute listed as "id".
    const QString lower = name.toLower();
    for (TXsdAttribute* attribute : std::as_const(Lists()->Attributes))
        if (attribute->FName.toLower() == lower)
            return attribute;
    return nullptr;
}

int TXsdElement::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    return Lists() ? int(Lists()->Attributes.indexOf(attribute)) : -1;
}
