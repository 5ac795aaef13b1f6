#include "xml/xsdfieldrow.h"

#include "xml/xsdattribute.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdvalue.h"
#include "xml/xsdtext.h"

#include <bit>
#include <cstring>
#include <utility>

TXsdRowFields::TXsdRowFields(TXsdStructure* structure, std::span<const TXsdRowField> table,
                             std::span<const TXsdRowAttribute> attributes)
    : FTable(table), FAttributes(attributes)
{
    if (!attributes.empty()) {
        TXsdElement carrier(nullptr, QString(), 0, structure);
        AddAttributes(carrier, attributes);
        for (int i = 0; i < carrier.GetAttributeCount(); ++i) {
            FAttributesText += ' ';
            FAttributesText += carrier.GetAttribute(i)->GetXmlText();
        }
    }
    Q_ASSERT(table.size() <= 32);
    FLastStored.resize(table.size());
    FLastWritten.resize(table.size());
    FTypes.reserve(table.size());
    FInitial.reserve(table.size());
    for (const TXsdRowField& entry : table) {
        const QByteArray name = entry.Name.toUtf8();
        FStartTags.push_back('<' + name + '>');
        FEndTags.push_back("</" + name + '>');
        auto* type = new TXsdElement(nullptr, entry.Name, entry.TypeCode, structure);
        Q_ASSERT(type->FSimpleValue);
        // Detached: a failed check throws instead of reaching the structure's event.
        type->FStructure = nullptr;
        FTypes.emplace_back(type);
        FInitial.push_back(type->FSimpleValue->FValue);
    }
}

TXsdRowFields::~TXsdRowFields() = default;

void TXsdRowFields::AddAttributes(TXsdElement& element, std::span<const TXsdRowAttribute> attributes)
{
    for (const TXsdRowAttribute& entry : attributes) {
        TXsdAttribute* attribute = element.AddAttribute(entry.Name, entry.TypeCode);
        attribute->FRequired = true;
        attribute->FSimpleValue->SetValue(entry.Value);
    }
}

const TXsdValue& TXsdRowFields::Type(int field) const
{
    return *FTypes[std::size_t(field)]->FSimpleValue;
}

bool TXsdRowFields::TryStore(int field, const Xsd::TMultiVar& value, Xsd::TMultiVar& held)
{
    TLastStored& last = FLastStored[std::size_t(field)];
    if (last.Valid && last.Value.Identical(value)) {
        held = last.Held;
        return true;
    }
    TXsdValue& type = *FTypes[std::size_t(field)]->FSimpleValue;
    try {
        if (!type.SetValue(value))
            return false;
    } catch (const EXsdInvalidValueFormat&) {
        return false;
    } catch (const EXsdValueOutOfRange&) {
        return false;
    }
    // A refused value is not remembered: it goes through the checks again, to be reported.
    last.Value = value;
    last.Held = type.FValue;
    last.Valid = true;
    held = std::move(type.FValue);
    return true;
}

void TXsdRowFields::WriteField(TXsdLines& lines, int field, const Xsd::TMultiVar& held, bool absent) const
{
    const TXsdRowField& entry = Entry(field);
    if (absent && entry.Optional)
        return;
    TLastWritten& last = FLastWritten[std::size_t(field)];
    if (last.Valid && last.Held.Identical(held)) {
        lines.Append(last.Line);
        return;
    }
    QByteArray& text = lines.OpenLine();
    const qsizetype start = text.size();
    Xsd::AppendBytes(text, FStartTags[std::size_t(field)]);
    FTypes[std::size_t(field)]->FSimpleValue->AppendXmlValue(text, held);
    Xsd::AppendBytes(text, FEndTags[std::size_t(field)]);
    // Copied into the room of the line kept before: no allocation for each new value.
    last.Line.resize(text.size() - start);
    std::memcpy(last.Line.data(), text.constData() + start, std::size_t(last.Line.size()));
    last.Held = held;
    last.Valid = true;
    lines.CloseLine();
}

