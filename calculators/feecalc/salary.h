#pragma once
// One payment under a civil-law contract: the parameters of law it is computed with (a named
// parameter set), the amount given and the options, and the whole settlement found from it.
#include <QString>

#include <cstdint>

namespace Mortaxcalc {

// Bits of CSalary::Insurances: the contributions that are due.
enum : uint32_t {
    kSalaryRetirement = 1,
    kSalaryDisability = 2,
    kSalarySickness = 4,
    kSalaryAccident = 8,
    kSalaryHealth = 16,
    kSalaryFP = 32,
    kSalaryFGSP = 64,
    kSalaryAllInsurances = 127,
};

// Which amount the computation starts from.
enum : uint8_t {
    kSalaryFromTotalCost = 0,
    kSalaryFromGross = 1,
    kSalaryFromNet = 2,
};

class CSalary {
public:
    // The built-in parameter set, all seven contributions, costs as a rate.
    CSalary();

    // Every field zero, the name empty.
    void Clear();
    // Takes the 21 parameters of the source; name, amounts, options and results stay.
    void CopyParams(const CSalary& source);
    void ComputeFromGross();
    // Finds the gross for the amount AmountKind names and computes everything from it. False
    // (the object unchanged) when the search for the gross gives up: with the parameters
    // given the net does not grow with the gross, or the passes ran out.
    bool Compute();

    // The passes a search may take; valid parameters need a few hundred at most.
    static constexpr int kMaxSearchPasses = 100000;
    // The passes the last Compute took (1 from the gross).
    int SearchPasses = 0;

    double TotalCost = 0;
    double Gross = 0;
    double Net = 0;
    uint8_t AmountKind = kSalaryFromTotalCost;
    uint32_t Insurances = kSalaryAllInsurances;
    uint8_t CostKind = 0; // 0 a rate of the base, 1 the flat local amount

    QString Name;
    double MinimumWage = 2100;
    double TaxCostRate = 0.2;
    double TaxCostAmountLocal = 111.25;
    double TaxCostAmountNonLocal = 139.06;
    double RetirementEmployer = 0.0976;
    double DisabilityEmployer = 0.065;
    double RetirementEmployee = 0.0976;
    double DisabilityEmployee = 0.015;
    double Sickness = 0.0245;
    double Accident = 0.018;
    double MaxContribution = 133290;
    double FP = 0.0245;
    double FGSP = 0.001;
    double TaxRate1 = 0.18;
    double TaxRate2 = 0.32;
    double TaxRate3 = 0;
    double TaxTreshold1 = 85528;
    double TaxTreshold2 = 0;
    double TaxReduction = 556.02;
    double HealthcareDeductible = 0.0775;
    double HealthcareNonDeductible = 0.0125;

    double PitCost = 0;
    double RetPensionContribEmployee = 0;
    double RetPensionContribEmployer = 0;
    double DisPensionContribEmployee = 0;
    double DisPensionContribEmployer = 0;
    double SicknessContrib = 0;
    double AccidentContrib = 0;
    double FpContrib = 0;
    double FgspContrib = 0;
    double Income = 0;
    double TaxationBase = 0;
    double HealthContribDeductible = 0;
    double HealthContribNonDeductible = 0;
    double Pit = 0;
    double PitDue = 0;

private:
    bool GrossFromNet();
    bool GrossFromTotalCost();
};

// A parameter of a set: its cc.ini key and its field.
struct TSalaryParamField {
    const char* Key;
    double CSalary::*Field;
};
// The 21 parameters in the order cc.ini lists them.
extern const TSalaryParamField kSalaryParamsInFileOrder[21];

} // namespace Mortaxcalc
