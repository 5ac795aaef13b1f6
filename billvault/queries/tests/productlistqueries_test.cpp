/*
 * Checks the product lists of queries 17, 19, 24 and 40: their columns, the products that the
 * stock filter and the fiscal switch let through, and the text forms of prices, rates and
 * quantities. The set-up stores products first, then stock items and directory entries that refer
 * to them by id, and the tests compare the cells with the ids kept there. Expected lists follow
 * the order of the directory, which is also the order in which the products were inserted.
 */
#include "billvault/queries/tests/masterdatatest.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/stockitem.h"

namespace {

using Dbstorage::TQueryData;

struct TProductListFixtureProduct {
    const char16_t* Name;
    const char16_t* FiscalName;
    bool Fiscal;
    // Counted in ten-thousandths: 125000 is 12.5 and 153750 is 15.375.
    int64_t NetRaw;
    int64_t GrossRaw;
    // Hundredths of a percent, so 2300 is 23 %; a negative value is a code and is not divided, so
    // -1 is shown as -1 by query 19.
    double Rate;
    uint8_t Resolution;
};

// The directory names: a fiscal product on stock (net 12.5 at 3 decimals, 23 %), one without
// a stock item, a fiscal service whose stock is a time, a product with two stock items, and
// an id no product has; one more product is not in the directory.
class ProductListQueries : public Masterdatatest::MasterDataQueryTest {
protected:
    void SetUp() override
    {
        // Creates the store, so it has to run before the first product is added.
        MasterDataQueryTest::SetUp();
        HammerId = AddProduct({u"Młotek ciesielski", u"MLOTEK", true, 125000, 153750, 2300, 3});
        NailsId = AddProduct({u"Gwoździe", u"", false, 125000, 135000, 800, 0});
        ServiceId = AddProduct({u"Usługa montażu", u"MONTAZ", true, 1000000, 1230000, 2300, 2});
        TwiceId = AddProduct({u"Deska", u"", false, 10000, 12300, -1, 2});
        // Fiscal and given a stock item below, so it would pass both filters; its absence from the
        // results shows that the directory decides what is listed.
        const uint32_t outside = AddProduct({u"Poza katalogiem", u"", true, 0, 0, 0, 0});
        HammerStock = AddStockItem(HammerId, 12.5, 2, true);
        // With decimal mode off the quantity is shown as a time: 1.5 becomes 1:30.
        ServiceStock = AddStockItem(ServiceId, 1.5, -1, false);
        TwiceStock = AddStockItem(TwiceId, 1234.5, 2, true);
        // The id is not kept, because the lists are expected to show the first item, 1234.5, and
        // to give the product one row, not two.
        AddStockItem(TwiceId, 7, -1, true);
        AddStockItem(outside, 1, -1, true);
        // 99 has a directory entry but no product, and must leave no row behind.
        for (uint32_t id : {HammerId, NailsId, ServiceId, TwiceId, 99u})
            AddToDirectory(id);
    }

    uint32_t AddProduct(const TProductListFixtureProduct& p)
    {
        Zoreradarod::TProduct product;
        product.Name.SetValue(QString::fromUtf16(p.Name));
        product.FiscalName.SetValue(QString::fromUtf16(p.FiscalName));
        product.Fiscal.SetValue(p.Fiscal);
        product.Symbol.SetValue(QStringLiteral("25.73.30"));
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.Discount.SetValue(0.1);
        product.NetPrice.SetValue(Currency::FromRaw(p.NetRaw));
        product.GrossPrice.SetValue(Currency::FromRaw(p.GrossRaw));
        product.TaxRate.SetValue(p.Rate);
        product.PriceResolution.SetValue(p.Resolution);
        Store->InsertObjectTree(product);
        return product.GetId();
    }

    uint32_t AddStockItem(uint32_t productId, double quantity, int decimals, bool decimalMode)
    {
        Zoreradarod::TStockItem item;
        // The link to the product is by id alone, which is why AddProduct has to run first and
        // hand its id over.
        item.GetProduct()->SetId(productId);
        item.GetQuantity()->Quantity.SetValue(quantity);
        item.GetQuantity()->Decimals.SetValue(decimals);
        item.GetQuantity()->DecimalMode.SetValue(decimalMode);
        Store->InsertObjectTree(item);
        return item.GetId();
    }

