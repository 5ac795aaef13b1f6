#include "invoices/model/product.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

namespace {

constexpr double StoredVatRateScale = 100.0;

} // namespace

double StoredVatRateToPercent(double stored)
{
    return stored < 0 ? stored : stored / StoredVatRateScale;
}

double PercentToStoredVatRate(double percent)
{
    return percent < 0 ? percent : percent * StoredVatRateScale;
}

TProduct::TProduct(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(17, parent, linkColumn, referential)
{
    Discount.OnSet = [this](double* value) { OnDiscountSet(value); };
    NetPrice.OnSet = [this](Currency* value) { OnNetPriceSet(value); };
    GrossPrice.OnSet = [this](Currency* value) { OnGrossPriceSet(value); };
    TaxRate.OnSet = [this](double* value) { OnVatRateSet(value); };
}

bool TProduct::IsDuplicateOf(const TBasicDataObject& other) const
{
    auto* product = dynamic_cast<const TProduct*>(&other);
    if (!product)
        return false;
    if (Name.AsLowerCase() == product->Name.AsLowerCase())
        return true;
    if (FiscalName.IsBlank() || product->FiscalName.IsBlank())
        return false;
    return FiscalName.AsLowerCase() == product->FiscalName.AsLowerCase();
}

bool TProduct::GetDuplicateKeys(TDuplicateKeys& keys) const
{
    const QString byName = u'n' + Name.AsLowerCase();
    if (FiscalName.IsBlank())
        keys.Own = {byName};
    else
        keys.Own = {byName, u'f' + FiscalName.AsLowerCase()};
    keys.Sought = keys.Own;
    return true;
}

int TProduct::Compare(const TBasicDataObject&, int) const
{
    return 0;
}

void TProduct::OnDiscountSet(double* value)
{
    EnsureFractionRange(*value);
}

void TProduct::OnNetPriceSet(Currency*)
{
}

void TProduct::OnGrossPriceSet(Currency*)
{
}

void TProduct::OnVatRateSet(double* value)
{
    EnsureVatRateRange(*value);
}

int TProduct::GetPriceDecimals() const
{
    const int decimals = PriceResolution.GetValue();
    return decimals == 0 ? 2 : decimals;
}

double TProduct::GetVatRate() const
{
    return StoredVatRateToPercent(TaxRate.GetValue());
}

void TProduct::SetVatRate(double percent)
{
    TaxRate.SetValue(PercentToStoredVatRate(percent));
}

void TProduct::UpdatePrices()
{
    const double rate = GetVatRate() < 0 ? 0.0 : GetVatRate();
    Currency net, vat, gross, unitPrice;
    switch (CalcBy.GetValue()) {
    case 1:
        CalcItemFromNetPrice(NetPrice.GetValue(), rate, 1, 0, net, vat, gross, unitPrice, GetPriceDecimals());
        GrossPrice.SetValue(unitPrice);
        break;
    case 2:
        CalcItemFromGrossPrice(GrossPrice.GetValue(), rate, 1, 0, net, vat, gross, unitPrice, GetPriceDecimals());
        NetPrice.SetValue(unitPrice);
        break;
    default:
        break;
    }
}

bool TProduct::IsComplete() const
{
    return !Name.IsBlank();
}

} // namespace Zoreradarod
