// Document lines taking the stock and fiscal data of their products from billvault's request
// server, one line at a time or a whole list in one request.
#include "servertestsupport.h"

#include "billvault/server/recordstockdata.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/stockitem.h"
#include "storage/databaseerror.h"

#include <QIODevice>

#include <gtest/gtest.h>

namespace {

// The server that counts the requests it serves and can answer the stock action short.
class TRecordTestServer : public Network::TDBServer {
public:
    using TDBServer::TDBServer;
    // Counts before the base class serves the request, so a request that fails on the way is
    // counted as well.
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        ++Requests;
        TDBServer::Execute(lines, reply);
    }
    // The short answer is a single result line however many products were asked for, so a list
    // with two active lines gets one too few.
    void DoGetStockOfProducts() override
    {
        if (ShortReply)
            WriteResult(QStringLiteral("9;1;kg"), true);
        else
            TDBServer::DoGetStockOfProducts();
    }
    int Requests = 0;
    // Off by default, so the stock action answers from the store until a test turns it on.
    bool ShortReply = false;
};

// Tests invoice lines that stay in memory while the products they name are in the store. The lines
// reach the server through the installed stock data source, and the counting server shows how many
// requests that took.
class RecordStockData : public Servertest::VaultServerTest {
protected:
    void SetUp() override
    {
        VaultServerTest::SetUp();
        // The base SetUp has to run first, since it creates the store this server works on.
        FCounting = std::make_unique<TRecordTestServer>(*FStore);
        // Takes the place of the server the base SetUp registered. Both work on the same store,
        // but only requests through this one are counted.
        Network::RegisterDBServer(FCounting.get());
        Network::InstallRecordStockData();
        BoltItem = AddStocked(QStringLiteral("Bolt M6"), "kg", true, 800, QStringLiteral("ŚRUBA M6"), 12.5);
        NutItem = AddStocked(QStringLiteral("Nakrętka"), "", false, 800, QString(), 4);
        AddStocked(QStringLiteral("Olej"), "l", true, 2300, QStringLiteral("OLEJ"), 2);
        // The list belongs to FInvoice, which lives as long as the fixture, so the pointer holds
        // for the whole test.
        FLines = dynamic_cast<Zoreradarod::TRegularInvoiceRecordsList*>(FInvoice.GetRecordsList());
    }
    void TearDown() override
    {
        // The source is set apart from the server registration, so the base TearDown does not
        // clear it; left in place, it would still be there for later tests.
        Zoreradarod::SetStockDataSource(nullptr);
        VaultServerTest::TearDown();
        // Comes after the base TearDown, which registers the earlier server again. Freed sooner,
        // the counting server would still be the registered one.
        FCounting.reset();
    }
    // Returns the id of the stock item, not of the product, since that is what a line's stock link
    // holds. The rate is in hundredths of a per cent, so 800 is 8 %.
    uint32_t AddStocked(const QString& name, const char* unit, bool fiscal, double rate, const QString& fiscalName,
                        double quantity)
    {
        return AddStockItem(AddListedProduct(name, unit, fiscal, rate, fiscalName), quantity);
    }
    // A line of the invoice selling the named goods: 1 x 100.00 net at 23 %, unit "szt.".
    Zoreradarod::TRegInvoiceRecord* AddLine(const QString& name)
    {
        // The line belongs to the list. Its unit and rate are set to fixed values so that a test
        // can tell a value taken from the server from one left alone.
        auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(FLines->AddNew());
        Zoreradarod::TProduct* product = line->GetProduct();
        product->Name.SetValue(name);
        product->UnitType.SetValue(QStringLiteral("szt."));
        product->NetPrice.SetValue(Currency::FromRaw(1000000));
        product->TaxRate.SetValue(2300);
        product->CalcBy.SetValue(1);
        product->UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(1);
        return line;
    }

    std::unique_ptr<TRecordTestServer> FCounting;
    Zoreradarod::TRegularInvoice FInvoice;
    Zoreradarod::TRegularInvoiceRecordsList* FLines = nullptr;
    uint32_t BoltItem = 0;
    uint32_t NutItem = 0;
};

