// Columns that the ledger and the Ordwell model both number (202 to 204, 232 to 234, 872 to
// 875) keep one process-wide metadata entry, the first declared. In qm that is the ledger's, as
// qm loads its ledger before any import; billvault holds the Ordwell model alone. The other
// tests of this program stand for billvault, so the ledger is made first in a process of its own.
#include "fvmodeltest.h"

#include "invoices/model/customer.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/salesregisterrecord.h"

#include "datacore/objectmetaproperty.h"
#include "datacore/objectpropertiesindex.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/qmdataobjectfactory.h"

#include <cstdlib>
#include <memory>

namespace {

using Fvmodeltest::FvModelTest;

bool MakeLedgerColumnsFirst()
{
    // A customer, a book entry and a depreciation month of the ledger.
    Qmdataspace::TDepreciationMonth month;
    for (uint16_t type : {16, 18}) {
        std::unique_ptr<TBasicDataObject> object(Qmdataspace::GetQmDataObjectFactory()->CreateObject(type, false));
        if (!object)
            return false;
    }
    return true;
}

int RegisteredTypeCode(unsigned column)
{
    return TObjectPropertiesIndex::Instance()->GetMeta(column)->GetTypeCode();
}

void CheckOrdwellObjectsUnderTheLedgersColumnMetadata()
{
    ASSERT_TRUE(MakeLedgerColumnsFirst());
    // The ledger's book entry declared 232 to 234 as its month id, position and date.
    EXPECT_EQ(RegisteredTypeCode(232), 3);
    EXPECT_EQ(RegisteredTypeCode(234), 8);

    Zoreradarod::TProductQuantity quantity;
    quantity.DecimalMode.SetValue(false);
    quantity.Quantity.SetValue(2.75);
    quantity.Decimals.SetValue(3);
    Zoreradarod::TCustomer customer;
    uint32_t nextId = 40;
    Fvmodeltest::FillFvTree(customer, nextId);
    Zoreradarod::TSalesRegisterRecord line;
    Fvmodeltest::FillFvTree(line, nextId);

    for (const TBasicDataObject* source : std::initializer_list<const TBasicDataObject*>{&quantity, &customer, &line}) {
        const QByteArray xml = Fvmodeltest::FvFullXml(*source);
        std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(source->GetTypeId(), false));
        ASSERT_NE(applied, nullptr);
        ASSERT_TRUE(applied->ApplyReplyText(xml, false)) << xml.constData();
        EXPECT_EQ(Fvmodeltest::FvFullXml(*applied).toStdString(), xml.toStdString());
    }

    std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(30, false));
    applied->ApplyReplyText(Fvmodeltest::FvFullXml(quantity), false);
    auto* read = dynamic_cast<Zoreradarod::TProductQuantity*>(applied.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->DecimalMode.GetValue());
    EXPECT_EQ(read->Quantity.GetValue(), 2.75);
    EXPECT_EQ(read->Decimals.GetValue(), 3);
    // The XML names the column's registered type, the ledger's; the value read back is still
    // the Ordwell class's own, as above.
    EXPECT_TRUE(Fvmodeltest::FvFullXml(quantity).contains("<fld column=\"232\" value=\"0\" type=\"3\" />"));
    EXPECT_EQ(RegisteredTypeCode(872), 3);
}

TEST_F(FvModelTest, OrdwellObjectsFromXmlKeepEveryValueUnderTheLedgersColumnMetadata)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CheckOrdwellObjectsUnderTheLedgersColumnMetadata();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