const QByteArray& TXsdRowFields::RowStartLine(const QString& name) const
{
    if (FRowStartLine.isEmpty() || name != FRowName) {
        FRowName = name;
        FRowStartLine = '<' + name.toUtf8() + FAttributesText + '>';
        FRowEndLine = "</" + name.toUtf8() + '>';
    }
    return FRowStartLine;
}

const QByteArray& TXsdRowFields::RowEndLine(const QString& name) const
{
    RowStartLine(name);
    return FRowEndLine;
}

TXsdFieldRow::TXsdFieldRow(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0) {}

void TXsdFieldRow::StartFields(std::span<const TXsdRowField> table,
                               std::span<const TXsdRowAttribute> attributes, TXsdRowFields* fields,
                               Xsd::TMultiVar* held)
{
    Q_ASSERT(table.size() <= 32 && (!fields || fields->Count() == int(table.size())));
    if (!fields) {
        FAttributesMade = true;
        TXsdRowFields::AddAttributes(*this, attributes);
    } else {
        FAttributesMade = attributes.empty();
    }
    FFieldsStart = quint8(Lists() ? Lists()->Children.size() : 0);
    FFieldCount = quint8(table.size());
    FFields = fields;
    FHeld = held;
    if (fields) {
        for (int field = 0; field < FFieldCount; ++field)
            held[field] = fields->Initial(field);
        return;
    }
    for (const TXsdRowField& entry : table) {
        auto* element = new TXsdElement(this, entry.Name, entry.TypeCode);
        if (entry.Optional)
            element->FMinOccurs = 0;
    }
    FFieldsMade = FFieldCount == 32 ? ~0u : (1u << FFieldCount) - 1;
}

qsizetype TXsdFieldRow::FieldsEnd() const
{
    return FFieldsStart + std::popcount(FFieldsMade);
}

TXsdElement* TXsdFieldRow::Field(int field) const
{
    const quint32 bit = 1u << field;
    const qsizetype at = FFieldsStart + std::popcount(FFieldsMade & (bit - 1));
    if (FFieldsMade & bit)
        return static_cast<TXsdElement*>(Lists()->Children[at]);
    // Only a row of a list leaves fields unmade.
    auto* self = const_cast<TXsdFieldRow*>(this);
    const TXsdRowField& entry = FFields->Entry(field);
    auto* element = new TXsdElement(self, entry.Name, entry.TypeCode);
    if (entry.Optional)
        element->FMinOccurs = 0;
    element->FAbsent = (FFieldsAbsent & bit) != 0;
    element->FSimpleValue->FValue = std::move(FHeld[field]);
    // The new child joined at the end; its place is among the fields, by their order.
    TXsdAtomChildren& children = self->EditLists().Children;
    children.removeLast();
    children.insert(at, element);
    FFieldsMade |= bit;
    return element;
}

bool TXsdFieldRow::SetFieldValue(int field, const Xsd::TMultiVar& value)
{
    if (!(FFieldsMade & (1u << field)) && FFields->TryStore(field, value, FHeld[field]))
        return true;
    // A made field, or a value its checks refuse: the element's own value takes it, and reports
    // a refusal with the element as the owner.
    return Field(field)->FSimpleValue->SetValue(value);
}

void TXsdFieldRow::SetFieldAbsent(int field, bool absent)
{
    const quint32 bit = 1u << field;
    if (FFieldsMade & bit)
        Field(field)->FAbsent = absent;
    else if (absent)
        FFieldsAbsent |= bit;
    else
        FFieldsAbsent &= ~bit;
}

bool TXsdFieldRow::FieldAbsent(int field) const
{
    const quint32 bit = 1u << field;
    return (FFieldsMade & bit) ? Field(field)->FAbsent : (FFieldsAbsent & bit) != 0;
}

