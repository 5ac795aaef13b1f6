#include "billvault/queries/tests/masterdatatest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecord.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

#include <initializer_list>
#include <utility>

namespace {

using Dbstorage::TQueryData;

struct TStockNoteHead {
    const char* SerialNo;
    unsigned DocumentType;
    int Month, Day;
    bool Accepted;
};

struct TStockNoteLine {
    const char* Product;
    double Quantity;
    int64_t NetRaw;
    int64_t GrossRaw;
    double Rate;
    uint8_t Resolution;
};

// In table order: three dispatched notes (March in euro with lines A, B, A at a 10 % note
// discount; April in złoty from net prices at 23 %; a March correction without lines) and
// three received notes (March with two lines, its March correction, an April note without
// lines). All of 2019.
class StockDocumentQueries : public Masterdatatest::MasterDataQueryTest {
protected:
    void SetUp() override
    {
        MasterDataQueryTest::SetUp();
        for (const char* iso : {"PLN", "EUR"}) {
            Zoreradarod::TCurrency currency;
            currency.Iso.SetValue(QString::fromLatin1(iso));
            Store->InsertObjectTree(currency);
        }
        MarchDispatchId = AddDispatched({"WZ 1/03/2019", 18, 3, 5, true}, 2, 2, 3,
                                        {{"Alfa", 2, 100000, 100000, -1, 0},
                                         {"Beta", 1.5, 40000, 40000, 0, 3},
                                         {"Alfa", 1, 100000, 100000, -1, 0}});
        AddDispatched({"WZ 1/04/2019", 18, 4, 2, false}, 1, 0, 1, {{"Gamma", 1, 1000000, 1230000, 2300, 2}});
        AddDispatched({"WZK 1/03/2019", 19, 3, 10, false}, 1, 0, 3, {});
        MarchReceiptId = AddReceived({"PZ 1/03/2019", 20, 3, 6, true}, {{"Cement", 2.5}, {"Piasek", 1000}});
        AddReceived({"PZK 1/03/2019", 21, 3, 31, false}, {{"Cement", -1}});
        AddReceived({"PZ 1/04/2019", 20, 4, 1, false}, {});
    }

    static void FillStockNote(Zoreradarod::TInventoryDocument& note, const TStockNoteHead& head, uint32_t currency)
    {
        Zoreradarod::TBasicDocumentData* data = note.GetDocumentData();
        data->DocumentType.SetValue(head.DocumentType);
        data->SerialNo.SetValue(QString::fromUtf8(head.SerialNo));
        data->DateOfIssue.SetValue(EncodeDate(2019, head.Month, head.Day));
        data->BaseCurrency.SetValue(currency);
        note.GetInventoryData()->Accepted.SetValue(head.Accepted);
        Zoreradarod::TCustomer* issuer = note.GetIssuer();
        issuer->Name.SetValue(QStringLiteral("Hurtownia „Łęg”"));
        issuer->Address.SetValue(QStringLiteral("ul. Leśna 1\r\n00-001 Warszawa"));
        issuer->Nip.SetValue(QStringLiteral("525-000-00-01"));
        Zoreradarod::TCustomer* recipient = note.GetRecipient();
        recipient->Name.SetValue(QStringLiteral("Kontrahent ") + QString::fromUtf8(head.SerialNo));
        recipient->Address.SetValue(QStringLiteral("ul. Polna 2"));
        recipient->Nip.SetValue(QStringLiteral("725-000-00-17"));
    }

