#include "billvault/store/storelookups.h"

#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "invoices/model/product.h"
#include "platform/os/ansicodec.h"
#include "storage/globalcontainer.h"

#include <cmath>

namespace Dbstorage {

namespace {

constexpr int StoreLookupCurrencyType = 31;
constexpr unsigned StoreLookupIsoColumn = 326;

QString StoredIso(const TBasicDataObject& currency)
{
    const TObjectProperty* iso = currency.GetPropertyByColumn(StoreLookupIsoColumn);
    return iso ? iso->AsString() : QString();
}

} // namespace

bool IsSaleDocumentType(unsigned documentType)
{
    return documentType >= 1 && documentType <= 10;
}

bool IsPaymentDocumentType(int documentType)
{
    return documentType >= 11 && documentType <= 13;
}

bool IsStockDocumentType(int documentType)
{
    return documentType >= 18 && documentType <= 21;
}

bool IsPayableDocumentType(int documentType)
{
    switch (documentType) {
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
        return false;
    default:
        return true;
    }
}

uint32_t CurrencyIdByIso(const TDBStorage& store, const QByteArray& iso)
{
    const TGlobalContainer* table = store.FindContainer(StoreLookupCurrencyType);
    if (!table)
        return 0;
    const QString wanted = Platform::AnsiToString(Platform::AnsiLower(iso));
    for (unsigned i = 0; i < table->Count(); ++i) {
        const TBasicDataObject* currency = table->GetObject(i);
        if (StoredIso(*currency).toLower() == wanted)
            return currency->GetId();
    }
    return 0;
}

QString CurrencyIsoById(const TDBStorage& store, uint32_t id)
{
    const TGlobalContainer* table = store.FindContainer(StoreLookupCurrencyType);
    const TBasicDataObject* currency = table ? table->FindById(id) : nullptr;
    return currency ? StoredIso(*currency) : QString();
}

QString VatRateToText(double rate)
{
    if (rate < 0)
        return QString::number(static_cast<long long>(std::trunc(rate)));
    return FloatToDBStr(Zoreradarod::StoredVatRateToPercent(rate), -1);
}

QString CurrencyToText(Currency amount, int decimals)
{
    if (decimals <= 0)
        decimals = 2;
    return FloatToDBStr(double(amount.Val) * 0.0001, decimals);
}

} // namespace Dbstorage