TEST_F(RecordStockData, OneLineTakesItsStockItemQuantityAndUnit)
{
    // The lower case and the trailing blank differ from the stored "Bolt M6", and the product is
    // still found.
    Zoreradarod::TRegInvoiceRecord* bolt = AddLine(QStringLiteral("bolt m6 "));
    bolt->LoadStockLink();
    EXPECT_EQ(bolt->GetStockItemId(), BoltItem);
    EXPECT_EQ(bolt->GetStockQuantity(), 12.5);
    EXPECT_EQ(bolt->GetProduct()->UnitType.GetValue(), QStringLiteral("kg"));
    // A product stored without a unit leaves the line's unit alone.
    Zoreradarod::TRegInvoiceRecord* nut = AddLine(QStringLiteral("NAKRĘTKA"));
    nut->LoadStockLink();
    EXPECT_EQ(nut->GetStockItemId(), NutItem);
    EXPECT_EQ(nut->GetProduct()->UnitType.GetValue(), QStringLiteral("szt."));
    // One request for each line loaded on its own.
    EXPECT_EQ(FCounting->Requests, 2);

    // A blank name unlinks the line without asking.
    bolt->GetProduct()->Name.SetValue(QStringLiteral("  "));
    bolt->LoadStockLink();
    // The old link is cleared, not kept, although the server was never asked.
    EXPECT_EQ(bolt->GetStockItemId(), 0u);
    EXPECT_EQ(bolt->GetStockQuantity(), 0.0);
    EXPECT_EQ(FCounting->Requests, 2);
}

// Blank means blanks and control characters only: a no-break space is a character of a name
// or a unit, as Ordwell trims.
TEST_F(RecordStockData, ANoBreakSpaceIsNotBlank)
{
    // The unit is a lone no-break space. It counts as a unit, so unlike the empty unit of the nut
    // it replaces the line's "szt.".
    const uint32_t grease = AddStocked(QStringLiteral("Smar"), "\u00A0", false, 2300, QString(), 1);
    Zoreradarod::TRegInvoiceRecord* line = AddLine(QStringLiteral("Smar"));
    line->LoadStockLink();
    EXPECT_EQ(line->GetStockItemId(), grease);
    EXPECT_EQ(line->GetProduct()->UnitType.GetValue(), QStringLiteral("\u00A0"));
    EXPECT_EQ(FCounting->Requests, 1);

    line->GetProduct()->Name.SetValue(QStringLiteral("\u00A0"));
    line->LoadStockLink();
    // No product bears this name, but that is for the server to find out: the request goes out and
    // the count rises from 1 to 2.
    EXPECT_EQ(FCounting->Requests, 2) << "the name is asked for";
    line->GetProduct()->Name.SetValue(QStringLiteral("\t\u0001 "));
    line->LoadStockLink();
    EXPECT_EQ(FCounting->Requests, 2) << "blanks and control characters are blank";
}

TEST_F(RecordStockData, FiscalDataAndTheRateOnlyWhenAsked)
{
    Zoreradarod::TRegInvoiceRecord* oil = AddLine(QStringLiteral("Olej"));
    // Set to 8 % against the 23 % in the store, so that a rate taken from the server shows.
    oil->GetProduct()->TaxRate.SetValue(800);
    oil->GetProduct()->UpdatePrices();
    oil->LoadFiscalData(false);
    EXPECT_TRUE(oil->GetProduct()->Fiscal.GetValue());
    EXPECT_EQ(oil->GetProduct()->FiscalName.GetValue(), QStringLiteral("OLEJ"));
    // The fiscal flag and name arrive in any case; the argument decides about the rate alone.
    EXPECT_EQ(oil->GetProduct()->TaxRate.GetValue(), 800.0);

    oil->LoadFiscalData(true);
    EXPECT_EQ(oil->GetProduct()->TaxRate.GetValue(), 2300.0);
    // 100.00 net at 23 % is 123.00, or 1230000 raw, so the prices are worked out again after the
    // rate changes.
    EXPECT_EQ(oil->GetProduct()->GrossPrice.GetValue(), Currency::FromRaw(1230000)) << "the gross follows the rate";

    // Not fiscal: the rate stays.
    Zoreradarod::TRegInvoiceRecord* nut = AddLine(QStringLiteral("Nakrętka"));
    nut->LoadFiscalData(true);
    EXPECT_FALSE(nut->GetProduct()->Fiscal.GetValue());
    // The store has 800 for this product, so 2300 shows that the rate was not taken although it
    // was asked for.
    EXPECT_EQ(nut->GetProduct()->TaxRate.GetValue(), 2300.0);
    // A reply of "0" leaves a fiscal product fiscal.
    nut->GetProduct()->Fiscal.SetValue(true);
    nut->LoadFiscalData(false);
    EXPECT_TRUE(nut->GetProduct()->Fiscal.GetValue());

    // A reverse-charge invoice keeps its rates.
    FInvoice.GetInvoiceData()->ReverseCharge.SetValue(true);
    Zoreradarod::TRegInvoiceRecord* bolt = AddLine(QStringLiteral("Bolt M6"));
    bolt->LoadFiscalData(true);
    EXPECT_TRUE(bolt->GetProduct()->Fiscal.GetValue());
    EXPECT_EQ(bolt->GetProduct()->TaxRate.GetValue(), 2300.0);
    EXPECT_EQ(bolt->GetProduct()->FiscalName.GetValue(), QStringLiteral("ŚRUBA M6"));

    bolt->GetProduct()->Name.SetValue(QString());
    bolt->LoadFiscalData(true);
    // A blank name clears the flag and the fiscal name, whereas a reply of "0" above left the flag
    // as it was.
    EXPECT_FALSE(bolt->GetProduct()->Fiscal.GetValue());
    EXPECT_TRUE(bolt->GetProduct()->FiscalName.GetValue().isEmpty());
}

