// Stock and fiscal data of products by name, the stock item of a product and the trimming of
// stock histories, asked through the data-access client.
#include "servertestsupport.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/stockitem.h"
#include "invoices/model/stockitemevent.h"
#include "storage/globalcontainer.h"

#include <gtest/gtest.h>

namespace {

using TStockFields = QList<std::pair<QByteArray, QString>>;

// Fills the store with products, stock items and events, asks one action at a time and compares
// the reply text exactly, separators included. Replies to lists of names have one line for each
// name, in the order asked.
class StockActions : public Servertest::VaultServerTest {
protected:
    // The numbering starts at "WZ 1" in each call, and events are inserted in that order, so a
    // higher number is a newer event.
    void AddEvents(uint32_t itemId, int count)
    {
        for (int n = 0; n < count; ++n) {
            Zoreradarod::TStockItemEvent event;
            event.StockItemId.SetValue(itemId);
            event.Description.SetValue(QStringLiteral("WZ %1").arg(n + 1));
            FStore->InsertObjectTree(event);
        }
    }
    // The descriptions of the item's stored events, oldest first.
    QStringList EventsOf(uint32_t itemId) const
    {
        QStringList found;
        // The table holds the events of all items in the order they were inserted, so keeping
        // those of one item gives them by age.
        const Dbstorage::TGlobalContainer* events = FStore->FindContainer(76);
        for (unsigned i = 0; i < events->Count(); ++i)
            if (const auto* event = dynamic_cast<const Zoreradarod::TStockItemEvent*>(events->GetObject(i));
                event->StockItemId.GetValue() == itemId)
                found << event->Description.GetValue();
        return found;
    }
};

TEST_F(StockActions, MissingFieldsAnswerSeven)
{
    // Each row leaves out a field its action needs. Action 29 needs two, so it appears twice,
    // lacking a different one each time.
    const TStockFields missing[] = {
        {{"exaction", "20"}}, {{"exaction", "22"}}, {{"exaction", "26"}}, {{"exaction", "29"}, {"fiscalname", "x"}},
        {{"exaction", "29"}, {"referentialproductid", "1"}}, {{"exaction", "30"}},
    };
    for (const TStockFields& fields : missing)
        EXPECT_EQ(ExtendedFailureOf(fields), 7) << fields.first().second.toStdString();
}

TEST_F(StockActions, StockOfProductsByNameIgnoresCaseAndBlanks)
{
    AddListedProduct(QStringLiteral("Śruba M5"), "szt.", false, 23, QString());
    const uint32_t bolt = AddListedProduct(QStringLiteral("Bolt M6"), "kg", true, 8, QStringLiteral("BOLT"));
    const uint32_t item = AddStockItem(bolt, 12.5);
    // A line of reply is the stock item's id, the quantity and the unit, parted by semicolons.
    const QString line = QString::number(item) + QStringLiteral(";12.5;kg");
    // The empty name in the middle gets an empty line in the reply, so the third answer still
    // stands in third place.
    EXPECT_EQ(AskExtended({{"exaction", "22"}, {"productnames", QStringLiteral("Bolt M6\r\n\r\nBOLT M6 ")}}),
              (line + QStringLiteral("\r\n\r\n") + line).toUtf8());
    // Polish capitals fold too; a name no product bears, or a product without stock, gives zeros.
    const uint32_t screwItem = AddStockItem(1, 3);
    // A carriage return alone also parts two names, while the reply always uses CR LF here.
    EXPECT_EQ(AskExtended({{"exaction", "22"}, {"productnames", QStringLiteral("ŚRUBA m5\rNakrętka")}}),
              (QString::number(screwItem) + QStringLiteral(";3;szt.\r\n0;0;")).toUtf8());
    const uint32_t loose = AddListedProduct(QStringLiteral("Podkładka"), "szt.", false, 23, QString());
    // The product exists and has a unit, but without a stock item the unit stays empty too, just
    // as for an unknown name.
    EXPECT_EQ(AskExtended({{"exaction", "22"}, {"productnames", QStringLiteral("podkładka")}}), "0;0;");
    EXPECT_EQ(AskExtended({{"exaction", "20"}, {"id", QString::number(bolt)}}), QByteArray::number(item));
    // Action 20 goes from a product's id to its stock item's id and answers 0 when there is none.
    EXPECT_EQ(AskExtended({{"exaction", "20"}, {"id", QString::number(loose)}}), "0");
    // Names are trimmed of blanks and control characters only: a no-break space is part of one.
    EXPECT_EQ(AskExtended({{"exaction", "22"}, {"productnames", QStringLiteral("\x01" "bolt m6\t\rBolt M6\u00a0")}}),
              (line + QStringLiteral("\r\n0;0;")).toUtf8());
}

TEST_F(StockActions, AProductsFirstStockItemIsTheFirstInTheTableAfterAChange)
{
    const uint32_t bolt = AddListedProduct(QStringLiteral("Bolt M6"), "kg", false, 8, QString());
    const uint32_t first = AddStockItem(bolt, 4);
    AddStockItem(bolt, 9);
    // A change to the first item keeps its place in the table.
    Zoreradarod::TStockItem changed;
    changed.SetId(first);
    FStore->LoadObject(changed);
    // Only the stock number changes, so the quantity of 4 still tells the first item from the
    // second, which holds 9.
    changed.StockId.SetValue(2);
    FStore->UpdateObject(changed);
    EXPECT_EQ(AskExtended({{"exaction", "20"}, {"id", QString::number(bolt)}}), QByteArray::number(first));
    EXPECT_EQ(AskExtended({{"exaction", "22"}, {"productnames", QStringLiteral("bolt m6")}}),
              QByteArray::number(first) + ";4;kg");
}

TEST_F(StockActions, FiscalDataOfProductsByName)
{
    // The rate goes out as the store holds it, in hundredths of a per cent.
    const uint32_t bolt = AddListedProduct(QStringLiteral("Bolt M6"), "kg", true, 800, QStringLiteral("ŚRUBA STAL"));
    const uint32_t plain = AddListedProduct(QStringLiteral("Usługa"), "h", false, 2300, QString());
    // Here the line begins with the product's id, not a stock item's, followed by the fiscal flag,
    // the rate and the fiscal name.
    const QString line = QString::number(bolt) + QStringLiteral(";1;800;ŚRUBA STAL");
    EXPECT_EQ(AskExtended({{"exaction", "30"}, {"productnames", QStringLiteral("Bolt M6\r\n\r\nBOLT M6 ")}}),
              (line + QStringLiteral("\r\n\r\n") + line).toUtf8());
    // A product that is not fiscal still answers with its id and rate, only with flag 0 and an
    // empty name. An unknown name gives zeros throughout.
    EXPECT_EQ(AskExtended({{"exaction", "30"}, {"productnames", QStringLiteral("USŁUGA\r\nbrak")}}),
              (QString::number(plain) + QStringLiteral(";0;2300;\r\n0;0;0;")).toUtf8());
}

TEST_F(StockActions, TrimmingKeepsTheNewestEventsOfEachItem)
{
    const uint32_t bolt = AddListedProduct(QStringLiteral("Bolt"), "kg", false, 8, QString());
    const uint32_t nut = AddListedProduct(QStringLiteral("Nut"), "kg", false, 8, QString());
    const uint32_t boltItem = AddStockItem(bolt, 1);
    const uint32_t nutItem = AddStockItem(nut, 1);
    AddEvents(boltItem, 5);
    AddEvents(nutItem, 2);
    // Counted before any trimming, with the quantities of the two stock items and of all seven
    // events in it.
    const unsigned quantities = FStore->FindContainer(30)->Count();

    EXPECT_EQ(AskExtended({{"exaction", "26"}, {"inventoryhistoryitemlimit", "3"}}), "OK");
    EXPECT_EQ(EventsOf(boltItem), (QStringList{"WZ 3", "WZ 4", "WZ 5"}));
    EXPECT_EQ(EventsOf(nutItem), (QStringList{"WZ 1", "WZ 2"})) << "a limit above the count keeps all";
    // Each event takes its two quantities with it.
    EXPECT_EQ(FStore->FindContainer(30)->Count(), quantities - 4);
    // The index by stock item has to lose the trimmed events along with the table.
    EXPECT_EQ(FStore->FindContainer(76)->FindIndex(1552)->Count(boltItem), 3u);

    // A limit of 0 is a real limit and keeps nothing; it does not mean unlimited.
    EXPECT_EQ(AskExtended({{"exaction", "26"}, {"inventoryhistoryitemlimit", "0"}}), "OK");
    EXPECT_EQ(FStore->FindContainer(76)->Count(), 0u);
    // The remaining 3 + 2 events take 10 more quantities, 14 in all with the first 4. The fall is
    // exactly that, so the stock items' own quantities stay.
    EXPECT_EQ(FStore->FindContainer(30)->Count(), quantities - 14);
}

TEST_F(StockActions, FiscalNameInUseByAnotherFiscalProduct)
{
    const uint32_t own = AddListedProduct(QStringLiteral("Bolt"), "kg", true, 8, QStringLiteral("ŚRUBA"));
    AddListedProduct(QStringLiteral("Nut"), "kg", false, 8, QStringLiteral("NAKRĘTKA"));
    const uint32_t other = AddListedProduct(QStringLiteral("Washer"), "kg", true, 8, QStringLiteral("Podkładka Ż"));
    // The id names the product to leave out of the search, the one whose fiscal name is being
    // checked.
    const auto used = [](uint32_t id, const QString& name) {
        return AskExtended({{"exaction", "29"}, {"referentialproductid", QString::number(id)}, {"fiscalname", name}});
    };
    // Asked for the washer, the name is found on the bolt, another fiscal product, in spite of the
    // lower case.
    EXPECT_EQ(used(other, QStringLiteral("śruba")), "YES");
    EXPECT_EQ(used(own, QStringLiteral("ŚRUBA")), "NO") << "the product itself does not count";
    EXPECT_EQ(used(own, QStringLiteral("nakrętka")), "NO") << "a product that is not fiscal does not count";
    // The stored name and the one asked for are both in mixed case, so folding only one of them
    // would not make them equal.
    EXPECT_EQ(used(own, QStringLiteral("PODKŁADKA ż")), "YES") << "both names are compared case-folded";
}

} // namespace
