#include "ledger/model/taxscale.h"

#include "foundation/numbers.h"

#include <cmath>

namespace Qmdataspace {

namespace {

constexpr Currency Money(int64_t units, int64_t cents)
{
    return Currency::FromRaw(units * 10000 + cents * 100);
}

const Currency ScaleThreshold = Money(85528, 0);
const Currency LowerRate = Currency::FromRaw(1800);
const Currency UpperRate = Currency::FromRaw(3200);
const Currency FlatRate = Currency::FromRaw(1900);
const Currency ThresholdTaxTo2016 = Money(14839, 2);
const Currency ThresholdTaxFrom2017 = Money(15395, 4);
const Currency ReducingAmount = Money(556, 2);

// The Currency product rounded to grosze.
Currency RoundedProduct(Currency amount, Currency rate)
{
    return RoundMoney(amount * rate, 2);
}

} // namespace

const Currency EmployeeCostsBasic = Money(111, 25);
const Currency EmployeeCostsIncreased = Money(139, 6);
const Currency EmployeeTaxReducingAmount = Money(46, 33);
const Currency EmployeeMinimumAmount = Money(2100, 0);

Currency CalcScaleTax(Currency base, unsigned year, bool applyReducingAmount)
{
    if (base <= Currency())
        return Currency();
    const bool above = base > ScaleThreshold;
    Currency tax;
    if (above) {
        tax = RoundedProduct(base - ScaleThreshold, UpperRate);
        if (year >= 2017) {
            // From 2017 the tax-free amount fades out above the threshold: the flag plays no part.
            tax += ThresholdTaxFrom2017;
        } else {
            tax += ThresholdTaxTo2016;
            if (!applyReducingAmount)
                tax += ReducingAmount;
        }
    } else {
        tax = RoundedProduct(base, LowerRate);
        if (applyReducingAmount)
            tax -= ReducingAmount;
    }
    return tax < Currency() ? Currency() : tax;
}

Currency CalcFlatTax(Currency base)
{
    if (base <= Currency())
        return Currency();
    return RoundedProduct(base, FlatRate);
}

bool IsSalesRegisterQualification(unsigned qualification)
{
    switch (qualification) {
    case vqKraj: case vqZagranica: case vqWdt: case vqEksport: case vqWnt: case vqImportTowarow:
    case vqImportUslug: case vqSprzedazPodatnikNabywca:
        return true;
    default:
        return false;
    }
}

bool IsAcquisitionQualification(unsigned qualification)
{
    switch (qualification) {
    case vqWnt: case vqImportTowarow: case vqImportUslug: case vqNabycieSt: case vqNabyciePodatnikNabywca:
    case vqNabyciePozostale:
        return true;
    default:
        return false;
    }
}

bool IsInputVatQualification(unsigned qualification)
{
    return qualification == vqKraj || IsAcquisitionQualification(qualification);
}

bool IsSelfTaxedAcquisition(unsigned qualification)
{
    switch (qualification) {
    case vqWnt: case vqImportTowarow: case vqImportUslug: case vqNabyciePodatnikNabywca:
        return true;
    default:
        return false;
    }
}

TDeclaredVat DeclaredVat(unsigned qualification, unsigned relatedSales)
{
    // Related sales 2: the purchase serves exempt sales only, so its input tax is not
    // deductible and a purchase of any other kind is left out whole.
    constexpr unsigned RelatedSalesExempt = 2;
    if (relatedSales != RelatedSalesExempt || !IsAcquisitionQualification(qualification))
        return TDeclaredVat::Whole;
    // Mend, not a reading to take back: the tax on an acquisition the buyer taxes itself is
    // due whatever sales the acquisition serves. Left out whole, the declaration and the
    // JPK_VAT file were plainly wrong: a dentist who buys a chair in Germany for 10 000,00 zł
    // declared no output tax of 2 300,00 zł. Only its input tax stays out.
    return IsSelfTaxedAcquisition(qualification) ? TDeclaredVat::OutputTaxOnly : TDeclaredVat::Nothing;
}

uint16_t DocumentKindToObjectType(unsigned documentKind)
{
    switch (documentKind) {
    case 1: case 2: return 35;
    case 3: case 4: case 5: return 51;
    default: return 0;
    }
}

bool IsRevenueBookAccount(unsigned account)
{
    return account == 1 || account == 2;
}

} // namespace Qmdataspace
