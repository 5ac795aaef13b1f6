// The memo dictionary (query 1), the audit-file invoice list (109) and the VAT sales
// register (44) on one store of March 2018.
#include "salesquerystore.h"

#include "datacore/memodictitem.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/dailyrecord.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/dailyreportdata.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "platform/os/listerror.h"
#include "storage/globalcontainer.h"

namespace {

using Salesquerytest::TQueryData;
using Salesquerytest::TSalesDocumentHead;

// A line of the cases: a product at a rate as stored (hundredths of a per cent) with its net
// unit price in grosze.
struct TAuditLine {
    const char* Name;
    double Rate;
    int64_t NetGrosze;
};

class AuditRegisterQueries : public Salesquerytest::SalesQueryStore {
protected:
    void SetUp() override
    {
        SalesQueryStore::SetUp();
        for (auto [dictionary, text] : {std::pair{3u, "Dostawa do klienta"}, std::pair{5u, "Zapłata w terminie"}}) {
            TMemoDictItem item;
            item.FDictionary.SetValue(dictionary);
            item.FText.SetValue(QString::fromUtf8(text));
            FStore->InsertObjectTree(item);
        }

        // Regular invoices, in the order they are stored.
        TwoRatesId = AddRegular({"FV 1/03/2018", 1, 2018, 3, 5}, {{"Deska", 2300, 10000}, {"Książka", 800, 5000}},
                                [](Zoreradarod::TRegularInvoice& invoice) {
                                    invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2018, 3, 4));
                                });
        // Issued in April for a continuous sale of the 10th of March, VAT date in April.
        AddRegular({"FV 2/03/2018", 1, 2018, 4, 2}, {{"Abonament", 2300, 20000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2018, 3, 10));
            invoice.GetSaleData()->ContinuousSale.SetValue(true);
        });
        AddRegular({"FV 9/02/2018", 1, 2018, 2, 28}, {{"Deska", 2300, 10000}}, nullptr);
        AddRegular({"FV 3/03/2018", 1, 2018, 3, 6, 2}, {{"Deska", 2300, 1000}}, nullptr);
        AddRegular({"FV 4/03/2018", 1, 2018, 3, 6, 2}, {{"Deska", 2300, 1000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            Zoreradarod::TBasicDocumentData* data = invoice.GetDocumentData();
            data->RecalcCurrency.SetValue(1);
            data->RecalcBetweenCurrencies.SetValue(true);
            data->ExchangeRate.SetValue(4.0);
        });
        AddRegular({"FK 1/03/2018", 2, 2018, 3, 7}, {{"Deska", 2300, 10000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetInvoiceData()->VatDate.SetValue(EncodeDate(2018, 3, 31));
        });
        AddRegular({"FV 5/03/2018", 1, 2018, 3, 8}, {{"Zaliczka", 2300, 10000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetInvoiceData()->Scope.SetValue(2);
        });
        AddRegular({"FV 6/03/2018", 1, 2018, 3, 9}, {{"Deska", 2300, 10000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetDocumentData()->Duplicate.SetValue(true);
        });
        AddRegular({" ", 1, 2018, 3, 9}, {{"Deska", 2300, 10000}}, nullptr);
        AddRegular({"WEW 1/03/2018", 8, 2018, 3, 12}, {{"Deska", 2300, 10000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2018, 3, 11));
            invoice.GetSaleData()->ContinuousSale.SetValue(true);
        });
        AddRegular({"FV 7/03/2018", 1, 2018, 3, 13}, {{"Deska", 2300, 10000}}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetInvoiceData()->Territoriality.SetValue(1);
        });
        // A fiscal receipt printed for the invoice of two rates.
        Zoreradarod::TFiscalReceiptData receipt;
        receipt.SourceObjectId.SetValue(TwoRatesId);
        receipt.SourceObjectType.SetValue(28);
        FStore->InsertObjectTree(receipt);

        Zoreradarod::TCrtInvoice correction;
        FillHead(correction, {"FK 1/03/2018 kor", 5, 2018, 3, 15});
        correction.GetCrtData()->DateOfSale.SetValue(EncodeDate(2018, 2, 20));
        auto* line = dynamic_cast<Zoreradarod::TCrtInvoiceRecord*>(correction.GetRecords()->AddNew());
        line->Name.SetValue(QStringLiteral("Deska"));
        for (auto [state, net] : {std::pair{line->GetBefore(), 100000LL}, std::pair{line->GetAfter(), 50000LL}}) {
            FillProduct(*state->GetProduct(), "Deska", 2300, 100000, 1);
            state->NetAmount.SetValue(Currency::FromRaw(net));
            state->TaxAmount.SetValue(Currency::FromRaw(net * 23 / 100));
            state->GrossAmount.SetValue(Currency::FromRaw(net * 123 / 100));
        }
        Store(correction);

        Zoreradarod::TMarginInvoice margin;
        FillHead(margin, {"FM 1/03/2018", 9, 2018, 3, 20});
        margin.GetSaleData()->DateOfSale.SetValue(EncodeDate(2018, 3, 20));
        Store(margin);

        Zoreradarod::TDailyReport daily;
        FillHead(daily, {"DZS 1/03/2018", 10, 2018, 3, 22});
        daily.GetReportData()->ReportDate.SetValue(EncodeDate(2018, 3, 21));
        auto* sold = dynamic_cast<Zoreradarod::TDailyRecord*>(daily.GetRecordsList()->AddNew());
        FillProduct(*sold->GetProduct(), "Chleb", 800, 50000, 1);
        sold->GetQuantityObject()->Quantity.SetValue(3.0);
        Store(daily);
    }

    uint32_t AddRegular(const TSalesDocumentHead& head, std::initializer_list<TAuditLine> lines,
                        const std::function<void(Zoreradarod::TRegularInvoice&)>& more)
    {
        Zoreradarod::TRegularInvoice invoice;
        FillHead(invoice, head);
        invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(head.Year, head.Month, head.Day));
        for (const TAuditLine& line : lines) {
            auto* record = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
            FillProduct(*record->GetProduct(), line.Name, line.Rate, line.NetGrosze * 100, 1);
            record->GetQuantityObject()->Quantity.SetValue(1.0);
        }
        if (more)
            more(invoice);
        return Store(invoice);
    }

    uint32_t TwoRatesId = 0;
};

