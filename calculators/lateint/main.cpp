// lateint: statutory capital interest or interest for delay on an amount between two days.
#include "calculators/lateint/lateintprogram.h"

int main(int argc, char** argv)
{
    return RunInterestProgram(argc, argv, LateintProgram());
}
