#pragma once
#include "xml/xsdvalue.h"

// The ordered types of XML Schema: decimal, the integers and the date types, with inclusive
// bounds and digit limits.

class TXsdNumericalBase : public TXsdValue {
public:
    explicit TXsdNumericalBase(TXsdAtom* owner) : TXsdValue(owner) {}
    // Moves a value beyond a bound onto it (with auto-correct) or reports it.
    virtual void CheckRange(Xsd::TMultiVar& value);

    // The inclusive bounds and which of them hold: 0 none, 1 lower only, 2 upper only, 3 both.
    // A bound that is not set is empty and compares with nothing.
    const Xsd::TMultiVar& MinValue() const;
    const Xsd::TMultiVar& MaxValue() const;
    quint8 Bounds() const { return RareFacets() ? RareFacets()->Bounds : 0; }
    void SetMinValue(const Xsd::TMultiVar& value) { EditRareFacets().MinValue = value; }
    void SetMaxValue(const Xsd::TMultiVar& value) { EditRareFacets().MaxValue = value; }
    void SetBounds(quint8 bounds) { EditRareFacets().Bounds = bounds; }

    qint8 FTotalDigits = -1;    // at most 18 in the statutory schemas
    qint8 FFractionDigits = -1;
};

class TXsdDecimal : public TXsdNumericalBase {
public:
    explicit TXsdDecimal(TXsdAtom* owner);
    void ParseText(const QString& text) override;
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
    void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const override;

protected:
    // Both bounds are 0.0 until a type sets them.
    void SeedRareFacets(TXsdRareFacets& facets) const override;

private:
    // The value rounded to the fraction digits (when they correct it) and checked; an exact
    // decimal (read from text, or an amount) is rounded on its digits, a binary one as the
    // system rounds every amount.
    void StoreRounded(Xsd::TMultiVar value, bool exactDecimal);
};

class TXsdInteger : public TXsdNumericalBase {
public:
    explicit TXsdInteger(TXsdAtom* owner);
    void ParseText(const QString& text) override;
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
    void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const override;

protected:
    // Both bounds are the integer 0 until a type sets them.
    void SeedRareFacets(TXsdRareFacets& facets) const override;
};

class TXsdNonNegativeInteger : public TXsdInteger {
public:
    explicit TXsdNonNegativeInteger(TXsdAtom* owner);
};

// 0 to 255, as the statutory schemas use it for small codes.
class TXsdByte : public TXsdInteger {
public:
    explicit TXsdByte(TXsdAtom* owner);
};

class TXsdDateTimeBase : public TXsdNumericalBase {
public:
    explicit TXsdDateTimeBase(TXsdAtom* owner);
    QString FormatValue(const Xsd::TMultiVar& value) const override;
    void StoreValue(Xsd::TMultiVar value) override;
    void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const override;

    QString FFormat;

protected:
    void ParseDateTime(const QString& text, bool withTime);
};

class TXsdDate : public TXsdDateTimeBase {
public:
    explicit TXsdDate(TXsdAtom* owner);
    void ParseText(const QString& text) override;
};

class TXsdDateTime : public TXsdDateTimeBase {
public:
    explicit TXsdDateTime(TXsdAtom* owner);
    void ParseText(const QString& text) override;
};
