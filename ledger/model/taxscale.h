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
// The acquisitions whose tax the buyer settles itself, as output tax beside its input tax: the
// intra-Community acquisition, the import of goods and of services, and the purchases where the
// buyer is the taxpayer.
bool IsSelfTaxedAcquisition(unsigned qualification);

// What a VAT-7 declaration and the JPK_VAT file take of a VAT record, by its qualification and
// its related sales (column 897: 1 taxed, 2 exempt, 3 mixed). Both ask here, so that they agree.
enum class TDeclaredVat {
    Whole,          // every box or K_ field its qualification calls for
    OutputTaxOnly,  // only the output tax: its input tax is not deductible
    Nothing,        // the record is left out
};
TDeclaredVat DeclaredVat(unsigned qualification, unsigned relatedSales);

// The object type of the receipt that holds a document kind: 35 internal receipts (1, 2),
// 51 cost-update receipts (3, 4, 5), 0 otherwise.
uint16_t DocumentKindToObjectType(unsigned documentKind);
// Sales (1) and other revenues (2).
bool IsRevenueBookAccount(unsigned account);

} // namespace Qmdataspace
