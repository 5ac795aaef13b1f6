// Depreciation: the depreciation schedule of an asset, year by year.
#include "calculators/depreciation/depreciationprogram.h"

int main(int argc, char** argv)
{
    return Calcshell::RunCalcProgram(argc, argv, DepreciationProgram());
}