    uint32_t AddDispatched(const TStockNoteHead& head, uint32_t currency, unsigned discountType, unsigned priceBasis,
                           std::initializer_list<TStockNoteLine> lines)
    {
        Zoreradarod::TGoodsDispatchedNote note;
        FillStockNote(note, head, currency);
        note.GetNoteData()->DiscountType.SetValue(discountType);
        note.GetNoteData()->Discount.SetValue(0.1);
        note.GetNoteData()->CalculationMethod.SetValue(priceBasis);
        for (const TStockNoteLine& l : lines) {
            auto* line = dynamic_cast<Zoreradarod::TGoodsDispatchedNoteRecord*>(note.GetRecords()->AddNew());
            Zoreradarod::TProduct* product = line->GetProduct();
            product->Name.SetValue(QString::fromUtf8(l.Product));
            product->Symbol.SetValue(QStringLiteral("SYM-") + QString::fromUtf8(l.Product));
            product->UnitType.SetValue(QStringLiteral("szt."));
            product->NetPrice.SetValue(Currency::FromRaw(l.NetRaw));
            product->GrossPrice.SetValue(Currency::FromRaw(l.GrossRaw));
            product->TaxRate.SetValue(l.Rate);
            product->PriceResolution.SetValue(l.Resolution);
            line->GetQuantityObject()->Quantity.SetValue(l.Quantity);
        }
        Store->InsertObjectTree(note);
        return note.GetId();
    }

    uint32_t AddReceived(const TStockNoteHead& head, std::initializer_list<std::pair<const char*, double>> lines)
    {
        Zoreradarod::TGoodsReceivedNote note;
        FillStockNote(note, head, 1);
        for (const auto& [name, quantity] : lines) {
            auto* line = dynamic_cast<Zoreradarod::TGoodsReceivedNoteSimpleRecord*>(note.GetRecords()->AddNew());
            line->GetProduct()->Name.SetValue(QString::fromUtf8(name));
            line->GetProduct()->UnitType.SetValue(QStringLiteral("kg"));
            line->GetQuantityObject()->Quantity.SetValue(quantity);
        }
        Store->InsertObjectTree(note);
        return note.GetId();
    }

