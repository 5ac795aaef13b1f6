// mileage: the mileage-allowance calculator.
#include "calculators/mileage/mileageprogram.h"

int main(int argc, char** argv)
{
    return Calcshell::RunCalcProgram(argc, argv, MileageProgram());
}
