// Settling documents with payments, detaching an invoice's payment documents and fiscal
// receipts, asked through the data-access client.
#include "servertestsupport.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/remittanceform.h"
#include "storage/dataobjectrequests.h"
#include "storage/globalcontainer.h"

#include <gtest/gtest.h>

namespace {

// Asks the request server for the payment and fiscal receipt actions and then reads the store's
// tables directly to see what each one wrote. AddInvoice builds an invoice in memory, inserts it
// into FStore and leaves its type and the id of its data record in two fields, so it has to run
// before a test reads either. Requests name the invoice by its own id, while payments and payment
// documents are linked to the data record's id, so the tests carry both. Failures come back as
// EDatabaseError, which ExtendedFailureOf turns into a code.
class PaymentActions : public Servertest::VaultServerTest {
protected:
    // A VAT invoice of 2 x 100.00 net at 23 %: 246.00 due.
    uint32_t AddInvoice(bool withPaymentDocuments = false)
    {
        Zoreradarod::TRegularInvoice invoice;
        invoice.GetDocumentData()->SerialNo.SetValue(QStringLiteral("FV 1/2024"));
        auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
        line->GetProduct()->Name.SetValue(QStringLiteral("Drewno bukowe"));
        line->GetProduct()->NetPrice.SetValue(Currency::FromRaw(1000000));
        line->GetProduct()->TaxRate.SetValue(2300);
        line->GetProduct()->CalcBy.SetValue(1);
        // Comes after the net price and the rate because the gross is worked out from them: 100.00
        // at 23 % gives 123.00. Raw currency values count ten-thousandths, so 1000000 is 100.00,
        // and 2300 is the rate in hundredths of a per cent.
        line->GetProduct()->UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(2);
        // One document of each kind goes in with the invoice's tree: the remittance form lands in
        // table 51 and the cash receipt in table 52, each linked to the invoice's data record.
        if (withPaymentDocuments) {
            invoice.AddRemittanceForm()->GetDocumentData()->SerialNo.SetValue(QStringLiteral("PP 1/2024"));
            invoice.AddCashReceipt()->GetDocumentData()->SerialNo.SetValue(QStringLiteral("KP 1/2024"));
        }
        FStore->InsertObjectTree(invoice);
        InvoiceType = invoice.GetTypeId();
        // Read after the insert, which gives the objects their ids. This is the id of the data
        // record in table 22, not of the invoice itself.
        InvoiceDataId = invoice.GetInvoiceData()->GetId();
        return invoice.GetId();
    }
    // Takes the id of the data record, not of the invoice. The flag is read from the store's own
    // object, so a call after a request shows what that request left.
    bool FlagOf(uint32_t dataId) const
    {
        return dynamic_cast<const Zoreradarod::TBasicInvoiceData*>(FStore->FindContainer(22)->FindById(dataId))
            ->StorePaymentInformation.GetValue();
    }
    // Collects table 59 in table order, so the payment inserted last is at the back. The pointers
    // are to the store's own objects; each test asks for the list again after a request.
    std::vector<const Zoreradarod::TPayment*> Payments() const
    {
        std::vector<const Zoreradarod::TPayment*> found;
        const Dbstorage::TGlobalContainer* table = FStore->FindContainer(59);
        for (unsigned i = 0; i < table->Count(); ++i)
            found.push_back(dynamic_cast<const Zoreradarod::TPayment*>(table->GetObject(i)));
        return found;
    }
    // The two lists run in parallel, parted by semicolons: ids "5;5" with types "18;1" ask for
    // document 5 once as type 18 and once as type 1. A failure reply raises EDatabaseError instead
    // of returning text.
    static QByteArray Settle(const QString& ids, const QString& types)
    {
        return AskExtended({{"exaction", "13"}, {"id", ids}, {"documenttype", types}});
    }

