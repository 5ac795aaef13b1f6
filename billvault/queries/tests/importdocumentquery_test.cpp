#include "querytestsupport.h"

#include "billvault/queries/queryengine.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "platform/os/clock.h"
#include "platform/os/listerror.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using Dbstorage::TQueryData;

// A document of the fixture as the cases name it.
struct TImportFixtureDocument {
    const char* SerialNo;
    unsigned DocumentType;
    int Year, Month, Day;
};

// The invoice model's factory current and a store holding the documents of the cases, with
// "today" fixed at 20 March 2019.
class ImportDocumentQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = Querytest::MakeQueryTestFactoryCurrent();
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 20), QTime(10, 0)));
        FStore = std::make_unique<Dbstorage::TDBStorage>();

        Zoreradarod::TCurrency pln;
        pln.Iso.SetValue(QStringLiteral("PLN"));
        FStore->InsertObjectTree(pln);
        Zoreradarod::TCurrency eur;
        eur.Iso.SetValue(QStringLiteral("EUR"));
        eur.NamePl.SetValue(QStringLiteral("euro"));
        eur.CurrentRate.SetValue(4.2156);
        eur.RateDate.SetValue(EncodeDate(2019, 3, 5));
        FStore->InsertObjectTree(eur);

        // Regular invoices: ids 1 to 6 in this order.
        LateInvoiceId = AddInvoice({"FV 1/03/2019", 1, 2019, 3, 5}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetRecipient()->Name.SetValue(QStringLiteral("Zakład „Gałąź” Łódź"));
            PayByTransfer(invoice, EncodeDate(2019, 3, 10));
            AddPayment(invoice, EncodeDate(2019, 3, 12), 2460000);
        });
        AddInvoice({"FK 1/03/2019", 2, 2019, 3, 31}, [](Zoreradarod::TRegularInvoice& invoice) {
            invoice.GetRecipient()->Nip.SetValue(QStringLiteral("725-000-00-17"));
            invoice.GetInvoiceData()->Simplified.SetValue(true);
        });
        AddInvoice({"PRO 1/03/2019", 6, 2019, 3, 15}, nullptr);
        AddInvoice({"FV 1/04/2019", 1, 2019, 4, 1}, nullptr);
        OverdueInvoiceId = AddInvoice({"FV 9/02/2019", 1, 2019, 2, 28}, [](Zoreradarod::TRegularInvoice& invoice) {
            PayByTransfer(invoice, EncodeDate(2019, 3, 19));
            AddPayment(invoice, EncodeDate(2019, 3, 1), 10000);
        });
        AddInvoice({"  ", 1, 2019, 3, 6}, nullptr);
        // Internal invoices at the edges of the filters: due today and unpaid (neither overdue
        // nor late); paid in full on the day it fell due, with a payment of 0 after it.
        AddInvoice({"WEW 1/03/2019", 8, 2019, 3, 1}, [](Zoreradarod::TRegularInvoice& invoice) {
            PayByTransfer(invoice, EncodeDate(2019, 3, 20));
        });
        AddInvoice({"WEW 2/03/2019", 8, 2019, 3, 2}, [](Zoreradarod::TRegularInvoice& invoice) {
            PayByTransfer(invoice, EncodeDate(2019, 3, 10));
            AddPayment(invoice, EncodeDate(2019, 3, 10), 2460000);
            AddPayment(invoice, EncodeDate(2019, 3, 15), 0);
        });

        Zoreradarod::TMarginInvoice margin;
        FillDocument(*margin.GetDocumentData(), {"FM 1/2019", 9, 2019, 3, 7});
        FStore->InsertObjectTree(margin);
        Zoreradarod::TDailyReport daily;
        FillDocument(*daily.GetDocumentData(), {"DZS 1/2019", 10, 2019, 3, 8});
        FStore->InsertObjectTree(daily);
        Zoreradarod::TReceipt receipt;
        FillDocument(*receipt.GetDocumentData(), {"R 1/2019", 7, 2019, 3, 9});
        receipt.GetRecipient()->Nip.SetValue(QStringLiteral("725-000-00-17"));
        receipt.GetInvoiceData()->Simplified.SetValue(true);
        FStore->InsertObjectTree(receipt);

        // A fiscal receipt of the first invoice, and one that names a receipt of the same id.
        AddFiscalReceiptData(LateInvoiceId, 28);
        AddFiscalReceiptData(2, 32);
    }

    void TearDown() override
    {
        FStore.reset();
        Platform::ResetClock();
        if (FSavedFactory)
            TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    static void FillDocument(Zoreradarod::TBasicDocumentData& data, const TImportFixtureDocument& document)
    {
        data.DocumentType.SetValue(document.DocumentType);
        data.SerialNo.SetValue(QString::fromUtf8(document.SerialNo));
        data.DateOfIssue.SetValue(EncodeDate(document.Year, document.Month, document.Day));
        data.BaseCurrency.SetValue(2);
    }

    static void PayByTransfer(Zoreradarod::TRegularInvoice& invoice, TDateTime due)
    {
        invoice.GetInvoiceData()->StorePaymentInformation.SetValue(true);
        Zoreradarod::TPaymentTerms* terms = invoice.GetPaymentTerms();
        terms->Mode.SetValue(1);
        terms->Kind.SetValue(0);
        terms->Date.SetValue(due);
    }

    static void AddPayment(Zoreradarod::TRegularInvoice& invoice, TDateTime date, int64_t raw)
    {
        auto* payment = dynamic_cast<Zoreradarod::TPayment*>(invoice.GetPayments()->AddNew());
        payment->Date.SetValue(date);
        payment->Amount.SetValue(Currency::FromRaw(raw));
    }

    // Two lines of the same product: 2 x 100.00 net at 23 %.
    uint32_t AddInvoice(const TImportFixtureDocument& document,
                        const std::function<void(Zoreradarod::TRegularInvoice&)>& more)
    {
        Zoreradarod::TRegularInvoice invoice;
        FillDocument(*invoice.GetDocumentData(), document);
        for (int n = 0; n < 2; ++n) {
            auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
            Zoreradarod::TProduct* product = line->GetProduct();
            product->Name.SetValue(QStringLiteral("Drewno bukowe"));
            product->TaxRate.SetValue(2300);
            product->NetPrice.SetValue(Currency::FromRaw(1000000));
            product->CalcBy.SetValue(1);
            product->UpdatePrices();
            line->GetQuantityObject()->Quantity.SetValue(1.0);
        }
        if (more)
            more(invoice);
        FStore->InsertObjectTree(invoice);
        return invoice.GetId();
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
        return Querytest::RunOrdwellQuery(*FStore, id, parameters);
    }

    // The value of one column in each row.
    static QList<QByteArray> ColumnOf(const TQueryData& query, const QByteArray& column)
    {
        return Querytest::QueryColumnValues(query, column);
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;
    uint32_t LateInvoiceId = 0;
    uint32_t OverdueInvoiceId = 0;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

struct TImportQueryCase {
    const char* Name;
    QList<QString> Parameters;
    QList<QByteArray> Numbers;
};

TEST_F(ImportDocumentQuery, ParametersChooseTypesAndPeriod)
{
    const QList<QByteArray> all{"FV 1/03/2019",  "FK 1/03/2019", "PRO 1/03/2019", "FV 1/04/2019", "FV 9/02/2019",
                                "WEW 1/03/2019", "WEW 2/03/2019", "R 1/2019", "FM 1/2019", "DZS 1/2019"};
    const TImportQueryCase cases[] = {
        {"no parameters", {}, all},
        {"VAT and cash VAT of March", {"1;2", "2019-03-01", "2019-03-31"}, {"FV 1/03/2019", "FK 1/03/2019"}},
        {"a time after the end day", {"1;2", "2019-03-01", "2019-03-31 23:59"}, {"FV 1/03/2019", "FK 1/03/2019"}},
        {"margin and daily with a blank", {"9; 10"}, {"FM 1/2019", "DZS 1/2019"}},
        {"types outside the range", {"0;24"}, {}},
        {"an unreadable type", {"x"}, {}},
        {"blank types", {"   "}, all},
        {"two parameters give no period", {"1", "2019-03-01"}, {"FV 1/03/2019", "FV 1/04/2019", "FV 9/02/2019"}},
        {"begin without end", {"", "2019-03-01", ""}, {}},
        {"end without begin", {"1", "", "2019-03-05"}, {"FV 1/03/2019", "FV 9/02/2019"}},
        {"overdue", {"", "", "", "0", "1"}, {"FV 9/02/2019"}},
        {"paid late", {"", "", "", "0", "0", "1"}, {"FV 1/03/2019"}},
        {"overdue and paid late", {"", "", "", "1", "1", "1"}, {}},
    };
    for (const TImportQueryCase& c : cases) {
        const TQueryData query = Run(35, c.Parameters);
        EXPECT_EQ(ColumnOf(query, "1793"), c.Numbers) << c.Name;
        EXPECT_EQ(query.Rows.size() % query.ColumnNumbers.size(), 0) << c.Name;
    }
}

TEST_F(ImportDocumentQuery, RowsCarryWhatTheImportFetches)
{
    const TQueryData query = Run(35, {"1;2;7", "2019-03-01", "2019-03-31"});
    ASSERT_EQ(query.ColumnNumbers.size(), 14);
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"12", "1881", "1792", "1793", "1799", "1795", "422", "1868", "1883", "1884", "1885",
                                 "326", "1887", "1891"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "3", "3", "6", "6", "8", "6", "12", "5", "5", "5", "12",
                                                    "10", "1"}));
    EXPECT_EQ(ColumnOf(query, "12"), (QList<QByteArray>{"28", "28", "32"}));
    EXPECT_EQ(ColumnOf(query, "1881"), (QList<QByteArray>{QByteArray::number(LateInvoiceId), "2", "1"}));
    EXPECT_EQ(ColumnOf(query, "1792"), (QList<QByteArray>{"1", "2", "7"}));
    EXPECT_EQ(ColumnOf(query, "1795"), (QList<QByteArray>{"2019-03-05", "2019-03-31", "2019-03-09"}));
    // The simplified cash invoice without a name shows the NIP; the receipt never does.
    EXPECT_EQ(ColumnOf(query, "422"),
              (QList<QByteArray>{QStringLiteral("Zakład „Gałąź” Łódź").toUtf8(), "725-000-00-17", ""}));
    EXPECT_EQ(ColumnOf(query, "1883").first(), QByteArray("200"));
    EXPECT_EQ(ColumnOf(query, "1884").first(), QByteArray("46"));
    EXPECT_EQ(ColumnOf(query, "1885").first(), QByteArray("246"));
    EXPECT_EQ(ColumnOf(query, "326"), (QList<QByteArray>{"EUR", "EUR", "EUR"}));
    EXPECT_EQ(ColumnOf(query, "1887").first(), QByteArray("Drewno bukowe\r\nDrewno bukowe\r\n"));
    // Only the invoice a fiscal receipt names with its own type counts.
    EXPECT_EQ(ColumnOf(query, "1891"), (QList<QByteArray>{"1", "0", "0"}));
}

