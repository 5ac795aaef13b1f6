#pragma once
// The one rounding of the calculators' computations: to n decimal places with halves going
// up (towards plus infinity). The product and the half are added with a 64-bit significand
// and only the sum is brought back to a double, so a value whose stored double lies below a
// half goes down: 1.005 gives 1.00, while 0.125 gives 0.13 and -0.125 gives -0.12.
double RoundDecimals(double x, int n);
