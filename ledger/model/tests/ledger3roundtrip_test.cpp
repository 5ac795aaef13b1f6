// The equipment record, VAT register and declaration types read back from their binary
// records and their full object XML exactly as they were written.
#include "datacore/basicobjectlist.h"
#include "datacore/dataserverlink.h"
#include "datacore/objectproperty.h"
#include "ledgertest.h"

#include <QBuffer>

#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

const uint16_t Types[] = {24, 25, 26, 27, 28, 29};

class Ledger3RoundTrip : public LedgerTest {};

TEST_F(Ledger3RoundTrip, FactoryMakesEachTypeWithItsOwnId)
{
    // Each type is made with the flag false and then true, and the checks inside make no exception
    // for either: both forms must report the same ids, parent and link column.
    for (bool flat : {false, true})
        for (uint16_t type : Types) {
            std::unique_ptr<TBasicDataObject> object(GetQmDataObjectFactory()->CreateObject(type, flat));
            ASSERT_NE(object, nullptr) << type;
            EXPECT_EQ(object->GetTypeId(), type);
            // The equipment record is the one record of its table.
            EXPECT_EQ(object->GetId(), type == 25 ? 1u : 0u) << type;
            EXPECT_EQ(object->GetParent(), nullptr) << type;
            EXPECT_EQ(object->GetLinkColumn(), 0) << type;
            EXPECT_FALSE(object->IsReferential()) << type;
        }
}

TEST_F(Ledger3RoundTrip, ThroughFullXmlUnchanged)
{
    for (uint16_t type : Types) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        ASSERT_NE(original, nullptr) << type;
        uint32_t nextId = 100;
        Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { Ledgertest::FillDistinctValues(o, 0); }, 2);
        Ledgertest::ExpectFullXmlReadsBack(*original);
    }
}

TEST_F(Ledger3RoundTrip, ThroughBinaryUnchanged)
{
    for (uint16_t type : Types) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        Ledgertest::FillDistinctValues(*original, 4711);
        QByteArray bytes = Ledgertest::BinaryOf(*original);
        // The original is made with the flag false and the copy with true, so the binary record
        // must mean the same to both forms.
        std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(type, true));
        // QBuffer works on the array it is pointed at, so bytes has to stay alive and unchanged
        // until the read is over.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        copy->ReadBinary(buffer, CurrentContainerSign());
        // Matching values would not reveal a reader that stops short of the record's end. Being at
        // the end shows that as many bytes were consumed as were written.
        EXPECT_TRUE(buffer.atEnd()) << type;
        EXPECT_EQ(Ledgertest::ValuesOf(*copy), Ledgertest::ValuesOf(*original)) << type;
    }
}

} // namespace

namespace {

TEST_F(Ledger3RoundTrip, RegisterXmlCarriesItsRows)
{
    std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(26, false));
    uint32_t nextId = 100;
    Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { Ledgertest::FillDistinctValues(o, 0); }, 2);
    const QByteArray xml = Ledgertest::FullXml(*original);
    std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(26, false));
    ASSERT_TRUE(applied->ApplyReplyText(xml, false));
    // The cast gives null when the first sub-object is not a list, which is why the pointer is
    // asserted before its rows are counted.
    auto* rows = dynamic_cast<TBasicObjectList*>(applied->GetSubObject(0));
    ASSERT_NE(rows, nullptr);
    // The count goes with the 2 passed to FillTree. It is asserted, not just expected, because
    // item 1, the second row, is read next.
    ASSERT_EQ(rows->GetCount(), 2u);
    EXPECT_EQ(Ledgertest::ValuesOf(*rows->GetItem(1)),
              Ledgertest::ValuesOf(*dynamic_cast<TBasicObjectList*>(original->GetSubObject(0))->GetItem(1)));
}

} // namespace