const TXsdValue& TXsdFieldRow::FieldType(int field) const
{
    return (FFieldsMade & (1u << field)) ? *Field(field)->FSimpleValue : FFields->Type(field);
}

void TXsdFieldRow::MakeAttributes() const
{
    if (FAttributesMade)
        return;
    FAttributesMade = true;
    auto* self = const_cast<TXsdFieldRow*>(this);
    TXsdRowFields::AddAttributes(*self, FFields->Attributes());
    // They joined the children at the end; their place is before the fields, as though made
    // with the row.
    TXsdAtomChildren& children = self->EditLists().Children;
    const qsizetype count = qsizetype(FFields->Attributes().size());
    for (qsizetype i = 0; i < count; ++i) {
        TXsdAtom* attribute = children[children.size() - count + i];
        children.removeAt(children.size() - count + i);
        children.insert(FFieldsStart + i, attribute);
    }
    FFieldsStart = quint8(FFieldsStart + count);
}

void TXsdFieldRow::MakeEverything() const
{
    MakeAttributes();
    for (int field = 0; field < FFieldCount; ++field)
        Field(field);
}

void TXsdFieldRow::WriteAfterFields(TXsdLines& lines) const
{
    if (!Lists())
        return;
    const TXsdAtomChildren& children = Lists()->Children;
    for (qsizetype i = FieldsEnd(); i < children.size(); ++i)
        if (children[i]->IsElement())
            children[i]->WriteXml(lines);
}

void TXsdFieldRow::WriteXml(TXsdLines& lines) const
{
    if (!FFields) {
        MakeEverything();
        TXsdElement::WriteXml(lines);
        return;
    }
    if (FAbsent && FMinOccurs == 0)
        return;
    if (FAttributesMade) {
        AppendStartTag(lines.OpenLine());
        lines.CloseLine();
    } else {
        lines.Append(FFields->RowStartLine(FName));
    }
    qsizetype next = 0;
    if (const TXsdAtomLists* lists = Lists()) {
        for (; next < FFieldsStart; ++next)
            if (lists->Children[next]->IsElement())
                lists->Children[next]->WriteXml(lines);
    }
    for (int field = 0; field < FFieldCount; ++field) {
        const quint32 bit = 1u << field;
        if (FFieldsMade & bit)
            Lists()->Children[next++]->WriteXml(lines);
        else
            FFields->WriteField(lines, field, FHeld[field], (FFieldsAbsent & bit) != 0);
    }
    WriteAfterFields(lines);
    lines.Append(FFields->RowEndLine(FName));
}

int TXsdFieldRow::IndexOfChild(const TXsdAtom* node) const
{
    MakeEverything();
    return TXsdElement::IndexOfChild(node);
}

int TXsdFieldRow::GetElementChildCount() const
{
    MakeEverything();
    return TXsdElement::GetElementChildCount();
}

int TXsdFieldRow::GetChildCount() const
{
    MakeEverything();
    return TXsdElement::GetChildCount();
}

TXsdAtom* TXsdFieldRow::GetChild(int index) const
{
    MakeEverything();
    return TXsdElement::GetChild(index);
}

int TXsdFieldRow::GetAttributeCount() const
{
    MakeAttributes();
    return TXsdElement::GetAttributeCount();
}

TXsdAttribute* TXsdFieldRow::GetAttribute(int index) const
{
    MakeAttributes();
    return TXsdElement::GetAttribute(index);
}

TXsdAttribute* TXsdFieldRow::AddAttribute(const QString& name, int typeCode)
{
    MakeAttributes();
    return TXsdElement::AddAttribute(name, typeCode);
}

TXsdAttribute* TXsdFieldRow::FindAttribute(const QString& name) const
{
    MakeAttributes();
    return TXsdElement::FindAttribute(name);
}

int TXsdFieldRow::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    MakeAttributes();
    return TXsdElement::IndexOfAttribute(attribute);
}
