// The invoice, RR invoice and receipt lists, their export lists and the cash and remittance
// documents with the invoice they settle, over one store of every kind of document.
#include "querytestsupport.h"

#include "billvault/queries/queryengine.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/remittanceformdata.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecord.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dbstorage::TQueryData;

// A product line of the fixture: name, net price in grosz, quantity, price decimals, and the
// rate as the store holds it (hundredths of a per cent).
struct TListFixtureLine {
    const char* Name;
    int64_t NetGrosz;
    double Quantity;
    uint8_t Decimals = 0;
    double Rate = 2300;
};

constexpr TListFixtureLine ListFixtureBeech{"Drewno bukowe", 10000, 1.0};

class InvoiceListQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = Querytest::MakeQueryTestFactoryCurrent();
        FStore = std::make_unique<Dbstorage::TDBStorage>();
        Zoreradarod::TCurrency pln;
        pln.Iso.SetValue(QStringLiteral("PLN"));
        FStore->InsertObjectTree(pln);

        // Regular invoices in table order.
        FiveLinesId = AddInvoice("FV 1/03/2019", 1, EncodeDate(2019, 3, 1),
                                 {{"Deska", 1000, 2}, {"Belka", 2000, 1}, {"Łata", 350, 4}, {"Kantówka", 1200, 1},
                                  {"Gwoździe", 15, 100, 0, -1}},
                                 [](Zoreradarod::TRegularInvoice& invoice) {
                                     Zoreradarod::TBasicDocumentData* data = invoice.GetDocumentData();
                                     data->Duplicate.SetValue(true);
                                     data->DuplicateDate.SetValue(EncodeDate(2019, 3, 20));
                                     data->Agreement.SetValue(QStringLiteral("umowa 7"));
                                     invoice.GetInvoiceData()->VatDate.SetValue(EncodeDate(2019, 3, 2));
                                     invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2019, 2, 28));
                                     invoice.GetRecipient()->Name.SetValue(QStringLiteral("Tartak „Sosna”"));
                                     invoice.GetIssuer()->Nip.SetValue(QStringLiteral("725-000-00-17"));
                                 });
        AddInvoice("   ", 1, EncodeDate(2019, 3, 2), {ListFixtureBeech}, nullptr);
        AddInvoice("FV 2/03/2019", 1, EncodeDate(2019, 3, 3), {}, nullptr);
        AddInvoice("FV 3/03/2019", 1, EncodeDate(2019, 3, 31), {ListFixtureBeech, ListFixtureBeech},
                   [](Zoreradarod::TRegularInvoice& invoice) {
                       invoice.GetRecipient()->Name.SetValue(QStringLiteral("Jan Nowak"));
                       invoice.GetInvoiceData()->StorePaymentInformation.SetValue(true);
                       Zoreradarod::TPaymentTerms* terms = invoice.GetPaymentTerms();
                       terms->Mode.SetValue(1);
                       terms->Kind.SetValue(1);
                       terms->Count.SetValue(14);
                       AddPayment(invoice, EncodeDate(2019, 4, 2), 100000);
                       AddPayment(invoice, EncodeDate(2019, 4, 9), 50000);
                   });
        FourthId = LastInvoiceId;
        AddInvoice("FV 1/04/2019", 1, EncodeDate(2019, 4, 1), {ListFixtureBeech}, nullptr);
        AddInvoice("FK 1/03/2019", 2, EncodeDate(2019, 3, 5), {ListFixtureBeech},
                   [](Zoreradarod::TRegularInvoice& invoice) {
                       invoice.GetRecipient()->Nip.SetValue(QStringLiteral("521-000-00-11"));
                       invoice.SetSimplified();
                   });
        // Price basis 1 (from net prices) with a 4-decimal product.
        AddInvoice("PRO 1/2019", 6, EncodeDate(2019, 3, 6), {{"Klej", 1250, 1.0, 4}},
                   [](Zoreradarod::TRegularInvoice& invoice) {
                       invoice.GetInvoiceData()->CalculationMethod.SetValue(1);
                   });
        // Price basis 2 (from gross prices).
        AddInvoice("WEW 1/2019", 8, EncodeDate(2019, 3, 7), {ListFixtureBeech},
                   [](Zoreradarod::TRegularInvoice& invoice) {
                       invoice.GetInvoiceData()->CalculationMethod.SetValue(2);
                   });

        AddRRInvoice("RR 1/2019", 0, true, 100);
        AddRRInvoice("RR 2/2019", 1, true, 0);
        AddRRInvoice("RR 3/2019", 0, false, 3);

        ThreeLinesReceiptId = AddReceipt("R 1/2019", {{"Porada", 5000, 1}, {"Porada", 5000, 1}, {"Dojazd", 1250, 2, 4}});
        AddReceipt("R 2/2019", {});
        AddReceipt(" ", {ListFixtureBeech});

        // Cash documents: a cash-in of the five-line invoice, a cash-out of nothing; a form
        // tied to the fourth invoice.
        AddFiscalReceiptData(FiveLinesId, 28);
        {
            Zoreradarod::TPaymentReceipt cashOut;
            FillDocumentData(*cashOut.GetDocumentData(), "KW 1/2019", 12, EncodeDate(2019, 3, 10));
            cashOut.GetPaymentData()->Amount.SetValue(Currency::FromRaw(1230000));
            cashOut.GetPaymentData()->AmountFromParent.SetValue(false);
            cashOut.GetPaymentData()->RecipientText.SetValue(QStringLiteral("Kasa zapomogowa"));
            FStore->InsertObjectTree(cashOut);
        }
    }

    void TearDown() override
    {
        FStore.reset();
        if (FSavedFactory)
            TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    static void FillDocumentData(Zoreradarod::TBasicDocumentData& data, const char* number, unsigned kind,
                                 TDateTime issued)
    {
        data.DocumentType.SetValue(kind);
        data.SerialNo.SetValue(QString::fromUtf8(number));
        data.DateOfIssue.SetValue(issued);
        data.BaseCurrency.SetValue(1);
    }

    static void AddPayment(Zoreradarod::TRegularInvoice& invoice, TDateTime date, int64_t raw)
    {
        auto* payment = dynamic_cast<Zoreradarod::TPayment*>(invoice.GetPayments()->AddNew());
        payment->Date.SetValue(date);
        payment->Amount.SetValue(Currency::FromRaw(raw));
    }

    static void FillProduct(Zoreradarod::TProduct& product, const TListFixtureLine& line, unsigned basis)
    {
        product.Name.SetValue(QString::fromUtf8(line.Name));
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.Symbol.SetValue(QStringLiteral("16.10"));
        product.TaxRate.SetValue(line.Rate);
        product.PriceResolution.SetValue(line.Decimals);
        product.CalcBy.SetValue(basis);
        product.NetPrice.SetValue(Currency::FromRaw(line.NetGrosz * 100));
        product.UpdatePrices();
    }

    uint32_t AddInvoice(const char* number, unsigned kind, TDateTime issued, std::initializer_list<TListFixtureLine> lines,
                        const std::function<void(Zoreradarod::TRegularInvoice&)>& more)
    {
        Zoreradarod::TRegularInvoice invoice;
        FillDocumentData(*invoice.GetDocumentData(), number, kind, issued);
        for (const TListFixtureLine& line : lines) {
            auto* record = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
            FillProduct(*record->GetProduct(), line, 1);
            record->GetQuantityObject()->Quantity.SetValue(line.Quantity);
        }
        if (more)
            more(invoice);
        if (std::string(number) == "FV 1/03/2019") {
            // Paid in cash on the spot.
            invoice.AddCashReceipt()->GetDocumentData()->SerialNo.SetValue(QStringLiteral("KP 1/2019"));
            invoice.GetPaymentReceipts()->GetTypedItem(0)->GetDocumentData()->DateOfIssue.SetValue(issued);
        }
        if (std::string(number) == "FV 3/03/2019") {
            Zoreradarod::TRemittanceForm* form = invoice.AddRemittanceForm();
            FillDocumentData(*form->GetDocumentData(), "PP 1/2019", 13, EncodeDate(2019, 4, 2));
            form->GetRemittanceData()->RecipientsAccount.SetValue(QStringLiteral("PL61109010140000071219812874"));
            form->GetRemittanceData()->RemittersAccount.SetValue(QStringLiteral("PL27114020040000300201355387"));
            form->GetRemittanceData()->Purpose.SetValue(1);
        }
        FStore->InsertObjectTree(invoice);
        LastInvoiceId = invoice.GetId();
        return invoice.GetId();
    }

    // One line of 10 units of rye at 50.00 net; the issuer printed it when `printedBy` is 0.
    void AddRRInvoice(const char* number, unsigned printedBy, bool compensate, unsigned fund)
    {
        Zoreradarod::TRRInvoice invoice;
        FillDocumentData(*invoice.GetDocumentData(), number, 3, EncodeDate(2019, 3, 12));
        invoice.GetDocumentData()->PrintedBy.SetValue(printedBy);
        invoice.GetIssuer()->Name.SetValue(QStringLiteral("Skup Zbóż"));
        invoice.GetRecipient()->Name.SetValue(QStringLiteral("Rolnik Kowalski"));
        invoice.GetRecipient()->Pesel.SetValue(QStringLiteral("44051401458"));
        invoice.GetRecipient()->IdNo.SetValue(QStringLiteral("ABC123456"));
        invoice.GetRRData()->CompensateFund.SetValue(compensate);
        invoice.GetRRData()->Fund.SetValue(fund);
        invoice.GetRRData()->FundMethod.SetValue(2);
        auto* record = dynamic_cast<Zoreradarod::TRRInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
        FillProduct(*record->GetProduct(), {"Żyto", 5000, 10.0, 0, 700}, 1);
        record->GetQuantityObject()->Quantity.SetValue(10.0);
        FStore->InsertObjectTree(invoice);
    }

    uint32_t AddReceipt(const char* number, std::initializer_list<TListFixtureLine> lines)
    {
        Zoreradarod::TReceipt receipt;
        FillDocumentData(*receipt.GetDocumentData(), number, 7, EncodeDate(2019, 3, 15));
        receipt.GetRecipient()->Name.SetValue(QStringLiteral("Anna Wiśniewska"));
        receipt.GetRecipient()->Nip.SetValue(QStringLiteral("111-111-11-11"));
        for (const TListFixtureLine& line : lines) {
            auto* record = dynamic_cast<Zoreradarod::TReceiptRecord*>(receipt.GetRecordsList()->AddNew());
            FillProduct(*record->GetProduct(), line, 2);
            record->GetProduct()->TaxRate.SetValue(0);
            record->GetProduct()->GrossPrice.SetValue(Currency::FromRaw(line.NetGrosz * 100));
            record->GetProduct()->UpdatePrices();
            record->GetQuantityObject()->Quantity.SetValue(line.Quantity);
        }
        receipt.GetPaymentTerms()->Kind.SetValue(1);
        receipt.GetPaymentTerms()->Count.SetValue(7);
        FStore->InsertObjectTree(receipt);
        return receipt.GetId();
    }

    void AddFiscalReceiptData(uint32_t sourceId, uint32_t sourceType)
    {
        Zoreradarod::TFiscalReceiptData data;
        data.SourceObjectId.SetValue(sourceId);
        data.SourceObjectType.SetValue(sourceType);
        FStore->InsertObjectTree(data);
    }

    TQueryData Run(uint32_t id, const QList<QString>& parameters)
    {
        TQueryData query = Querytest::RunOrdwellQuery(*FStore, id, parameters);
        EXPECT_EQ(query.Rows.size() % query.ColumnNumbers.size(), 0) << id;
        return query;
    }

    static QList<QByteArray> ColumnOf(const TQueryData& query, const QByteArray& column)
    {
        return Querytest::QueryColumnValues(query, column);
    }

    static QList<QByteArray> RowOf(const TQueryData& query, qsizetype row)
    {
        const qsizetype width = query.ColumnNumbers.size();
        return query.Rows.mid(row * width, width);
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;
    uint32_t FiveLinesId = 0;
    uint32_t FourthId = 0;
    uint32_t LastInvoiceId = 0;
    uint32_t ThreeLinesReceiptId = 0;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

struct TListColumnCountCase {
    uint32_t Query;
    QList<QString> Parameters;
    qsizetype Columns;
};

TEST_F(InvoiceListQueries, EveryQueryHasItsColumnsWithEachSwitch)
{
    const TListColumnCountCase cases[] = {
        {25, {}, 13}, {25, {"", "", "1"}, 19}, {26, {"", "", "0"}, 13}, {26, {"", "", "1"}, 19},
        {27, {}, 13}, {27, {"", "", "1"}, 19}, {28, {}, 11},           {28, {"", "", "1"}, 17},
        {29, {}, 14}, {29, {"", "", "1"}, 20}, {31, {}, 9},            {31, {"", "", "1"}, 15},
        {46, {}, 34}, {46, {"", "", "1"}, 34}, {47, {}, 34},           {48, {}, 33},
        {49, {}, 31}, {50, {}, 36},            {50, {"", "", "1"}, 36}, {52, {}, 22},
        {52, {"", "", "1"}, 22}, {58, {}, 14}, {59, {}, 14},           {60, {}, 14},
        {61, {}, 14}, {62, {}, 14},            {63, {}, 14},           {64, {}, 18},
    };
    for (const TListColumnCountCase& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers.size(), c.Columns) << c.Query << " " << c.Parameters.join(u',').toStdString();
        EXPECT_EQ(query.ColumnTypes.size(), c.Columns) << c.Query;
        EXPECT_EQ(query.ColumnCaptions.size(), c.Columns) << c.Query;
    }
}

struct TListColumnPlanCase {
    uint32_t Query;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
    QList<QByteArray> Types;
};

TEST_F(InvoiceListQueries, ColumnsComeInTheirOrderWithTheirTypes)
{
    const TListColumnPlanCase cases[] = {
        {25,
         {"", "", "1"},
         {"12", "1881", "1793", "1799", "1795", "422", "1868", "1905", "1904", "273", "274", "275", "1194", "1889",
          "1890", "1859", "326", "1887", "1891"},
         {"3", "3", "6", "6", "8", "6", "12", "12", "8", "5", "5", "5", "8", "5", "5", "1", "12", "10", "1"}},
        {28, {}, {"12", "1881", "1793", "1799", "1795", "422", "273", "274", "275", "326", "1887"}, {}},
        {29,
         {"", "", "1"},
         {"12", "1881", "1793", "1799", "1795", "422", "733", "734", "1905", "1904", "735", "736", "737", "743", "744",
          "1194", "1889", "1890", "1859", "1887"},
         {}},
        {31, {}, {"12", "1881", "1793", "1799", "1795", "422", "503", "326", "1887"}, {}},
        {46,
         {},
         {"1793", "1795", "1800", "1858", "1922", "1886", "1805", "1797", "1864", "1865", "1833", "1834",
          "1835", "1836", "1837", "1838", "213",  "214",  "464",  "463",  "465",  "466",  "467",  "468",
          "215",  "216",  "217",  "1883", "1884", "1885", "1801", "1905", "1904", "1891"},
         {"6", "8", "8", "8", "8", "12", "4", "6", "1", "1", "6", "10", "6", "6", "10", "6", "6",
          "4", "6", "6", "4", "5", "5", "4", "5", "5", "5",  "5", "5", "5", "10", "12", "8", "1"}},
        {50,
         {},
         {"1793", "1795", "1800", "1922", "1797", "1833", "1834", "1835", "1836", "1837", "1838", "1839",
          "1840", "1841", "1842", "1843", "213",  "214",  "464",  "463",  "465",  "466",  "467",  "468",
          "215",  "216",  "217",  "1883", "1884", "1885", "1801", "1905", "1904", "713",  "743",  "744"},
         {}},
        {52,
         {},
         {"1793", "1795", "1800", "1886", "1805", "1797", "1833", "1834", "1835", "1836", "1837",
          "1838", "213",  "214",  "464",  "465",  "455",  "456",  "1885", "1801", "1905", "1904"},
         {"6", "8", "8", "12", "4", "6", "6", "10", "6", "6", "10", "6", "6", "4", "6", "4", "5", "5", "5", "10", "12",
          "8"}},
        {64,
         {},
         {"12", "781", "1792", "1793", "1795", "774", "772", "785", "783", "1882", "776", "784", "786", "787", "804",
          "803", "806", "802"},
         {"3", "3", "3", "6", "8", "6", "6", "6", "6", "3", "5", "5", "12", "12", "6", "6", "6", "6"}},
    };
    for (const TListColumnPlanCase& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers, c.Numbers) << c.Query;
        if (!c.Types.isEmpty()) {
            EXPECT_EQ(query.ColumnTypes, c.Types) << c.Query;
        }
    }
}

