// Fixed assets, their years and months, the register record and its month's write-offs.
#include "assetsfixture.h"

#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsobjects.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/objectrequests.h"
#include "datacore/objectproperty.h"
#include "datacore/selectquery.h"

using namespace Qmdataspace;

namespace Assetstest {

TEST_F(Assets, NewAssetStartsWritingOffAtTheEndOfTheMonthAfterEntry)
{
    TFixedAsset asset; // today is 2019-03-15
    EXPECT_EQ(double(asset.RegisterDate.GetValue()), double(EncodeDate(2019, 3, 15)));
    EXPECT_EQ(double(asset.AcquisitionDate.GetValue()), double(EncodeDate(2019, 3, 15)));
    EXPECT_EQ(double(asset.StartDate.GetValue()), double(EncodeDate(2019, 4, 30)));
    EXPECT_EQ(asset.Method.GetValue(), uint32_t(dmLinear));
    EXPECT_EQ(asset.Frequency.GetValue(), uint32_t(dfMonthly));
    EXPECT_EQ(asset.Multiplier.GetValue(), 1.0);
    EXPECT_EQ(double(asset.LiquidationDate.GetValue()), 0.0);
    ASSERT_NE(asset.Years(), nullptr);
    EXPECT_EQ(asset.Years()->GetCount(), 0u);

    const struct {
        TDateTime entered, start;
    } cases[] = {
        {EncodeDate(2019, 12, 31), EncodeDate(2020, 1, 31)},
        {EncodeDate(2020, 1, 31), EncodeDate(2020, 2, 29)},
        {EncodeDate(2019, 1, 1), EncodeDate(2019, 2, 28)},
    };
    for (const auto& c : cases) {
        asset.RegisterDate.SetValue(c.entered);
        EXPECT_EQ(double(asset.GetDepreciationStartDate()), double(c.start)) << DateToDBStr(c.entered).toStdString();
    }
}

TEST_F(Assets, DepreciationBaseIsTheUpdatedOrInitialValuePlusImprovements)
{
    TFixedAsset asset;
    asset.InitialValue = Money("5000.00");
    asset.ImprovementValue = Money("1000.00");
    EXPECT_EQ(asset.GetDepreciationBase(), Money("6000.00"));
    asset.UpdatedValue = Money("7000.00");
    EXPECT_EQ(asset.GetDepreciationBase(), Money("8000.00"));
}

TEST_F(Assets, PendingAndBookedSumsCountOnlyBookedMonthsAndEarlierWriteOffs)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, EncodeDate(2019, 4, 30));
    asset->PriorDepreciation = Money("500.00");
    TDepreciationYear* year = AddYear(*asset, 2019);
    EXPECT_EQ(asset->GetPendingDepreciation(), Money("11500.00"));
    asset->MarkMonthDepreciationBooked(2019, 4);
    asset->MarkMonthDepreciationBooked(2019, 5);
    asset->MarkMonthDepreciationBooked(2019, 1); // nothing planned: stays unbooked
    EXPECT_FALSE(year->Months()->FindByMonth(1)->Booked.GetValue());
    EXPECT_EQ(year->Months()->GetBookedSum(), Money("400.00"));
    EXPECT_EQ(asset->GetPendingDepreciation(), Money("11100.00"));
    EXPECT_EQ(asset->GetTotalBookedDepreciation(), Money("900.00"));
    EXPECT_FALSE(year->Months()->IsFullyBooked());
    EXPECT_FALSE(asset->Years()->AreAllYearsBooked());
    asset->Liquidated = true;
    EXPECT_EQ(asset->GetPendingDepreciation(), Currency());
    EXPECT_EQ(asset->GetTotalBookedDepreciation(), Money("900.00"));
}

TEST_F(Assets, CumulativeDepreciationAddsThePlansUpToTheYear)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, EncodeDate(2019, 4, 30));
    asset->PriorDepreciation = Money("100.00");
    TDepreciationYear* first = AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    TDepreciationYear* second = AddYear(*asset, 2020);
    EXPECT_EQ(first->GetCumulativeDepreciation(), Money("1900.00"));
    EXPECT_EQ(second->GetCumulativeDepreciation(), Money("4300.00"));
    EXPECT_EQ(second->GetFixedAsset(), asset.get());
    EXPECT_EQ(second->Months()->GetDepreciationYear(), second);
}