TEST_F(AuditRegisterQueries, MemoDictionaryListsEveryStoredText)
{
    const TQueryData query = Run(1, {"ignored"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"171", "172", "173"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "3", "10"}));
    EXPECT_EQ(query.ColumnCaptions, (QList<QByteArray>{"", "", ""}));
    EXPECT_EQ(query.Rows, (QList<QByteArray>{"1", "3", "Dostawa do klienta", "2", "5",
                                             QStringLiteral("Zapłata w terminie").toUtf8()}));
}

struct TAuditCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(AuditRegisterQueries, AuditListByKindsDateModesAndCurrency)
{
    const TAuditCase cases[] = {
        {"VAT invoices issued in March, home currency", {"2018-03-01", "2018-03-31", "1", "0", "0", "0", "1", "1", "0"},
         {"FV 1/03/2018", "FV 4/03/2018", "FV 5/03/2018", "FV 7/03/2018"}},
        {"by date of sale: the continuous sale counts on the 31st; the correction by its issue",
         {"2018-03-01", "2018-03-31", "1", "0", "1", "0", "2", "1", "0"},
         {"FV 1/03/2018", "FV 2/03/2018", "FV 4/03/2018", "FV 5/03/2018", "FV 7/03/2018", "FK 1/03/2018 kor"}},
        {"the last day of the month alone by date of sale", {"2018-03-31", "2018-03-31", "1", "0", "0", "0", "2", "1", "0"},
         {"FV 2/03/2018"}},
        {"by VAT date: cash invoices, the end day included", {"2018-03-01", "2018-03-31", "0", "1", "0", "0", "3", "1", "0"},
         {"FK 1/03/2018"}},
        {"no date test, margin invoices", {"2018-03-01", "2018-03-01", "0", "0", "0", "1", "4", "1", "0"},
         {"FM 1/03/2018"}},
        {"an unreadable date mode tests nothing", {"", "", "0", "0", "1", "0", "x", "1", "0"}, {"FK 1/03/2018 kor"}},
        {"euro invoices only, recalculated or not", {"2018-03-01", "2018-03-31", "1", "0", "0", "0", "1", "0", "2"},
         {"FV 3/03/2018", "FV 4/03/2018"}},
        {"currency 0 matches none", {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "0", "0"}, {}},
        {"a begin without an end", {"2018-03-01", "", "1", "1", "1", "1", "1", "1", "0"}, {}},
        {"the previous month", {"2018-02-01", "2018-02-28", "1", "1", "1", "1", "1", "1", "0"}, {"FV 9/02/2018"}},
    };
    for (const TAuditCase& c : cases)
        EXPECT_EQ(ColumnOf(Run(109, c.Parameters), "1793"), c.Numbers) << c.Name;
}

