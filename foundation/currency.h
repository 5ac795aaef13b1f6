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

// The exact sum and difference of two amounts, ECurrencyOverflow when the result leaves the
// amount's range. The operators above wrap there (a signed overflow, undefined in C++): they
// serve where the amounts cannot come near the limit, these wherever a sum of amounts the user
// typed can reach it.
Currency MoneySum(Currency a, Currency b);
Currency MoneyDifference(Currency a, Currency b);

// Currency times Currency: the two integers multiplied and divided by 10,000 in extended
// precision, rounded half to even (so the product keeps four decimals). ECurrencyOverflow when
// the product leaves the amount's range.
Currency operator*(Currency a, Currency b);
// Currency divided by Currency: the dividend's integer times 10,000 divided by the divisor's
// integer, truncated toward zero (the quotient is cut, not rounded, at the fourth decimal).
// A zero divisor gives 0; ECurrencyOverflow when the quotient leaves the amount's range.
Currency operator/(Currency a, Currency b);

// ---- The rounding of money
//
// Half a grosz has no binary form: the double nearest 0.575 is 0.57499999999999995559, the one
// nearest 1.035 is 1.03499999999999992006, and a double rounded half away from zero sends such
// a half down about one time in twenty. Polish VAT and the social-insurance office round half a
// grosz up. So an amount that is an exact decimal (a Currency, a sum or difference of them, an
// amount times a rate of at most four decimals) is rounded here, on its decimal digits, in
// integers, half away from zero. RoundToDecimals stays for values that are no exact decimal
// (interest over days, long quotients, a rate times a rate).

// The amount rounded half away from zero to `decimals` places (0 to 4; 4 or more leaves it
// as it is): 0.575 gives 0.58, -0.575 gives -0.58, 1.005 gives 1.01.
Currency RoundMoney(Currency amount, unsigned decimals);

// The exact product of an amount and a rate held to four decimals (1/10,000 times 1/10,000,
// in 128 bits) rounded half away from zero to `decimals` places (0 to 4): 2.50 times 0.23 is
// 0.575, which gives 0.58. ECurrencyOverflow when the result leaves the amount's range.
Currency RoundMoneyProduct(Currency amount, Currency rate, unsigned decimals);

// A rate, share or amount held as a real number in its exact four-decimal form, when it has
// one: the real lies within the error of a few binary operations of a multiple of 1/10,000
// (the double read from "9,76" times 0.01 is 0.09760000000000001, which is 0.0976). False, and
// `exact` untouched, for a value with more decimals, which is no exact decimal of money.
bool ExactFourDecimals(long double value, Currency& exact);

// An amount times a rate held as a real number, rounded half away from zero to `decimals`
// places: on the digits (RoundMoneyProduct) when the rate has at most four decimals, otherwise
// the product taken as a double through RoundToDecimals, as a value that is no exact decimal.
Currency RoundMoneyTimes(Currency amount, long double rate, unsigned decimals);
