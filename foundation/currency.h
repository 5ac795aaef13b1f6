#pragma once
#include "platform/os/exception.h"

#include <compare>
#include <cstdint>

// A real value, product or quotient that does not fit the 64-bit amount (beyond
// ±922,337,203,685,477.5807, or not a number at all). Raised instead of storing a cut or
// saturated amount, which would later add up to a wrong total without a word.
class ECurrencyOverflow : public Exception {
public:
    ECurrencyOverflow(); // the message comes from the interface texts
    ~ECurrencyOverflow() override;
};

// Money: a signed 64-bit integer holding the amount times 10,000 (four decimal places).
// Amounts are added and subtracted as integers; every passage to and from real numbers is
// explicit, because a real that slips into money arithmetic unrounded costs a grosz.
struct Currency {
    int64_t Val = 0; // the amount times 10,000

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw)
    {
        Currency c;
        c.Val = raw;
        return c;
    }
    // A real value "stored as Currency": times 10,000 in extended precision, rounded to the
    // nearest integer with an exact half going to the even integer. ECurrencyOverflow for
    // NaN, an infinity or a value outside the amount's range.
    static Currency FromReal(long double value);
    // The integer times 0.0001 in extended precision.
    long double ToReal() const { return static_cast<long double>(Val) * 0.0001L; }
    double ToDouble() const { return static_cast<double>(ToReal()); }

    constexpr Currency operator-() const { return FromRaw(-Val); }
    constexpr Currency& operator+=(Currency other)
    {
        Val += other.Val;
        return *this;
    }
    constexpr Currency& operator-=(Currency other)
    {
        Val -= other.Val;
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return FromRaw(a.Val + b.Val); }
    friend constexpr Currency operator-(Currency a, Currency b) { return FromRaw(a.Val - b.Val); }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;
};

// Currency times Currency: the two integers multiplied and divided by 10,000 in extended
// precision, rounded half to even (so the product keeps four decimals). ECurrencyOverflow when
// the product leaves the amount's range.
Currency operator*(Currency a, Currency b);
// Currency divided by Currency: the dividend's integer times 10,000 divided by the divisor's
// integer, truncated toward zero (the quotient is cut, not rounded, at the fourth decimal).
// A zero divisor gives 0; ECurrencyOverflow when the quotient leaves the amount's range.
Currency operator/(Currency a, Currency b);
