#include "xml/xsddocument.h"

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
    const QByteArray name = FName.toUtf8();
    lines.append(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    if (FRootAttributes.isEmpty()) {
        lines.append('<' + name + '>');
    } else {
        lines.append('<' + name);
        for (const QString& attribute : FRootAttributes)
            lines.append(attribute.toUtf8());
        lines.append(QByteArrayLiteral(">"));
    }
    for (int i = 0; i < GetChildCount(); ++i) {
        const TXsdAtom* child = GetChild(i);
        if (child->IsElement())
            child->WriteXml(lines);
    }
    lines.append("</" + name + '>');
}
