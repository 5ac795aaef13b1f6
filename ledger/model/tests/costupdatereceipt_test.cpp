/*
 * Checks the state in which receipts of types 51 and 35 come out of their constructors: default
 * values, dates taken from the fixture's clock, and the parts they own. A full receipt has a
 * document-data part and a data part of its own, each tied to it by a link column. Built with true
 * as the third argument, it keeps the two link properties but has no parts.
 */
#include "ledger/model/costupdatereceipt.h"

#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledgertest.h"

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

class Receipts : public LedgerTest {};

TEST_F(Receipts, UpdateMonthAndYearComeFromTheClock)
{
    // Two neighbouring days across a year's end: the month falls from 12 to 1 while the year
    // rises, so a mix-up of the two values cannot pass.
    const struct {
        int year, month, day;
        unsigned updateMonth, updateYear;
    } cases[] = {{2019, 12, 31, 12, 2019}, {2020, 1, 1, 1, 2020}};
    for (const auto& c : cases) {
        // The clock has to be set before the receipt is built, as the constructor is what fills in
        // the dates.
        SetToday(c.year, c.month, c.day);
        TCostUpdateReceipt receipt;
        EXPECT_EQ(receipt.GetTypeId(), 51);
        const TCostUpdateReceiptData& data = *receipt.GetReceiptData();
        EXPECT_EQ(data.UpdateMonth.GetValue(), c.updateMonth);
        EXPECT_EQ(data.UpdateYear.GetValue(), c.updateYear);
        EXPECT_EQ(data.Amount.GetValue(), Currency());
        EXPECT_TRUE(data.Invoice.IsEmpty());
        EXPECT_TRUE(data.PaymentReceipt.IsEmpty());
        EXPECT_EQ(receipt.GetDocumentData()->Kind.GetValue(), 0u);
        EXPECT_EQ(receipt.GetDocumentData()->IssueDate.AsString(),
                  QStringLiteral("%1-%2-%3").arg(c.year).arg(c.month, 2, 10, QChar('0')).arg(c.day, 2, 10, QChar('0')));
    }
}

TEST_F(Receipts, TreeOfDocumentAndDataParts)
{
    TCostUpdateReceipt receipt;
    // Fatal on purpose: the parts are dereferenced by index right after.
    ASSERT_EQ(receipt.GetSubObjectCount(), 2u);
    EXPECT_EQ(receipt.GetSubObject(0)->GetTypeId(), 32);
    EXPECT_EQ(receipt.GetSubObject(0)->GetLinkColumn(), 682);
    EXPECT_EQ(receipt.GetSubObject(1)->GetTypeId(), 50);
    EXPECT_EQ(receipt.GetSubObject(1)->GetLinkColumn(), 1092);
    ASSERT_EQ(receipt.GetPropertyCount(), 2u);
    EXPECT_EQ(receipt.GetProperty(0)->GetColumn(), 682);
    EXPECT_EQ(receipt.GetProperty(1)->GetColumn(), 1092);

    // A bare receipt answers null for both parts, so code that may meet one has to check before
    // using them.
    TCostUpdateReceipt bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
    EXPECT_EQ(bare.GetDocumentData(), nullptr);
    EXPECT_EQ(bare.GetReceiptData(), nullptr);
    EXPECT_EQ(bare.GetPropertyCount(), 2u);
}

TEST_F(Receipts, InternalReceiptDefaults)
{
    TInternalReceipt receipt;
    EXPECT_EQ(receipt.GetTypeId(), 35);
    EXPECT_EQ(receipt.GetDocumentData()->Kind.GetValue(), 0u);
    EXPECT_TRUE(receipt.GetDocumentData()->Number.IsEmpty());
    // This test sets no date itself; 2019-06-15 is the day the fixture's clock starts with.
    EXPECT_EQ(receipt.GetDocumentData()->IssueDate.AsString(), "2019-06-15");
    EXPECT_EQ(receipt.GetDocumentData()->BookItemId.GetValue(), 0u);
    EXPECT_EQ(receipt.GetReceiptData()->TransactionDate.AsString(), "2019-06-15");
    EXPECT_EQ(receipt.GetReceiptData()->Amount.GetValue(), Currency());
    TInternalReceipt bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
    EXPECT_EQ(bare.GetPropertyCount(), 2u);
}

} // namespace
