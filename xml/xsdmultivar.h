#pragma once
#include <QString>
#include <QtGlobal>

namespace Xsd {

// The tagged value the simple values hold. It mirrors the foundation's TMultiVar (same kinds,
// same conversions and comparisons) so that the binding runtime can move onto that class
// unchanged once it is in reach; until then this is the runtime's own copy.
class TMultiVar {
public:
    enum TKind : quint8 {
        vkEmpty = 0,
        vkInt64 = 1,
        vkUInt64 = 2,
        vkFloat = 3,
        vkString = 4,
        vkBool = 5,
        vkCurrency = 6, // amount x 10,000, as the foundation's Currency holds it
        vkDateTime = 7, // day count, 0 = 1899-12-30
    };

    TMultiVar() = default;
    TMultiVar(int value) : FKind(vkInt64), FInt(value) {}
    TMultiVar(double value) : FKind(vkFloat), FFloat(value) {}
    TMultiVar(long double value) : FKind(vkFloat), FFloat(value) {}
    TMultiVar(const QString& value) : FKind(vkString), FText(value) {}
    // An 8-bit text in the system code page; digits stay digits, a leading zero stays.
    TMultiVar(const char* value);

    static TMultiVar FromInt64(qint64 value);
    static TMultiVar FromUInt64(quint64 value);
    static TMultiVar FromBool(bool value);
    static TMultiVar FromDateTime(double value);
    static TMultiVar FromCurrencyRaw(qint64 amountTimes10000);

    TMultiVar& operator=(int value) { return *this = TMultiVar(value); }
    TMultiVar& operator=(double value) { return *this = TMultiVar(value); }
    TMultiVar& operator=(const QString& value) { return *this = TMultiVar(value); }
    TMultiVar& operator=(bool value) { return *this = FromBool(value); }
    TMultiVar(const TMultiVar&) = default;
    TMultiVar& operator=(const TMultiVar&) = default;

    void Clear() { *this = TMultiVar(); }
    TKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == vkEmpty; }

    QString GetString() const;
    long double GetFloat() const;
    qint64 GetInt64() const;
    bool GetBool() const;
    double GetDateTime() const;
    qint64 GetCurrencyRaw() const;

    // Equality in the left value's kind; an empty value equals nothing.
    bool operator==(const TMultiVar& other) const;
    bool operator!=(const TMultiVar& other) const { return !(*this == other); }
    // Order in the left value's kind; texts, Booleans and empty values never compare.
    bool operator<(const TMultiVar& other) const;
    bool operator>(const TMultiVar& other) const;

private:
    TKind FKind = vkEmpty;
    qint64 FInt = 0; // signed, unsigned (bit pattern) and Currency
    long double FFloat = 0; // float and date-time
    bool FBool = false;
    QString FText;
};

} // namespace Xsd
