#pragma once
// What the fixed-assets tests share: a stand-in for the ledger's object factory that makes the
// register's types, a frozen clock, and short forms for amounts and plans.
#include "datacore/dataobjectfactory.h"
#include "foundation/currency.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledgertest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace Assetstest {

// The ledger's factory with the register's types added through their creation hook, as the
// ledger's factory is to make them.
class TAssetsFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override
    {
        return Qmdataspace::GetQmDataObjectFactory()->ColumnExistsInVersion(columnSign, storedSign);
    }
    bool IsKnownSignature(const QByteArray& sign) override
    {
        return Qmdataspace::GetQmDataObjectFactory()->IsKnownSignature(sign);
    }
};

using Ledgertest::Money;

using TPlan = std::array<Currency, 12>;
TPlan Plan(std::initializer_list<const char*> amounts); // months 1, 2, ... ; the rest 0.00
TPlan PlanOf(const Qmdataspace::TDepreciationYear& year);

class Assets : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An asset with the base, rate, multiplier, method, frequency and first write-off date.
    std::unique_ptr<Qmdataspace::TFixedAsset> MakeAsset(const char* value, double rate, double multiplier,
                                                        uint32_t method, TDateTime start,
                                                        uint32_t frequency = Qmdataspace::dfMonthly);
    // A new year added as the asset window adds one, then planned.
    Qmdataspace::TDepreciationYear* AddYear(Qmdataspace::TFixedAsset& asset, unsigned year, bool plan = true);
    // Books every month of the year with a planned amount.
    void BookYear(Qmdataspace::TFixedAsset& asset, unsigned year);
    // Plans and books year after year, as the bookkeeper does, until nothing is pending.
    void DepreciateToTheEnd(Qmdataspace::TFixedAsset& asset, unsigned fromYear);

private:
    TDataObjectFactory* FPrevious = nullptr;
};

} // namespace Assetstest
