#include "fvmodeltest.h"

#include "invoices/model/customer.h"
#include "invoices/model/customertocycleassignmentslist.h"
#include "invoices/model/invoicecycle.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/vindicationdocumentdata.h"

#include <QStringList>

#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::TCustomerToCycleAssignment;
using Zoreradarod::TCustomerToCycleAssignmentsList;
using Zoreradarod::TInvoiceCycle;

struct CycleTypeCase {
    uint32_t Set;
    uint32_t Stored;
    int Template; // 0 none, 1 the VAT invoice, 2 the margin invoice, 3 the receipt
};

const CycleTypeCase CycleTypeCases[] = {
    {0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {6, 6, 1}, {7, 7, 3}, {9, 9, 2},
    {5, 1, 1}, {3, 1, 1}, {8, 1, 1}, {14, 1, 1}, {0xFFFFFFFF, 1, 1},
};

TEST_F(FvModelTest, CycleKeepsItsDocumentTypeAndNamesItsTemplate)
{
    TInvoiceCycle cycle;
    EXPECT_EQ(cycle.GetTypeId(), 69);
    EXPECT_EQ(cycle.DocumentType.GetValue(), 0u);
    for (const CycleTypeCase& c : CycleTypeCases) {
        cycle.DocumentType.SetValue(c.Set);
        EXPECT_EQ(cycle.DocumentType.GetValue(), c.Stored) << c.Set;
        const Zoreradarod::TBasicInvoice* templates[] = {nullptr, cycle.GetRegularInvoice(), cycle.GetMarginInvoice(),
                                                         cycle.GetReceipt()};
        EXPECT_EQ(cycle.GetTemplateDocument(), templates[c.Template]) << c.Set;
    }
    // The templates are the cycle's own documents, patterns of it.
    EXPECT_TRUE(cycle.GetRegularInvoice()->IsCyclePattern());
    EXPECT_TRUE(cycle.GetReceipt()->IsCyclePattern());
    EXPECT_EQ(cycle.GetReceipt()->GetDocumentType(), 7u);
    EXPECT_EQ(cycle.GetMarginInvoice()->GetDocumentType(), 9u);

    TInvoiceCycle shallow(nullptr, 0, true);
    shallow.DocumentType.SetValue(5);
    EXPECT_EQ(shallow.DocumentType.GetValue(), 1u);
    EXPECT_EQ(shallow.GetTemplateDocument(), nullptr);
    EXPECT_EQ(shallow.GetAssignments(), nullptr);
}

struct CycleAssignmentCase {
    const char* Name;
    const char* Address;
    uint32_t CustomerId;
    bool Stored;
};

struct CycleRemovalCase {
    const char* Case;
    std::vector<CycleAssignmentCase> Assignments;
    bool Removed;
    const char* Left; // names of the assignments still listed, deleted ones in brackets
};

const CycleRemovalCase CycleRemovalCases[] = {
    {"OnlyTheSecondLacksItsAddress",
     {{"A", "ul. Polna 1", 1, true}, {"B", " ", 2, true}, {"C", "ul. Leśna 3", 3, true}},
     true,
     "A [B] C"},
    {"AllComplete", {{"A", "ul. Polna 1", 1, true}, {"B", "ul. Leśna 3", 2, false}}, false, "A B"},
    // A never-stored assignment leaves the list; the walk still sees the one after it.
    {"NewOnesLeaveStoredOnesAreMarked",
     {{"A", "ul. Polna 1", 1, true},
      {"", "ul. Leśna 3", 2, false},
      {"C", "", 3, false},
      {"D", "ul. Łąkowa 4", 0, true},
      {"E", "ul. Krótka 5", 5, true}},
     true,
     "A [D] E"},
    {"Empty", {}, false, ""},
};

class CycleRemoval : public FvModelTest, public ::testing::WithParamInterface<CycleRemovalCase> {};

TEST_P(CycleRemoval, TakesOutIncompleteAssignments)
{
    const CycleRemovalCase& c = GetParam();
    TInvoiceCycle cycle;
    TCustomerToCycleAssignmentsList& list = *cycle.GetAssignments();
    for (const CycleAssignmentCase& wanted : c.Assignments) {
        TCustomerToCycleAssignment* assignment = list.AddNewTyped();
        assignment->SetInserted(!wanted.Stored);
        assignment->CustomerId.SetValue(wanted.CustomerId);
        assignment->GetCustomer()->Name.SetValue(QString::fromUtf8(wanted.Name));
        assignment->GetCustomer()->Address.SetValue(QString::fromUtf8(wanted.Address));
    }
    EXPECT_EQ(list.RemoveIncomplete(), c.Removed);
    QStringList left;
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        const TCustomerToCycleAssignment* assignment = list.GetTypedItem(i);
        const QString name = assignment->GetCustomer()->Name.AsString();
        left << (assignment->IsDeleted() ? u'[' + name + u']' : name);
    }
    EXPECT_EQ(left.join(u' ').toStdString(), c.Left);
    // The assignments taken out are not visited again.
    EXPECT_FALSE(list.RemoveIncomplete());
}

INSTANTIATE_TEST_SUITE_P(Lists, CycleRemoval, ::testing::ValuesIn(CycleRemovalCases),
                         [](const ::testing::TestParamInfo<CycleRemovalCase>& info) { return info.param.Case; });

TEST_F(FvModelTest, AssignmentRefersToItsCustomer)
{
    TCustomerToCycleAssignment assignment;
    ASSERT_NE(assignment.GetCustomer(), nullptr);
    EXPECT_TRUE(assignment.GetCustomer()->IsReferential());
    EXPECT_EQ(assignment.GetCustomer()->GetLinkColumn(), 1442);
    EXPECT_EQ(TCustomerToCycleAssignment(nullptr, 0, true).GetCustomer(), nullptr);
}

TEST_F(FvModelTest, VindicationSettingsStartInTheStatutoryModeWithoutARate)
{
    Zoreradarod::TVindicationDocumentData settings;
    EXPECT_EQ(settings.GetTypeId(), 67);
    EXPECT_EQ(settings.InterestMode.GetValue(), 3u);
    EXPECT_EQ(settings.InterestRate.GetValue(), 0.0);
    EXPECT_FALSE(settings.IsReferential());
}

} // namespace