TEST_F(Assets, EveryYearHoldsTwelveMonthsAndMakesThemAnew)
{
    TDepreciationYear year;
    TDepreciationMonthsList* months = year.Months();
    ASSERT_NE(months, nullptr);
    ASSERT_EQ(months->GetCount(), 12u);
    for (unsigned m = 1; m <= 12; ++m) {
        EXPECT_EQ(months->GetTypedItem(m - 1)->Month.GetValue(), m);
        EXPECT_TRUE(months->GetTypedItem(m - 1)->IsInserted());
        EXPECT_EQ(months->GetTypedItem(m - 1)->GetParent(), months);
    }
    EXPECT_EQ(months->FindByMonth(13), nullptr);
    EXPECT_EQ(year.GetFixedAsset(), nullptr);

    // Stored months stay listed, flagged deleted, until the next save deletes them.
    for (unsigned i = 0; i < 12; ++i) {
        months->GetTypedItem(i)->SetId(100 + i);
        months->GetTypedItem(i)->SetInserted(false);
    }
    months->CreateMonths();
    EXPECT_EQ(months->GetCount(), 24u);
    EXPECT_EQ(months->GetActiveCount(), 12u);
    EXPECT_EQ(months->FindByMonth(1), months->GetTypedItem(12));
    months->CreateMonths(); // the never-stored twelve go at once
    EXPECT_EQ(months->GetCount(), 24u);

    // Bare objects, as the store makes them, own nothing.
    std::unique_ptr<TBasicDataObject> bareYear(CreateFixedAssetsObject(TDepreciationYear::TypeId, true));
    EXPECT_EQ(static_cast<TDepreciationYear*>(bareYear.get())->Months(), nullptr);
    std::unique_ptr<TBasicDataObject> bareAsset(CreateFixedAssetsObject(TFixedAsset::TypeId, true));
    EXPECT_EQ(static_cast<TFixedAsset*>(bareAsset.get())->Years(), nullptr);
    EXPECT_EQ(CreateFixedAssetsObject(38, false), nullptr);
    EXPECT_EQ(CreateFixedAssetsObject(43, false), nullptr);
}

TEST_F(Assets, YearsAreFoundByNumberTheFirstOfEqualOnesWinning)
{
    TFixedAsset asset;
    TDepreciationYearsList* years = asset.Years();
    EXPECT_TRUE(years->AreAllYearsBooked());
    EXPECT_EQ(years->GetLastYear(), nullptr);
    TDepreciationYear* y2020 = AddYear(asset, 2020, false);
    TDepreciationYear* y2018 = AddYear(asset, 2018, false);
    TDepreciationYear* y2021a = AddYear(asset, 2021, false);
    TDepreciationYear* y2021b = AddYear(asset, 2021, false);
    EXPECT_EQ(years->FindYear(2018), y2018);
    EXPECT_EQ(years->FindYear(2021), y2021a);
    EXPECT_EQ(years->FindYear(2019), nullptr);
    EXPECT_EQ(years->GetLastYear(), y2021a);
    EXPECT_EQ(years->GetPreviousYear(2021), y2020);
    EXPECT_EQ(years->GetPreviousYear(2022), y2021a);
    EXPECT_EQ(years->GetPreviousYear(2018), nullptr);
    years->MarkDeleted(y2021a); // never stored: freed
    EXPECT_EQ(years->GetLastYear(), y2021b);
    y2018->SetInserted(false);
    years->MarkDeleted(y2018); // stored: only flagged, and no longer found
    EXPECT_EQ(years->FindYear(2018), nullptr);
    EXPECT_EQ(years->GetCount(), 3u);
    EXPECT_EQ(years->GetActiveCount(), 2u);
}

TEST_F(Assets, RegisterSumsAndBooksTheMonthOfEveryAsset)
{
    TFixedAssetsRecord record;
    EXPECT_EQ(record.GetId(), 1u);
    EXPECT_EQ(record.GetTypeId(), 39);
    TFixedAsset* linear = record.Assets()->AddNewTyped();
    TFixedAsset* oneOff = record.Assets()->AddNewTyped();
    ASSERT_TRUE(linear && oneOff);
    for (auto [asset, value, rate, method] : {std::tuple{linear, "12000.00", 0.2, dmLinear},
                                               std::tuple{oneOff, "3000.00", 1.0, dmOneOff}}) {
        asset->InitialValue = Money(value);
        asset->Rate.SetValue(rate);
        asset->Method = method;
        asset->StartDate.SetValue(EncodeDate(2019, 4, 30));
        AddYear(*asset, 2019);
    }
    EXPECT_EQ(record.GetMonthDepreciation(2019, 4), Money("3200.00"));
    EXPECT_EQ(record.GetMonthDepreciation(2019, 5), Money("200.00"));
    EXPECT_EQ(record.GetMonthDepreciation(2019, 3), Currency());
    EXPECT_EQ(record.GetMonthDepreciation(2020, 4), Currency());
    record.MarkMonthDepreciationBooked(2019, 4);
    EXPECT_EQ(linear->GetTotalBookedDepreciation(), Money("200.00"));
    EXPECT_EQ(oneOff->GetPendingDepreciation(), Currency());
    EXPECT_TRUE(oneOff->Years()->AreAllYearsBooked());
    EXPECT_FALSE(linear->Years()->AreAllYearsBooked());
}

