#include "ledger/model/qmdataobjectfactory.h"

#include "datacore/basicobjectlist.h"
#include "datacore/objectproperty.h"
#include "datacore/publiclist.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/customer.h"
#include "ledgertest.h"

#include <QBuffer>

#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

class Factory : public LedgerTest {};

// The ledger types this model makes, and the class-specific sub-objects a full object has.
const uint16_t MadeTypes[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                              39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};

TEST_F(Factory, MakesTypesByIdAndNothingOutsideTheLedger)
{
    TQmDataObjectFactory* factory = GetQmDataObjectFactory();
    EXPECT_EQ(factory, GetQmDataObjectFactory());
    EXPECT_EQ(factory->CreateObject(15, false), nullptr);
    EXPECT_EQ(factory->CreateObject(61, false), nullptr);
    for (uint16_t type : MadeTypes) {
        std::unique_ptr<TBasicDataObject> object(factory->CreateObject(type, false));
        ASSERT_NE(object, nullptr) << type;
        EXPECT_EQ(object->GetTypeId(), type);
        // The equipment record, the fixed-assets register and the payroll are the one record
        // of their tables: id 1.
        EXPECT_EQ(object->GetId(), type == 25 || type == 39 || type == 48 ? 1u : 0u);
        EXPECT_EQ(object->GetParent(), nullptr);
        EXPECT_FALSE(object->IsReferential());
    }
    std::unique_ptr<TBasicDataObject> customer(factory->CreateObject(16, false));
    EXPECT_NE(dynamic_cast<TCustomer*>(customer.get()), nullptr);
    EXPECT_EQ(factory->CreatePublicList(1), nullptr);
}

TEST_F(Factory, PublicListsAskTheLedgerModelWhichHasNone)
{
    // Whatever hook was there before, the ledger's answers: no list of any number, so a public
    // list stays unloaded.
    TPublicList::SetListMaker([](uint32_t) { return new TBasicObjectList(16, nullptr, 0, 0); });
    InstallPublicListHook();
    for (uint32_t number : {0u, 1u, 7u}) {
        TPublicList list(number);
        EXPECT_EQ(list.GetList(), nullptr) << number;
        EXPECT_FALSE(list.IsLoaded()) << number;
    }
    TPublicList::SetListMaker(nullptr);
}

TEST_F(Factory, BareEntryHasNoSubObjects)
{
    std::unique_ptr<TBasicDataObject> bare(TDataObjectFactory::CreateByType(18, true));
    std::unique_ptr<TBasicDataObject> full(TDataObjectFactory::CreateByType(18, false));
    auto* bareItem = dynamic_cast<TBookItem*>(bare.get());
    auto* fullItem = dynamic_cast<TBookItem*>(full.get());
    ASSERT_TRUE(bareItem && fullItem);
    EXPECT_EQ(bareItem->GetSubObjectCount(), 0u);
    EXPECT_EQ(bareItem->GetCustomer(), nullptr);
    EXPECT_EQ(bareItem->GetVatRecord(), nullptr);
    EXPECT_EQ(fullItem->GetSubObjectCount(), 2u);
    EXPECT_NE(fullItem->GetCustomer(), nullptr);
    EXPECT_NE(fullItem->GetVatRecord(), nullptr);
}

TEST_F(Factory, ColumnTestRanksSigns)
{
    TQmDataObjectFactory* f = GetQmDataObjectFactory();
    EXPECT_TRUE(f->ColumnExistsInVersion("", "QM100MOR12"));
    EXPECT_FALSE(f->ColumnExistsInVersion("QM510MOR18", "QM500MOR18"));
    EXPECT_TRUE(f->ColumnExistsInVersion("QM400MOR17", "QM400MOR17"));
    EXPECT_TRUE(f->ColumnExistsInVersion("QM400MOR17", "QM510MOR18"));
    EXPECT_FALSE(f->ColumnExistsInVersion("TMP", "QM510MOR18"));
    EXPECT_FALSE(f->ColumnExistsInVersion("TMP", "TMP"));
    EXPECT_FALSE(f->ColumnExistsInVersion("QM400MOR17", "NOSUCHSIGN"));
    EXPECT_TRUE(f->ColumnExistsInVersion("NOSUCHSIGN", "OTHERSIGN"));
    EXPECT_TRUE(f->ColumnExistsInVersion("", ""));
}

TEST_F(Factory, KnowsExactlyTheContainerSigns)
{
    TQmDataObjectFactory* f = GetQmDataObjectFactory();
    for (const QByteArray& sign : ContainerSigns())
        EXPECT_TRUE(f->IsKnownSignature(sign)) << sign.constData();
    EXPECT_FALSE(f->IsKnownSignature("QM120MOR13_BCK"));
    EXPECT_FALSE(f->IsKnownSignature("qm510mor18"));
    EXPECT_FALSE(f->IsKnownSignature("TMP"));
    EXPECT_FALSE(f->IsKnownSignature(""));
}

TEST_F(Factory, SignListsAreOrderedOldestFirst)
{
    ASSERT_EQ(ContainerSigns().size(), 13);
    EXPECT_EQ(ContainerSignOrdinal("QM100MOR12"), 1);
    EXPECT_EQ(ContainerSignOrdinal("QM400MOR17"), 9);
    EXPECT_EQ(ContainerSignOrdinal("QM510MOR18"), 13);
    EXPECT_EQ(ContainerSignOrdinal("QM100MOR12_BCK"), 0);
    EXPECT_EQ(CurrentContainerSign(), QByteArray("QM510MOR18"));
    EXPECT_EQ(ArchiveSignOrdinal("QM100MOR12_BCK"), 1);
    EXPECT_EQ(ArchiveSignOrdinal("QM120MOR13_BCK"), 3);
    EXPECT_EQ(ArchiveSignOrdinal("QM120MOR13"), 0);
    EXPECT_EQ(CurrentArchiveSign(), QByteArray("QM120MOR13_BCK"));
    for (const QByteArray& sign : ContainerSigns())
        EXPECT_EQ(sign.size(), 10);
    for (const QByteArray& sign : ArchiveSigns())
        EXPECT_EQ(sign.size(), 14);
}

TEST_F(Factory, VersionSignsOfTheLedgerColumns)
{
    struct Expected {
        uint16_t type;
        unsigned column;
        const char* sign;
    };
    const Expected cases[] = {{18, 239, "QM400MOR17"}, {18, 248, "QM510MOR18"}, {18, 249, "QM510MOR18"},
                              {21, 312, "QM400MOR17"}, {22, 351, "QM500MOR18"}, {43, 896, "QM410MOR17"},
                              {43, 899, "QM500MOR18"}, {43, 900, "QM500MOR18"}, {18, 238, ""},
                              {43, 895, ""}};
    for (const Expected& c : cases) {
        std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(c.type, true));
        TObjectProperty* property = object->GetPropertyByColumn(c.column);
        ASSERT_NE(property, nullptr) << c.column;
        EXPECT_EQ(property->GetVersionSign(), QByteArray(c.sign)) << c.column;
        EXPECT_TRUE(property->GetColumnCaption().isEmpty()) << c.column;
    }
}

} // namespace
