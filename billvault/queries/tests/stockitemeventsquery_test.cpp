#include "billvault/queries/tests/masterdatatest.h"

#include "invoices/model/productquantity.h"
#include "invoices/model/stockitemevent.h"
#include "platform/os/listerror.h"
#include "storage/globalcontainer.h"

namespace {

using Dbstorage::TQueryData;

struct TStockEventQuantity {
    double Value;
    int Decimals;
    bool DecimalMode;
};

// Events of stock item 7 around March 2019, with one of item 8 among them.
class StockItemEventsQuery : public Masterdatatest::MasterDataQueryTest {
protected:
    void SetUp() override
    {
        MasterDataQueryTest::SetUp();
        BeforeId = AddEvent(7, 2, 28, 23, 59, 59, "PZ 1/02/2019", {5, -1, true}, {5, -1, true});
        FirstId = AddEvent(7, 3, 1, 0, 0, 0, "WZ 1/03/2019", {-5, -1, true}, {0, -1, true});
        AddEvent(8, 3, 2, 8, 0, 0, "WZ 2/03/2019", {-1, -1, true}, {41, -1, true});
        LastId = AddEvent(7, 3, 31, 23, 59, 59, QStringLiteral("Inwentaryzacja\r\nbez zmian").toUtf8(),
                          {0, -1, true}, {0, -1, true});
        AfterId = AddEvent(7, 4, 1, 0, 0, 0, "Usługa", {1.5, -1, false}, {1.5, -1, false});
        MiddleId = AddEvent(7, 3, 15, 12, 30, 0, "PZ 2/03/2019", {2.25, 2, true}, {1002.25, 2, true});
    }

    uint32_t AddEvent(uint32_t stockItem, int month, int day, int hour, int minute, int second,
                      const QByteArray& description, TStockEventQuantity change, TStockEventQuantity after)
    {
        Zoreradarod::TStockItemEvent event;
        event.StockItemId.SetValue(stockItem);
        event.Time.SetValue(double(EncodeDate(2019, month, day)) + double(EncodeTime(hour, minute, second)));
        event.Description.SetValue(QString::fromUtf8(description));
        for (auto [quantity, value] : {std::pair{event.GetQuantityChange(), change},
                                       std::pair{event.GetUpdatedQuantity(), after}}) {
            quantity->Quantity.SetValue(value.Value);
            quantity->Decimals.SetValue(value.Decimals);
            quantity->DecimalMode.SetValue(value.DecimalMode);
        }
        Store->InsertObjectTree(event);
        return event.GetId();
    }

    uint32_t BeforeId = 0;
    uint32_t FirstId = 0;
    uint32_t LastId = 0;
    uint32_t AfterId = 0;
    uint32_t MiddleId = 0;
};

TEST_F(StockItemEventsQuery, WholeDaysOfThePeriodInTheOrderOfAdding)
{
    struct {
        const char* Name;
        QList<QString> Parameters;
        QList<QByteArray> Events;
    } const cases[] = {
        {"no period", {"7"}, Ids({BeforeId, FirstId, LastId, AfterId, MiddleId})},
        {"March", {"7", "2019-03-01", "2019-03-31"}, Ids({FirstId, LastId, MiddleId})},
        {"an end with a time is its day", {"7", "2019-03-01", "2019-03-31 10:00"}, Ids({FirstId, LastId, MiddleId})},
        {"one day", {"7", "2019-03-31", "2019-03-31"}, Ids({LastId})},
        {"two parameters give no period", {"7", "2019-03-01"}, Ids({BeforeId, FirstId, LastId, AfterId, MiddleId})},
        {"a begin alone is no period", {"7", "2019-03-01", ""}, Ids({BeforeId, FirstId, LastId, AfterId, MiddleId})},
        {"an end alone is no period", {"7", "", "2019-03-01"}, Ids({BeforeId, FirstId, LastId, AfterId, MiddleId})},
        {"an item without events", {"9"}, {}},
        {"an unreadable item", {"x"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnOf(Run(80, c.Parameters), "1551"), c.Events) << c.Name;
}

TEST_F(StockItemEventsQuery, ChangesCarryTheirSignAndRegionalForm)
{
    const TQueryData query = Run(80, {"7"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"1551", "1553", "1554", "1557", "1558"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "7", "10", "12", "12"}));
    EXPECT_EQ(ColumnOf(query, "1553"), (QList<QByteArray>{"2019-02-28 23:59:59", "2019-03-01 00:00:00",
                                                          "2019-03-31 23:59:59", "2019-04-01 00:00:00",
                                                          "2019-03-15 12:30:00"}));
    EXPECT_EQ(ColumnOf(query, "1557"),
              (QList<QByteArray>{"+5", "-5", "0", "+1:30", "+2,25"}));
    EXPECT_EQ(ColumnOf(query, "1558"),
              (QList<QByteArray>{"5", "0", "0", "1:30", QStringLiteral("1\u00A0002,25").toUtf8()}));
    EXPECT_EQ(RowOf(query, 2)[2], QStringLiteral("Inwentaryzacja\r\nbez zmian").toUtf8());
}

// The list reads each event's quantities straight from their table; where a record is gone it
// must still show what a copy of the event loaded from the store shows: a new quantity's.
TEST_F(StockItemEventsQuery, AnEventWhoseQuantitiesAreGoneShowsWhatALoadedCopyShows)
{
    Zoreradarod::TStockItemEvent stored;
    stored.SetId(FirstId);
    Store->RetrieveObjectTree(stored);
    Dbstorage::TGlobalContainer* quantities = Store->FindContainer(30);
    ASSERT_NE(quantities, nullptr);
    for (uint32_t id : {stored.QuantityChangeId.GetValue(), stored.UpdatedQuantityId.GetValue()})
        quantities->Remove(quantities->FindById(id));

    Zoreradarod::TStockItemEvent loaded;
    loaded.SetId(FirstId);
    Store->RetrieveObjectTree(loaded);
    const QList<QByteArray> row = RowOf(Run(80, {"7", "2019-03-01", "2019-03-01"}), 0);
    EXPECT_EQ(row[3], "+" + loaded.GetQuantityChange()->GetLocaleText().toUtf8());
    EXPECT_EQ(row[4], loaded.GetUpdatedQuantity()->GetLocaleText().toUtf8());
    EXPECT_EQ(row.mid(3), (QList<QByteArray>{"+1", "1"}));
}

TEST_F(StockItemEventsQuery, TheStockItemIsRequired)
{
    // Without it the read of the missing line fails: no store error, the list's own failure.
    EXPECT_THROW(FailureOf(80), EListError);
    EXPECT_EQ(FailureOf(80, {"7"}), 0u);
}

} // namespace
