// Payroll years with their twelve months, the look-ups, the payroll's month totals, creating
// the one payroll record, and the payroll types through the factory, binary and object XML.
#include "payrollfixture.h"

#include "datacore/basicobjectlist.h"
#include "datacore/dataserverlink.h"
#include "datacore/objectproperty.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/objectrequests.h"
#include "ledger/model/payroll.h"

#include <QBuffer>

#include <memory>
#include <set>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;
using Payrolltest::AddYear;
using Payrolltest::MonthOf;

namespace {

class Payroll : public LedgerTest {};

TEST_F(Payroll, NewYearHoldsTwelveInsertedMonths)
{
    TEmployeeContributionYear year;
    TEmployeeContributionMonthsList* months = year.GetMonths();
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->GetLinkColumn(), 990);
    EXPECT_EQ(months->GetQuery()->GetQueryId(), 41u);
    ASSERT_EQ(months->GetCount(), 12u);
    ASSERT_EQ(months->GetActiveCount(), 12u);
    for (unsigned i = 0; i < 12; ++i) {
        TEmployeeContributionMonth* month = months->GetTypedItem(i);
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->MonthNumber.GetValue(), i + 1);
        EXPECT_TRUE(month->IsInserted()) << i;
        EXPECT_FALSE(month->IsDeleted()) << i;
        EXPECT_EQ(month->GetParent(), months);
        EXPECT_NE(month->GetIncidentalItems(), nullptr);
    }
    EXPECT_EQ(TEmployeeContributionYear(nullptr, 0, true).GetMonths(), nullptr);
}

TEST_F(Payroll, ResetMonthsReplacesNewMonthsAndMarksStoredOnesDeleted)
{
    TEmployeeContributionYear year;
    TEmployeeContributionMonthsList& months = *year.GetMonths();
    months.ResetMonths();
    EXPECT_EQ(months.GetCount(), 12u); // never-stored months are dropped, not kept deleted

    for (unsigned i = 0; i < months.GetCount(); ++i)
        months.GetTypedItem(i)->SetInserted(false); // as if loaded from the store
    MonthOf(year, 7)->Amount.SetValue(Money("10.00"));
    months.ResetMonths();
    EXPECT_EQ(months.GetCount(), 24u);
    EXPECT_EQ(months.GetActiveCount(), 12u);
    EXPECT_EQ(months.GetDeletedCount(), 12u);
    EXPECT_EQ(MonthOf(year, 7)->Amount.GetValue(), Currency());
    EXPECT_TRUE(MonthOf(year, 7)->IsInserted());
}

TEST_F(Payroll, FindContributionMonthOnlyAmongActiveMonthsOneToTwelve)
{
    TEmployeeContributionYear year;
    const TEmployeeContributionMonthsList& months = *year.GetMonths();
    EXPECT_EQ(FindContributionMonth(months, 0), nullptr);
    EXPECT_EQ(FindContributionMonth(months, 13), nullptr);
    EXPECT_EQ(FindContributionMonth(months, 12), months.GetTypedItem(11));
    months.GetTypedItem(11)->SetDeleted(true);
    EXPECT_EQ(FindContributionMonth(months, 12), nullptr);
}

TEST_F(Payroll, LatestAndFoundYears)
{
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned, bool>> years; // number, deleted
        int latest;                                   // index, or -1 for none
        unsigned find;
        int found;
    };
    const Case cases[] = {
        {"equal greatest: the first", {{2018, false}, {2019, false}, {2019, false}, {2020, true}}, 1, 2019, 1},
        {"deleted years ignored", {{2020, true}, {2017, false}}, 1, 2020, -1},
        {"empty list", {}, -1, 2019, -1},
        {"only year 0", {{0, false}, {0, false}}, -1, 0, 0},
        {"not in order", {{2019, false}, {2021, false}, {2020, false}}, 1, 2020, 2},
    };
    for (const Case& c : cases) {
        TSalary salary;
        TEmployeeContributionYearsList& years = *salary.GetYears();
        for (const auto& [number, deleted] : c.years) {
            TEmployeeContributionYear* year = years.AddNewTyped();
            year->Year.SetValue(number);
            year->SetDeleted(deleted);
        }
        EXPECT_EQ(years.GetLatestYear(), c.latest < 0 ? nullptr : years.GetTypedItem(c.latest)) << c.name;
        EXPECT_EQ(years.FindYear(c.find), c.found < 0 ? nullptr : years.GetTypedItem(c.found)) << c.name;
    }
}

