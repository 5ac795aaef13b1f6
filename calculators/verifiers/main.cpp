// Verifiers: the check digits of NIP, REGON and PESEL numbers.
#include "calculators/verifiers/verifiersprogram.h"

int main(int argc, char** argv)
{
    return Calcshell::RunCalcProgram(argc, argv, VerifiersProgram());
}
