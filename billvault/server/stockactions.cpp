// Stock and fiscal data of products looked up by name, the stock item of a product, and the
// stock histories cut to their newest events.
#include "billvault/server/dbserver.h"

#include "billvault/server/storetables.h"
#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockitem.h"
#include "storage/globalcontainer.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace Network {

namespace {

constexpr int StockProductType = 17;
constexpr int StockProductsDirectoryType = 19;
constexpr int StockQuantityType = 30;
constexpr int StockItemType = 74;
constexpr int StockEventType = 76;
constexpr uint32_t StockEventItemColumn = 1552;

// The first stock item of the product, in table order; null when it has none. The index on
// the product column is no guide to that order: a changed item moves to the end of its list.
const Zoreradarod::TStockItem* FirstStockItemOf(const Dbstorage::TGlobalContainer& items, uint32_t productId)
{
    for (unsigned i = 0; i < items.Count(); ++i)
        if (const auto* item = dynamic_cast<const Zoreradarod::TStockItem*>(items.GetObject(i));
            item && item->ProductId.GetValue() == productId)
            return item;
    return nullptr;
}

// The requested names, each trimmed and lower-cased; a CR LF or a lone CR ends a name.
QStringList RequestedProductNames(const QString& text)
{
    QString lowered = text.toLower();
    lowered.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QStringList names = lowered.split(QLatin1Char('\r'));
    for (QString& name : names)
        name = TrimControls(name).toString().toLower();
    return names;
}

// For each requested name the product it names (null for none): the first product of the
// directory whose name, trimmed and lower-cased, is the name. The directory is read once, so
// a long list of names costs one pass over it.
std::vector<const Zoreradarod::TProduct*> ProductsByName(const Dbstorage::TDBStorage& store, const QStringList& names)
{
    const Dbstorage::TGlobalContainer& products = RequiredStoreTable(store, StockProductType);
    const Dbstorage::TGlobalContainer& directory = RequiredStoreTable(store, StockProductsDirectoryType);
    QHash<QString, const Zoreradarod::TProduct*> wanted;
    for (const QString& name : names)
        if (!name.isEmpty())
            wanted.insert(name, nullptr);
    qsizetype missing = wanted.size();
    for (unsigned i = 0; i < directory.Count() && missing > 0; ++i) {
        const auto* product =
            dynamic_cast<const Zoreradarod::TProduct*>(products.FindById(DirectoryEntryId(directory.GetObject(i))));
        if (!product)
            continue;
        auto found = wanted.find(TrimControls(product->Name.GetValue()).toString().toLower());
        if (found != wanted.end() && !found.value()) {
            found.value() = product;
            --missing;
        }
    }
    std::vector<const Zoreradarod::TProduct*> result;
    result.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        result.push_back(name.isEmpty() ? nullptr : wanted.value(name));
    return result;
}

QString StockLine(const Dbstorage::TDBStorage& store, const Dbstorage::TGlobalContainer& items,
                  const Zoreradarod::TProduct* product)
{
    const Zoreradarod::TStockItem* item = product ? FirstStockItemOf(items, product->GetId()) : nullptr;
    if (!item)
        return QStringLiteral("0;0;");
    double quantity = Zoreradarod::TProductQuantity().Quantity.GetValue();
    if (const auto* stored = dynamic_cast<const Zoreradarod::TProductQuantity*>(
            RequiredStoreTable(store, StockQuantityType).FindById(item->QuantityId.GetValue())))
        quantity = stored->Quantity.GetValue();
    return QString::number(item->GetId()) + QLatin1Char(';') + FloatToDBStr(quantity, -1) + QLatin1Char(';') +
           product->UnitType.GetValue();
}

QString FiscalLine(const Zoreradarod::TProduct* product)
{
    if (!product)
        return QStringLiteral("0;0;0;");
    return QString::number(product->GetId()) + QLatin1Char(';') +
           (product->Fiscal.GetValue() ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char(';') +
           FloatToDBStr(product->TaxRate.GetValue(), -1) + QLatin1Char(';') + product->FiscalName.GetValue();
}

} // namespace

void TDBServer::DoFindStockItemOfProduct()
{
    if (!RequireFields({"id"}))
        return;
    const Dbstorage::TGlobalContainer& items = RequiredStoreTable(InvoiceStore(), StockItemType);
    const Zoreradarod::TStockItem* item = FirstStockItemOf(items, FPostArray.GetUInt("id"));
    WriteResult(QString::number(item ? item->GetId() : 0), true);
}

void TDBServer::DoGetStockOfProducts()
{
    if (!RequireFields({"productnames"}))
        return;
    const QStringList names = RequestedProductNames(FPostArray.GetText("productnames"));
    RequiredStoreTable(InvoiceStore(), StockProductType);
    RequiredStoreTable(InvoiceStore(), StockProductsDirectoryType);
    const Dbstorage::TGlobalContainer& items = RequiredStoreTable(InvoiceStore(), StockItemType);
    const std::vector<const Zoreradarod::TProduct*> products = ProductsByName(InvoiceStore(), names);
    // An empty name gets the empty line; a name no product bears gets the line of zeros.
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << (names[i].isEmpty() ? QString() : StockLine(InvoiceStore(), items, products[std::size_t(i)]));
    WriteResult(lines.join(QStringLiteral("\r\n")), true);
}

void TDBServer::DoGetFiscalDataOfProducts()
{
    if (!RequireFields({"productnames"}))
        return;
    const QStringList names = RequestedProductNames(FPostArray.GetText("productnames"));
    const std::vector<const Zoreradarod::TProduct*> products = ProductsByName(InvoiceStore(), names);
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << (names[i].isEmpty() ? QString() : FiscalLine(products[std::size_t(i)]));
    WriteResult(lines.join(QStringLiteral("\r\n")), true);
}

void TDBServer::DoTrimStockHistory()
{
    if (!RequireFields({"inventoryhistoryitemlimit"}))
        return;
    const uint32_t limit = FPostArray.GetUInt("inventoryhistoryitemlimit");
    const Dbstorage::TGlobalContainer& items = RequiredStoreTable(InvoiceStore(), StockItemType);
    const Dbstorage::TGlobalContainer& events = RequiredStoreTable(InvoiceStore(), StockEventType);
    const Dbstorage::TDataObjectsMultiIndex* byItem = events.FindIndex(StockEventItemColumn);
    // Each item's events, oldest first, as its event list loads them; the oldest beyond the
    // limit go, all of them at once.
    std::vector<uint32_t> doomed;
    std::vector<uint32_t> history;
    for (unsigned i = 0; i < items.Count(); ++i) {
        const uint32_t itemId = items.GetObject(i)->GetId();
        history.clear();
        if (byItem) {
            for (std::size_t k = 0; k < byItem->Count(itemId); ++k)
                history.push_back(byItem->Get(itemId, k)->GetId());
        } else {
            for (unsigned k = 0; k < events.Count(); ++k)
                if (const TObjectProperty* link = events.GetObject(k)->GetPropertyByColumn(StockEventItemColumn);
                    link && uint32_t(TextToInt64(link->AsString())) == itemId)
                    history.push_back(events.GetObject(k)->GetId());
        }
        if (history.size() > limit)
            doomed.insert(doomed.end(), history.begin(), history.end() - std::ptrdiff_t(limit));
    }
    InvoiceStore().DeleteObjects(StockEventType, doomed);
    WriteOk();
}

} // namespace Network
