#include "ledger/model/bookitem.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/objectrequests.h"
#include "datacore/objectproperty.h"
#include "datacore/selectquery.h"
#include "storage/dbservercore.h"
#include "storage/dbstoragecore.h"
#include "storage/storeerror.h"
#include "ledgertest.h"
#include "typedvalues.h"

#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

class Equipment : public LedgerTest {};

struct TFakeRequests : TObjectRequests {
    bool exists = false;
    bool fail = false;
    std::vector<std::pair<uint16_t, uint32_t>> asked, inserted;
    bool ObjectExists(uint16_t typeId, uint32_t id) override
    {
        if (fail)
            throw std::runtime_error("store unreachable");
        asked.emplace_back(typeId, id);
        return exists;
    }
    void Insert(TBasicDataObject& object) override { inserted.emplace_back(object.GetTypeId(), object.GetId()); }
};

TEST_F(Equipment, ItemColumnsAndDefaults)
{
    TEquipmentRecordItem item;
    EXPECT_EQ(item.GetTypeId(), 24);
    // column:type code=default; the empty date prints as day 0 of the day count.
    EXPECT_EQ(Ledgertest::TypedValuesOf(item),
              "442:8=2019-06-15 443:6= 444:6= 445:5=0.000000 446:3=0 447:1=0 448:8=1899-12-30 449:6= 450:3=0 451:3=0");
    for (unsigned i = 0; i < item.GetPropertyCount(); ++i)
        EXPECT_TRUE(item.GetProperty(i)->GetVersionSign().isEmpty()) << item.GetProperty(i)->GetColumn();
}

TEST_F(Equipment, ItemIsMadeFromTheBookEntry)
{
    const struct {
        const char* name;
        int position;
        uint32_t entryId;
        uint32_t bookPosition;
    } cases[] = {
        {"numbered and saved", 17, 305, 17},
        {"not yet numbered", 0, 305, 0},
        {"not yet saved", 4, 0, 4},
    };
    for (const auto& c : cases) {
        TBookItem entry;
        entry.SetId(c.entryId);
        entry.Position.SetValue(c.position);
        entry.EventDate.SetAsString("2019-03-08");
        entry.DocumentNumber.SetValue("FV 12/2019");
        entry.Description.SetValue("Drukarka laserowa");
        entry.Amount.SetValue(Money("899.99"));

        TEquipmentRecordItem item;
        item.RecordId.SetValue(1);
        item.Liquidated.SetValue(true);
        item.LiquidationDate.SetAsString("2019-05-01");
        item.LiquidationReason.SetValue("zniszczenie");
        item.AssignFromBookItem(entry);

        EXPECT_EQ(item.AcquisitionDate.AsString(), "2019-03-08") << c.name;
        EXPECT_EQ(item.DocumentNumber.GetValue(), "FV 12/2019") << c.name;
        EXPECT_EQ(item.Name.GetValue(), "Drukarka laserowa") << c.name;
        EXPECT_EQ(item.Cost.GetValue(), Money("899.99")) << c.name;
        EXPECT_EQ(item.BookPosition.GetValue(), c.bookPosition) << c.name;
        EXPECT_FALSE(item.Liquidated.GetValue()) << c.name;
        EXPECT_EQ(item.LiquidationDate.GetValue(), EmptyDate) << c.name;
        EXPECT_TRUE(item.LiquidationReason.IsEmpty()) << c.name;
        EXPECT_EQ(item.BookItemId.GetValue(), c.entryId) << c.name;
        EXPECT_EQ(item.RecordId.GetValue(), 1u) << c.name; // the list's link is left alone
    }
}

