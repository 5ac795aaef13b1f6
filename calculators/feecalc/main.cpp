// feecalc: the calculator of remuneration under a civil-law contract.
#include "calculators/feecalc/feecalcprogram.h"

int main(int argc, char** argv)
{
    return Calcshell::RunCalcProgram(argc, argv, FeecalcProgram());
}
