#pragma once
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <cstdint>

enum TMultiVarKind : uint8_t {
    mvEmpty = 0,
    mvInt64 = 1,
    mvUInt64 = 2,
    mvFloat = 3,
    mvString = 4,
    mvBool = 5,
    mvCurrency = 6,
    mvDateTime = 7,
};

// A value of one of seven kinds, or none, converted on demand into each other kind. The
// typed XML elements, the data objects' typed properties and the JPK assembly pass codes
// and amounts through it. Only the member named by the kind is meaningful; a Set writes its
// own member and the kind and leaves the others stale, which no read ever sees.
// Equality and ordering follow the left operand's kind, and an empty value equals nothing.
class TMultiVar {
public:
    TMultiVar();
    TMultiVar(const TMultiVar& other) = default;
    TMultiVar(int value);
    TMultiVar(unsigned value);
    TMultiVar(double value);
    TMultiVar(const char* ansiText); // 8-bit text in the system code page
    TMultiVar(const QString& value);
    TMultiVar(Currency value);
    TMultiVar(TDateTime value);
    ~TMultiVar() = default; // deliberately not virtual: a value type, never deleted through a base

    TMultiVar& operator=(const TMultiVar& other) = default;

    virtual int64_t GetInt64() const;
    virtual void SetInt64(int64_t value);
    virtual uint64_t GetUInt64() const;
    virtual void SetUInt64(uint64_t value);
    virtual long double GetFloat() const;
    virtual void SetFloat(long double value);
    virtual QString GetString() const;
    virtual void SetString(const QString& value);
    virtual bool GetBool() const;
    virtual void SetBool(bool value);
    virtual Currency GetCurrency() const;
    virtual void SetCurrency(Currency value);
    virtual TDateTime GetDateTime() const;
    virtual void SetDateTime(TDateTime value);
    virtual void Clear();

    TMultiVarKind Kind() const { return FKind; }

    operator int64_t() const { return GetInt64(); }
    operator long double() const { return GetFloat(); }
    operator QString() const { return GetString(); }
    operator TDateTime() const { return GetDateTime(); }

    TMultiVar& operator=(int value);
    TMultiVar& operator=(double value);
    TMultiVar& operator=(const char16_t* value);
    TMultiVar& operator=(const QString& value);
    TMultiVar& operator=(bool value);
    TMultiVar& operator=(TDateTime value);

    bool operator==(const TMultiVar& other) const;
    bool operator==(bool value) const;
    bool operator==(TDateTime value) const;
    bool operator>(const TMultiVar& other) const;
    bool operator<(const TMultiVar& other) const;
    bool operator>=(double value) const;

private:
    int64_t FInt64 = 0;
    uint64_t FUInt64 = 0;
    long double FFloat = 0;
    QString FString;
    bool FBool = false;
    Currency FCurrency;
    TDateTime FDateTime;
    TMultiVarKind FKind = mvEmpty;
};
