#pragma once
// The tax arrears interest calculator as its program starts it: its title and kind, its start-up
// and its windows. main() runs it, and so do the tests that start the calculator in their own
// process.
#include "calculators/interest/interestprogram.h"

TInterestProgram ArrearsProgram();
