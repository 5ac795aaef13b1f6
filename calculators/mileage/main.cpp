// mileage: the mileage-allowance calculator.
#include "calculators/mileage/mileagewnd.h"
#include "calculators/shell/calcprogram.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator kilometrówki 2018");
    program.CalcType = cvtMileage;
    program.SetsTitle = false;
    program.CreateMainWindow = [] { return CLV220MOR18_ML = new TCLV220MOR18_ML; };
    return Calcshell::RunCalcProgram(argc, argv, program);
}