TEST_F(AuditRegisterQueries, AuditListRows)
{
    const TQueryData query = Run(109, {"2018-03-01", "2018-03-31", "1", "0", "1", "1", "2", "1", "0", "extra"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"13", "12", "1793", "1795", "1922", "1858", "1792", "1892", "1811", "424", "1883",
                                 "1884", "1885", "1802", "1804", "1803", "1886"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "3", "6", "8", "8", "8", "12", "12", "6", "6", "5", "5", "5",
                                                    "3", "3", "1", "12"}));
    ASSERT_EQ(RowCount(query), 7);
    // Names of codes are empty here: no language is loaded.
    EXPECT_EQ(RowOf(query, 0),
              (QList<QByteArray>{QByteArray::number(TwoRatesId), "28", "FV 1/03/2018", "2018-03-05", "2018-03-04",
                                 "2018-03-05", "", "", "Odbiorca FV 1/03/2018", "725-000-00-17", "150", "27", "177", "1",
                                 "0", "0", "PLN"}));
    EXPECT_EQ(RowOf(query, 1).mid(2, 4), (QList<QByteArray>{"FV 2/03/2018", "2018-04-02", "2018-03-31", "2018-04-02"}));
    // Recalculated into złoty: the recalculated totals and both currencies.
    EXPECT_EQ(RowOf(query, 2).mid(10), (QList<QByteArray>{"40", "9.2", "49.2", "2", "1", "1", "EUR / PLN"}));
    EXPECT_EQ(ColumnOf(query, "12"), (QList<QByteArray>{"28", "28", "28", "28", "28", "58", "35"}));
    EXPECT_EQ(ColumnOf(query, "1922").at(5), QByteArray("1899-12-30"));
    // In euro without the home-currency mode: the document's own totals.
    const TQueryData euro = Run(109, {"2018-03-01", "2018-03-31", "1", "0", "0", "0", "1", "0", "2"});
    EXPECT_EQ(ColumnOf(euro, "1883"), (QList<QByteArray>{"10", "10"}));
    EXPECT_EQ(ColumnOf(euro, "1886"), (QList<QByteArray>{"EUR", "EUR / PLN"}));
}

// A number is blank as a text property's blank test has it: blanks and control characters
// trimmed from both ends leave nothing; a no-break space is a character like any other.
TEST_F(AuditRegisterQueries, AuditListSkipsNumbersOfOnlyBlanksAndControlCharacters)
{
    const struct {
        const char* SerialNo;
        bool Listed;
    } numbers[] = {
        {"", false},
        {" \t ", false},
        {"\x01\x1f", false},
        {" \x1f FV 8/05/2018 ", true},
        {"\xc2\xa0", true},
        {"\xe3\x80\x80", true},
    };
    QList<QByteArray> expected;
    int day = 1;
    for (const auto& number : numbers) {
        AddRegular({number.SerialNo, 1, 2018, 5, day++}, {{"Deska", 2300, 10000}}, nullptr);
        if (number.Listed)
            expected.append(QByteArray(number.SerialNo));
    }
    EXPECT_EQ(ColumnOf(Run(109, {"2018-05-01", "2018-05-31", "1", "0", "0", "0", "1", "1", "0"}), "1793"), expected);
}

