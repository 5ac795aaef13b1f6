#include "assetsfixture.h"

#include "ledger/model/fixedassetsobjects.h"
#include "platform/os/clock.h"

#include <QDateTime>

using namespace Qmdataspace;

namespace Assetstest {

TBasicDataObject* TAssetsFactory::CreateObject(uint16_t typeId, bool flat)
{
    if (TBasicDataObject* object = CreateFixedAssetsObject(typeId, flat))
        return object;
    return GetQmDataObjectFactory()->CreateObject(typeId, flat);
}

TPlan Plan(std::initializer_list<const char*> amounts)
{
    TPlan plan{};
    unsigned i = 0;
    for (const char* amount : amounts)
        plan[i++] = Money(amount);
    return plan;
}

TPlan PlanOf(const TDepreciationYear& year)
{
    TPlan plan{};
    for (unsigned m = 1; m <= 12; ++m)
        plan[m - 1] = year.Months()->FindByMonth(m)->Amount.GetValue();
    return plan;
}

void Assets::SetUp()
{
    static TAssetsFactory factory;
    FPrevious = TDataObjectFactory::GetCurrent();
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
    Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 15), QTime(10, 0)));
}

void Assets::TearDown()
{
    Platform::ResetClock();
    if (FPrevious)
        TDataObjectFactory::MakeCurrent(FPrevious);
}

std::unique_ptr<TFixedAsset> Assets::MakeAsset(const char* value, double rate, double multiplier, uint32_t method,
                                               TDateTime start, uint32_t frequency)
{
    auto asset = std::make_unique<TFixedAsset>();
    asset->InitialValue = Money(value);
    asset->Rate.SetValue(rate);
    asset->Multiplier.SetValue(multiplier);
    asset->Method = method;
    asset->Frequency = frequency;
    asset->StartDate.SetValue(start);
    return asset;
}

TDepreciationYear* Assets::AddYear(TFixedAsset& asset, unsigned year, bool plan)
{
    TDepreciationYear* item = asset.Years()->AddNewTyped();
    item->SetInserted(true);
    item->Year = year;
    if (plan)
        item->CalculateMonths(false, 0);
    return item;
}

void Assets::BookYear(TFixedAsset& asset, unsigned year)
{
    for (unsigned m = 1; m <= 12; ++m)
        asset.MarkMonthDepreciationBooked(year, m);
}

void Assets::DepreciateToTheEnd(TFixedAsset& asset, unsigned fromYear)
{
    for (unsigned year = fromYear; asset.GetPendingDepreciation() > Currency() && year < fromYear + 60; ++year) {
        AddYear(asset, year);
        BookYear(asset, year);
    }
}

} // namespace Assetstest
