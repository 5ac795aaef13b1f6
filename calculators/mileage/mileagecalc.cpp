/*
 * Works out a mileage allowance from a table of four rates per kilometre or from the caller's own
 * rate. The vehicle type is the index into that table.
 */
#include "calculators/mileage/mileagecalc.h"

#include "calculators/shell/rounddecimals.h"

#include <cmath>

namespace {
constexpr double kMileageStatutoryRates[] = {0.1382, 0.2302, 0.5214, 0.8358};
}

double StatutoryMileageRate(int vehicleType)
{
    if (vehicleType < 0 || vehicleType > 3)
        return 0;
    return kMileageStatutoryRates[vehicleType];
}

Currency GetVehicleRate(int vehicleType)
{
    return Currency::FromReal(StatutoryMileageRate(vehicleType));
}

void CalculateMileage(CMileage& mileage)
{
    mileage.StatutoryRate = StatutoryMileageRate(mileage.VehicleType);
    mileage.Distance = std::fabs(mileage.Distance);
    mileage.CustomRate = std::fabs(mileage.CustomRate);
    // 12.5 km at 0.8358 gives 10.4475, stored as 10.45; in any other mode Allowance keeps its old
    // value.
    if (mileage.Mode == 0)
        mileage.Allowance = RoundAmount(mileage.Distance * mileage.StatutoryRate, 2);
    else if (mileage.Mode == 1)
        mileage.Allowance = RoundAmount(mileage.Distance * mileage.CustomRate, 2);
}
