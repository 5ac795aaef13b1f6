// The depreciation plan's amounts are exact decimals: half a grosz of them goes up.
#include "assetsfixture.h"

#include "foundation/datetime.h"

using namespace Qmdataspace;

namespace Assetstest {

TEST_F(Assets, HalfAGroszOfAPlannedAmountGoesUp)
{
    const struct {
        const char* Name;
        const char* Value;
        double Rate;
        double Multiplier;
        uint32_t Method;
        const char* Monthly; // the plan's first month
        const char* Year;    // the year's planned sum
    } cases[] = {
        // 1,206.06 a year: a twelfth is 100.505, which the double's road took to 100.50.
        {"monthly amount", "6030.30", 0.2, 1.0, dmLinear, "100.51", "1206.06"},
        // 1,000.10 × 15 % = 150.015: was 150.01.
        {"linear annual amount", "1000.10", 0.15, 1.0, dmLinear, "12.50", "150.02"},
        // 1,000.10 × 10 % × 1.5 = 150.015: was 150.01.
        {"degressive annual amount", "1000.10", 0.1, 1.5, dmDegressive, "12.50", "150.02"},
        // No half: as before.
        {"whole amounts", "12000.00", 0.2, 1.0, dmLinear, "200.00", "2400.00"},
        {"a rate of six decimals", "1000.00", 0.123457, 1.0, dmLinear, "10.29", "123.46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto asset = MakeAsset(c.Value, c.Rate, c.Multiplier, c.Method, EncodeDate(2019, 1, 31));
        TDepreciationYear* year = AddYear(*asset, 2019);
        EXPECT_EQ(PlanOf(*year)[0], Money(c.Monthly));
        EXPECT_EQ(year->Months()->GetPlannedSum(), Money(c.Year));
    }
}

} // namespace Assetstest
