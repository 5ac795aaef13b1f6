#pragma once
#include "xml/xsdatom.h"

class TXsdAttribute;
class TXsdElement;

using TXsdElementGroup = QList<TXsdElement*>;

// An element: a simple value, or child elements, and the attributes listed on it.
class TXsdElement : public TXsdAtom {
public:
    TXsdElement(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure = nullptr);
    ~TXsdElement() override;

    int GetKind() const override { return 1; }
    void WriteXml(TXsdLines& lines) const override;

    virtual void AddChildGroup(const TXsdElementGroup& group);
    virtual int GetAttributeCount() const;
    virtual TXsdAttribute* GetAttribute(int index) const; // none out of range
    // The listed attribute of that name (letter case aside) when there is one, whatever its
    // type code; otherwise a new listed attribute.
    virtual TXsdAttribute* AddAttribute(const QString& name, int typeCode);
    virtual TXsdAttribute* FindAttribute(const QString& name) const;
    virtual int IndexOfAttribute(const TXsdAttribute* attribute) const;

    int FMinOccurs = 1; // 0: the element may be left out when absent

protected:
    // `<`, the name, a space and GetXmlText for each listed attribute (also one that gives an
    // empty text), `>`.
    void AppendStartTag(QByteArray& line) const;
    void AppendEndTag(QByteArray& line) const;
    // The end tag as a line of its own.
    void WriteEndTag(TXsdLines& lines) const;
};
