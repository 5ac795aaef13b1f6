// Employees, their salary settings and the incidental components of a month.
#include "payrollfixture.h"

#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

class Employees : public LedgerTest {};

TEST_F(Employees, AddressJoinsTheNonBlankPartsInOrder)
{
    struct Case {
        const char* name;
        const char* street;
        const char* house;
        const char* flat;
        const char* postcode;
        const char* town;
        const char* address;
    };
    const Case cases[] = {
        {"full", "Długa", "5", "3", "00-950", "Warszawa", "Długa 5/3, 00-950 Warszawa"},
        {"flat without a house", "", "", "3", "", "Warszawa", "Warszawa"},
        {"house with blanks, blank flat", "", "  12a ", "  ", "", "", "12a,"},
        {"house only", " Krótka ", "7", "", " 31-000", "Kraków ", "Krótka 7, 31-000 Kraków"},
        {"no house", "Polna", "", "", "", "Łódź", "Polna Łódź"},
        {"nothing", " ", "", "", "", "", ""},
        // Trimming takes blanks and control characters only: a no-break space is not blank.
        {"control characters", "\tDługa\x1f", "\x01" "5", "\x1f", "", "Warszawa\r", "Długa 5, Warszawa"},
        {"no-break space", "", "5", "\u00a0", "", "Łódź", "5/\u00a0, Łódź"},
    };
    for (const Case& c : cases) {
        TEmployee employee;
        employee.Street.SetValue(QString::fromUtf8(c.street));
        employee.HouseNumber.SetValue(QString::fromUtf8(c.house));
        employee.FlatNumber.SetValue(QString::fromUtf8(c.flat));
        employee.Postcode.SetValue(QString::fromUtf8(c.postcode));
        employee.Town.SetValue(QString::fromUtf8(c.town));
        // The rest of the address is never part of it.
        employee.Country.SetValue("Polska");
        employee.Voivodship.SetValue("mazowieckie");
        employee.County.SetValue("Powiat");
        employee.Commune.SetValue("Gmina");
        employee.PostOffice.SetValue("Poczta");
        EXPECT_EQ(employee.GetAddress().toStdString(), c.address) << c.name;
    }
}

TEST_F(Employees, DisplayNameIsLastThenFirstOrTheOneThereIs)
{
    struct Case {
        const char* first;
        const char* last;
        const char* shown;
    };
    const Case cases[] = {
        {" Jan ", " Kowalski ", "Kowalski Jan"},
        {" Jan ", "  ", "Jan"},
        {"", "Nowak", "Nowak"},
        {" ", "", ""},
        {"\x1fJan\t", "\u00a0", "\u00a0 Jan"},
    };
    for (const Case& c : cases) {
        TEmployee employee;
        employee.FirstName.SetValue(c.first);
        employee.LastName.SetValue(c.last);
        EXPECT_EQ(employee.GetDisplayName().toStdString(), c.shown) << c.first << "|" << c.last;
    }
}

TEST_F(Employees, NewEmployeeHasEmploymentContractSettings)
{
    TEmployee employee;
    EXPECT_TRUE(employee.FirstName.IsEmpty());
    EXPECT_FALSE(employee.Archival.GetValue());
    EXPECT_EQ(employee.BirthDate.GetValue(), TDateTime(0.0));
    TSalary* salary = employee.GetSalary();
    ASSERT_NE(salary, nullptr);
    EXPECT_EQ(salary->GetParent(), &employee);
    EXPECT_EQ(salary->GetLinkColumn(), 929);
    EXPECT_EQ(salary->BasicSalary.GetValue(), Currency());
    EXPECT_EQ(salary->EmploymentType.GetValue(), 1u);
    EXPECT_EQ(salary->CostsKind.GetValue(), 2u);
    EXPECT_EQ(salary->CostsRate.GetValue(), 0.2);
    EXPECT_EQ(salary->AccidentRate.GetValue(), 0.0193);
    EXPECT_EQ(salary->TaxRate.GetValue(), 0.18);
    for (unsigned column : {946u, 947u, 948u, 949u, 950u, 952u, 953u, 955u})
        EXPECT_EQ(salary->GetPropertyByColumn(column)->AsString(), "1") << column;
    EXPECT_FALSE(salary->WorksAwayFromHome.GetValue());
    ASSERT_NE(salary->GetYears(), nullptr);
    EXPECT_EQ(salary->GetYears()->GetCount(), 0u);
    EXPECT_EQ(salary->GetYears()->GetLinkColumn(), 1003);

    TEmployee bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetSalary(), nullptr);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
    TSalary bareSalary(nullptr, 0, true);
    EXPECT_EQ(bareSalary.GetYears(), nullptr);
}

