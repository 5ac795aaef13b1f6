#pragma once
// The income tax on a year-to-date tax base, the VAT qualification predicates and the small
// mappings that several parts of the ledger model share.
#include "foundation/currency.h"

#include <cstdint>

namespace Qmdataspace {

// The VAT qualification of a VAT record (its column 895): exactly one of these bits.
enum TVatQualification : unsigned {
    vqKraj = 1,
    vqZagranica = 2,
    vqWdt = 4,
    vqEksport = 8,
    vqWnt = 16,
    vqImportTowarow = 32,
    vqImportUslug = 64,
    vqSprzedazPodatnikNabywca = 128,
    vqNabycieSt = 256,
    vqNabyciePodatnikNabywca = 512,
    vqNabyciePozostale = 1024,
    vqInne = 2048,
};

// Employee payroll constants: the monthly deductible costs of earning income (basic and
// increased), the monthly tax-reducing amount taken off an advance, and 2,100.00, which is
// defined with them though no computation reads it.
extern const Currency EmployeeCostsBasic;
extern const Currency EmployeeCostsIncreased;
extern const Currency EmployeeTaxReducingAmount;
extern const Currency EmployeeMinimumAmount;

// Tax on the progressive scale for the base of the year; never negative. The reducing flag
// is the taxpayer's tax-free-amount setting.
Currency CalcScaleTax(Currency base, unsigned year, bool applyReducingAmount);
// Tax at the flat rate; never negative.
Currency CalcFlatTax(Currency base);

// The predicates compare with single bits: a value combining several answers false.
bool IsSalesRegisterQualification(unsigned qualification);
bool IsAcquisitionQualification(unsigned qualification);
bool IsInputVatQualification(unsigned qualification);

// The object type of the receipt that holds a document kind: 35 internal receipts (1, 2),
// 51 cost-update receipts (3, 4, 5), 0 otherwise.
uint16_t DocumentKindToObjectType(unsigned documentKind);
// Sales (1) and other revenues (2).
bool IsRevenueBookAccount(unsigned account);

} // namespace Qmdataspace
