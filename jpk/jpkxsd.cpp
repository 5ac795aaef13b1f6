#include "jpk/jpkxsd.h"

#include "xml/xsdattribute.h"
#include "xml/xsdelement.h"
#include "xml/xsdfieldrow.h"
#include "xml/xsdvalue.h"

namespace Qmjpk {

TXsdElement* NewJpkElement(TXsdAtom* parent, const QString& name, int typeCode, bool optional)
{
    auto* element = new TXsdElement(parent, name, typeCode);
    if (optional)
        element->FMinOccurs = 0;
    return element;
}

void AddJpkFixedAttribute(TXsdElement* element, const QString& name, const QString& value)
{
    TXsdAttribute* attribute = element->AddAttribute(name, 2);
    attribute->FRequired = true;
    attribute->FSimpleValue->SetValue(value);
}

void SetJpkValue(TXsdElement* element, const Xsd::TMultiVar& value)
{
    element->FSimpleValue->SetValue(value);
}

void SetJpkAmount(TXsdElement* element, Currency amount)
{
    element->FSimpleValue->SetValue(Xsd::TMultiVar::FromCurrencyRaw(amount.Val));
}

void SetJpkDate(TXsdElement* element, TDateTime date)
{
    element->FSimpleValue->SetValue(Xsd::TMultiVar::FromDateTime(date));
}

void SetJpkNumber(TXsdElement* element, qint64 number)
{
    element->FSimpleValue->SetValue(Xsd::TMultiVar::FromInt64(number));
}

void SetJpkValue(TXsdFieldRow& row, int field, const Xsd::TMultiVar& value)
{
    row.SetFieldValue(field, value);
}

void SetJpkAmount(TXsdFieldRow& row, int field, Currency amount)
{
    row.SetFieldValue(field, Xsd::TMultiVar::FromCurrencyRaw(amount.Val));
}

void SetJpkDate(TXsdFieldRow& row, int field, TDateTime date)
{
    row.SetFieldValue(field, Xsd::TMultiVar::FromDateTime(date));
}

void SetJpkNumber(TXsdFieldRow& row, int field, qint64 number)
{
    row.SetFieldValue(field, Xsd::TMultiVar::FromInt64(number));
}

} // namespace Qmjpk
