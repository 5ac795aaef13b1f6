// arrears: interest on tax arrears on an amount between two days.
#include "calculators/arrears/arrearsprogram.h"

int main(int argc, char** argv)
{
    return RunInterestProgram(argc, argv, ArrearsProgram());
}
