#include "ledger/model/declaration.h"
#include "ledger/model/declarationdata.h"
#include "ledger/model/vatregister.h"
#include "ledger/model/vatregisterrecord.h"
#include "ledger/model/vatregisterrecordslist.h"
#include "datacore/objectproperty.h"
#include "ledgertest.h"
#include "typedvalues.h"

#include <vector>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

class VatRegisters : public LedgerTest {};

void AddRows(TVatRegister& vatRegister, const std::vector<double>& rates)
{
    for (double rate : rates) {
        auto* row = dynamic_cast<TVatRegisterRecord*>(vatRegister.GetRecords()->AddNew());
        ASSERT_NE(row, nullptr);
        row->Rate.SetValue(rate);
    }
}

TEST_F(VatRegisters, RatesAreDistinctAndAscending)
{
    const struct {
        const char* name;
        std::vector<double> rows;
        std::vector<double> rates;
        int positive;
    } cases[] = {
        {"mixed with not applicable", {8, 5, -2, 23, 5, 0}, {-2, 0, 5, 8, 23}, 3},
        {"exempt and repeated", {23, 8, 23, 0, -1}, {-1, 0, 8, 23}, 2},
        {"empty register", {}, {}, 0},
        {"only special rates", {-3, -1, -2}, {-3, -2, -1}, 0},
        {"fractional rates stay apart", {7.5, 7, 7.5}, {7, 7.5}, 2},
    };
    for (const auto& c : cases) {
        TVatRegister vatRegister;
        AddRows(vatRegister, c.rows);
        const TVatRegisterRecordsList& rows = *vatRegister.GetRecords();
        std::vector<double> rates{99.0};
        rows.CollectTaxRates(rates);
        EXPECT_EQ(rates, c.rates) << c.name;
        EXPECT_EQ(rows.GetTaxRateCount(), int(c.rates.size())) << c.name;
        EXPECT_EQ(rows.GetPositiveTaxRateCount(), c.positive) << c.name;
        for (unsigned i = 0; i < c.rates.size(); ++i)
            EXPECT_EQ(rows.GetTaxRate(i), c.rates[i]) << c.name << " " << i;
        // Past the last rate, and far past it, the answer is 0.
        EXPECT_EQ(rows.GetTaxRate(unsigned(c.rates.size())), 0.0) << c.name;
        EXPECT_EQ(rows.GetTaxRate(4000000000u), 0.0) << c.name;
    }
}

TEST_F(VatRegisters, DeletedRowsGiveNoRate)
{
    TVatRegister vatRegister;
    AddRows(vatRegister, {23, 8, 5});
    TVatRegisterRecordsList& rows = *vatRegister.GetRecords();
    rows.GetRecord(1)->SetDeleted(true);
    std::vector<double> rates;
    rows.CollectTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{5, 23}));
    EXPECT_EQ(rows.GetPositiveTaxRateCount(), 2);
    // A rate still carried by another row stays.
    AddRows(vatRegister, {8});
    EXPECT_EQ(rows.GetTaxRateCount(), 3);
}

TEST_F(VatRegisters, RowsAndActiveRowsByIndex)
{
    TVatRegister vatRegister;
    AddRows(vatRegister, {23, 8});
    TVatRegisterRecordsList& rows = *vatRegister.GetRecords();
    EXPECT_EQ(rows.GetRecord(0)->Rate.GetValue(), 23.0);
    EXPECT_EQ(rows.GetRecord(2), nullptr);
    EXPECT_EQ(rows.GetActiveRecord(1)->Rate.GetValue(), 8.0);
    EXPECT_EQ(rows.GetActiveRecord(2), nullptr);
}

TEST_F(VatRegisters, RowColumnsAndDefaults)
{
    TVatRegisterRecord row;
    EXPECT_EQ(row.GetTypeId(), 27);
    EXPECT_FALSE(row.IsReferential());
    EXPECT_EQ(row.GetSubObjectCount(), 0u);
    EXPECT_EQ(Ledgertest::TypedValuesOf(row),
              "482:6= 483:8=1899-12-30 484:8=1899-12-30 485:6= 486:6= 487:6= 488:4=0.000000 489:5=0.000000 "
              "490:5=0.000000 491:5=0.000000 492:5=0.000000 493:5=0.000000 494:5=0.000000 495:3=0 496:3=0 497:3=0");
    for (unsigned i = 0; i < row.GetPropertyCount(); ++i)
        EXPECT_TRUE(row.GetProperty(i)->GetVersionSign().isEmpty()) << row.GetProperty(i)->GetColumn();
}

TEST_F(VatRegisters, RegisterAlwaysOwnsItsRows)
{
    std::unique_ptr<TBasicDataObject> bare(TDataObjectFactory::CreateByType(26, true));
    auto* vatRegister = dynamic_cast<TVatRegister*>(bare.get());
    ASSERT_NE(vatRegister, nullptr);
    EXPECT_EQ(vatRegister->GetPropertyCount(), 0u);
    ASSERT_EQ(vatRegister->GetSubObjectCount(), 1u);
    ASSERT_EQ(vatRegister->GetSubObject(0), vatRegister->GetRecords());
    EXPECT_EQ(vatRegister->GetRecords()->GetTypeId(), 27);
    EXPECT_EQ(vatRegister->GetRecords()->GetLinkColumn(), 497);
    std::unique_ptr<TBasicDataObject> row(TDataObjectFactory::CreateByType(27, false));
    EXPECT_NE(dynamic_cast<TVatRegisterRecord*>(row.get()), nullptr);
}

TEST_F(VatRegisters, DeclarationOwnsItsDataUnlessBare)
{
    TDeclaration declaration;
    EXPECT_EQ(declaration.GetTypeId(), 29);
    ASSERT_NE(declaration.GetDeclarationData(), nullptr);
    ASSERT_EQ(declaration.GetSubObjectCount(), 1u);
    EXPECT_EQ(declaration.GetSubObject(0), declaration.GetDeclarationData());
    EXPECT_EQ(declaration.GetDeclarationData()->GetTypeId(), 28);
    EXPECT_EQ(declaration.GetDeclarationData()->GetLinkColumn(), 542);
    EXPECT_EQ(declaration.GetDeclarationData()->GetPropertyCount(), 0u);
    ASSERT_EQ(declaration.GetPropertyCount(), 1u);
    EXPECT_EQ(declaration.GetProperty(0)->GetColumn(), 542);
    EXPECT_EQ(declaration.DeclarationDataId.GetValue(), 0u);

    TDeclaration bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetDeclarationData(), nullptr);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
    EXPECT_EQ(bare.GetPropertyCount(), 1u);
}

} // namespace