class PayrollTotals : public Payroll {
protected:
    // An employee with the basic salary computed in March 2019, and the salary set in
    // April 2019 without a computation.
    TEmployee* Hire(const char* basicSalary)
    {
        TEmployee* employee = payroll.GetEmployees()->AddNewTyped();
        employee->GetSalary()->BasicSalary.SetValue(Money(basicSalary));
        TEmployeeContributionYear* year = AddYear(*employee, 2019);
        MonthOf(*year, 3)->Calculate();
        MonthOf(*year, 4)->Amount.SetValue(Money(basicSalary));
        return employee;
    }

    TPayroll payroll;
};

TEST_F(PayrollTotals, SumOverActiveEmployeesThatHaveTheMonth)
{
    Hire("3000.00");
    TEmployee* archival = Hire("1000.00");
    archival->Archival.SetValue(true);
    TEmployee* deleted = Hire("500.00");
    deleted->SetDeleted(true);
    // Someone with another year only adds nothing.
    TEmployee* other = payroll.GetEmployees()->AddNewTyped();
    MonthOf(*AddYear(*other, 2018), 3)->Amount.SetValue(Money("7000.00"));
    // An incidental item belongs to the total salary.
    TEmployeeContributionMonth* march = MonthOf(*archival->GetSalary()->GetYears()->FindYear(2019), 3);
    Payrolltest::AddIncidental(*march, "100.00", false, false, false, false);

    EXPECT_EQ(payroll.GetTotalSalaries(2019, 3), Money("4100.00"));
    // 622.20 and, for 1000.00, 97.60 + 65.00 + 19.30 + 1.00 + 24.50.
    EXPECT_EQ(payroll.GetTotalEmployerContributions(2019, 3), Money("829.60"));
    EXPECT_EQ(payroll.GetTotalSalaries(2019, 4), Money("4000.00"));
    EXPECT_EQ(payroll.GetTotalEmployerContributions(2019, 4), Currency());
    EXPECT_EQ(payroll.GetTotalSalaries(2018, 3), Money("7000.00"));
    EXPECT_EQ(payroll.GetTotalSalaries(2020, 3), Currency());
    EXPECT_EQ(payroll.GetTotalSalaries(2019, 13), Currency());
    EXPECT_EQ(TPayroll().GetTotalSalaries(2019, 3), Currency());
}

TEST_F(Payroll, PayrollIsRecordOneWithItsEmployeesList)
{
    TPayroll payroll;
    EXPECT_EQ(payroll.GetId(), 1u);
    ASSERT_NE(payroll.GetEmployees(), nullptr);
    EXPECT_EQ(payroll.GetEmployees()->GetLinkColumn(), 930);
    EXPECT_EQ(payroll.GetEmployees()->GetQuery()->GetQueryId(), 43u);
    EXPECT_EQ(payroll.GetPropertyCount(), 0u);
    TPayroll bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetId(), 1u);
    EXPECT_EQ(bare.GetEmployees(), nullptr);
    EXPECT_EQ(bare.GetTotalEmployerContributions(2019, 1), Currency());
    EXPECT_EQ(TSalary().GetYears()->GetQuery()->GetQueryId(), 42u);
}

TEST_F(Payroll, CreatePayrollIfMissingStoresOnePayroll)
{
    // The store's side: what it holds, and what it was given.
    struct TFakeStore : TObjectRequests {
        std::set<std::pair<uint16_t, uint32_t>> held;
        std::vector<std::pair<uint16_t, uint32_t>> inserted;
        unsigned employeeLists = 0;
        bool ObjectExists(uint16_t typeId, uint32_t id) override { return held.count({typeId, id}) != 0; }
        void Insert(TBasicDataObject& object) override
        {
            inserted.emplace_back(object.GetTypeId(), object.GetId());
            held.insert({object.GetTypeId(), object.GetId()});
            if (auto* payroll = dynamic_cast<TPayroll*>(&object); payroll && payroll->GetEmployees()
                && payroll->GetEmployees()->GetCount() == 0)
                ++employeeLists;
        }
    } store;
    CreatePayrollIfMissing(store);
    CreatePayrollIfMissing(store);
    ASSERT_EQ(store.inserted.size(), 1u);
    EXPECT_EQ(store.inserted[0], std::make_pair(uint16_t(48), uint32_t(1)));
    EXPECT_EQ(store.employeeLists, 1u);
}

