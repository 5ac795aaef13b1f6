#pragma once
#include "foundation/currency.h"

// The one rounding of the calculators' computations: to n decimal places with halves going
// up (towards plus infinity). The product and the half are added with a 64-bit significand
// and only the sum is brought back to a double, so a value whose stored double lies below a
// half goes down: 1.005 gives 1.00, while 0.125 gives 0.13 and -0.125 gives -0.12.
double RoundDecimals(double x, int n);

// An amount of money to n decimal places (0 to 2): a value that is an exact decimal of at most
// four places (an amount typed with two decimals, a sum of such amounts, an amount times a rate
// of four decimals, as the doubles hold them) is rounded on its decimal digits, halves going up
// as in RoundDecimals, since a double cannot hold half a grosz: 25 km at 0.1382 is 3.455 and
// gives 3.46, 1.005 gives 1.01 and -0.125 gives -0.12. Any other value takes RoundDecimals.
double RoundAmount(double x, int n);
