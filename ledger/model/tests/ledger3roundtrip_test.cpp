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

void FillValues(TBasicDataObject& object, uint32_t id)
{
    object.SetId(id);
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty* p = object.GetProperty(i);
        const QString n = QString::number(p->GetColumn());
        switch (p->GetTypeCode()) {
        case 1: p->SetAsString(p->AsString() == "1" ? "0" : "1"); break;
        case 3: p->SetAsString(n); break;
        case 4: p->SetAsString("-1.000000"); break;
        case 5: p->SetAsString("-1234.5678"); break;
        case 6: p->SetAsString(QStringLiteral("zażółć <%1> & \"gęślą\"").arg(n)); break;
        case 8: p->SetAsString("2018-03-04"); break;
        default: FAIL() << "unexpected type code " << p->GetTypeCode() << " in column " << p->GetColumn();
        }
    }
}



class Ledger3RoundTrip : public LedgerTest {};

TEST_F(Ledger3RoundTrip, FactoryMakesEachTypeWithItsOwnId)
{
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
        Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { FillValues(o, 0); }, 2);
        const QByteArray xml = Ledgertest::FullXml(*original);

        std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(type, false));
        ASSERT_TRUE(applied->ApplyReplyText(xml, false)) << type;
        EXPECT_EQ(Ledgertest::FullXml(*applied).toStdString(), xml.toStdString()) << type;

        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText(xml)) << type;
        EXPECT_EQ(Ledgertest::FullXml(generic).toStdString(), xml.toStdString()) << type;
    }
}

TEST_F(Ledger3RoundTrip, ThroughBinaryUnchanged)
{
    for (uint16_t type : Types) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        FillValues(*original, 4711);
        QByteArray bytes = Ledgertest::BinaryOf(*original);
        std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(type, true));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        copy->ReadBinary(buffer, CurrentContainerSign());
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
    Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { FillValues(o, 0); }, 2);
    const QByteArray xml = Ledgertest::FullXml(*original);
    std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(26, false));
    ASSERT_TRUE(applied->ApplyReplyText(xml, false));
    auto* rows = dynamic_cast<TBasicObjectList*>(applied->GetSubObject(0));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetCount(), 2u);
    EXPECT_EQ(Ledgertest::ValuesOf(*rows->GetItem(1)),
              Ledgertest::ValuesOf(*dynamic_cast<TBasicObjectList*>(original->GetSubObject(0))->GetItem(1)));
}

} // namespace
