#pragma once

// The one rounding of the calculators' computations: to n decimal places with halves going
// up (towards plus infinity). The product and the half are added with a 64-bit significand
// and only the sum is brought back to a double, so a value whose stored double lies below a
// half goes down: 1.005 gives 1.00, while 0.125 gives 0.13 and -0.125 gives -0.12.
double RoundDecimals(double x, int n);

// The whole number that `scaled`, a decimal held in a double and brought to whole units by a
// power of ten, stands for. Reading the decimal, scaling it and a product or sum or two round
// once each, which keeps it within 2 units in the last place of its whole number; 4 leave a
// margin. A value further off has more decimals than the scaling keeps: false, `whole`
// untouched.
bool WholeWithinBinaryError(double scaled, double& whole);

// An amount of money to n decimal places (0 to 2): a value that is an exact decimal of at most
// four places (an amount typed with two decimals, a sum of such amounts, an amount times a rate
// of four decimals, as the doubles hold them) is rounded on its decimal digits, halves going up
// as in RoundDecimals, since a double cannot hold half a grosz: 25 km at 0.1382 is 3.455 and
// gives 3.46, 1.005 gives 1.01 and -0.125 gives -0.12. It is such a decimal only within the
// binary error of one (WholeWithinBinaryError): an amount typed with more decimals, such as
// 2.3449999999, is no half and takes RoundDecimals, as does any other value.
double RoundAmount(double x, int n);