// ---- the types through the factory, binary records and full object XML ----

const uint16_t PayrollTypes[] = {44, 45, 46, 47, 48, 49};

TEST_F(Payroll, FactoryMakesEveryPayrollType)
{
    for (uint16_t type : PayrollTypes) {
        std::unique_ptr<TBasicDataObject> full(TDataObjectFactory::CreateByType(type, false));
        std::unique_ptr<TBasicDataObject> bare(TDataObjectFactory::CreateByType(type, true));
        ASSERT_NE(full, nullptr) << type;
        EXPECT_EQ(full->GetTypeId(), type);
        EXPECT_EQ(full->GetId(), type == 48 ? 1u : 0u);
        EXPECT_EQ(full->GetParent(), nullptr);
        EXPECT_EQ(bare->GetSubObjectCount(), 0u) << type;
        // Only the incidental item has no sub-object or sub-list of its own.
        EXPECT_EQ(full->GetSubObjectCount(), type == 49 ? 0u : 1u) << type;
    }
    std::unique_ptr<TBasicDataObject> month(TDataObjectFactory::CreateByType(46, false));
    EXPECT_NE(dynamic_cast<TEmployeeContributionMonth*>(month.get()), nullptr);
}

TEST_F(Payroll, ColumnsAreStoredInColumnOrder)
{
    const std::vector<std::pair<uint16_t, std::pair<unsigned, unsigned>>> ranges = {
        {44, {912, 930}}, {45, {942, 956}}, {46, {972, 990}}, {47, {1002, 1003}}, {49, {1052, 1058}}};
    for (const auto& [type, range] : ranges) {
        std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(type, true));
        ASSERT_EQ(object->GetPropertyCount(), range.second - range.first + 1) << type;
        for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
            EXPECT_EQ(object->GetProperty(i)->GetColumn(), range.first + i) << type;
            EXPECT_TRUE(object->GetProperty(i)->GetVersionSign().isEmpty()) << type;
        }
    }
}

TEST_F(Payroll, EveryTypeThroughBinaryUnchanged)
{
    for (uint16_t type : PayrollTypes) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, true));
        Ledgertest::FillDistinctValues(*original, 4711);
        QByteArray bytes = Ledgertest::BinaryOf(*original);
        std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(type, true));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        copy->ReadBinary(buffer, CurrentContainerSign());
        EXPECT_TRUE(buffer.atEnd()) << type;
        EXPECT_EQ(Ledgertest::ValuesOf(*copy), Ledgertest::ValuesOf(*original)) << type;
    }
}

TEST_F(Payroll, EveryTypeThroughFullXmlUnchanged)
{
    for (uint16_t type : PayrollTypes) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        uint32_t nextId = 100;
        Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { Ledgertest::FillDistinctValues(o, 0); });
        Ledgertest::ExpectFullXmlReadsBack(*original);
    }
}

TEST_F(Payroll, WholeEmployeeTreeReadsBackFromItsObjectXml)
{
    TEmployee employee;
    employee.LastName.SetValue("Kowalski");
    employee.GetSalary()->BasicSalary.SetValue(Money("3000.00"));
    TEmployeeContributionYear* year = AddYear(employee, 2019);
    MonthOf(*year, 2)->Calculate();
    Payrolltest::AddIncidental(*MonthOf(*year, 2), "12.34", true, false, true, false)->Name.SetValue("premia");

    TEmployee copy;
    ASSERT_TRUE(copy.ApplyReplyText(Ledgertest::FullXml(employee), false));
    TEmployeeContributionYear* copyYear = copy.GetSalary()->GetYears()->FindYear(2019);
    ASSERT_NE(copyYear, nullptr);
    TEmployeeContributionMonth* february = MonthOf(*copyYear, 2);
    ASSERT_NE(february, nullptr);
    EXPECT_EQ(february->TaxDue.GetValue(), Money("199.00"));
    EXPECT_EQ(february->GetIncidentalItems()->GetRetirementBasisTotal(), Money("12.34"));
    EXPECT_EQ(february->GetEmployee(), &copy);
    EXPECT_EQ(copy.GetSalary()->BasicSalary.GetValue(), Money("3000.00"));
}

} // namespace
