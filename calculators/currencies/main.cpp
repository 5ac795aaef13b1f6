// currencies: an amount converted between złoty and a foreign currency at the National Bank
// of Poland's average rate or the user's own.
#include "calculators/currencies/currenciesprogram.h"

int main(int argc, char** argv)
{
    return Calcshell::RunCalcProgram(argc, argv, CurrenciesProgram());
}
