#pragma once
#include "xml/xsdelement.h"

#include <QStringList>

// The root element of a typed document; writes the whole tree as lines of UTF-8 XML.
class TXsdDocument : public TXsdElement {
public:
    TXsdDocument(const QString& rootName, TXsdStructure* structure);
    ~TXsdDocument() override;

    // The declaration, the root start tag (spread over lines when there are root attribute
    // lines), every child element and the root end tag. A caller writes the document into an
    // empty list.
    void WriteXml(TXsdLines& lines) const override;
    // The file: the text of the lines WriteXml writes into an empty list, each line followed by
    // CR LF.
    QByteArray FileBytes() const;

    // Complete attribute declarations of the root (name="value"), one a line, written as
    // they stand: the binding's namespace declarations.
    QStringList FRootAttributes;
};