TEST_F(Equipment, RecordHasIdOneAndOwnsItsItems)
{
    TEquipmentRecord record;
    EXPECT_EQ(record.GetTypeId(), 25);
    EXPECT_EQ(record.GetId(), 1u);
    EXPECT_EQ(record.GetPropertyCount(), 0u);
    ASSERT_NE(record.GetItems(), nullptr);
    EXPECT_EQ(record.GetItems()->GetTypeId(), 24);
    EXPECT_EQ(record.GetItems()->GetLinkColumn(), 450);
    EXPECT_EQ(record.GetItems()->GetQuery()->GetQueryId(), 28u);
    TEquipmentRecordItem* item = record.GetItems()->AddNewTyped();
    ASSERT_NE(item, nullptr);

    TEquipmentRecord bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetId(), 1u);
    EXPECT_EQ(bare.GetItems(), nullptr);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
}

TEST_F(Equipment, RecordIsStoredOnlyWhenMissing)
{
    TFakeRequests requests;
    CreateEquipmentRecordIfMissing(requests);
    ASSERT_EQ(requests.asked.size(), 1u);
    EXPECT_EQ(requests.asked[0], std::make_pair(uint16_t(25), uint32_t(1)));
    ASSERT_EQ(requests.inserted.size(), 1u);
    EXPECT_EQ(requests.inserted[0], std::make_pair(uint16_t(25), uint32_t(1)));
    requests.exists = true;
    CreateEquipmentRecordIfMissing(requests);
    EXPECT_EQ(requests.inserted.size(), 1u);
}

// A store with the record's table only, served in process as the program's data server.
class TRecordStore : public Dbstorage::TDBStorageCore {
public:
    TRecordStore()
    {
        SetDataSign(CurrentContainerSign());
        RegisterContainer(25, "", QStringLiteral("Data\\equipmentrecords.dat"), false, 0, nullptr);
    }
    void ExecuteQuery(Dbstorage::TQueryData&) override { Dbstorage::RaiseStoreError(5); }
    bool IsKnownArchiveSign(const QByteArray&) const override { return true; }
    bool IsArchiveSignNotOlder(const QByteArray&, const QByteArray&) const override { return true; }
};

class TRecordServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override { WriteError(13); }
};

TEST_F(Equipment, RecordIsStoredThroughTheDataServer)
{
    TRecordStore store;
    TRecordServer server(store);
    Network::RegisterDBServer(&server);
    CreateEquipmentRecordIfMissing();
    EXPECT_EQ(store.ObjectCount(25), 1u);
    EXPECT_TRUE(store.ObjectExists(25, 1));
    CreateEquipmentRecordIfMissing();
    EXPECT_EQ(store.ObjectCount(25), 1u);
    Network::RegisterDBServer(nullptr);
}

// The one test of this program that makes the process-wide record.
TEST_F(Equipment, ProcessWideRecordIsMadeAndStoredOnce)
{
    TFakeRequests failing;
    failing.fail = true;
    EXPECT_THROW(GetEquipmentRecord(failing), std::runtime_error);

    // A failed first call kept nothing: the next one asks the store again.
    TFakeRequests requests;
    TEquipmentRecord& first = GetEquipmentRecord(requests);
    TEquipmentRecord& second = GetEquipmentRecord(requests);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.GetId(), 1u);
    ASSERT_NE(first.GetItems(), nullptr);
    EXPECT_EQ(first.GetItems()->GetCount(), 0u); // not loaded
    EXPECT_EQ(requests.asked.size(), 1u);
    EXPECT_EQ(requests.inserted.size(), 1u);
    TFakeRequests later;
    EXPECT_EQ(&GetEquipmentRecord(later), &first);
    EXPECT_TRUE(later.asked.empty());

    // Once another data file is loaded the record is taken from its store again: that store
    // may not hold the former one, and items must not be stored under a missing owner.
    Dbstorage::AfterStorageLoaded();
    TFakeRequests afterLoad;
    GetEquipmentRecord(afterLoad);
    EXPECT_EQ(afterLoad.asked.size(), 1u);
    EXPECT_EQ(afterLoad.inserted.size(), 1u);
}

} // namespace
