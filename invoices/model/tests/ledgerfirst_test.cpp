// Columns that the ledger and the Ordwell model both number (202 to 204, 232 to 234, 872 to
// 875) keep one process-wide metadata entry, the first declared. In qm that is the ledger's:
// these objects are made before any test runs, as qm loads its ledger before any import.
#include "fvmodeltest.h"

#include "invoices/model/customer.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/salesregisterrecord.h"

#include "datacore/objectmetaproperty.h"
#include "datacore/objectpropertiesindex.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/qmdataobjectfactory.h"

#include <memory>

namespace {

using Fvmodeltest::FvModelTest;

const bool FvLedgerColumnsFirst = [] {
    // A customer, a book entry and a depreciation month of the ledger.
    Qmdataspace::TDepreciationMonth month;
    for (uint16_t type : {16, 18}) {
        std::unique_ptr<TBasicDataObject> object(Qmdataspace::GetQmDataObjectFactory()->CreateObject(type, false));
        if (!object)
            return false;
    }
    return true;
}();

int RegisteredTypeCode(unsigned column)
{
    return TObjectPropertiesIndex::Instance()->GetMeta(column)->GetTypeCode();
}

TEST_F(FvModelTest, OrdwellObjectsFromXmlKeepEveryValueUnderTheLedgersColumnMetadata)
{
    ASSERT_TRUE(FvLedgerColumnsFirst);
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
    // The XML names each value's own type, not the registered one.
    EXPECT_TRUE(Fvmodeltest::FvFullXml(quantity).contains("<fld column=\"232\" value=\"0\" type=\"1\" />"));
    EXPECT_EQ(RegisteredTypeCode(872), 3);
}

} // namespace
