// The index from an invoice data id back to the invoice that owns it.
#include "storetestbase.h"

#include "billvault/store/reversesimpleindex.h"

#include "datacore/objectproperty.h"
#include "invoices/model/customer.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"

namespace {

using Dbstorage::TReverseSimpleIndex;

class ReverseSimpleIndex : public Storetest::OrdwellStoreTest {
protected:
    void SetUp() override
    {
        Storetest::OrdwellStoreTest::SetUp();
        static Dbstorage::TBasicObjectListAccess listAccess;
        if (!Dbstorage::ObjectListAccess())
            Dbstorage::SetObjectListAccess(&listAccess);
    }

    // Stores a document and gives its column 1882 the text, as a damaged file could.
    template <class T>
    TBasicDataObject* AddWithInvoiceData(const QString& value)
    {
        T document;
        FStore.InsertObjectTree(document);
        TBasicDataObject* stored = FStore.FindContainer(document.GetTypeId())->FindById(document.GetId());
        stored->GetPropertyByColumn(1882)->SetAsString(value);
        return stored;
    }

    Dbstorage::TDBStorage FStore;
};

TEST_F(ReverseSimpleIndex, ANewIndexFindsNothing)
{
    TReverseSimpleIndex index;
    for (uint32_t value : {0u, 1u, 999u, 4294967295u})
        EXPECT_EQ(index.Find(value), nullptr) << value;
    EXPECT_EQ(index.GetMaximum(), 0u);
    EXPECT_EQ(index.GetLength(), 0u);
}

TEST_F(ReverseSimpleIndex, FindsTheObjectsByTheirValues)
{
    TBasicDataObject* five = AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("5"));
    TBasicDataObject* last = AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("1200"));
    TReverseSimpleIndex index;
    index.Build(FStore, 28, 1882);
    EXPECT_EQ(index.GetLength(), 2000u);
    EXPECT_EQ(index.GetMaximum(), 1200u);
    EXPECT_EQ(index.Find(5), five);
    EXPECT_EQ(index.Find(1200), last);
    EXPECT_EQ(index.Find(6), nullptr);
    EXPECT_EQ(index.Find(1201), nullptr);
    EXPECT_EQ(index.Find(1999), nullptr);
    index.Clear();
    EXPECT_EQ(index.Find(5), nullptr);
    EXPECT_EQ(index.GetMaximum(), 0u);
}

TEST_F(ReverseSimpleIndex, ADamagedValueClaimsNoMemory)
{
    TBasicDataObject* kept = AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("7"));
    AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("4294967000"));
    AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("52428801"));
    TReverseSimpleIndex index;
    index.Build(FStore, 28, 1882);
    EXPECT_EQ(index.GetLength(), 1000u);
    EXPECT_EQ(index.GetMaximum(), 7u);
    EXPECT_EQ(index.Find(7), kept);
    EXPECT_EQ(index.Find(4294967000u), nullptr);
    EXPECT_FALSE(index.Reserve(4294967000u));
    EXPECT_FALSE(index.Reserve(52428801u));
    EXPECT_EQ(index.GetLength(), 1000u);
    EXPECT_TRUE(index.Reserve(2500));
    EXPECT_EQ(index.GetLength(), 3000u);
}

TEST_F(ReverseSimpleIndex, BuildsAddUpAndALaterObjectWins)
{
    AddWithInvoiceData<Zoreradarod::TRegularInvoice>(QStringLiteral("3"));
    TBasicDataObject* receipt = AddWithInvoiceData<Zoreradarod::TReceipt>(QStringLiteral("3"));
    TBasicDataObject* margin = AddWithInvoiceData<Zoreradarod::TMarginInvoice>(QStringLiteral("0"));
    TReverseSimpleIndex index;
    index.BuildOverInvoices(FStore);
    EXPECT_EQ(index.Find(3), receipt);
    // Under 0, with no larger value the maximum would stay 0.
    EXPECT_EQ(index.Find(0), margin);
    EXPECT_EQ(index.GetMaximum(), 3u);
}

TEST_F(ReverseSimpleIndex, TypesWithoutTheColumnOrATableLeaveItUnchanged)
{
    Zoreradarod::TCustomer customer;
    FStore.InsertObjectTree(customer);
    TReverseSimpleIndex index;
    index.Build(FStore, 16, 1882);
    index.Build(FStore, 4000, 1882);
    EXPECT_EQ(index.GetLength(), 0u);
    EXPECT_EQ(index.GetMaximum(), 0u);
    EXPECT_EQ(index.Find(0), nullptr);
}

} // namespace