TEST_F(AuditRegisterQueries, TooFewParametersAreRefused)
{
    EXPECT_EQ(FailureOf(109, {"2018-03-01", "2018-03-31", "1", "0", "0", "0", "1", "1"}), 28u);
    EXPECT_EQ(FailureOf(109, {}), 28u);
    EXPECT_EQ(FailureOf(44, {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "1", "1", "1", "0"}), 0u);
}

// The register counts no lines: a missing one is a list read past its end, not a store error.
TEST_F(AuditRegisterQueries, RegisterWithALineMissingFailsAsAListRead)
{
    EXPECT_THROW(Run(44, {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "1", "1", "1"}), EListError);
    EXPECT_THROW(Run(44, {}), EListError);
}

struct TRegisterCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(AuditRegisterQueries, RegisterIncludesByKindTransactionAndFiscalReceipt)
{
    const TRegisterCase cases[] = {
        {"every kind, domestic", {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "1", "0", "0", "0"},
         {"FV 1/03/2018", "FV 1/03/2018", "FV 4/03/2018", "FK 1/03/2018", "FV 5/03/2018", "WEW 1/03/2018",
          "DZS 1/03/2018", "FK 1/03/2018 kor"}},
        {"intra-Community only", {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "0", "1", "0", "0"},
         {"FV 7/03/2018"}},
        {"without invoices with fiscal receipts", {"2018-03-01", "2018-03-31", "1", "0", "0", "0", "0", "1", "0", "0", "1"},
         {"FV 4/03/2018", "FV 5/03/2018"}},
        {"the VAT date on the end day", {"2018-03-31", "2018-03-31", "0", "1", "0", "0", "0", "1", "0", "0", "0"},
         {"FK 1/03/2018"}},
        {"an unreadable end date", {"2018-03-01", "x", "1", "1", "1", "1", "1", "1", "1", "1", "0"}, {}},
    };
    for (const TRegisterCase& c : cases)
        EXPECT_EQ(ColumnOf(Run(44, c.Parameters), "864"), c.Numbers) << c.Name;
}

// A number is blank as the number property tells it: trimmed of spaces and control
// characters only, so a control character alone is blank and a no-break space is a number.
TEST_F(AuditRegisterQueries, RegisterTellsBlankNumbersAsTheNumberPropertyDoes)
{
    const char* const numbers[] = {"\t \r\n", "\x01", "\xC2\xA0", " FV 8/05/2018 "};
    for (const char* number : numbers)
        AddRegular({number, 1, 2018, 5, 7}, {{"Deska", 2300, 10000}}, nullptr);
    EXPECT_EQ(ColumnOf(Run(44, {"2018-05-01", "2018-05-31", "1", "0", "0", "0", "0", "1", "0", "0", "0"}), "864"),
              (QList<QByteArray>{"\xC2\xA0", " FV 8/05/2018 "}));
}

// The register's customer cells are one-line texts of at most 255 bytes, as its rows hold
// them: a line break of the customer's name or address becomes a blank, and a name that is
// too long loses its end, never half a letter.
TEST_F(AuditRegisterQueries, RegisterCustomerTextsAreOneLineTexts)
{
    QString longName;
    for (int k = 0; k < 130; ++k)
        longName += QChar(0x0105); // ą, two bytes: 127 of them fill 254 bytes
    const struct {
        int Month;
        QString Name, Address;
        QByteArray ShownName, ShownAddress;
    } cases[] = {
        {6, QStringLiteral("Firma Handlowa\r\n„Łęg” sp. z o.o."), QStringLiteral("ul. Leśna 1\r\n00-001 Warszawa"),
         QStringLiteral("Firma Handlowa „Łęg” sp. z o.o.").toUtf8(),
         QStringLiteral("ul. Leśna 1 00-001 Warszawa").toUtf8()},
        {7, longName, QStringLiteral("ul. Polna 2"), longName.left(127).toUtf8(), "ul. Polna 2"},
    };
    for (const auto& c : cases) {
        AddRegular({"FV 1/2018", 1, 2018, c.Month, 4}, {{"Deska", 2300, 10000}}, [&](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetRecipient()->Name.SetValue(c.Name);
            invoice.GetRecipient()->Address.SetValue(c.Address);
        });
        const QString begin = QStringLiteral("2018-%1-01").arg(c.Month, 2, 10, QLatin1Char('0'));
        const QString end = QStringLiteral("2018-%1-28").arg(c.Month, 2, 10, QLatin1Char('0'));
        const TQueryData query = Run(44, {begin, end, "1", "0", "0", "0", "0", "1", "0", "0", "0"});
        ASSERT_EQ(RowCount(query), 1);
        EXPECT_EQ(RowOf(query, 0).mid(3, 3), (QList<QByteArray>{c.ShownName, c.ShownAddress, "725-000-00-17"}));
    }
}

