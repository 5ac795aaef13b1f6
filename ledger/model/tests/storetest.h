#pragma once
// A ledger store with the Polish texts loaded, for the tests of its queries and its server.
#include "datacore/dataobjectfactory.h"
#include "ledger/model/dbstorage.h"
#include "ledgertest.h"
#include "polishtexts.h"
#include "storage/localdataserverlink.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <functional>
#include <memory>

namespace Ledgertest {

// A ledger store that lacks one table, as a damaged or foreign store would: the queries and
// actions that need that table must fail with a store error, not crash.
class TStoreWithout : public Dbstorage::TDBStorage {
public:
    explicit TStoreWithout(int missingType) : FMissingType(missingType) {}
    Dbstorage::TGlobalContainer* FindContainer(int typeId) const override
    {
        return typeId == FMissingType ? nullptr : TDBStorage::FindContainer(typeId);
    }

private:
    int FMissingType;
};

class StoreTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        ASSERT_TRUE(Polishtexts::Use());
        // The store reads sub-lists back through the framework's object lists.
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
    }
    void TearDown() override
    {
        Polishtexts::Release();
        LedgerTest::TearDown();
    }
    // The query's result; a store error code fails the test and leaves what was declared.
    Dbstorage::TQueryData RunQuery(uint32_t id, QList<QString> parameters)
    {
        Dbstorage::TQueryData query;
        query.QueryId = id;
        query.Parameters = parameters;
        try {
            store.ExecuteQuery(query);
        } catch (uint32_t code) {
            ADD_FAILURE() << "query " << id << " failed with " << code;
        }
        return query;
    }
    // The store error code the query raises; 0 when it raises none.
    uint32_t QueryError(uint32_t id, QList<QString> parameters, Dbstorage::TQueryData* query = nullptr)
    {
        Dbstorage::TQueryData local;
        Dbstorage::TQueryData& q = query ? *query : local;
        q.QueryId = id;
        q.Parameters = parameters;
        try {
            store.ExecuteQuery(q);
        } catch (uint32_t code) {
            return code;
        }
        return 0;
    }

    // Stores a flat object, set up before the table indexes it.
    template <class T>
    T* Add(const std::function<void(T&)>& setUp = {})
    {
        std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(T().GetTypeId(), true));
        T* typed = dynamic_cast<T*>(made.get());
        if (setUp)
            setUp(*typed);
        EXPECT_GE(store.FindContainer(typed->GetTypeId())->Insert(typed), 0);
        made.release();
        return typed;
    }

    Dbstorage::TDBStorage store;
};

} // namespace Ledgertest
