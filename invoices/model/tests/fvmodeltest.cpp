#include "fvmodeltest.h"

#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/basicobjectlist.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/objectproperty.h"

namespace Fvmodeltest {

void FvModelTest::SetUp()
{
    FSavedFactory = TDataObjectFactory::GetCurrent();
    TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
}

void FvModelTest::TearDown()
{
    if (FSavedFactory)
        TDataObjectFactory::MakeCurrent(FSavedFactory);
}

Currency FvMoney(const char* text)
{
    return Currency::FromReal(QByteArray(text).toDouble());
}

void SetFvLine(Zoreradarod::TStockManagingRecordBase& line, const char* price, double rate, double quantity,
               unsigned basis, const QString& name)
{
    Zoreradarod::TProduct* product = line.GetProduct();
    ASSERT_NE(product, nullptr);
    product->Name.SetValue(name.isEmpty() ? QStringLiteral("towar %1").arg(rate) : name);
    product->UnitType.SetValue(QStringLiteral("szt."));
    product->SetVatRate(rate);
    if (basis == 2)
        product->GrossPrice.SetValue(FvMoney(price));
    else
        product->NetPrice.SetValue(FvMoney(price));
    product->CalcBy.SetValue(basis);
    product->UpdatePrices();
    line.GetQuantityObject()->Quantity.SetValue(quantity);
}

namespace {

QString FvDistinctValue(const TObjectProperty& property)
{
    const QString n = QString::number(property.GetColumn());
    switch (property.GetTypeCode()) {
    case 1:
        return property.AsString() == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
    case 2:
        return u'-' + n;
    case 3:
        return n;
    case 4:
        return QStringLiteral("0.0375");
    case 5:
        return QStringLiteral("-9876.5432");
    case 6:
        return QStringLiteral("źdźbło <%1> & \"ćma\"").arg(n);
    case 7:
        return QStringLiteral("2016-02-29 13:45:07");
    case 8:
        return QStringLiteral("2016-02-29");
    case 9:
        return QStringLiteral("14:30:15");
    case 10:
        return QStringLiteral("wiersz %1\r\n\tżółw").arg(n);
    case 13:
        return QString::number(property.GetColumn() % 250);
    default:
        ADD_FAILURE() << "no test value for type code " << property.GetTypeCode() << " of column "
                      << property.GetColumn();
        return property.AsString();
    }
}

} // namespace

void FillFvTree(TBasicDataObject& object, uint32_t& nextId, unsigned listDepth)
{
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty* property = object.GetProperty(i);
        property->SetAsString(FvDistinctValue(*property));
    }
    object.SetId(nextId++);
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        auto* list = dynamic_cast<TBasicObjectList*>(sub);
        if (!list) {
            FillFvTree(*sub, nextId, listDepth);
            continue;
        }
        if (listDepth == 0)
            continue;
        if (list->GetCount() == 0)
            list->AddNew();
        for (unsigned k = 0; k < list->GetCount(); ++k)
            FillFvTree(*list->GetItem(k), nextId, listDepth - 1);
    }
}

QByteArray FvFullXml(const TBasicDataObject& object)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, true, true);
    return Datacore::JoinXmlLines(lines);
}

bool DuplicateKeysMeet(const TBasicDataObject& a, const TBasicDataObject& b)
{
    TDuplicateKeys ka, kb;
    EXPECT_TRUE(a.GetDuplicateKeys(ka));
    EXPECT_TRUE(b.GetDuplicateKeys(kb));
    return ka.Meets(kb);
}

} // namespace Fvmodeltest
