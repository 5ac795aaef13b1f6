#include "billvault/queries/tests/collectionquerytest.h"

#include "invoices/model/customertocycleassignmentslist.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecord.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/invoicecycle.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"

namespace {

using Dbstorage::TQueryData;

struct TFiscLineSpec {
    const char* FiscalName;
    int64_t GrossPrice; // raw Currency
    unsigned PriceDecimals;
    // As Ordwell stores a rate: percent times 100, negative numbers the special rates.
    double Rate;
    double Quantity;
};

// A stored VAT invoice FV 12/2019 and a receipt R 1/2019, then fiscal receipts (table 86):
// PF 1 (10 May 2019, three lines, two of them of one product, for the invoice), PF 2 (20 May,
// no lines, for the receipt), PF 3 (1 June, for an invoice id nothing has), PF 4 (30 April).
class FiscalReceiptQueries : public CollectionQueryTest {
protected:
    void SetUp() override
    {
        CollectionQueryTest::SetUp();
        Zoreradarod::TRegularInvoice invoice;
        FillCollectionDocument(invoice, "FV 12/2019", 1, EncodeDate(2019, 5, 10));
        FStore->InsertObjectTree(invoice);
        InvoiceId = invoice.GetId();
        Zoreradarod::TReceipt receipt;
        FillCollectionDocument(receipt, "R 1/2019", 7, EncodeDate(2019, 5, 10));
        FStore->InsertObjectTree(receipt);

        const TFiscLineSpec bread{"CHLEB PSZENNY", 45000, 0, 800, 2};
        AddFiscalReceipt(EncodeDate(2019, 5, 10), 17, InvoiceId, 28, {bread, bread, {"MASŁO", 23456, 3, 2300, 1}});
        AddFiscalReceipt(EncodeDate(2019, 5, 20), 18, receipt.GetId(), 32, {});
        AddFiscalReceipt(EncodeDate(2019, 6, 1), 19, 999, 28, {{"WODA", 15000, 0, -1, 1.5}});
        AddFiscalReceipt(EncodeDate(2019, 4, 30), 16, 0, 0, {{"WODA", 15000, 0, -1, 1}});
    }

    void AddFiscalReceipt(TDateTime issued, int ordinal, uint32_t sourceId, uint32_t sourceType,
                          const QList<TFiscLineSpec>& lines)
    {
        Zoreradarod::TFiscalReceipt receipt;
        FillCollectionDocument(receipt, "", 22, issued, 1);
        Zoreradarod::TFiscalReceiptData* fiscal = receipt.GetFiscalData();
        fiscal->OrdinalNumber.SetValue(ordinal);
        fiscal->SaleTime.SetAsString(QStringLiteral("14:30:15"));
        fiscal->PaymentMode.SetValue(2);
        fiscal->Printed.SetValue(ordinal % 2 == 1);
        fiscal->SourceObjectId.SetValue(sourceId);
        fiscal->SourceObjectType.SetValue(sourceType);
        for (const TFiscLineSpec& given : lines) {
            auto* line = dynamic_cast<Zoreradarod::TFiscalReceiptRecord*>(receipt.GetRecordsList()->AddNew());
            Zoreradarod::TProduct* product = line->GetProduct();
            product->Name.SetValue(QString::fromUtf8(given.FiscalName).toLower());
            product->FiscalName.SetValue(QString::fromUtf8(given.FiscalName));
            product->Symbol.SetValue(QStringLiteral("10.71.11"));
            product->UnitType.SetValue(QStringLiteral("szt."));
            product->PriceResolution.SetValue(uint8_t(given.PriceDecimals));
            product->TaxRate.SetValue(given.Rate);
            product->CalcBy.SetValue(2);
            product->GrossPrice.SetValue(Currency::FromRaw(given.GrossPrice));
            product->UpdatePrices();
            line->GetQuantityObject()->Quantity.SetValue(given.Quantity);
        }
        FStore->InsertObjectTree(receipt);
    }

