#include "invoices/model/fvdataobjectfactory.h"

#include "invoices/model/actualissuer.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/customersdiritem.h"
#include "invoices/model/fvsigns.h"
#include "invoices/model/interestrate.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/salesregister.h"
#include "invoices/model/salesregisterrecord.h"

namespace Zoreradarod {

namespace {

// The usual constructor of the model's record classes.
template <class T>
TBasicDataObject* MakeFvObject(bool shallow)
{
    return new T(nullptr, 0, shallow, false);
}

} // namespace

TBasicDataObject* TFvDataObjectFactory::CreateObject(uint16_t typeId, bool shallow)
{
    switch (typeId) {
    case 16:
        return MakeFvObject<TCustomer>(shallow);
    case 17:
        return MakeFvObject<TProduct>(shallow);
    case 18:
        return new TCustomersDirItem();
    case 19:
        return new TProductsDirItem();
    case 30:
        return new TProductQuantity(nullptr, 0);
    case 31:
        return new TCurrency();
    case 53:
        return MakeFvObject<TSalesRegisterRecord>(shallow);
    case 54:
        return new TSalesRegister(nullptr, 0);
    case 90:
        return MakeFvObject<TInterestRate>(shallow);
    case 91:
        return MakeFvObject<TActualIssuer>(shallow);
    case 92:
        return MakeFvObject<TActualRecipient>(shallow);
    default:
        return nullptr;
    }
}

bool TFvDataObjectFactory::ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign)
{
    if (columnSign == TemporaryColumnSign)
        return false;
    if (storedSign.isEmpty())
        return true;
    return DataSignRank(storedSign) >= DataSignRank(columnSign);
}

bool TFvDataObjectFactory::IsKnownSignature(const QByteArray& sign)
{
    return DataSignRank(sign) != 0;
}

TFvDataObjectFactory* GetFvDataObjectFactory()
{
    static TFvDataObjectFactory factory;
    return &factory;
}

} // namespace Zoreradarod