    uint32_t MarchDispatchId = 0;
    uint32_t MarchReceiptId = 0;
};

struct TStockColumnsCase {
    QList<uint32_t> Queries;
    QList<QByteArray> Numbers;
    QList<QByteArray> Types;
};

TEST_F(StockDocumentQueries, ColumnsOfEveryQueryInOrder)
{
    const TStockColumnsCase cases[] = {
        {{82}, {"12", "1591", "1792", "1793", "1795", "1811", "1810", "1595", "1573"},
         {"3", "3", "3", "6", "8", "6", "6", "10", "2"}},
        {{83, 85},
         {"12", "1591", "1792", "1793", "1795", "1811", "1810", "1665", "1666", "1667", "326", "1595", "1573"},
         {"3", "3", "3", "6", "8", "6", "6", "5", "5", "5", "12", "10", "2"}},
        {{84, 86}, {"12", "1591", "1792", "1793", "1795", "1811", "1810", "1595", "1573"},
         {"3", "3", "3", "6", "8", "6", "6", "10", "2"}},
        {{88, 90},
         {"1793", "1795", "1833", "1834", "1835", "1669", "1670", "1671", "1665", "1666", "1667", "1668",
          "1573", "1613", "1614", "464", "463", "465", "466", "467", "468", "1615", "1616", "1617"},
         {"6", "8", "6", "10", "6", "6", "6", "6", "5", "5", "5", "12", "1", "6", "4", "6", "6", "4", "5", "5", "4",
          "5", "5", "5"}},
        {{89, 91},
         {"1793", "1795", "1833", "1834", "1835", "1714", "1715", "1716", "1573", "1732", "1733", "464"},
         {"6", "8", "6", "10", "6", "6", "10", "6", "1", "6", "4", "6"}},
    };
    for (const TStockColumnsCase& c : cases) {
        for (uint32_t id : c.Queries) {
            const TQueryData query = Run(id);
            EXPECT_EQ(query.ColumnNumbers, c.Numbers) << id;
            EXPECT_EQ(query.ColumnTypes, c.Types) << id;
            EXPECT_EQ(query.ColumnCaptions.size(), c.Numbers.size()) << id;
            EXPECT_EQ(query.Rows.size() % c.Numbers.size(), 0) << id;
        }
    }
}

struct TStockPeriodCase {
    const char* Name;
    uint32_t Query;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(StockDocumentQueries, KindsAndPeriodsChooseTheNotes)
{
    const TStockPeriodCase cases[] = {
        {"82 all, dispatched first", 82, {},
         {"WZ 1/03/2019", "WZ 1/04/2019", "WZK 1/03/2019", "PZ 1/03/2019", "PZK 1/03/2019", "PZ 1/04/2019"}},
        {"82 in March", 82, {"2019-03-01", "2019-03-31"},
         {"WZ 1/03/2019", "WZK 1/03/2019", "PZ 1/03/2019", "PZK 1/03/2019"}},
        {"82 a single parameter is no period", 82, {"2019-03-01"},
         {"WZ 1/03/2019", "WZ 1/04/2019", "WZK 1/03/2019", "PZ 1/03/2019", "PZK 1/03/2019", "PZ 1/04/2019"}},
        {"83 notes only", 83, {}, {"WZ 1/03/2019", "WZ 1/04/2019"}},
        {"85 corrections only", 85, {}, {"WZK 1/03/2019"}},
        {"84 notes only", 84, {}, {"PZ 1/03/2019", "PZ 1/04/2019"}},
        {"86 corrections only", 86, {}, {"PZK 1/03/2019"}},
        {"83 a begin without an end", 83, {"2019-03-01", ""}, {}},
        {"83 an end without a begin", 83, {"", "2019-03-31"}, {"WZ 1/03/2019"}},
        {"84 an end with a time means the day", 84, {"2019-03-01", "2019-03-31 23:59"}, {"PZ 1/03/2019"}},
        {"86 the last day included", 86, {"2019-03-31", "2019-03-31"}, {"PZK 1/03/2019"}},
        {"88 notes", 88, {}, {"WZ 1/03/2019", "WZ 1/04/2019"}},
        {"90 corrections in March", 90, {"2019-03-01", "2019-03-31"}, {"WZK 1/03/2019"}},
        {"89 notes, first lines", 89, {}, {"PZ 1/03/2019", "PZ 1/04/2019"}},
        {"89 every line", 89, {"", "", "1"}, {"PZ 1/03/2019", "PZ 1/03/2019", "PZ 1/04/2019"}},
        {"89 every line of March", 89, {"2019-03-01", "2019-03-31", "1"}, {"PZ 1/03/2019", "PZ 1/03/2019"}},
        {"89 the flag read as 0", 89, {"", "", "x"}, {"PZ 1/03/2019", "PZ 1/04/2019"}},
        {"91 corrections", 91, {}, {"PZK 1/03/2019"}},
    };
    for (const TStockPeriodCase& c : cases)
        EXPECT_EQ(ColumnOf(Run(c.Query, c.Parameters), "1793"), c.Numbers) << c.Name;
}

TEST_F(StockDocumentQueries, ListRowsCarryTotalsNamesAndAcceptance)
{
    const TQueryData dispatched = Run(83);
    EXPECT_EQ(RowOf(dispatched, 0),
              (QList<QByteArray>{"81", QByteArray::number(MarchDispatchId), "18", "WZ 1/03/2019", "2019-03-05",
                                 "Kontrahent WZ 1/03/2019", QStringLiteral("Hurtownia „Łęg”").toUtf8(), "32.4", "0",
                                 "32.4", "EUR", "Alfa\r\nBeta\r\n", "1"}));
    EXPECT_EQ(RowOf(dispatched, 1).mid(10), (QList<QByteArray>{"PLN", "Gamma\r\n", "-1"}));

    const TQueryData all = Run(82, {"2019-03-01", "2019-03-31"});
    EXPECT_EQ(ColumnOf(all, "12"), (QList<QByteArray>{"81", "81", "84", "84"}));
    EXPECT_EQ(ColumnOf(all, "1792"), (QList<QByteArray>{"18", "19", "20", "21"}));
    EXPECT_EQ(RowOf(all, 2), (QList<QByteArray>{"84", QByteArray::number(MarchReceiptId), "20", "PZ 1/03/2019",
                                                "2019-03-06", "Kontrahent PZ 1/03/2019",
                                                QStringLiteral("Hurtownia „Łęg”").toUtf8(), "Cement\r\nPiasek\r\n",
                                                "1"}));
    // A note without lines has no product text.
    EXPECT_EQ(ColumnOf(all, "1595")[1], QByteArray());
    EXPECT_EQ(ColumnOf(all, "1573"), (QList<QByteArray>{"1", "-1", "1", "-1"}));
    EXPECT_EQ(ColumnOf(Run(86), "1811"), (QList<QByteArray>{"Kontrahent PZK 1/03/2019"}));
}

TEST_F(StockDocumentQueries, ExportRowsOfDispatchedNotes)
{
    const TQueryData query = Run(88, {"", "", "1"});
    ASSERT_EQ(RowCount(query), 4);
    const QList<QByteArray> head{"WZ 1/03/2019",
                                 "2019-03-05",
                                 QStringLiteral("Hurtownia „Łęg”").toUtf8(),
                                 "ul. Leśna 1\r\n00-001 Warszawa",
                                 "525-000-00-01",
                                 "Kontrahent WZ 1/03/2019",
                                 "ul. Polna 2",
                                 "725-000-00-17",
                                 "32.4",
                                 "0",
                                 "32.4",
                                 "EUR",
                                 "1"};
    // The note's discount of 10 % on each line; resolution 0 writes prices with 2 decimals.
    EXPECT_EQ(RowOf(query, 0), (head + QList<QByteArray>{"Alfa", "2", "szt.", "SYM-Alfa", "0.1", "10.00", "10.00", "-1",
                                                        "18", "0", "18"}));
    EXPECT_EQ(RowOf(query, 1), (head + QList<QByteArray>{"Beta", "1.5", "szt.", "SYM-Beta", "0.1", "4.000", "4.000",
                                                        "0", "5.4", "0", "5.4"}));
    EXPECT_EQ(RowOf(query, 2).mid(13, 2), (QList<QByteArray>{"Alfa", "1"}));
    // From net prices: the gross price is written as 0 with the product's decimals.
    EXPECT_EQ(RowOf(query, 3).mid(12, 9),
              (QList<QByteArray>{"0", "Gamma", "1", "szt.", "SYM-Gamma", "0", "100.00", "0.00", "23"}));

    // Without the flag one row a note with its first line; a note without lines has eleven
    // empty line cells.
    EXPECT_EQ(RowCount(Run(88)), 2);
    const TQueryData correction = Run(90);
    ASSERT_EQ(RowCount(correction), 1);
    EXPECT_EQ(RowOf(correction, 0).mid(13), QList<QByteArray>(11));
    EXPECT_EQ(RowOf(correction, 0)[12], QByteArray("0"));
}

TEST_F(StockDocumentQueries, ExportRowsOfReceivedNotes)
{
    const TQueryData query = Run(89, {"", "", "1"});
    const QList<QByteArray> head{"PZ 1/03/2019",
                                 "2019-03-06",
                                 QStringLiteral("Hurtownia „Łęg”").toUtf8(),
                                 "ul. Leśna 1\r\n00-001 Warszawa",
                                 "525-000-00-01",
                                 "Kontrahent PZ 1/03/2019",
                                 "ul. Polna 2",
                                 "725-000-00-17",
                                 "1"};
    EXPECT_EQ(RowOf(query, 0), (head + QList<QByteArray>{"Cement", "2.5", "kg"}));
    EXPECT_EQ(RowOf(query, 1), (head + QList<QByteArray>{"Piasek", "1000", "kg"}));
    // The note without lines: one row, three empty line cells.
    EXPECT_EQ(RowOf(query, 2).mid(8), (QList<QByteArray>{"0", "", "", ""}));
    EXPECT_EQ(RowOf(Run(91), 0).mid(8), (QList<QByteArray>{"0", "Cement", "-1", "kg"}));
}

} // namespace