TEST_F(ImportDocumentQuery, ThePaymentSwitchAddsSixColumnsInTheirPlaces)
{
    for (const QString& off : {QStringLiteral("0"), QString(), QStringLiteral("x")})
        EXPECT_EQ(Run(35, {"", "", "", off}).ColumnNumbers.size(), 14) << off.toStdString();
    const TQueryData query = Run(35, {"1;10", "", "", "1"});
    ASSERT_EQ(query.ColumnNumbers.size(), 20);
    EXPECT_EQ(query.ColumnNumbers.mid(8, 2), (QList<QByteArray>{"1906", "1904"}));
    EXPECT_EQ(query.ColumnNumbers.mid(13, 4), (QList<QByteArray>{"1194", "1889", "1890", "1859"}));
    // The late invoice: due 10 March, paid in full on the 12th; the April invoice's terms give
    // no date (payment not applicable); the daily statement has no terms.
    EXPECT_EQ(ColumnOf(query, "1904"), (QList<QByteArray>{"2019-03-10", "1899-12-30", "2019-03-19", "1899-12-30"}));
    EXPECT_EQ(ColumnOf(query, "1194"), (QList<QByteArray>{"2019-03-12", "1899-12-30", "2019-03-01", "1899-12-30"}));
    EXPECT_EQ(ColumnOf(query, "1889"), (QList<QByteArray>{"246", "0", "1", "0"}));
    EXPECT_EQ(ColumnOf(query, "1890"), (QList<QByteArray>{"0", "0", "245", "0"}));
    EXPECT_EQ(ColumnOf(query, "1859"), (QList<QByteArray>{"1", "0", "1", "0"}));
    EXPECT_EQ(ColumnOf(query, "1792").last(), QByteArray("10"));
}