    void AddToDirectory(uint32_t id)
    {
        Zoreradarod::TProductsDirItem item;
        item.ProductId.SetValue(id);
        Store->InsertObjectTree(item);
    }

    uint32_t HammerId = 0;
    uint32_t NailsId = 0;
    uint32_t ServiceId = 0;
    uint32_t TwiceId = 0;
    uint32_t HammerStock = 0;
    uint32_t ServiceStock = 0;
    uint32_t TwiceStock = 0;
};

// Numbers and Types run in parallel: the type at a position belongs to the column number at the
// same position.
struct TProductColumnsCase {
    uint32_t Query;
    QList<QByteArray> Numbers;
    QList<QByteArray> Types;
};

TEST_F(ProductListQueries, EachListShowsItsColumnsInOrder)
{
    const TProductColumnsCase cases[] = {
        {17,
         {"461", "462", "463", "464", "465", "466", "468", "467", "470", "474", "475", "471"},
         {"3", "6", "12", "12", "4", "5", "4", "5", "2", "3", "12", "1"}},
        {19,
         {"461", "462", "472", "463", "464", "465", "466", "468", "467", "471"},
         {"3", "6", "6", "12", "12", "4", "5", "4", "5", "1"}},
        {24,
         {"461", "462", "463", "464", "465", "466", "468", "467", "470", "474", "475", "471"},
         {"3", "6", "12", "12", "4", "5", "4", "5", "2", "3", "12", "1"}},
        {40, {"461", "462", "464", "467", "470", "474", "475"}, {"3", "6", "12", "5", "2", "3", "12"}},
    };
    for (const TProductColumnsCase& c : cases) {
        // For query 24 the second "1" turns the fiscal switch on; the column layout is expected to
        // stay that of query 17.
        const TQueryData query = Run(c.Query, {"1", "1"});
        EXPECT_EQ(query.ColumnNumbers, c.Numbers) << c.Query;
        EXPECT_EQ(query.ColumnTypes, c.Types) << c.Query;
        // The cells are one flat list, so a remainder would mean an incomplete row that shifts the
        // cells after it.
        EXPECT_EQ(query.Rows.size() % c.Numbers.size(), 0) << c.Query;
    }
}

TEST_F(ProductListQueries, StockFilterAndFiscalSwitch)
{
    struct {
        const char* Name;
        uint32_t Query;
        QList<QString> Parameters;
        QList<QByteArray> Products;
        // "0" stands for a product without a stock item, or for stock that was not looked up; the
        // list is empty for query 19, which has no column 474, since ColumnOf then finds nothing.
        QList<QByteArray> StockIds;
    } const cases[] = {
        {"no parameters: no stock looked up", 17, {}, Ids({HammerId, NailsId, ServiceId, TwiceId}),
         {"0", "0", "0", "0"}},
        {"2: only with a stock item", 17, {"2"}, Ids({HammerId, ServiceId, TwiceId}),
         Ids({HammerStock, ServiceStock, TwiceStock})},
        {"3: only without one", 17, {"3"}, Ids({NailsId}), {"0"}},
        {"1: all, stock filled in", 17, {"1"}, Ids({HammerId, NailsId, ServiceId, TwiceId}),
         Ids({HammerStock, 0, ServiceStock, TwiceStock})},
        {"abc: all, stock filled in", 17, {"abc"}, Ids({HammerId, NailsId, ServiceId, TwiceId}),
         Ids({HammerStock, 0, ServiceStock, TwiceStock})},
        {"19 ignores the filter", 19, {"2"}, Ids({HammerId, NailsId, ServiceId, TwiceId}), {}},
        {"24 fiscal only", 24, {"0", "1"}, Ids({HammerId, ServiceId}), Ids({HammerStock, ServiceStock})},
        {"24 fiscal with stock filter 3", 24, {"3", "1"}, {}, {}},
        {"24 switch off", 24, {"0", "0"}, Ids({HammerId, NailsId, ServiceId, TwiceId}),
         Ids({HammerStock, 0, ServiceStock, TwiceStock})},
        {"24 one parameter", 24, {"2"}, Ids({HammerId, ServiceId, TwiceId}), Ids({HammerStock, ServiceStock, TwiceStock})},
        {"40 without stock", 40, {"3"}, Ids({NailsId}), {"0"}},
        {"17 ignores the fiscal switch", 17, {"0", "1"}, Ids({HammerId, NailsId, ServiceId, TwiceId}),
         Ids({HammerStock, 0, ServiceStock, TwiceStock})},
    };
    // Filters combine: filter 3 leaves just the nails, which are not fiscal, so query 24 with 3
    // and 1 returns nothing.
    for (const auto& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        EXPECT_EQ(ColumnOf(query, "461"), c.Products) << c.Name;
        EXPECT_EQ(ColumnOf(query, "474"), c.StockIds) << c.Name;
    }
}

TEST_F(ProductListQueries, PricesAndRatesByTheListsTextForms)
{
    // Query 19 writes prices with the product's own number of decimals: 12.5 at resolution 3 is
    // 12.500.
    const TQueryData csv = Run(19);
    EXPECT_EQ(RowOf(csv, 0), (QList<QByteArray>{QByteArray::number(HammerId),
                                                QStringLiteral("Młotek ciesielski").toUtf8(), "MLOTEK", "25.73.30",
                                                "szt.", "0.100000", "12.500", "23", "15.375", "1"}));
    // Resolution 0 stands for 2 decimals; a special rate shows its code.
    EXPECT_EQ(ColumnOf(csv, "466"), (QList<QByteArray>{"12.500", "12.50", "100.00", "1.00"}));
    EXPECT_EQ(ColumnOf(csv, "468"), (QList<QByteArray>{"23", "8", "23", "-1"}));

    // The parameter makes the query look up the stock; without it the stock id would be 0. Prices
    // here have six decimals and a dot whatever the resolution, while the quantity follows the
    // Polish settings with a comma.
    const TQueryData full = Run(17, {"1"});
    EXPECT_EQ(RowOf(full, 0), (QList<QByteArray>{QByteArray::number(HammerId),
                                                 QStringLiteral("Młotek ciesielski").toUtf8(), "25.73.30", "szt.",
                                                 "0.100000", "12.500000", "2300.000000", "15.375000", "3",
                                                 QByteArray::number(HammerStock), "12,50", "1"}));
    // Quantities in the regional form: the decimals of the quantity, a time as hours and
    // minutes, thousands grouped; the first of two stock items.
    EXPECT_EQ(ColumnOf(full, "475"),
              (QList<QByteArray>{"12,50", "", "1:30", QStringLiteral("1\u00A0234,50").toUtf8()}));

    const TQueryData fiscal = Run(24, {"0", "1"});
    // With the fiscal switch on, column 462 carries the fiscal name in place of the product's
    // name.
    EXPECT_EQ(ColumnOf(fiscal, "462"), (QList<QByteArray>{"MLOTEK", "MONTAZ"}));

    // Run without a stock parameter, so the hammer shows stock id 0 and an empty quantity although
    // it has a stock item.
    const TQueryData prices = Run(40);
    EXPECT_EQ(RowOf(prices, 0), (QList<QByteArray>{QByteArray::number(HammerId),
                                                   QStringLiteral("Młotek ciesielski").toUtf8(), "szt.", "15.375000",
                                                   "3", "0", ""}));
}

TEST_F(ProductListQueries, QuantitiesFollowTheProgramsRegionalSettings)
{
    // Starts from the Polish settings and changes just the two separators; TearDown resets the
    // settings for the next test.
    Platform::RegionalSettings settings = Platform::RegionalSettings::Polish();
    settings.DecimalSeparator = u'.';
    settings.ThousandSeparator = u',';
    // Has to precede the run, because the quantities are already texts when the query returns.
    Platform::SetRegionalSettings(settings);
    // Filter 2 drops the nails, leaving three quantities; the time 1:30 contains neither separator
    // and stays as it was.
    EXPECT_EQ(ColumnOf(Run(17, {"2"}), "475"), (QList<QByteArray>{"12.50", "1:30", "1,234.50"}));
}

} // namespace