    uint32_t InvoiceId = 0;
};

TEST_F(FiscalReceiptQueries, ReceiptListNamesItsInvoiceAndProducts)
{
    const TQueryData query = RunCollectionQuery(93, {});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"1761", "1795", "1757", "1766", "1763", "1764", "1755", "1752", "1767", "1765"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "8", "2", "7", "5", "5", "12", "1", "12", "10"}));
    ASSERT_EQ(CollectionRowCount(query), 4);
    // 2 x 4.50 twice and 2.3456 once, from gross prices: 20.35. The invoice's number; the
    // same product named once; no payment mode names without texts. (The VAT of rates in
    // Ordwell's form is left to the exempt receipts below: see the model's rate unit.)
    QList<QByteArray> first = CollectionRow(query, 0);
    first.removeAt(5);
    EXPECT_EQ(first, (QList<QByteArray>{"1", "2019-05-10", "17", "2019-05-10 14:30:15", "20.35", "", "1", "FV 12/2019",
                                        QStringLiteral("CHLEB PSZENNY\r\nMASŁO\r\n").toUtf8()}));
    // Exempt goods: 1.5 x 1.50 and 1 x 1.50 gross, no VAT.
    EXPECT_EQ(CollectionColumn(query, 4).mid(1), (QList<QByteArray>{"0", "2.25", "1.5"}));
    EXPECT_EQ(CollectionColumn(query, 5).mid(1), (QList<QByteArray>{"0", "0", "0"}));
    // A receipt document, an invoice that is not there: empty; the row keeps all its columns.
    EXPECT_EQ(CollectionColumn(query, 8), (QList<QByteArray>{"FV 12/2019", "", "", ""}));
    EXPECT_EQ(CollectionColumn(query, 9), (QList<QByteArray>{QStringLiteral("CHLEB PSZENNY\r\nMASŁO\r\n").toUtf8(), "",
                                                             "WODA\r\n", "WODA\r\n"}));
    EXPECT_EQ(CollectionColumn(query, 7), (QList<QByteArray>{"1", "0", "1", "0"}));

    // With the line switch the receipt list repeats a receipt once for each line.
    const TQueryData perLine = RunCollectionQuery(93, {"2019-05-01", "2019-05-31", "1"});
    EXPECT_EQ(CollectionColumn(perLine, 0), (QList<QByteArray>{"1", "1", "1", "2"}));
    EXPECT_EQ(CollectionRow(perLine, 0), CollectionRow(perLine, 2));
}

struct TFiscCsvCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Ordinals;
    QList<QByteArray> FiscalNames;
};

TEST_F(FiscalReceiptQueries, CsvListOfReceiptsOrOfTheirLines)
{
    const TFiscCsvCase cases[] = {
        {"May, the first line", {"2019-05-01", "2019-05-31"}, {"17", "18"}, {"CHLEB PSZENNY", ""}},
        {"May, every line",
         {"2019-05-01", "2019-05-31", "1"},
         {"17", "17", "17", "18"},
         {"CHLEB PSZENNY", "CHLEB PSZENNY", QStringLiteral("MASŁO").toUtf8(), ""}},
        {"no period", {}, {"17", "18", "19", "16"}, {"CHLEB PSZENNY", "", "WODA", "WODA"}},
        {"the last day of April", {"2019-04-30", "2019-04-30 23:59"}, {"16"}, {"WODA"}},
    };
    for (const TFiscCsvCase& c : cases) {
        const TQueryData query = RunCollectionQuery(94, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers.size(), 15) << c.Name;
        EXPECT_EQ(CollectionColumn(query, 0), c.Ordinals) << c.Name;
        EXPECT_EQ(CollectionColumn(query, 7), c.FiscalNames) << c.Name;
    }
}