TEST_F(AuditRegisterQueries, RegisterRowsPerRateWithTheDocumentTotals)
{
    const TQueryData query = Run(44, {"2018-03-01", "2018-03-31", "1", "1", "1", "1", "1", "1", "0", "0", "0"});
    EXPECT_EQ(query.ColumnNumbers, (QList<QByteArray>{"864", "865", "866", "867", "868", "869", "874", "875", "876",
                                                      "870", "871", "872", "873"}));
    EXPECT_EQ(query.ColumnTypes,
              (QList<QByteArray>{"6", "8", "8", "6", "6", "6", "5", "5", "5", "12", "5", "5", "5"}));
    ASSERT_EQ(RowCount(query), 8);
    const QByteArray address = QStringLiteral("ul. Łąkowa 1, 90-001 Łódź").toUtf8();
    // Two rates of one invoice: the rate's own sums beside the document's totals, to the grosz.
    EXPECT_EQ(RowOf(query, 0),
              (QList<QByteArray>{"FV 1/03/2018", "2018-03-05", "2018-03-04", "Odbiorca FV 1/03/2018", address,
                                 "725-000-00-17", "150.000000", "27.000000", "177.000000", "2300.000000", "100.000000",
                                 "23.000000", "123.000000"}));
    EXPECT_EQ(RowOf(query, 1).mid(6),
              (QList<QByteArray>{"150.000000", "27.000000", "177.000000", "800.000000", "50.000000", "4.000000",
                                 "54.000000"}));
    // Recalculated from euro.
    EXPECT_EQ(RowOf(query, 2).mid(6),
              (QList<QByteArray>{"40.000000", "9.200000", "49.200000", "2300.000000", "40.000000", "9.200000",
                                 "49.200000"}));
    // The internal invoice's date of sale as stored, though its sale is continuous; the
    // statement's own date and no recipient; the correction's corrected sale and its signed sums.
    EXPECT_EQ(ColumnOf(query, "866").mid(5),
              (QList<QByteArray>{"2018-03-11", "2018-03-21", "2018-02-20"}));
    EXPECT_EQ(RowOf(query, 6).mid(3),
              (QList<QByteArray>{"", "", "", "15.000000", "1.200000", "16.200000", "800.000000", "15.000000", "1.200000",
                                 "16.200000"}));
    EXPECT_EQ(RowOf(query, 7).mid(6),
              (QList<QByteArray>{"-5.000000", "-1.150000", "-6.150000", "2300.000000", "-5.000000", "-1.150000",
                                 "-6.150000"}));
}

// A damaged store: the invoice's invoice data is gone. The register does not list the
// invoice under a VAT date nobody gave it.
TEST_F(AuditRegisterQueries, AnInvoiceWithoutStoredInvoiceDataIsNotInTheRegister)
{
    Zoreradarod::TRegularInvoice invoice;
    FillHead(invoice, {"FV 1/2018", 1, 2018, 3, 5});
    auto* record = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
    FillProduct(*record->GetProduct(), "Deska", 2300, 1000000, 1);
    record->GetQuantityObject()->Quantity.SetValue(1.0);
    Store(invoice);
    const QList<QString> parameters{"1900-01-01", "2999-12-31", "1", "0", "0", "0", "0", "1", "0", "0", "0"};
    const auto before = Run(44, parameters).Rows.size();
    Dbstorage::TGlobalContainer* table = FStore->FindContainer(22);
    table->Remove(table->FindById(invoice.GetInvoiceData()->GetId()));
    // The invoice's one row (one rate) of 13 cells is gone, and only it.
    EXPECT_EQ(Run(44, parameters).Rows.size(), before - 13);
}

} // namespace
