/*
 * Checks the mileage arithmetic without a window: a CMileage is filled in, CalculateMileage works
 * on it in place, and the results are read from the same object. The table covers mode 0, which
 * takes the vehicle's rate, and mode 1, which takes the custom rate; the other tests cover an
 * unknown mode, an unknown vehicle and the rates as Currency.
 */
#include "calculators/mileage/mileagecalc.h"

#include <gtest/gtest.h>

namespace {

struct MileageCalcCase {
    uint8_t mode;
    uint8_t vehicle;
    double distance;
    double customRate;
    double allowance;
};

class MileageCalcTable : public ::testing::TestWithParam<MileageCalcCase> {};

TEST_P(MileageCalcTable, AllowanceIsTheRoundedProduct)
{
    const MileageCalcCase c = GetParam();
    CMileage m;
    m.Mode = c.mode;
    m.VehicleType = c.vehicle;
    m.Distance = c.distance;
    m.CustomRate = c.customRate;
    CalculateMileage(m);
    EXPECT_DOUBLE_EQ(m.Allowance, c.allowance);
    // The calculation drops the sign in the object itself, not just in the product: -0.5 over 100
    // km must give 50.00 and leave a rate that is not negative.
    EXPECT_GE(m.Distance, 0);
    EXPECT_GE(m.CustomRate, 0);
}

// 25 km by moped is exactly 3.455 (the double 3.4549999999999996): half a grosz goes up.
INSTANTIATE_TEST_SUITE_P(Cases, MileageCalcTable,
                         ::testing::Values(MileageCalcCase{0, 3, 100, 0, 83.58}, MileageCalcCase{0, 0, 1, 0, 0.14},
                                           MileageCalcCase{0, 1, 1, 0, 0.23}, MileageCalcCase{0, 2, 1, 0, 0.52},
                                           MileageCalcCase{0, 3, 1, 0, 0.84}, MileageCalcCase{0, 0, 25, 0, 3.46},
                                           MileageCalcCase{0, 3, 25, 0, 20.90}, MileageCalcCase{0, 0, 0.5, 0, 0.07},
                                           MileageCalcCase{0, 0, 12.5, 0, 1.73}, MileageCalcCase{0, 3, -100, 0, 83.58},
                                           MileageCalcCase{1, 3, 100, 0.1235, 12.35},
                                           MileageCalcCase{1, 0, 100, -0.5, 50.00},
                                           MileageCalcCase{1, 2, 0, 0.8358, 0}));

TEST(MileageCalc, StatutoryRateFollowsTheVehicleInEveryModeAndOtherModesLeaveTheAllowance)
{
    CMileage m;
    m.Mode = 7;
    m.VehicleType = 1;
    m.Distance = 10;
    // A preset amount shows whether the allowance is written at all; 10 km at 0.2302 would have
    // replaced it with 2.30.
    m.Allowance = 42;
    CalculateMileage(m);
    EXPECT_DOUBLE_EQ(m.StatutoryRate, 0.2302);
    EXPECT_DOUBLE_EQ(m.Allowance, 42);
    // Type 9 has no rate, so the 0.2302 left by the first call must be overwritten with 0.
    m.VehicleType = 9;
    CalculateMileage(m);
    EXPECT_DOUBLE_EQ(m.StatutoryRate, 0);
}

TEST(MileageCalc, VehicleRatesAsMoney)
{
    EXPECT_EQ(GetVehicleRate(0).Val, 1382);
    EXPECT_EQ(GetVehicleRate(1).Val, 2302);
    EXPECT_EQ(GetVehicleRate(2).Val, 5214);
    EXPECT_EQ(GetVehicleRate(3).Val, 8358);
    // Types run from 0 to 3; 4 is the first index past them and gives zero.
    EXPECT_EQ(GetVehicleRate(4).Val, 0);
}

} // namespace