struct TInvoiceListPeriodCase {
    const char* Name;
    uint32_t Query;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(InvoiceListQueries, ParametersChooseThePeriodAndTheKind)
{
    const TInvoiceListPeriodCase cases[] = {
        {"no parameters", 25, {}, {"FV 1/03/2019", "FV 2/03/2019", "FV 3/03/2019", "FV 1/04/2019"}},
        {"two empty bounds", 25, {"", ""}, {"FV 1/03/2019", "FV 2/03/2019", "FV 3/03/2019", "FV 1/04/2019"}},
        {"March, the end with a time", 25, {"2019-03-01", "2019-03-31 23:59"},
         {"FV 1/03/2019", "FV 2/03/2019", "FV 3/03/2019"}},
        {"a begin alone", 25, {"2019-03-01", ""}, {}},
        {"one parameter is no period", 25, {"2019-04-01"}, {"FV 1/03/2019", "FV 2/03/2019", "FV 3/03/2019", "FV 1/04/2019"}},
        {"the last day of March only", 25, {"2019-03-31", "2019-03-31"}, {"FV 3/03/2019"}},
        {"cash VAT", 26, {}, {"FK 1/03/2019"}},
        {"pro forma", 27, {}, {"PRO 1/2019"}},
        {"internal", 28, {}, {"WEW 1/2019"}},
        {"RR invoices", 29, {}, {"RR 1/2019", "RR 2/2019", "RR 3/2019"}},
        {"receipts, the one without records too", 31, {}, {"R 1/2019", "R 2/2019"}},
        {"VAT export skips no records and blank numbers", 46, {}, {"FV 1/03/2019", "FV 3/03/2019", "FV 1/04/2019"}},
        {"VAT export of April", 46, {"2019-04-01", "2019-04-30"}, {"FV 1/04/2019"}},
        {"pro-forma export never lists a VAT invoice", 48, {}, {"PRO 1/2019"}},
        {"receipt export", 52, {}, {"R 1/2019"}},
        {"cash documents before forms", 61, {}, {"KP 1/2019", "KW 1/2019", "PP 1/2019"}},
        {"cash in", 58, {}, {"KP 1/2019"}},
        {"cash in for export", 62, {}, {"KP 1/2019"}},
        {"cash out", 59, {}, {"KW 1/2019"}},
        {"cash out for export", 63, {}, {"KW 1/2019"}},
        {"forms", 60, {}, {"PP 1/2019"}},
        {"forms of April", 64, {"2019-04-01", "2019-04-30"}, {"PP 1/2019"}},
        {"payments of March", 61, {"2019-03-01", "2019-03-31"}, {"KP 1/2019", "KW 1/2019"}},
    };
    for (const TInvoiceListPeriodCase& c : cases)
        EXPECT_EQ(ColumnOf(Run(c.Query, c.Parameters), "1793"), c.Numbers) << c.Name;
}

TEST_F(InvoiceListQueries, TheVatExportGivesARowALineWithTheInvoiceTotals)
{
    const TQueryData perInvoice = Run(46, {"", "", "0"});
    EXPECT_EQ(ColumnOf(perInvoice, "1793").count("FV 1/03/2019"), 1);
    const TQueryData perLine = Run(46, {"", "", "1"});
    EXPECT_EQ(ColumnOf(perLine, "1793"),
              (QList<QByteArray>{"FV 1/03/2019", "FV 1/03/2019", "FV 1/03/2019", "FV 1/03/2019", "FV 1/03/2019",
                                 "FV 3/03/2019", "FV 3/03/2019", "FV 1/04/2019"}));
    EXPECT_EQ(ColumnOf(perLine, "213").mid(0, 5),
              (QList<QByteArray>{"Deska", "Belka", QStringLiteral("Łata").toUtf8(), QStringLiteral("Kantówka").toUtf8(),
                                 QStringLiteral("Gwoździe").toUtf8()}));
    EXPECT_EQ(ColumnOf(perLine, "214").mid(0, 5), (QList<QByteArray>{"2", "1", "4", "1", "100"}));
    EXPECT_EQ(ColumnOf(perLine, "215").mid(0, 5), (QList<QByteArray>{"20", "20", "14", "12", "15"}));
    EXPECT_EQ(ColumnOf(perLine, "217").mid(0, 5), (QList<QByteArray>{"24.6", "24.6", "17.22", "14.76", "15"}));
    // Net 81.00, VAT 15.18, gross 96.18 on each of the five rows; the nails are exempt (-1).
    EXPECT_EQ(ColumnOf(perLine, "468").mid(0, 5), (QList<QByteArray>{"23", "23", "23", "23", "-1"}));
    for (const char* total : {"1883", "1884", "1885"}) {
        const QList<QByteArray> totals = ColumnOf(perLine, total).mid(0, 5);
        EXPECT_EQ(totals.count(totals.first()), 5) << total;
    }
    EXPECT_EQ(ColumnOf(perLine, "1883").first(), QByteArray("81"));
    EXPECT_EQ(ColumnOf(perLine, "1884").first(), QByteArray("15.18"));
    EXPECT_EQ(ColumnOf(perLine, "1885").first(), QByteArray("96.18"));

    const QList<QByteArray> first = RowOf(perInvoice, 0);
    EXPECT_EQ(first.mid(0, 10), (QList<QByteArray>{"FV 1/03/2019", "2019-03-01", "2019-03-20", "2019-03-02",
                                                  "2019-02-28", "PLN", "1.000000", "umowa 7", "0", "0"}));
    EXPECT_EQ(first.mid(12, 4), (QList<QByteArray>{"725-000-00-17", QStringLiteral("Tartak „Sosna”").toUtf8(), "", ""}));
    EXPECT_EQ(first.mid(16, 5), (QList<QByteArray>{"Deska", "2", "szt.", "16.10", "0"}));
    // Price basis 3 shows both prices with the product's decimals (0 stands for 2).
    EXPECT_EQ(first.mid(21, 2), (QList<QByteArray>{"10.00", "12.30"}));
    EXPECT_EQ(first.last(), QByteArray("1"));
    // A non-duplicate shows day 0; no VAT date set gives day 0 as well.
    EXPECT_EQ(ColumnOf(perInvoice, "1800").last(), QByteArray("1899-12-30"));
}

TEST_F(InvoiceListQueries, ThePriceBasisZeroesThePriceThatFollows)
{
    // Basis 1 (net given): the gross price is 0 with the product's 4 decimals.
    const QList<QByteArray> proforma = RowOf(Run(48, {}), 0);
    const TQueryData proformaQuery = Run(48, {});
    EXPECT_EQ(ColumnOf(proformaQuery, "466"), (QList<QByteArray>{"12.5000"}));
    EXPECT_EQ(ColumnOf(proformaQuery, "467"), (QList<QByteArray>{"0.0000"}));
    // Basis 2 (gross given): the net price is 0.00.
    const TQueryData internal = Run(49, {});
    EXPECT_EQ(ColumnOf(internal, "466"), (QList<QByteArray>{"0.00"}));
    EXPECT_EQ(ColumnOf(internal, "467"), (QList<QByteArray>{"123.00"}));
    EXPECT_EQ(proforma.size(), 33);
}

TEST_F(InvoiceListQueries, TheRRExportNamesTheRecipientAndTheFund)
{
    const TQueryData query = Run(50, {});
    EXPECT_EQ(ColumnOf(query, "1839"), (QList<QByteArray>{"44051401458", "44051401458", "44051401458"}));
    EXPECT_EQ(ColumnOf(query, "1841").first(), QByteArray("ABC123456"));
    EXPECT_EQ(ColumnOf(query, "1843").first(), QByteArray("2000-01-01"));
    // Fund 100 and a fund not deducted name no fund; the name of fund 0 comes from the texts.
    EXPECT_EQ(ColumnOf(query, "713").first(), QByteArray());
    EXPECT_EQ(ColumnOf(query, "713").last(), QByteArray());
    // 10 x 50.00 net = 500, 7 % VAT: gross 535; the fund at 0.1 % of net is 0.50 when deducted.
    EXPECT_EQ(ColumnOf(query, "1885"), (QList<QByteArray>{"535", "535", "535"}));
    EXPECT_EQ(ColumnOf(query, "743"), (QList<QByteArray>{"1", "1", "0"}));
    EXPECT_EQ(ColumnOf(query, "744"), (QList<QByteArray>{"534", "534", "535"}));
}

TEST_F(InvoiceListQueries, DocumentListsShowPartiesTotalsAndPayments)
{
    const TQueryData vat = Run(25, {"", "", "1"});
    EXPECT_EQ(ColumnOf(vat, "1881"), (QList<QByteArray>{QByteArray::number(FiveLinesId), "3",
                                                        QByteArray::number(FourthId), "5"}));
    EXPECT_EQ(ColumnOf(vat, "1799"), (QList<QByteArray>{"1", "0", "0", "0"}));
    // The invoice without records is listed with zero totals and no products.
    EXPECT_EQ(ColumnOf(vat, "275"), (QList<QByteArray>{"96.18", "0", "246", "123"}));
    EXPECT_EQ(ColumnOf(vat, "1887")[1], QByteArray());
    EXPECT_EQ(ColumnOf(vat, "1887")[2], QByteArray("Drewno bukowe\r\nDrewno bukowe\r\n"));
    EXPECT_EQ(ColumnOf(vat, "1904")[2], QByteArray("2019-04-14"));
    EXPECT_EQ(ColumnOf(vat, "1194"), (QList<QByteArray>{"1899-12-30", "1899-12-30", "2019-04-09", "1899-12-30"}));
    EXPECT_EQ(ColumnOf(vat, "1889"), (QList<QByteArray>{"0", "0", "15", "0"}));
    EXPECT_EQ(ColumnOf(vat, "1890"), (QList<QByteArray>{"0", "0", "231", "0"}));
    EXPECT_EQ(ColumnOf(vat, "1859"), (QList<QByteArray>{"0", "0", "1", "0"}));
    EXPECT_EQ(ColumnOf(vat, "1891"), (QList<QByteArray>{"1", "0", "0", "0"}));

    // A simplified invoice without the buyer's name shows its NIP.
    EXPECT_EQ(ColumnOf(Run(26, {}), "422"), (QList<QByteArray>{"521-000-00-11"}));

    // The purchaser is the issuer when the purchaser printed the invoice (1798 = 0).
    const TQueryData rr = Run(29, {});
    EXPECT_EQ(ColumnOf(rr, "422"), (QList<QByteArray>(3, "Rolnik Kowalski")));
    EXPECT_EQ(ColumnOf(rr, "733"),
              (QList<QByteArray>{QStringLiteral("Skup Zbóż").toUtf8(), "Rolnik Kowalski", QStringLiteral("Skup Zbóż").toUtf8()}));
    EXPECT_EQ(ColumnOf(rr, "734"),
              (QList<QByteArray>{"Rolnik Kowalski", QStringLiteral("Skup Zbóż").toUtf8(), "Rolnik Kowalski"}));
    EXPECT_EQ(ColumnOf(rr, "737"), (QList<QByteArray>{"535", "535", "535"}));
    EXPECT_EQ(ColumnOf(rr, "1887").first(), QStringLiteral("Żyto\r\n").toUtf8());

    // Receipts never substitute the NIP; the same product stands twice.
    const TQueryData receipts = Run(31, {});
    EXPECT_EQ(ColumnOf(receipts, "422").first(), QStringLiteral("Anna Wiśniewska").toUtf8());
    EXPECT_EQ(ColumnOf(receipts, "503"), (QList<QByteArray>{"125", "0"}));
    EXPECT_EQ(ColumnOf(receipts, "1887").first(), QByteArray("Porada\r\nPorada\r\nDojazd\r\n"));
}

struct TPurchaserCase {
    uint32_t Query;
    unsigned Kind;
    bool Simplified;
    const char* Name;
    const char* Shown;
};

TEST_F(InvoiceListQueries, OnlyASimplifiedInvoiceWithoutABuyerNameShowsTheNip)
{
    // Every buyer has the NIP 987-654-32-10; the flag is set straight on the invoice data, so
    // that kinds which cannot be simplified carry it too.
    const TPurchaserCase cases[] = {
        {25, 1, true, "", "987-654-32-10"},
        {25, 1, true, "   ", "987-654-32-10"},
        {25, 1, true, "Hurtownia Mazur", "Hurtownia Mazur"},
        {25, 1, false, "", ""},
        {26, 2, true, "", "987-654-32-10"},
        {27, 6, true, "", "987-654-32-10"},
        {28, 8, true, "", ""},
        {31, 7, true, "", ""},
    };
    QList<QByteArray> numbers;
    for (const TPurchaserCase& c : cases) {
        const QByteArray number = "UPR " + QByteArray::number(numbers.size() + 1);
        numbers.append(number);
        const auto buyer = [&](Zoreradarod::TBasicInvoice& document) {
            FillDocumentData(*document.GetDocumentData(), number.constData(), c.Kind, EncodeDate(2019, 6, 3));
            document.GetRecipient()->Name.SetValue(QString::fromUtf8(c.Name));
            document.GetRecipient()->Nip.SetValue(QStringLiteral("987-654-32-10"));
            document.GetInvoiceData()->Simplified.SetValue(c.Simplified);
        };
        if (c.Query == 31) {
            Zoreradarod::TReceipt receipt;
            buyer(receipt);
            FStore->InsertObjectTree(receipt);
        } else {
            Zoreradarod::TRegularInvoice invoice;
            buyer(invoice);
            FStore->InsertObjectTree(invoice);
        }
    }
    for (qsizetype i = 0; i < std::ssize(cases); ++i) {
        const TPurchaserCase& c = cases[i];
        const TQueryData query = Run(c.Query, {"2019-06-03", "2019-06-03"});
        const qsizetype row = ColumnOf(query, "1793").indexOf(numbers[i]);
        ASSERT_GE(row, 0) << numbers[i].constData();
        EXPECT_EQ(ColumnOf(query, "422")[row], QByteArray(c.Shown)) << numbers[i].constData();
    }
}

TEST_F(InvoiceListQueries, TheReceiptExportGivesARowALine)
{
    EXPECT_EQ(ColumnOf(Run(52, {}), "213"), (QList<QByteArray>{"Porada"}));
    const TQueryData perLine = Run(52, {"", "", "1"});
    EXPECT_EQ(ColumnOf(perLine, "213"), (QList<QByteArray>{"Porada", "Porada", "Dojazd"}));
    EXPECT_EQ(ColumnOf(perLine, "455"), (QList<QByteArray>{"50.00", "50.00", "12.5000"}));
    EXPECT_EQ(ColumnOf(perLine, "456"), (QList<QByteArray>{"50", "50", "25"}));
    EXPECT_EQ(ColumnOf(perLine, "1885"), (QList<QByteArray>{"125", "125", "125"}));
    EXPECT_EQ(ColumnOf(perLine, "1838").first(), QByteArray("111-111-11-11"));
    // The due date is computed whatever the payment mode ("not applicable" here).
    EXPECT_EQ(ColumnOf(perLine, "1904").first(), QByteArray("2019-03-22"));
}

TEST_F(InvoiceListQueries, PaymentDocumentsShowTheInvoiceTheySettle)
{
    const TQueryData all = Run(61, {});
    ASSERT_EQ(all.Rows.size(), 3 * 14);
    EXPECT_EQ(ColumnOf(all, "12"), (QList<QByteArray>{"52", "52", "51"}));
    EXPECT_EQ(ColumnOf(all, "1792"), (QList<QByteArray>{"11", "12", "13"}));
    EXPECT_EQ(ColumnOf(all, "783"), (QList<QByteArray>{"FV 1/03/2019", "", "FV 3/03/2019"}));
    const QList<QByteArray> links = ColumnOf(all, "1882");
    EXPECT_NE(links[0], QByteArray("0"));
    EXPECT_EQ(links[1], QByteArray("0"));
    // Amounts from the invoice while the document takes them from it; a refund-less cash out
    // counts negative.
    EXPECT_EQ(ColumnOf(all, "776"), (QList<QByteArray>{"96.18", "123", "246"}));
    EXPECT_EQ(ColumnOf(all, "784"), (QList<QByteArray>{"96.18", "-123", "246"}));
    EXPECT_EQ(ColumnOf(all, "786"), (QList<QByteArray>{"PLN", "PLN", "PLN"}));
    EXPECT_EQ(ColumnOf(all, "774")[1], QByteArray("Kasa zapomogowa"));
    EXPECT_EQ(ColumnOf(all, "787")[1], QByteArray("Kasa zapomogowa"));

    EXPECT_EQ(Run(58, {}).Rows, Run(62, {}).Rows);
    EXPECT_EQ(Run(59, {}).Rows, Run(63, {}).Rows);
    const QList<QByteArray> form = Run(64, {}).Rows;
    ASSERT_EQ(form.size(), 18);
    EXPECT_EQ(form.mid(14), (QList<QByteArray>{"PL61109010140000071219812874", "PL27114020040000300201355387", "", ""}));
}

TEST_F(InvoiceListQueries, AnEmptyStoreGivesTheColumnsAndNoRows)
{
    Dbstorage::TDBStorage empty;
    for (uint32_t id : {25u, 29u, 31u, 46u, 50u, 52u, 61u, 64u}) {
        TQueryData query;
        query.QueryId = id;
        Dbstorage::ExecuteOrdwellQuery(empty, query);
        EXPECT_FALSE(query.ColumnNumbers.isEmpty()) << id;
        EXPECT_TRUE(query.Rows.isEmpty()) << id;
    }
}

} // namespace
