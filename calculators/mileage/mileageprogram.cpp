/*
 * Describes the mileage calculator to the shared start-up; the factory lambda also stores the new
 * window in the global CLV220MOR18_ML.
 */
#include "calculators/mileage/mileageprogram.h"

#include "calculators/mileage/mileagewnd.h"

Calcshell::TCalcProgram MileageProgram()
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator kilometrówki 2018");
    program.CalcType = cvtMileage;
    program.SetsTitle = false;
    program.CreateMainWindow = [] { return CLV220MOR18_ML = new TCLV220MOR18_ML; };
    return program;
}
