/*
 * Writes a whole tree into one list of lines, which FileBytes turns into the file's bytes. Each
 * child element writes itself through its own WriteXml, while the root's start tag is built here
 * from FRootAttributes rather than by AppendStartTag.
 */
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

void TXsdDocument::WriteXml(TXsdLines& lines) const
{
    lines.Append("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    QByteArray& line = lines.OpenLine();
    line += '<';
    Xsd::AppendUtf8(line, FName);
    // With attribute lines the tag stays open across lines: <Root, then each declaration, then >
    // alone.
    if (FRootAttributes.isEmpty()) {
        line += '>';
        lines.CloseLine();
    } else {
        lines.CloseLine();
        for (const QString& attribute : FRootAttributes)
            lines.Append(attribute.toUtf8());
        lines.Append(">");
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
    TXsdLines lines;
    WriteXml(lines);
    return lines.TakeText();
}
