#pragma once
#include <QString>
#include <QtGlobal>

#include <cstring>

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

    TMultiVar() : FInt(0) {}
    TMultiVar(int value) : FInt(value), FKind(vkInt64) {}
    TMultiVar(double value) : FKind(vkFloat) { SetFloat(value); }
    TMultiVar(long double value) : FKind(vkFloat) { SetFloat(value); }
    TMultiVar(const QString& value) : FText(value), FKind(vkString) {}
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
    // Values of a file are copied and moved millions of times: all kinds but texts are their
    // bytes.
    TMultiVar(const TMultiVar& other) : FInt(0), FKind(other.FKind)
    {
        if (FKind == vkString)
            CopyPayload(other);
        else
            CopyBytes(other);
    }
    TMultiVar(TMultiVar&& other) noexcept : FInt(0), FKind(other.FKind)
    {
        if (FKind == vkString)
            MovePayload(other);
        else
            CopyBytes(other);
    }
    TMultiVar& operator=(const TMultiVar& other)
    {
        if (FKind == vkString || other.FKind == vkString)
            return AssignWithText(other);
        FKind = other.FKind;
        CopyBytes(other);
        return *this;
    }
    TMultiVar& operator=(TMultiVar&& other) noexcept
    {
        if (FKind == vkString || other.FKind == vkString)
            return AssignWithText(std::move(other));
        FKind = other.FKind;
        CopyBytes(other);
        return *this;
    }
    ~TMultiVar()
    {
        if (FKind == vkString)
            FText.~QString();
    }

    void Clear() { *this = TMultiVar(); }
    TKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == vkEmpty; }

    QString GetString() const;
    long double GetFloat() const;
    qint64 GetInt64() const;
    bool GetBool() const;
    double GetDateTime() const;
    qint64 GetCurrencyRaw() const;
    // The text a value of the text kind holds, without a copy; none for the other kinds.
    const QString* HeldText() const { return FKind == vkString ? &FText : nullptr; }

    // Equality in the left value's kind; an empty value equals nothing.
    bool operator==(const TMultiVar& other) const;
    bool operator!=(const TMultiVar& other) const { return !(*this == other); }
    // The same kind holding the same value: a value made from one stores as the other would
    // (unlike ==, no conversion between kinds, and two empty values are identical).
    bool Identical(const TMultiVar& other) const;
    // Order in the left value's kind; texts, Booleans and empty values never compare.
    bool operator<(const TMultiVar& other) const;
    bool operator>(const TMultiVar& other) const;

private:
    // The payload of a new value; the kind is already set and the payload is a zero integer.
    void CopyPayload(const TMultiVar& other);
    void MovePayload(TMultiVar& other) noexcept;
    // The payload of a kind other than a text.
    void CopyBytes(const TMultiVar& other) { std::memcpy(FFloat, other.FFloat, sizeof FFloat); }
    // Assignments where either side is a text.
    TMultiVar& AssignWithText(const TMultiVar& other);
    TMultiVar& AssignWithText(TMultiVar&& other) noexcept;
    long double Float() const
    {
        long double value;
        std::memcpy(&value, FFloat, sizeof value);
        return value;
    }
    void SetFloat(long double value) { std::memcpy(FFloat, &value, sizeof value); }

    // Every simple value of a tree holds one or more of these, and a large file has millions
    // of values: the kinds share their storage, and the floating value is kept as bytes so that
    // its alignment does not double the size. The kind comes last, so that a value holding
    // one may put its own small fields in the bytes after it.
    union {
        qint64 FInt; // signed, unsigned (bit pattern) and Currency
        unsigned char FFloat[sizeof(long double)]; // float and date-time
        bool FBool;
        QString FText; // alive only while the kind is vkString
    };
    TKind FKind = vkEmpty;
};

} // namespace Xsd
