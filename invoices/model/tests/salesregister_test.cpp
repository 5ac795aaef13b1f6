#include "fvmodeltest.h"

#include "invoices/model/currency.h"
#include "invoices/model/salesregister.h"
#include "invoices/model/salesregisterrecord.h"
#include "invoices/model/salesregisterrecordslist.h"

#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::TSalesRegister;

TEST_F(FvModelTest, SalesRegisterCollectsDistinctRatesAscending)
{
    TSalesRegister reg;
    Zoreradarod::TSalesRegisterRecordsList* lines = reg.GetRecords();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetLinkColumn(), 877);
    EXPECT_EQ(lines->GetTaxRateCount(), 0);
    EXPECT_EQ(lines->GetTaxRate(0), 0.0);

    for (double rate : {23.0, 8.0, 23.0, 0.0, -1.0, 5.0}) {
        auto* line = dynamic_cast<Zoreradarod::TSalesRegisterRecord*>(lines->AddNew());
        ASSERT_NE(line, nullptr);
        line->TaxRate.SetValue(rate);
    }
    // A stored line marked deleted adds no rate.
    Zoreradarod::TSalesRegisterRecord* deleted = lines->GetRecord(5);
    deleted->SetInserted(false);
    lines->MarkDeleted(deleted);
    EXPECT_TRUE(deleted->IsDeleted());

    std::vector<double> rates{99.0};
    lines->CollectTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{-1, 0, 8, 23}));
    EXPECT_EQ(lines->GetTaxRateCount(), 4);
    EXPECT_EQ(lines->GetPositiveTaxRateCount(), 2);
    EXPECT_EQ(lines->GetTaxRate(2), 8.0);
    EXPECT_EQ(lines->GetTaxRate(4), 0.0);
    EXPECT_NE(lines->GetActiveRecord(4), nullptr);
    EXPECT_EQ(lines->GetActiveRecord(5), nullptr);
    EXPECT_EQ(lines->GetActiveRecord(0)->TaxRate.GetValue(), 23.0);
}

TEST_F(FvModelTest, NewCurrencyQuotesOneUnitAtRateOne)
{
    Zoreradarod::TCurrency currency;
    EXPECT_EQ(currency.Denominator.GetValue(), 1u);
    EXPECT_EQ(currency.CurrentRate.GetValue(), 1.0);
    EXPECT_EQ(currency.RateDate.GetValue(), 0.0);
    EXPECT_EQ(currency.GetParent(), nullptr);
}

} // namespace
