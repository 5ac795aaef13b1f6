#pragma once
#include "xml/xsdvalue.h"

// The text types of XML Schema and boolean: token (single-line text), string and
// normalizedString (any text), each checked against its facets and stored as text.

class TXsdToken : public TXsdValue {
public:
    explicit TXsdToken(TXsdAtom* owner);
    void ParseText(const QString& text) override;
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
    // The held text itself, which the rows of a file share.
    void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const override;
};

class TXsdString : public TXsdValue {
public:
    explicit TXsdString(TXsdAtom* owner);
    void ParseText(const QString& text) override;
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
    // The held text itself, which the rows of a file share.
    void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const override;
};

class TXsdNormalizedString : public TXsdString {
public:
    explicit TXsdNormalizedString(TXsdAtom* owner) : TXsdString(owner) {}
};

class TXsdBoolean : public TXsdValue {
public:
    explicit TXsdBoolean(TXsdAtom* owner);
    void ParseText(const QString& text) override;
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
};