TEST_F(FiscalReceiptQueries, CsvListLineColumns)
{
    const TQueryData query = RunCollectionQuery(94, {"", "", "1"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"1757", "1766", "1763", "1764", "1755", "1752", "1767", "472",
                                                      "1784", "464", "463", "465", "467", "468", "1786"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"2", "7", "5", "5", "12", "1", "12", "6", "4", "12", "12", "4",
                                                    "5", "4", "5"}));
    ASSERT_EQ(CollectionRowCount(query), 6);
    QList<QByteArray> receipt = CollectionRow(query, 0).mid(0, 7);
    EXPECT_EQ(receipt.mid(0, 3), (QList<QByteArray>{"17", "2019-05-10 14:30:15", "20.35"}));
    EXPECT_EQ(receipt.mid(4), (QList<QByteArray>{"", "1", "FV 12/2019"}));
    EXPECT_EQ(CollectionRow(query, 0),
              receipt + QList<QByteArray>({"CHLEB PSZENNY", "2", "szt.", "10.71.11", "0", "4.50", "8", "9"}));
    // Price decimals 3 give three; 0 gives two.
    EXPECT_EQ(CollectionRow(query, 2), receipt + QList<QByteArray>({QStringLiteral("MASŁO").toUtf8(), "1", "szt.",
                                                                    "10.71.11", "0", "2.346", "23", "2.35"}));
    // Without lines: eight empty texts.
    EXPECT_EQ(CollectionRow(query, 3).mid(7), QList<QByteArray>(8));
    // A special rate shows its code.
    EXPECT_EQ(CollectionRow(query, 4).mid(6), (QList<QByteArray>{"", "WODA", "1.5", "szt.", "10.71.11", "0", "1.50",
                                                                 "-1", "2.25"}));
}

// Invoice cycles (table 69): a VAT invoice cycle in euro for two customers, an internal invoice
// cycle whose template is in euro too, a receipt cycle whose template names no currency.
class InvoiceCycleQueries : public CollectionQueryTest {
protected:
    void AddCycle(const char* description, unsigned type, uint32_t templateCurrency, int customers)
    {
        Zoreradarod::TInvoiceCycle cycle;
        cycle.Description.SetValue(QString::fromUtf8(description));
        // As Ordwell may have stored it, past the check its edit window makes.
        cycle.DocumentType.OnSet = nullptr;
        cycle.DocumentType.SetValue(type);
        for (Zoreradarod::TBasicInvoice* document :
             {static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetRegularInvoice()),
              static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetReceipt()),
              static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetMarginInvoice())})
            document->GetDocumentData()->BaseCurrency.SetValue(templateCurrency);
        for (int n = 0; n < customers; ++n)
            cycle.GetAssignments()->AddNewTyped();
        FStore->InsertObjectTree(cycle);
    }
};

TEST_F(InvoiceCycleQueries, CyclesWithTheirTemplateCurrencyAndCustomers)
{
    AddCycle("Abonament „Złoty”", 1, 2, 2);
    AddCycle("Wewnętrzne", 8, 2, 0);
    AddCycle("Rachunki", 7, 99, 1);
    const TQueryData query = RunCollectionQuery(74, {"ignored"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"1421", "1422", "1426", "1427", "1428"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "6", "12", "12", "3"}));
    ASSERT_EQ(CollectionRowCount(query), 3);
    EXPECT_EQ(CollectionRow(query, 0), (QList<QByteArray>{"1", QStringLiteral("Abonament „Złoty”").toUtf8(), "", "EUR", "2"}));
    // A kind without a template shows the home currency; an unknown currency shows nothing.
    EXPECT_EQ(CollectionColumn(query, 3), (QList<QByteArray>{"EUR", "PLN", ""}));
    EXPECT_EQ(CollectionColumn(query, 4), (QList<QByteArray>{"2", "0", "1"}));
}

TEST_F(FiscalReceiptQueries, SelectXmlIsWellFormed)
{
    ExpectWellFormedSelectXml(RunCollectionQuery(93, {"", "", "1"}), "93");
    ExpectWellFormedSelectXml(RunCollectionQuery(94, {"", "", "1"}), "94");
}

TEST_F(InvoiceCycleQueries, SelectXmlIsWellFormed)
{
    AddCycle("Abonament <„Złoty”> & co", 1, 2, 2);
    ExpectWellFormedSelectXml(RunCollectionQuery(74, {}), "74");
}

} // namespace
