#include "xml/xsddocument.h"

#include "xml/xsdxmlwriter.h"

TXsdDocument::TXsdDocument(const QString& rootName, TXsdStructure* structure)
    : TXsdElement(nullptr, rootName, 0, structure)
{
}

TXsdDocument::~TXsdDocument()
{
    FRootAttributes.clear();
}

void TXsdDocument::WriteXml(TXsdXmlWriter& out) const
{
    out.PutLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.EndLine();
    out.Put('<');
    out.PutName(FName);
    if (!FRootAttributes.isEmpty()) {
        out.EndLine();
        for (const QString& attribute : FRootAttributes) {
            out.PutUtf8(attribute);
            out.EndLine();
        }
    }
    out.Put('>');
    out.EndLine();
    for (int i = 0; i < GetChildCount(); ++i) {
        const TXsdAtom* child = GetChild(i);
        if (child->IsElement())
            child->WriteXml(out);
    }
    WriteEndTag(out);
}

QByteArray TXsdDocument::FileBytes() const
{
    TXsdXmlWriter out;
    WriteXml(out);
    return out.TakeBytes();
}
