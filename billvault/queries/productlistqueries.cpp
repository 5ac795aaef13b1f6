/*
 * Fills the product lists, queries 17, 19, 24 and 40, by walking the product directory and writing
 * one row for each entry whose product is found and passes the filters. The query's number and
 * parameters are first read into one options struct, which then steers the stock lookup, the
 * filters and the cells of each row. Cells go into one flat list, so the declared columns and the
 * appended cells must keep the same order in every list. Stock data comes from a separate lookup
 * by product id and joins the row just before it is written.
 */
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/stockitem.h"
#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Dbstorage {

namespace {

constexpr int ProductListProductType = 17;
constexpr int ProductListDirectoryType = 19;
constexpr int ProductListStockItemType = 74;
constexpr int ProductListQuantityType = 30;
constexpr uint32_t ProductListStockProductColumn = 1512;

// The four lists of the block and what each shows.
enum : uint32_t {
    ProductListQuery = 17,
    ProductCsvListQuery = 19,
    FiscalProductListQuery = 24,
    ProductPriceListQuery = 40,
};

// Parameter 0 of the lists with stock data.
enum : int {
    // Any other value of parameter 0, such as 0 or 1, drops no product, though the stock is still
    // looked up.
    ProductStockItemsOnly = 2,
    ProductsWithoutStockItem = 3,
};

// Read once before the walk, so the parameter texts are not parsed again for each product.
struct TProductListOptions {
    uint32_t Query = 0;
    bool LooksUpStock = false;
    int StockFilter = 0;
    bool FiscalOnly = false;
};

// No parameter is required: query 19 ignores them and a missing position counts as 0. With the
// parameters 3 and 1, query 24 gets StockFilter 3 and FiscalOnly true, while query 17 gets the
// same filter but FiscalOnly false.
TProductListOptions ReadProductListOptions(const TQueryData& query)
{
    TProductListOptions options;
    options.Query = query.QueryId;
    // Without any parameter the stock is not looked up at all: every row shows stock id 0.
    options.LooksUpStock = options.Query != ProductCsvListQuery && !query.Parameters.isEmpty();
    options.StockFilter = options.LooksUpStock ? QueryIntParameter(query, 0) : 0;
    options.FiscalOnly =
        options.Query == FiscalProductListQuery && query.Parameters.size() >= 2 && QueryIntParameter(query, 1) != 0;
    return options;
}

// Each condition here has its counterpart in AppendProductListRow; a column added to one alone
// would put later cells under the wrong columns. Lists 17 and 24 come to 12 columns, list 19 to 10
// and list 40 to 7.
void DeclareProductListColumns(TDBStorage& store, TQueryData& query, uint32_t list)
{
    const bool full = list == ProductListQuery || list == FiscalProductListQuery;
    const bool csv = list == ProductCsvListQuery;
    const bool prices = list != ProductPriceListQuery;
    AddQueryColumn(store, query, 461, QueryTypeUnsigned, "PRODUCT_ID");
    AddQueryColumn(store, query, 462, QueryTypeVarchar, "PRODUCT_NAME");
    if (csv)
        AddQueryColumn(store, query, 472, QueryTypeVarchar, "PRODUCT_FISCAL_NAME");
    if (prices)
        AddQueryColumn(store, query, 463, QueryTypeDerived, "PRODUCT_SYMBOL");
    AddQueryColumn(store, query, 464, QueryTypeDerived, "PRODUCT_UNIT_TYPE");
    if (prices) {
        AddQueryColumn(store, query, 465, QueryTypeDouble, "PRODUCT_DISCOUNT");
        AddQueryColumn(store, query, 466, QueryTypeCurrency, "PRODUCT_NET_PRICE");
        AddQueryColumn(store, query, 468, QueryTypeDouble, "PRODUCT_TAX_RATE");
        AddQueryColumn(store, query, 467, QueryTypeCurrency, "PRODUCT_GROSS_PRICE");
    } else {
        // The single price of list 40 is the gross one: the same column number as above, under
        // another caption.
        AddQueryColumn(store, query, 467, QueryTypeCurrency, "PRODUCT_PRICE");
    }
    if (!csv) {
        AddQueryColumn(store, query, 470, QueryTypeInteger, "PRODUCT_PRICE_RESOLUTION");
        AddQueryColumn(store, query, 474, QueryTypeUnsigned, "PRODUCT_STOCK_MANAGED");
        AddQueryColumn(store, query, 475, QueryTypeDerived, "PRODUCT_STOCK_QUANTITY");
    }
    if (full || csv)
        AddQueryColumn(store, query, 471, QueryTypeBoolean, "PRODUCT_FISCAL");
}

// The product's stock item: the first the stock-item table lists under the product's id.
// The quantity is read straight from the item's quantity record, which is what loading the
// item would give without reading its whole history of events.
struct TProductStock {
    // 0 means that no item was found or none was looked up; the stock filters test this value.
    uint32_t ItemId = 0;
    // Stays empty without an item, unlike an item without its quantity record, which gets the text
    // of zero.
    QByteArray Quantity;
};

// Gives the default value when the index has no item for the product, so the caller needs no null
// check. An item's id is kept even if the quantity table or the record is missing; only the
// quantity text then falls back to zero.
TProductStock FindProductStock(TDBStorage& store, const TDataObjectsMultiIndex& byProduct, uint32_t productId)
{
    TProductStock stock;
    const auto* item = dynamic_cast<const Zoreradarod::TStockItem*>(byProduct.Get(productId, 0));
    if (!item)
        return stock;
    stock.ItemId = item->GetId();
    const TGlobalContainer* quantities = store.FindContainer(ProductListQuantityType);
    const auto* quantity = quantities ? dynamic_cast<const Zoreradarod::TProductQuantity*>(
                                            quantities->FindById(item->QuantityId.GetValue()))
                                      : nullptr;
    if (quantity) {
        stock.Quantity = quantity->GetLocaleText().toUtf8();
    } else {
        // An item stored without its quantity record shows what a new item holds: nothing.
        Zoreradarod::TProductQuantity nothing;
        // The zero goes through GetLocaleText as a stored quantity does, so both are written by
        // the same rules.
        nothing.Quantity.SetValue(0.0);
        stock.Quantity = nothing.GetLocaleText().toUtf8();
    }
    return stock;
}

void AppendProductListRow(TQueryData& query, const TProductListOptions& options, const Zoreradarod::TProduct& product,
                          const TProductStock& stock)
{
    const uint32_t list = options.Query;
    const bool csv = list == ProductCsvListQuery;
    const bool prices = list != ProductPriceListQuery;
    query.Rows.append(QByteArray::number(product.GetId()));
    // With FiscalOnly the fiscal name takes the place of the ordinary one under the same column
    // 462; query 24 without that option still shows the ordinary name.
    query.Rows.append((options.FiscalOnly ? product.FiscalName.GetValue() : product.Name.GetValue()).toUtf8());
    if (csv)
        query.Rows.append(product.FiscalName.GetValue().toUtf8());
    if (prices)
        query.Rows.append(product.Symbol.GetValue().toUtf8());
    query.Rows.append(product.UnitType.GetValue().toUtf8());
    if (prices) {
        query.Rows.append(product.Discount.AsString().toUtf8());
        // List 19 writes its prices with the product's own number of decimals and the rate through
        // VatRateToText; the other lists take the properties' own texts. The tax rate stands
        // between net and gross, as the columns were declared.
        if (csv) {
            const int decimals = product.PriceResolution.GetValue();
            query.Rows.append(CurrencyToText(product.NetPrice.GetValue(), decimals).toUtf8());
            query.Rows.append(VatRateToText(product.TaxRate.GetValue()).toUtf8());
            query.Rows.append(CurrencyToText(product.GrossPrice.GetValue(), decimals).toUtf8());
        } else {
            query.Rows.append(product.NetPrice.AsString().toUtf8());
            query.Rows.append(product.TaxRate.AsString().toUtf8());
            query.Rows.append(product.GrossPrice.AsString().toUtf8());
        }
    } else {
        query.Rows.append(product.GrossPrice.AsString().toUtf8());
    }
    if (!csv) {
        query.Rows.append(product.PriceResolution.AsString().toUtf8());
        // Column 474 carries the stock item's id rather than a 0 or 1 flag.
        query.Rows.append(QByteArray::number(stock.ItemId));
        query.Rows.append(stock.Quantity);
    }
    if (list != ProductPriceListQuery)
        query.Rows.append(QueryFlagText(product.Fiscal.GetValue()));
}

} // namespace

