#pragma once
#include "datacore/objectproperty.h"
#include "foundation/datetime.h"

class TMultiVar;

// Type code 8: a date without time of day, "yyyy-mm-dd". Every value is normalised to its date
// part when it is stored.
class TDateProperty : public TPlainTextProperty {
public:
    TDateProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column, QByteArrayView versionSign = {},
                  QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    // ReadFrom of a property of exactly this class, whose Normalize no class replaced, from the
    // reader or from a cursor over it: the day read and its date part, without the two virtual
    // steps (a load reads one into most records).
    template <class Source>
    void ReadOwnForm(Source& in)
    {
        SetOwnFormDay(in.template ReadLE<double>());
    }
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    virtual void Normalize(TDateTime& value) const;
    virtual TDateTime Truncate(TDateTime value) const;
    virtual QByteArray Format(const QByteArray& format) const;

    TDateTime GetValue() const { return FValue; }
    TDateProperty& SetValue(TDateTime value);
    operator TMultiVar() const;
    // Days added or taken away; the result is not normalised.
    TDateTime operator+(double days) const { return FValue + days; }
    TDateTime operator-(double days) const { return FValue - days; }
    // Compared with the date part of the argument.
    bool operator==(TDateTime value) const { return double(FValue) == double(Truncate(value)); }
    bool operator>(TDateTime value) const { return double(FValue) > double(Truncate(value)); }
    bool operator<(TDateTime value) const { return double(FValue) < double(Truncate(value)); }
    bool operator>=(TDateTime value) const { return double(FValue) >= double(Truncate(value)); }
    bool operator<=(TDateTime value) const { return double(FValue) <= double(Truncate(value)); }

private:
    // The stored day count, as ReadOwnForm reads it.
    void SetOwnFormDay(double stored);

    TDateTime FValue;
};
