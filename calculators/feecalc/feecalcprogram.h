#pragma once
// The calculator of civil-law contract remuneration as its program starts it: its title and kind,
// its start-up and its windows. main() runs it, and so do the tests that start the calculator in
// their own process.
#include "calculators/shell/calcprogram.h"

Calcshell::TCalcProgram FeecalcProgram();
