#include "xml/xsddocument.h"

#include "xml/xsdtext.h"

TXsdDocument::TXsdDocument(const QString& rootName, TXsdStructure* structure)
    : TXsdElement(nullptr, rootName, 0, structure)
{
}

TXsdDocument::~TXsdDocument()
{
    FRootAttributes.clear();
}

void TXsdDocument::WriteXml(QList<QByteArray>& lines) const
{
    lines.append(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QByteArray& line = Xsd::NewLine();
    line += '<';
    Xsd::AppendUtf8(line, FName);
    if (FRootAttributes.isEmpty()) {
        line += '>';
        Xsd::AddLine(lines, line);
    } else {
        Xsd::AddLine(lines, line);
        for (const QString& attribute : FRootAttributes)
            lines.append(attribute.toUtf8());
        lines.append(QByteArrayLiteral(">"));
    }
    for (int i = 0; i < GetChildCount(); ++i) {
        const TXsdAtom* child = GetChild(i);
        if (child->IsElement())
            child->WriteXml(lines);
    }
    WriteEndTag(lines);
}

QByteArray TXsdDocument::FileBytes() const
{
    QList<QByteArray> lines;
    WriteXml(lines);
    return Xsd::XmlFileBytes(lines);
}
