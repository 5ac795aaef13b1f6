/*
 * Renders one attribute as name="value" text: elements pull it into their start tags through
 * GetXmlText, and WriteXml puts the same text on its own line.
 */
#include "xml/xsdattribute.h"

#include "xml/xsdelement.h"
#include "xml/xsdtext.h"
#include "xml/xsdvalue.h"

TXsdAttribute::TXsdAttribute(TXsdElement* element, const QString& name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(element, name, typeCode, structure)
{
}

void TXsdAttribute::WriteXml(TXsdLines& lines) const
{
    const QByteArray text = GetXmlText();
    // Only a left-out attribute gives empty text; one without a value still gives name="".
    if (!text.isEmpty())
        lines.Append(text);
}

QByteArray TXsdAttribute::GetXmlText() const
{
    if (FAbsent && !FRequired)
        return QByteArray();
    QByteArray text;
    Xsd::AppendUtf8(text, FName);
    text += "=\"";
    // An attribute without a value is written empty rather than failing the whole file.
    if (FSimpleValue)
        FSimpleValue->AppendXmlText(text);
    text += '"';
    return text;
}
