#pragma once
#include "xml/xsdatom.h"

class TXsdElement;

// An attribute of an element. Only attributes made through TXsdElement::AddAttribute are
// listed on their element and written.
class TXsdAttribute : public TXsdAtom {
public:
    TXsdAttribute(TXsdElement* element, const QString& name, int typeCode, TXsdStructure* structure = nullptr);

    int GetKind() const override { return 2; }
    // The attribute alone on a line of its own, unless it is left out.
    void WriteXml(TXsdLines& lines) const override;
    // name="value" for a start tag (UTF-8, the value entity-filtered), or an empty text when
    // the attribute is absent and not required.
    virtual QByteArray GetXmlText() const;

    bool FRequired = false;
};