TEST_F(Assets, RegisterRecordIsStoredOnlyWhenMissing)
{
    struct TFakeRequests : TObjectRequests {
        bool exists = false;
        std::vector<std::pair<uint16_t, uint32_t>> asked, inserted;
        bool ObjectExists(uint16_t typeId, uint32_t id) override
        {
            asked.emplace_back(typeId, id);
            return exists;
        }
        void Insert(TBasicDataObject& object) override { inserted.emplace_back(object.GetTypeId(), object.GetId()); }
    } requests;
    CreateFixedAssetsRecordIfMissing(requests);
    ASSERT_EQ(requests.asked.size(), 1u);
    EXPECT_EQ(requests.asked[0], std::make_pair(uint16_t(39), uint32_t(1)));
    ASSERT_EQ(requests.inserted.size(), 1u);
    EXPECT_EQ(requests.inserted[0], std::make_pair(uint16_t(39), uint32_t(1)));
    requests.exists = true;
    CreateFixedAssetsRecordIfMissing(requests);
    EXPECT_EQ(requests.inserted.size(), 1u);
}

TEST_F(Assets, ListsMakeNothingWithoutAFactoryForTheirType)
{
    struct TNoFactory : TDataObjectFactory {
        TBasicDataObject* CreateObject(uint16_t, bool) override { return nullptr; }
        bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return true; }
        bool IsKnownSignature(const QByteArray&) override { return true; }
    };
    static TNoFactory none;
    TDataObjectFactory::Register(&none);
    TDataObjectFactory::MakeCurrent(&none);
    TDepreciationYear year;
    EXPECT_EQ(year.Months()->GetCount(), 0u);
    year.CalculateMonths(false, 0); // no asset, no months: nothing to plan, no crash
    TFixedAsset asset;
    EXPECT_EQ(asset.Years()->AddNewTyped(), nullptr);
    EXPECT_EQ(asset.Years()->GetCount(), 0u);
}

} // namespace Assetstest

namespace Assetstest {

TEST_F(Assets, ColumnsAreStoredInTheirRegistrationOrder)
{
    const auto columnsOf = [](const TBasicDataObject& object) {
        std::vector<unsigned> columns;
        for (unsigned i = 0; i < object.GetPropertyCount(); ++i)
            columns.push_back(object.GetProperty(i)->GetColumn());
        return columns;
    };
    std::vector<unsigned> assetColumns;
    for (unsigned column = 822; column <= 840; ++column)
        assetColumns.push_back(column);
    EXPECT_EQ(columnsOf(TFixedAsset()), assetColumns);
    EXPECT_EQ(columnsOf(TDepreciationYear()), (std::vector<unsigned>{852, 853}));
    EXPECT_EQ(columnsOf(TDepreciationMonth()), (std::vector<unsigned>{872, 873, 874, 875}));
    EXPECT_EQ(columnsOf(TFixedAssetsRecord()), std::vector<unsigned>{});
    EXPECT_EQ(TFixedAsset().Years()->GetLinkColumn(), 853);
    EXPECT_EQ(TDepreciationYear().Months()->GetLinkColumn(), 875);
    EXPECT_EQ(TFixedAssetsRecord().Assets()->GetLinkColumn(), 840);
    EXPECT_EQ(TFixedAssetsRecord().Assets()->GetQuery()->GetQueryId(), 38);
    EXPECT_EQ(TFixedAsset().Years()->GetQuery()->GetQueryId(), 39);
    EXPECT_EQ(TDepreciationYear().Months()->GetQuery()->GetQueryId(), 40);
}

TEST_F(Assets, AMonthEndingOnTheLiquidationDateIsStillWrittenOff)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, EncodeDate(2019, 4, 30));
    AddYear(*asset, 2020);
    asset->Liquidated = true;
    const struct {
        TDateTime liquidated;
        unsigned month;
        const char* answer;
    } cases[] = {
        {EncodeDate(2020, 6, 30), 6, "200.00"},
        {EncodeDate(2020, 6, 29), 6, "0.00"},
        {EncodeDate(2020, 6, 30), 7, "0.00"},
        {TDateTime(), 1, "0.00"}, // liquidated without a date: nothing more
    };
    for (const auto& c : cases) {
        asset->LiquidationDate.SetValue(c.liquidated);
        EXPECT_EQ(asset->GetMonthDepreciation(2020, c.month), Money(c.answer))
            << DateToDBStr(c.liquidated).toStdString() << " month " << c.month;
    }
}

} // namespace Assetstest