    // Both fields are 0 until AddInvoice runs and describe the invoice it added last.
    uint16_t InvoiceType = 0;
    uint32_t InvoiceDataId = 0;
};

TEST_F(PaymentActions, SettlingStoresOnePaymentOfWhatIsDue)
{
    const uint32_t invoice = AddInvoice();
    const uint32_t data = InvoiceDataId;
    const QString id = QString::number(invoice);
    // Two ids against one type, and then no types at all: either is refused with code 7 before
    // anything is written, as the empty payment table and the unset flag show.
    EXPECT_EQ(ExtendedFailureOf({{"exaction", "13"}, {"id", id + QStringLiteral(";") + id}, {"documenttype", "1"}}), 7);
    EXPECT_EQ(ExtendedFailureOf({{"exaction", "13"}, {"id", id}}), 7);
    EXPECT_TRUE(Payments().empty());
    EXPECT_FALSE(FlagOf(data));

    // A goods-dispatched note's type is not settled; the invoice is.
    EXPECT_EQ(Settle(id + QStringLiteral(";") + id, QStringLiteral("18;1")), "OK");
    EXPECT_TRUE(FlagOf(data));
    ASSERT_EQ(Payments().size(), 1u);
    const Zoreradarod::TPayment* payment = Payments().front();
    // The payment points at the data record, so its document type is 22, that record's table, and
    // not the type number sent in the request.
    EXPECT_EQ(payment->DocumentId.GetValue(), data);
    EXPECT_EQ(payment->DocumentType.GetValue(), 22u);
    // 2 x 100.00 is 200.00 net, 23 % of it is 46.00, and the sum of 246.00 is 2460000 raw.
    EXPECT_EQ(payment->Amount.GetValue(), Currency::FromRaw(2460000));
    EXPECT_TRUE(payment->Remarks.GetValue().isEmpty());

    // Settled with nothing left: no second payment.
    EXPECT_EQ(Settle(id, QStringLiteral("1")), "OK");
    // 246.00 due less 246.00 paid leaves 0, and no payment of zero is stored.
    EXPECT_EQ(Payments().size(), 1u);
}

// A document the store does not hold ends either action as its load ends: EDatabaseError with
// the server's text of code 14, the code kept as the client's last error. A document settled
// before it in the list stays settled; nothing is detached.
TEST_F(PaymentActions, ADocumentTheStoreLacksEndsTheActionAsItsLoadDoes)
{
    const QString id = QString::number(AddInvoice(true));
    const QString invoiceType = QString::number(InvoiceType);
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    QString loadsText;
    // Cleared first so that a code left by an earlier request cannot pass for this one's.
    client.SetLastErrorCode(0);
    try {
        // Loading a missing invoice directly yields the reference text, so the test compares the
        // actions with a real load and needs no copy of the message.
        Zoreradarod::TRegularInvoice missing;
        missing.SetId(999);
        Network::TDataObjectRequests::Load(missing, 0);
    } catch (const Network::EDatabaseError& error) {
        loadsText = error.Message();
    }
    // Fatal on purpose: had the load not failed, loadsText would be empty and the comparisons
    // below would prove nothing.
    ASSERT_EQ(client.LastErrorCode(), 14);

    // Both cases run on the same store, so their order matters. Detaching goes first and expects
    // no payments; settling then pays the real invoice before it reaches 999, which leaves one.
    const struct {
        const char* Action;
        QList<std::pair<QByteArray, QString>> Fields;
        std::size_t Payments;
    } cases[] = {
        {"detach", {{"exaction", "12"}, {"id", "999"}, {"objecttype", invoiceType}}, 0},
        {"settle", {{"exaction", "13"}, {"id", id + QStringLiteral(";999")}, {"documenttype", "1;1"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        client.SetLastErrorCode(0);
        QString shown;
        bool failed = false;
        try {
            AskExtended(c.Fields);
        } catch (const Network::EDatabaseError& error) {
            failed = true;
            shown = error.Message();
        } catch (...) {
            // Another type of exception is reported here, and failed stays false, so the check
            // after the handlers reports it too.
            ADD_FAILURE() << "not a failed request";
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(client.LastErrorCode(), 14);
        EXPECT_EQ(shown, loadsText);
        EXPECT_EQ(Payments().size(), c.Payments);
        // The remittance form and the cash receipt are still indexed under the invoice's data
        // record after either action, one of each.
        EXPECT_EQ(FStore->FindContainer(51)->FindIndex(823)->Count(InvoiceDataId), 1u);
        EXPECT_EQ(FStore->FindContainer(52)->FindIndex(842)->Count(InvoiceDataId), 1u);
    }
}

TEST_F(PaymentActions, ASettledDocumentWithSomethingLeftGetsTheRest)
{
    const uint32_t invoice = AddInvoice();
    Zoreradarod::TPayment part;
    part.DocumentId.SetValue(InvoiceDataId);
    // 46.00 of the 246.00 is already paid.
    part.Amount.SetValue(Currency::FromRaw(460000));
    FStore->InsertObject(part);
    auto* data = dynamic_cast<Zoreradarod::TBasicInvoiceData*>(FStore->FindContainer(22)->FindById(InvoiceDataId));
    // The flag is set straight on the store's object, so the document counts as settled before any
    // request. The action must therefore look at the amount still due and not stop at the flag.
    data->StorePaymentInformation.SetValue(true);

    EXPECT_EQ(Settle(QString::number(invoice), QStringLiteral("1")), "OK");
    ASSERT_EQ(Payments().size(), 2u);
    // 2460000 less 460000 is 2000000, or 200.00. The new payment is the last in the table.
    EXPECT_EQ(Payments().back()->Amount.GetValue(), Currency::FromRaw(2000000));
}

TEST_F(PaymentActions, DetachedPaymentDocumentsKeepWhatTheyShowed)
{
    const uint32_t invoice = AddInvoice(true);
    EXPECT_EQ(FStore->FindContainer(51)->FindIndex(823)->Count(InvoiceDataId), 1u);
    // Not an invoice: nothing changes.
    EXPECT_EQ(AskExtended({{"exaction", "12"}, {"id", QString::number(invoice)}, {"objecttype", "17"}}), "OK");
    EXPECT_EQ(FStore->FindContainer(51)->FindIndex(823)->Count(InvoiceDataId), 1u);

    EXPECT_EQ(AskExtended({{"exaction", "12"}, {"id", QString::number(invoice)}, {"objecttype", QString::number(InvoiceType)}}),
              "OK");
    // The index counts links to the invoice's data record. Both fall to 0 while the documents stay
    // in their tables, where the lines below find them.
    EXPECT_EQ(FStore->FindContainer(51)->FindIndex(823)->Count(InvoiceDataId), 0u);
    EXPECT_EQ(FStore->FindContainer(52)->FindIndex(842)->Count(InvoiceDataId), 0u);
    // Standing alone, each still shows the invoice's amount.
    Zoreradarod::TRemittanceForm form;
    // The table holds a single form, so the first object is the one AddInvoice made. The id has to
    // be set before the retrieve, which loads by it.
    form.SetId(FStore->FindContainer(51)->GetObject(0)->GetId());
    FStore->RetrieveObjectTree(form);
    EXPECT_EQ(form.InvoiceDataId.GetValue(), 0u);
    // With the link at 0 the amount can no longer be reached through the invoice, so the document
    // has to hold the 246.00 itself.
    EXPECT_EQ(form.GetAmount(), Currency::FromRaw(2460000));
    Zoreradarod::TPaymentReceipt voucher;
    voucher.SetId(FStore->FindContainer(52)->GetObject(0)->GetId());
    FStore->RetrieveObjectTree(voucher);
    EXPECT_EQ(voucher.InvoiceDataId.GetValue(), 0u);
    EXPECT_EQ(voucher.GetAmount(), Currency::FromRaw(2460000));
    EXPECT_EQ(voucher.GetDocumentData()->SerialNo.GetValue(), QStringLiteral("KP 1/2024"));
}

TEST_F(PaymentActions, FiscalReceiptOfADocumentIsFoundAndDetached)
{
    const uint32_t invoice = AddInvoice();
    Zoreradarod::TFiscalReceipt receipt;
    // A receipt is tied to the invoice's own id together with its type, unlike payments, which use
    // the data record's id.
    receipt.GetFiscalData()->SourceObjectId.SetValue(invoice);
    receipt.GetFiscalData()->SourceObjectType.SetValue(InvoiceType);
    receipt.GetFiscalData()->OrdinalNumber.SetValue(17);
    FStore->InsertObjectTree(receipt);
    const auto ask = [&](const char* exaction, uint32_t type) {
        return AskExtended({{"exaction", exaction}, {"id", QString::number(invoice)}, {"objecttype", QString::number(type)}});
    };
    // Each request lacks one of the two fields, the type in the first and the id in the second.
    EXPECT_EQ(ExtendedFailureOf({{"exaction", "31"}, {"id", "1"}}), 7);
    EXPECT_EQ(ExtendedFailureOf({{"exaction", "32"}, {"objecttype", "1"}}), 7);
    EXPECT_EQ(ask("32", InvoiceType), "YES");
    // The id is right but the type is one higher, so both must match for a receipt to be found.
    EXPECT_EQ(ask("32", InvoiceType + 1), "NO");
    // Detaching answers OK even when no receipt matches, so the reply alone does not tell whether
    // one was detached. Asking action 32 again does.
    EXPECT_EQ(ask("31", InvoiceType + 1), "OK");
    EXPECT_EQ(ask("32", InvoiceType), "YES") << "a receipt of another type of document stays";

    EXPECT_EQ(ask("31", InvoiceType), "OK");
    EXPECT_EQ(ask("32", InvoiceType), "NO");
    // Looked up by the id the insert gave the fiscal data, because the link that led to the record
    // from the invoice is gone.
    const auto* data = dynamic_cast<const Zoreradarod::TFiscalReceiptData*>(
        FStore->FindContainer(85)->FindById(receipt.GetFiscalData()->GetId()));
    EXPECT_EQ(data->SourceObjectId.GetValue(), 0u);
    EXPECT_EQ(data->SourceObjectType.GetValue(), 0u);
    EXPECT_EQ(data->OrdinalNumber.GetValue(), 17) << "only the two link columns are written";
}

} // namespace
