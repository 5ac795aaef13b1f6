// The typed accessors of the ledger's lists over the framework's list template.
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/stocktakinginfoitemslist.h"
#include "ledger/model/vatitemslist.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/selectquery.h"
#include "ledgertest.h"

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

class TypedLists : public LedgerTest {};

// New items come from the current factory as the element class; positions past the active
// items and unknown ids give none.
template <class List, class Item>
void CheckList(uint16_t typeId, uint32_t queryId)
{
    SCOPED_TRACE(typeId);
    List list(nullptr);
    EXPECT_EQ(list.GetTypeId(), typeId);
    EXPECT_EQ(list.GetQuery()->GetQueryId(), queryId);
    const unsigned before = list.GetActiveCount();
    Item* added = list.AddNewTyped();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(list.GetActiveCount(), before + 1);
    EXPECT_EQ(list.GetTypedActiveItem(before), added);
    EXPECT_EQ(list.GetTypedActiveItem(before + 1), nullptr);
    EXPECT_EQ(list.GetTypedItem(list.GetCount()), nullptr);
    added->SetId(4242);
    EXPECT_EQ(list.FindTypedById(4242), added);
    EXPECT_EQ(list.FindTypedById(4243), nullptr);
    Item* inserted = list.InsertNewTyped(0);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(list.GetTypedItem(0), inserted);
}

TEST_F(TypedLists, EveryLedgerListKnowsItsTypeAndQuery)
{
    CheckList<TBookItemsList, TBookItem>(18, 20);
    CheckList<TVatItemsList, TVatItem>(19, 21);
    CheckList<TBookMonthsList, TBookMonth>(20, 22);
    CheckList<TBooksList, TBook>(21, 26);
    CheckList<TPartnersList, TPartner>(23, 23);
    CheckList<TContributionMonthsList, TContributionMonth>(37, 37);
    CheckList<TFixedAssetsList, TFixedAsset>(40, 38);
    CheckList<TDepreciationYearsList, TDepreciationYear>(41, 39);
    CheckList<TDepreciationMonthsList, TDepreciationMonth>(42, 40);
    CheckList<TEquipmentRecordItemsList, TEquipmentRecordItem>(24, 28);
    CheckList<TEmployeesList, TEmployee>(44, 43);
    CheckList<TEmployeeContributionMonthsList, TEmployeeContributionMonth>(46, 41);
    CheckList<TEmployeeContributionYearsList, TEmployeeContributionYear>(47, 42);
    CheckList<TIncidentalSalaryItemsList, TIncidentalSalaryItem>(49, 44);
    CheckList<TStockTakingInfoItemsList, TStockTakingInfoItem>(58, 0);
}

// An item of the list's type that is not of the element class (another model's factory made
// it) is held by the list, yet every typed accessor answers none for it.
TEST_F(TypedLists, AnItemOfAnotherClassIsNoneThroughTheTypedAccessors)
{
    struct TOtherModel : TDataObjectFactory {
        TBasicDataObject* CreateObject(uint16_t typeId, bool) override
        {
            return new TBasicDataObject(typeId, nullptr, 0, false);
        }
        bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return true; }
        bool IsKnownSignature(const QByteArray&) override { return true; }
    };
    static TOtherModel other;
    TDataObjectFactory* const ledger = TDataObjectFactory::GetCurrent();
    TDataObjectFactory::Register(&other);
    TDataObjectFactory::MakeCurrent(&other);
    struct TRestore {
        TDataObjectFactory* Factory;
        ~TRestore() { TDataObjectFactory::MakeCurrent(Factory); }
    } restore{ledger};
    TBookItemsList list(nullptr);
    EXPECT_EQ(list.AddNewTyped(), nullptr);
    EXPECT_EQ(list.InsertNewTyped(0), nullptr);
    ASSERT_EQ(list.GetCount(), 2u);
    list.GetItem(1)->SetId(7);
    EXPECT_NE(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetTypedItem(0), nullptr);
    EXPECT_EQ(list.GetTypedActiveItem(1), nullptr);
    EXPECT_NE(list.FindById(7), nullptr);
    EXPECT_EQ(list.FindTypedById(7), nullptr);
}

} // namespace