TEST_F(RecordStockData, AListAsksOnceForItsActiveLines)
{
    Zoreradarod::TRegInvoiceRecord* bolt = AddLine(QStringLiteral("Bolt M6"));
    Zoreradarod::TRegInvoiceRecord* blank = AddLine(QString());
    // A made-up link, there to show that loading the list clears it on a line with a blank name.
    blank->SetStockLink(77, 3);
    Zoreradarod::TRegInvoiceRecord* gone = AddLine(QStringLiteral("Olej"));
    // Its product has stock and fiscal data, so the zeros checked below can only mean that the
    // deleted line was passed over.
    gone->SetDeleted(true);
    Zoreradarod::TRegInvoiceRecord* nut = AddLine(QStringLiteral("nakrętka"));

    FLines->LoadStockLinks();
    // Four lines, one request.
    EXPECT_EQ(FCounting->Requests, 1);
    EXPECT_EQ(bolt->GetStockItemId(), BoltItem);
    EXPECT_EQ(bolt->GetProduct()->UnitType.GetValue(), QStringLiteral("kg"));
    EXPECT_EQ(blank->GetStockItemId(), 0u);
    EXPECT_EQ(blank->GetStockQuantity(), 0.0);
    EXPECT_EQ(gone->GetStockItemId(), 0u);
    // The nut comes after a blank and a deleted line and still gets its own item, so each answer
    // has to go back to the line it was asked for.
    EXPECT_EQ(nut->GetStockItemId(), NutItem);
    EXPECT_EQ(nut->GetStockQuantity(), 4.0);

    FLines->LoadFiscalData(true);
    EXPECT_EQ(FCounting->Requests, 2);
    EXPECT_EQ(bolt->GetProduct()->FiscalName.GetValue(), QStringLiteral("ŚRUBA M6"));
    // The line began at 2300 and takes the stored 800. The list passes the argument on to its
    // lines just as a single line uses it.
    EXPECT_EQ(bolt->GetProduct()->TaxRate.GetValue(), 800.0);
    EXPECT_FALSE(blank->GetProduct()->Fiscal.GetValue());
    EXPECT_FALSE(gone->GetProduct()->Fiscal.GetValue());
}

TEST_F(RecordStockData, ALineWithoutProductOrAShortReplyChangesNothing)
{
    Zoreradarod::TRegInvoiceRecord* bolt = AddLine(QStringLiteral("Bolt M6"));
    bolt->SetStockLink(5, 2);
    // This line has no product. While it is active neither load sends a request, and the bolt
    // keeps its link as well, so one such line holds back the whole list.
    FLines->Add(new Zoreradarod::TRegInvoiceRecord(FLines, FLines->GetLinkColumn(), true));
    FLines->LoadStockLinks();
    FLines->LoadFiscalData(true);
    EXPECT_EQ(FCounting->Requests, 0);
    EXPECT_EQ(bolt->GetStockItemId(), 5u);

    // Index 1 is the line without a product, since the bolt is at 0. Once deleted it no longer
    // holds the list back, and the next load sends a request.
    FLines->GetItem(1)->SetDeleted(true);
    AddLine(QStringLiteral("Nakrętka"));
    // Two active lines, bolt and nut, will now get one line of reply.
    FCounting->ShortReply = true;
    FLines->LoadStockLinks();
    EXPECT_EQ(FCounting->Requests, 1);
    // Had the reply been applied as far as it went, the bolt would hold item 9 and quantity 1. A
    // reply with too few lines is dropped whole.
    EXPECT_EQ(bolt->GetStockItemId(), 5u);
    EXPECT_EQ(bolt->GetStockQuantity(), 2.0);
}

TEST_F(RecordStockData, AFailedRequestRaisesAndKeepsTheLine)
{
    Zoreradarod::TRegInvoiceRecord* bolt = AddLine(QStringLiteral("Bolt M6"));
    bolt->SetStockLink(5, 2);
    // No server answers: the reply cannot be read.
    Network::RegisterDBServer(nullptr);
    EXPECT_THROW(bolt->LoadStockLink(), Network::EDatabaseError);
    // The link changes only after a reply has been read, so the exception leaves the old one in
    // place.
    EXPECT_EQ(bolt->GetStockItemId(), 5u);
}

} // namespace