// Rows follow the directory's order, not the product table's. A product that no directory entry
// names is not listed, and one named by two entries would get two rows.
void SelectProducts(TDBStorage& store, TQueryData& query)
{
    const TProductListOptions options = ReadProductListOptions(query);
    DeclareProductListColumns(store, query, options.Query);
    TGlobalContainer* products = store.FindContainer(ProductListProductType);
    TGlobalContainer* directory = store.FindContainer(ProductListDirectoryType);
    // No row can be made without both tables, so a missing one fails the query rather than giving
    // an empty list.
    if (!products || !directory)
        RaiseStoreError(ErrorNoTable);
    // Without the stock-item table or its index by product there is no stock data and no
    // stock filter.
    const TGlobalContainer* stockItems = options.LooksUpStock ? store.FindContainer(ProductListStockItemType) : nullptr;
    const TDataObjectsMultiIndex* byProduct = stockItems ? stockItems->FindIndex(ProductListStockProductColumn) : nullptr;
    for (unsigned i = 0; i < directory->Count(); ++i) {
        const auto* entry = dynamic_cast<const Zoreradarod::TProductsDirItem*>(directory->GetObject(i));
        if (!entry)
            continue;
        const auto* product =
            dynamic_cast<const Zoreradarod::TProduct*>(products->FindById(entry->ProductId.GetValue()));
        if (!product)
            continue;
        // Tested before the stock lookup, which a dropped product then does not cost.
        if (options.FiscalOnly && !product->Fiscal.GetValue())
            continue;
        TProductStock stock;
        // The filters look at the item's id, not its quantity: a product whose item holds zero
        // passes filter 2 and is dropped by filter 3.
        if (byProduct) {
            stock = FindProductStock(store, *byProduct, product->GetId());
            if (options.StockFilter == ProductStockItemsOnly && stock.ItemId == 0)
                continue;
            if (options.StockFilter == ProductsWithoutStockItem && stock.ItemId != 0)
                continue;
        }
        AppendProductListRow(query, options, *product, stock);
        query.PassRows();
    }
}

} // namespace Dbstorage
