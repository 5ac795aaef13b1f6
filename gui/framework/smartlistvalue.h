#pragma once
// The value a list row holds in one column: empty (never assigned) or one of seven kinds.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <cstdint>

class TSmartListValue {
public:
    enum TKind : uint8_t { vkEmpty, vkBool, vkByte, vkInt, vkDouble, vkCurrency, vkDateTime, vkString };

    TSmartListValue() = default;
    TSmartListValue(bool value) : FKind(vkBool), FInt(value ? 1 : 0) {}
    TSmartListValue(uint8_t value) : FKind(vkByte), FInt(value) {}
    TSmartListValue(int value) : FKind(vkInt), FInt(value) {}
    TSmartListValue(double value) : FKind(vkDouble), FDouble(value) {}
    TSmartListValue(Currency value) : FKind(vkCurrency), FInt(value.Val) {}
    TSmartListValue(TDateTime value) : FKind(vkDateTime), FDouble(value.Val) {}
    TSmartListValue(const QString& value) : FKind(vkString), FString(value) {}
    TSmartListValue(const char16_t* value) : FKind(vkString), FString(QString::fromUtf16(value)) {}

    TKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == vkEmpty; }

    // Conversions as the list reads its values: numbers of a text that holds none are 0.
    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    // The plain text of the value as variants give it: empty for an empty value, "True" or
    // "False", numbers in their shortest form with the regional decimal separator, dates in
    // the short date form.
    QString AsString() const;

    // An empty value equals only an empty value; two texts compare as texts; a text and a
    // number compare as numbers when the text reads as one; numbers compare by value (true
    // is -1, as variants hold it).
    bool operator==(const TSmartListValue& other) const;
    bool operator!=(const TSmartListValue& other) const { return !(*this == other); }

private:
    bool IsNumeric() const { return FKind != vkEmpty && FKind != vkString; }
    long double Number() const;

    TKind FKind = vkEmpty;
    int64_t FInt = 0;
    double FDouble = 0;
    QString FString;
};
