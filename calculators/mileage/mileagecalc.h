#pragma once
// One mileage-allowance calculation: the distance times the statutory rate of the vehicle
// type or times the user's own rate, rounded to the grosz.
#include "foundation/currency.h"

#include <cstdint>

struct CMileage {
    uint8_t Mode = 0;        // 0 the statutory rate, 1 the user's rate, else nothing computed
    uint8_t VehicleType = 0; // 0 moped, 1 motorcycle, 2 car up to 900 cm3, 3 car above 900 cm3
    double Distance = 0;     // kilometres
    double CustomRate = 0;   // złoty per kilometre
    double StatutoryRate = 0;
    double Allowance = 0;
};

// The statutory rate per kilometre of a vehicle type, 0 outside 0 to 3.
double StatutoryMileageRate(int vehicleType);
// The same rate as money (1382, 2302, 5214 or 8358 ten-thousandths).
Currency GetVehicleRate(int vehicleType);

// Fills StatutoryRate and, in modes 0 and 1, Allowance; Distance and CustomRate become
// their absolute values.
void CalculateMileage(CMileage& mileage);
