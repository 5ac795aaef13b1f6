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

namespace {

// The line being made: one buffer kept for the thread, so that a line costs one allocation
// (its own) however many parts it has. A line is finished before the children are written.
std::string& XsdElementLine()
{
    thread_local std::string line;
    line.clear();
    return line;
}

QByteArray XsdElementLineBytes(const std::string& line)
{
    return QByteArray(line.data(), qsizetype(line.size()));
}

} // namespace

QByteArray TXsdElement::StartTag() const
{
    std::string& tag = XsdElementLine();
    AppendStartTag(tag);
    return XsdElementLineBytes(tag);
}

void TXsdElement::AppendStartTag(std::string& line) const
{
    line += '<';
    Xsd::AppendUtf8(line, FName);
    // Every listed attribute brings its space, also one that is left out.
    for (const TXsdAttribute* attribute : FAttributes) {
        line += ' ';
        const QByteArray text = attribute->GetXmlText();
        line.append(text.constData(), size_t(text.size()));
    }
    line += '>';
}

void TXsdElement::WriteXml(QList<QByteArray>& lines) const
{
    if (FAbsent && FMinOccurs == 0)
        return;
    bool hasElements = false;
    for (int i = 0; i < GetChildCount() && !hasElements; ++i)
        hasElements = GetChild(i)->IsElement();
    std::string& line = XsdElementLine();
    AppendStartTag(line);
    if (hasElements) {
        lines.append(XsdElementLineBytes(line));
        for (int i = 0; i < GetChildCount(); ++i) {
            const TXsdAtom* child = GetChild(i);
            if (child->IsElement())
                child->WriteXml(lines);
        }
        std::string& end = XsdElementLine();
        end += "</";
        Xsd::AppendUtf8(end, FName);
        end += '>';
        lines.append(XsdElementLineBytes(end));
        return;
    }
    if (FSimpleValue)
        Xsd::AppendXmlValueUtf8(line, FSimpleValue->GetText());
    line += "</";
    Xsd::AppendUtf8(line, FName);
    line += '>';
    lines.append(XsdElementLineBytes(line));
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