TEST_F(ImportDocumentQuery, CurrencyListsShowTheRateTableOrTheRate)
{
    const TQueryData tables = Run(21, {"ignored"});
    EXPECT_EQ(tables.ColumnNumbers, (QList<QByteArray>{"321", "322", "325", "326", "328"}));
    EXPECT_EQ(tables.Rows.size(), 10);
    const TQueryData rates = Run(22, {});
    EXPECT_EQ(rates.ColumnNumbers, (QList<QByteArray>{"321", "322", "325", "326", "330", "331"}));
    EXPECT_EQ(rates.ColumnTypes, (QList<QByteArray>{"3", "6", "6", "12", "4", "8"}));
    EXPECT_EQ(rates.Rows.mid(6, 6), (QList<QByteArray>{"2", "euro", "", "EUR", "4.215600", "2019-03-05"}));
}

TEST_F(ImportDocumentQuery, UnservedNumbersAndMissingParametersFail)
{
    for (uint32_t id : {0u, 78u, 97u, 200u}) {
        TQueryData query;
        query.QueryId = id;
        try {
            Dbstorage::ExecuteOrdwellQuery(*FStore, query);
            ADD_FAILURE() << id;
        } catch (uint32_t code) {
            EXPECT_EQ(code, 22u) << id;
        }
    }
    EXPECT_TRUE(Dbstorage::IsOrdwellQueryNumber(109));
    EXPECT_FALSE(Dbstorage::IsOrdwellQueryNumber(78));
    // An item list reads its owner without a look at the parameters: asked without it, the
    // read of the missing line fails, and no store error is raised.
    for (uint32_t id : {20u, 65u, 66u}) {
        TQueryData query;
        query.QueryId = id;
        query.Parameters = {"1"};
        if (id != 65)
            query.Parameters.clear();
        EXPECT_THROW(FStore->ExecuteQuery(query), EListError) << id;
    }
}

TEST_F(ImportDocumentQuery, AnEmptyStoreGivesTheColumnsAndNoRows)
{
    Dbstorage::TDBStorage empty;
    TQueryData query;
    query.QueryId = 35;
    Dbstorage::ExecuteOrdwellQuery(empty, query);
    EXPECT_EQ(query.ColumnNumbers.size(), 14);
    EXPECT_TRUE(query.Rows.isEmpty());
}

} // namespace
