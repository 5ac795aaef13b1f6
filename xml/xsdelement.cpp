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
    FViews.reset();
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
    for (const TXsdAttribute* attribute : FViews ? FViews->Attributes : QList<TXsdAttribute*>()) {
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
    Views().ChildGroups.append(group);
}

int TXsdElement::GetAttributeCount() const
{
    return FViews ? int(FViews->Attributes.size()) : 0;
}

TXsdAttribute* TXsdElement::GetAttribute(int index) const
{
    return index >= 0 && index < GetAttributeCount() ? FViews->Attributes[index] : nullptr;
}

TXsdAttribute* TXsdElement::AddAttribute(const QString& name, int typeCode)
{
    if (TXsdAttribute* found = FindAttribute(name))
        return found;
    auto* attribute = new TXsdAttribute(this, name, typeCode, FStructure);
    Views().Attributes.append(attribute);
    return attribute;
}

TXsdAttribute* TXsdElement::FindAttribute(const QString& name) const
{
    if (!FViews)
        return nullptr;
    const QString lower = name.toLower();
    for (TXsdAttribute* attribute : std::as_const(FViews->Attributes))
        if (attribute->FName.toLower() == lower)
            return attribute;
    return nullptr;
}

int TXsdElement::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    return FViews ? int(FViews->Attributes.indexOf(const_cast<TXsdAttribute*>(attribute))) : -1;
}

TXsdElement::TXsdElementViews& TXsdElement::Views()
{
    if (!FViews)
        FViews = std::make_unique<TXsdElementViews>();
    return *FViews;
}
