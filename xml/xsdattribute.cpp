#include "xml/xsdattribute.h"

#include "xml/xsdelement.h"
#include "xml/xsdvalue.h"
#include "xml/xsdxmlwriter.h"

TXsdAttribute::TXsdAttribute(TXsdElement* element, const QString& name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(element, name, typeCode, structure)
{
}

void TXsdAttribute::WriteXml(TXsdXmlWriter& out) const
{
    if (!IsWritten())
        return;
    WriteXmlText(out);
    out.EndLine();
}

void TXsdAttribute::WriteXmlText(TXsdXmlWriter& out) const
{
    if (!IsWritten())
        return;
    out.PutName(FName);
    out.PutLiteral("=\"");
    // An attribute without a value is written empty rather than failing the whole file.
    if (FSimpleValue)
        FSimpleValue->WriteXmlText(out);
    out.Put('"');
}
