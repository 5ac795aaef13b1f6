#include "fvmodeltest.h"

#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/fvtables.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/datetime.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/exception.h"

#include <map>

namespace {

using Fvmodeltest::FvModelTest;

// A data server answering the currency (21) and interest-rate (95) queries with ids, and
// loads with stored fields; a query without an answer fails as a store error would.
class TFvTablesServer : public Datacore::TDataServerLink {
public:
    TFvTablesServer() : FSaved(Datacore::DataServerLink()) { Datacore::SetDataServerLink(this); }
    ~TFvTablesServer() override { Datacore::SetDataServerLink(FSaved); }

    void ExecuteQuery(uint32_t queryId, bool, uint32_t, uint32_t, const QStringList&,
                      Datacore::TServerLists& lists) override
    {
        ++QueryRuns;
        auto ids = Ids.find(queryId);
        if (ids == Ids.end())
            throw Exception(QStringLiteral("select failed"));
        lists.ColumnNumbers = {"1"};
        lists.Aliases = {"id"};
        lists.Types = {"3"};
        lists.Values = ids->second;
    }
    void LoadObject(TBasicDataObject& object, unsigned) override
    {
        auto fields = Stored.find({object.GetTypeId(), object.GetId()});
        if (fields != Stored.end())
            object.SetFields(fields->second);
    }
    uint32_t InsertObject(TBasicDataObject&, const Dbstorage::TDuplicationInfo*, const uint32_t*) override { return 0; }
    void UpdateObject(TBasicDataObject&, bool, const Dbstorage::TDuplicationInfo*) override {}
    void DeleteObject(TBasicDataObject&) override {}
    void ReleaseObject(TBasicDataObject&) override {}
    void DeleteObjects(uint16_t, const std::vector<uint32_t>&) override {}
    QByteArray IsInUseReply(uint16_t, const std::vector<uint32_t>&) override { return {}; }
    [[noreturn]] void RaiseInvalidServerReply() override { throw Exception(QStringLiteral("invalid reply")); }

    std::map<uint32_t, QList<QByteArray>> Ids;
    std::map<std::pair<uint16_t, uint32_t>, TBasicDataObject::TDBFields> Stored;
    int QueryRuns = 0;

private:
    Datacore::TDataServerLink* FSaved;
};

TEST_F(FvModelTest, TablesLoadOnlyFromTheInvoiceStoreWithTheModelsFactory)
{
    TFvTablesServer server;
    server.Stored[{31, 5}] = {{326, "EUR"}, {327, QStringLiteral("€")}, {329, "1"}, {330, "4.2931"}};
    server.Stored[{31, 7}] = {{326, "USD"}};
    server.Stored[{90, 1}] = {{2052, "2016-01-01"}, {2053, "0.07"}};
    server.Stored[{90, 2}] = {{2052, "2014-01-01"}, {2053, "0.13"}};

    // qm: the installed server is the ledger's store; nothing is asked of it.
    EXPECT_EQ(Zoreradarod::CurrenciesList()->GetCount(), 0u);
    EXPECT_EQ(Zoreradarod::InterestRatesList()->GetCount(), 0u);
    EXPECT_EQ(server.QueryRuns, 0);

    // The invoice store declared, but the ledger's factory current: still nothing.
    Zoreradarod::SetModelDataServer(&server);
    TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
    EXPECT_EQ(Zoreradarod::CurrenciesList()->GetCount(), 0u);
    EXPECT_EQ(server.QueryRuns, 0);
    TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());

    // A failing select leaves the table empty and is tried again on the next use.
    EXPECT_EQ(Zoreradarod::CurrenciesList()->GetCount(), 0u);
    EXPECT_EQ(server.QueryRuns, 1);
    EXPECT_EQ(Zoreradarod::CurrenciesList()->GetCount(), 0u);
    EXPECT_EQ(server.QueryRuns, 2);

    server.Ids[21] = {"5", "7"};
    server.Ids[95] = {"1", "2"};
    Zoreradarod::TCurrenciesList* currencies = Zoreradarod::CurrenciesList();
    ASSERT_EQ(currencies->GetCount(), 2u);
    EXPECT_EQ(currencies->FindTypedById(5)->Iso.AsString(), QStringLiteral("EUR"));
    EXPECT_EQ(currencies->FindTypedById(5)->CurrentRate.GetValue(), 4.2931);
    EXPECT_EQ(currencies->FindTypedById(7)->Denominator.GetValue(), 1u);
    EXPECT_EQ(Zoreradarod::CurrenciesList(), currencies);
    EXPECT_EQ(server.QueryRuns, 3);

    // The interest table comes sorted by date.
    Zoreradarod::TInterestRatesList* rates = Zoreradarod::InterestRatesList();
    ASSERT_EQ(rates->GetCount(), 2u);
    EXPECT_EQ(rates->GetTypedItem(0)->Date.GetValue(), EncodeDate(2014, 1, 1));
    EXPECT_EQ(rates->GetTypedItem(0)->GetEndDate(), EncodeDate(2015, 12, 31));
    EXPECT_EQ(server.QueryRuns, 4);
    Zoreradarod::InterestRatesList();
    EXPECT_EQ(server.QueryRuns, 4);

    currencies->Clear();
    rates->Clear();
    Zoreradarod::SetModelDataServer(nullptr);
}

} // namespace
