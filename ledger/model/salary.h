#pragma once
// The salary settings of one employee: the basic salary, the kind of contract, how the
// tax-deductible costs are taken, which contributions are paid and the tax rate. The payroll
// years of the employee hang under them.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TEmployeeContributionYearsList;

// Employment types of column 943.
enum TEmploymentType : unsigned { etEmploymentContract = 1, etCivilContract = 2 };
// Kinds of tax-deductible costs of column 944.
enum TEmployeeCostsKind : unsigned { eckRate = 1, eckFixed = 2 };

class TSalary : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 45;

    explicit TSalary(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                     bool referential = false);

    // What an employment contract implies: fixed costs, the tax reduction, every insurance
    // and both funds.
    virtual void SetEmploymentContractDefaults();
    // A civil-law contract takes its costs as a rate and has no tax reduction; the insurances
    // stay as the user set them.
    virtual void SetCivilContractDefaults();

    // None for settings constructed bare.
    TEmployeeContributionYearsList* GetYears() const { return FYears; }

    TCurrencyProperty BasicSalary{this, Currency(), 942};
    TUnsignedIntegerProperty EmploymentType{this, etEmploymentContract, 943};
    TUnsignedIntegerProperty CostsKind{this, eckFixed, 944};
    TDoubleProperty CostsRate{this, 0.2, 945}; // a fraction of the income
    TBooleanProperty RetirementInsurance{this, true, 946};
    TBooleanProperty DisabilityInsurance{this, true, 947};
    TBooleanProperty SicknessInsurance{this, true, 948};
    TBooleanProperty HealthInsurance{this, true, 949};
    TBooleanProperty AccidentInsurance{this, true, 950};
    TDoubleProperty AccidentRate{this, 0.0193, 951};
    TBooleanProperty Fgsp{this, true, 952};
    TBooleanProperty Fp{this, true, 953};
    TDoubleProperty TaxRate{this, 0.18, 954};
    TBooleanProperty ApplyTaxReduction{this, true, 955};
    TBooleanProperty WorksAwayFromHome{this, false, 956};

private:
    TEmployeeContributionYearsList* FYears = nullptr;
};

} // namespace Qmdataspace