TEST_F(Employees, ContractDefaults)
{
    TSalary salary;
    for (TBooleanProperty* tick : {&salary.RetirementInsurance, &salary.DisabilityInsurance,
                                   &salary.SicknessInsurance, &salary.HealthInsurance, &salary.AccidentInsurance,
                                   &salary.Fgsp, &salary.Fp, &salary.ApplyTaxReduction})
        tick->SetValue(false);
    salary.CostsKind.SetValue(1);

    salary.SetEmploymentContractDefaults();
    EXPECT_EQ(salary.CostsKind.GetValue(), 2u);
    for (unsigned column : {946u, 947u, 948u, 949u, 950u, 952u, 953u, 955u})
        EXPECT_EQ(salary.GetPropertyByColumn(column)->AsString(), "1") << column;

    salary.SetCivilContractDefaults();
    EXPECT_EQ(salary.CostsKind.GetValue(), 1u);
    EXPECT_FALSE(salary.ApplyTaxReduction.GetValue());
    // The insurances are left as they were.
    for (unsigned column : {946u, 947u, 948u, 949u, 950u, 952u, 953u})
        EXPECT_EQ(salary.GetPropertyByColumn(column)->AsString(), "1") << column;

    salary.SicknessInsurance.SetValue(false);
    salary.SetCivilContractDefaults();
    EXPECT_FALSE(salary.SicknessInsurance.GetValue());
}

TEST_F(Employees, IncidentalSumsCountActiveItemsByTheirFlags)
{
    TIncidentalSalaryItemsList items(nullptr, 1058);
    EXPECT_EQ(items.GetTotal(), Currency());
    struct Item {
        const char* amount;
        bool retirement, disability, health, taxable, deleted;
    };
    const Item list[] = {
        {"100.00", true, true, true, true, false},
        {"20.50", true, false, false, false, false},
        {"3.25", false, true, false, true, false},
        {"-7.00", false, false, true, true, false},
        {"0.40", false, false, false, false, false},   // counts in the total only
        {"1000.00", true, true, true, true, true},     // deleted: counts nowhere
    };
    for (const Item& i : list) {
        TIncidentalSalaryItem* item = items.AddNewTyped();
        item->Amount.SetValue(Money(i.amount));
        item->InRetirementBasis.SetValue(i.retirement);
        item->InDisabilityBasis.SetValue(i.disability);
        item->InHealthBasis.SetValue(i.health);
        item->Taxable.SetValue(i.taxable);
        item->SetDeleted(i.deleted);
    }
    EXPECT_EQ(items.GetTotal(), Money("117.15"));
    EXPECT_EQ(items.GetRetirementBasisTotal(), Money("120.50"));
    EXPECT_EQ(items.GetDisabilityBasisTotal(), Money("103.25"));
    EXPECT_EQ(items.GetHealthBasisTotal(), Money("93.00"));
    EXPECT_EQ(items.GetTaxableTotal(), Money("96.25"));
}

TEST_F(Employees, NegativeIncidentalAmountsAreNotClipped)
{
    TIncidentalSalaryItemsList items(nullptr, 1058);
    items.AddNewTyped()->Amount.SetValue(Money("-50.00"));
    EXPECT_EQ(items.GetTotal(), Money("-50.00"));
    EXPECT_EQ(items.GetTaxableTotal(), Money("-50.00"));
}

TEST_F(Employees, ItemDefaults)
{
    TIncidentalSalaryItem item;
    EXPECT_TRUE(item.Name.IsEmpty());
    EXPECT_EQ(item.Amount.GetValue(), Currency());
    EXPECT_TRUE(item.InRetirementBasis.GetValue());
    EXPECT_TRUE(item.InDisabilityBasis.GetValue());
    EXPECT_TRUE(item.InHealthBasis.GetValue());
    EXPECT_TRUE(item.Taxable.GetValue());
    EXPECT_EQ(item.MonthId.GetValue(), 0u);
    TIncidentalSalaryItemsList items(nullptr, 1058);
    EXPECT_EQ(items.GetQuery()->GetQueryId(), 44u);
}

} // namespace
