#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"
#include "datacore/sethandler.h"

class QVariant;

// Type code 4: an IEEE double, printed with "%f" (six decimals, a point, no grouping).
class TDoubleProperty : public TPlainTextProperty {
public:
    TDoubleProperty(TBasicDataObject* owner, double initial, uint16_t column, QByteArrayView versionSign = {},
                    QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    // What ReadFrom reads, from the reader or from a cursor over it: inline, so that a load
    // reading a record of properties known to be of this class reads each without a call
    // (TBasicDataObject::ReadRecord).
    template <class Source>
    void ReadStored(Source& in);
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    // Half away from zero on the binary value (RoundToDecimals); stored directly.
    virtual TDoubleProperty& Round(unsigned decimals);
    virtual TDoubleProperty& Increase(double value);
    virtual TDoubleProperty& Decrease(double value);

    double GetValue() const { return FValue; }
    // Runs OnSet with the new value, which the handler may change, then stores it.
    TDoubleProperty& SetValue(double value);
    operator QVariant() const;
    TDoubleProperty& operator+=(double value) { return Increase(value); }
    TDoubleProperty& operator-=(double value) { return Decrease(value); }
    double operator+(double value) const { return FValue + value; }
    double operator-(double value) const { return FValue - value; }
    double operator-() const { return -FValue; }
    double operator*(double value) const { return FValue * value; }
    bool operator==(double value) const { return FValue == value; }
    bool operator!=(double value) const { return FValue != value; }
    bool operator>(double value) const { return FValue > value; }
    bool operator<(double value) const { return FValue < value; }

    Datacore::TSetHandler<double> OnSet;

private:
    double FValue;
};

inline TDoubleProperty::TDoubleProperty(TBasicDataObject* owner, double initial, uint16_t column,
                                        QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 4, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TDoubleProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<double>();
}

inline void TDoubleProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
