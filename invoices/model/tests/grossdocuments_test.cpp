#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecord.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/receiptrecordslist.h"

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::SetFvLine;
using Zoreradarod::TMarginInvoice;
using Zoreradarod::TMarginInvoiceRecord;
using Zoreradarod::TReceipt;
using Zoreradarod::TReceiptRecord;

class GrossDocumentsTest : public FvModelTest {
protected:
    static TReceiptRecord* AddReceiptLine(TReceipt& receipt, const char* gross, double rate, double quantity)
    {
        auto* line = dynamic_cast<TReceiptRecord*>(receipt.GetRecordsList()->AddNew());
        EXPECT_NE(line, nullptr);
        SetFvLine(*line, gross, rate, quantity, 2);
        return line;
    }
    static TMarginInvoiceRecord* AddMarginLine(TMarginInvoice& invoice, const char* gross, double rate,
                                               double quantity)
    {
        auto* line = dynamic_cast<TMarginInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
        EXPECT_NE(line, nullptr);
        SetFvLine(*line, gross, rate, quantity, 2);
        return line;
    }
    // Euro recalculated into złoty at 4.3125.
    static void RecalcFromEuro(Zoreradarod::TBasicDocument& document)
    {
        Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
        data->BaseCurrency.SetValue(2);
        data->RecalcCurrency.SetValue(1);
        data->RecalcBetweenCurrencies.SetValue(true);
        data->ExchangeRate.SetValue(4.3125);
        data->Denominator.SetValue(1);
    }
};

// ---- receipt

TEST_F(GrossDocumentsTest, ReceiptNetIsGrossWithoutVat)
{
    TReceipt receipt;
    AddReceiptLine(receipt, "12.30", 23, 3); // 36.90
    AddReceiptLine(receipt, "10.80", 8, 2.5); // 27.00
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("63.90"));
    EXPECT_EQ(receipt.GetNetTotal(), FvMoney("63.90"));
    EXPECT_EQ(receipt.GetTaxTotal(), Currency());
    EXPECT_EQ(receipt.GetTaxRateCount(), 0u);
    EXPECT_EQ(receipt.GetNetAtRate(23), Currency());
    EXPECT_EQ(receipt.GetJpkInvoiceType(), 0u);
}

TEST_F(GrossDocumentsTest, ReceiptLinesTakeTheDiscountRuleAndRoundHalvesAwayFromZero)
{
    TReceipt receipt;
    TReceiptRecord* first = AddReceiptLine(receipt, "12.30", 23, 3);
    TReceiptRecord* second = AddReceiptLine(receipt, "10.80", 8, 2.5);
    receipt.GetInvoiceData()->DiscountType.SetValue(2);
    receipt.GetInvoiceData()->Discount.SetValue(0.1);
    // 12.30 less 1.23 is 11.07 (x3 = 33.21); 10.80 less 1.08 is 9.72 (x2.5 = 24.30).
    EXPECT_EQ(first->GetDiscountedGrossPrice(), FvMoney("11.07"));
    EXPECT_EQ(first->GetGrossAmount(), FvMoney("33.21"));
    EXPECT_EQ(second->GetGrossAmount(), FvMoney("24.30"));
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("57.51"));
    // Without a discount type the price stays whole, whatever the discount says.
    receipt.GetInvoiceData()->DiscountType.SetValue(0);
    EXPECT_EQ(first->GetDiscountedGrossPrice(), FvMoney("12.30"));
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("63.90"));

    // 0.25 x 0.5 = 0.125 and -0.125: the half grosz goes away from zero both ways.
    TReceipt halves;
    AddReceiptLine(halves, "0.25", 23, 0.5);
    EXPECT_EQ(halves.GetGrossTotal(), FvMoney("0.13"));
    AddReceiptLine(halves, "0.25", 23, -0.5);
    AddReceiptLine(halves, "0.25", 23, -0.5);
    EXPECT_EQ(halves.GetNetTotal(), FvMoney("-0.13"));
}

TEST_F(GrossDocumentsTest, ReceiptInEuroReportsItsTotalInZlotyNotZero)
{
    TReceipt receipt;
    RecalcFromEuro(receipt);
    TReceiptRecord* first = AddReceiptLine(receipt, "12.30", 23, 3);
    AddReceiptLine(receipt, "10.80", 8, 2.5);
    // Line by line: 36.90 x 4.3125 = 159.13125 -> 159.13; 27.00 x 4.3125 = 116.4375 -> 116.44.
    EXPECT_EQ(receipt.GetRecalcGrossTotal(), FvMoney("275.57"));
    EXPECT_EQ(receipt.GetRecalcNetTotal(), FvMoney("275.57"));
    EXPECT_EQ(receipt.GetRecalcTaxTotal(), Currency());
    EXPECT_EQ(receipt.GetLargestTotal(), FvMoney("275.57"));
    // 12.30 x 4.3125 = 53.04375 -> 53.04; 159.13 / 3 = 53.0433 -> 53.04.
    EXPECT_EQ(first->GetRecalcGrossPrice(), FvMoney("53.04"));
    EXPECT_EQ(first->GetRecalcDiscountedGrossPrice(), FvMoney("53.04"));
    first->GetQuantityObject()->Quantity.SetValue(0.0);
    EXPECT_EQ(first->GetRecalcDiscountedGrossPrice(), Currency());
}

TEST_F(GrossDocumentsTest, ReceiptFlagsAnIncompleteLineAndListsNamesOnce)
{
    TReceipt receipt;
    AddReceiptLine(receipt, "1.00", 23, 1);
    AddReceiptLine(receipt, "2.00", 23, 1); // same name as the first
    EXPECT_EQ(receipt.GetMissingDataFlags() & 0x80, 0u);
    TReceiptRecord* bare = AddReceiptLine(receipt, "3.00", 8, 1);
    bare->GetProduct()->UnitType.SetValue(QStringLiteral("  "));
    EXPECT_EQ(receipt.GetMissingDataFlags() & 0x80, 0x80u);
    QStringList names;
    receipt.GetProductNames(names, true);
    EXPECT_EQ(names, QStringList({QStringLiteral("towar 23"), QStringLiteral("towar 8")}));
    receipt.GetProductNames(names, false);
    EXPECT_EQ(names.size(), 3);
}

// The names go into the imported entry's description: narrowed to the 8-bit code page, a
// letter outside it would come out as "?" there, so both documents give them as typed.
// The names pass through the 8-bit code page: a letter it lacks becomes "?", so two names that
// differ only there are one name when listed once each.
TEST_F(GrossDocumentsTest, ProductNamesPassThroughThe8BitCodePage)
{
    const QString names[] = {QStringLiteral("Usługa Ω"), QStringLiteral("Żółć"), QStringLiteral("Usługa Ψ")};
    const QStringList narrowed{QStringLiteral("Usługa ?"), QStringLiteral("Żółć"), QStringLiteral("Usługa ?")};
    const QStringList unique{narrowed[0], narrowed[1]};
    TReceipt receipt;
    TMarginInvoice invoice;
    for (const QString& name : names) {
        AddReceiptLine(receipt, "1.00", 23, 1)->GetProduct()->Name.SetValue(name);
        AddMarginLine(invoice, "1.00", 23, 1)->GetProduct()->Name.SetValue(name);
    }
    const Zoreradarod::TBasicInvoice* documents[] = {&receipt, &invoice};
    for (const Zoreradarod::TBasicInvoice* document : documents) {
        QStringList listed;
        document->GetProductNames(listed, false);
        EXPECT_EQ(listed, narrowed) << document->GetTypeId();
        document->GetProductNames(listed, true);
        EXPECT_EQ(listed, unique) << document->GetTypeId();
    }
}

TEST_F(GrossDocumentsTest, ReceiptLineSetsItsGrossPrice)
{
    TReceipt receipt;
    TReceiptRecord* line = AddReceiptLine(receipt, "1.00", 23, 2);
    line->SetGrossPrice(FvMoney("24.60"));
    EXPECT_EQ(line->GetProduct()->CalcBy.GetValue(), 2u);
    EXPECT_EQ(line->GetGrossPrice(), FvMoney("24.60"));
    EXPECT_EQ(line->GetProduct()->NetPrice.GetValue(), FvMoney("20.00"));
    EXPECT_EQ(line->GetGrossAmount(), FvMoney("49.20"));
    line->SetDiscount(0.5);
    receipt.GetInvoiceData()->DiscountType.SetValue(3);
    EXPECT_EQ(line->GetGrossAmount(), FvMoney("24.60"));
}

// ---- margin invoice

TEST_F(GrossDocumentsTest, MarginInvoiceSumsPerRateFromGrossWithoutVat)
{
    TMarginInvoice invoice;
    AddMarginLine(invoice, "1230.00", 23, 1);
    AddMarginLine(invoice, "99.99", 8, 3); // 299.97
    AddMarginLine(invoice, "0.01", 23, 1);
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("1529.98"));
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("1529.98"));
    EXPECT_EQ(invoice.GetTaxTotal(), Currency());
    ASSERT_EQ(invoice.GetTaxRateCount(), 2u);
    EXPECT_EQ(invoice.GetTaxRate(0), 23.0);
    EXPECT_EQ(invoice.GetTaxRate(1), 8.0);
    EXPECT_EQ(invoice.GetTaxRate(2), 0.0);
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney("1230.01"));
    EXPECT_EQ(invoice.GetGrossAtRate(23), FvMoney("1230.01"));
    EXPECT_EQ(invoice.GetTaxAtRate(23), Currency());
    EXPECT_EQ(invoice.GetNetAtRate(8), FvMoney("299.97"));
    EXPECT_EQ(invoice.GetTaxAtRate(8), Currency());
    EXPECT_EQ(invoice.GetRecalcNetAtRate(8), Currency());
}

TEST_F(GrossDocumentsTest, MarginZeroRateSumLeavesOutTheSpecialRates)
{
    TMarginInvoice invoice;
    AddMarginLine(invoice, "10.00", 0, 1);
    AddMarginLine(invoice, "20.00", -1, 1);
    AddMarginLine(invoice, "40.00", -2, 1);
    AddMarginLine(invoice, "80.00", -3, 1);
    AddMarginLine(invoice, "-4.00", 0, 1);
    EXPECT_EQ(invoice.GetRecordsList()->GetGrossAtZeroRate(), FvMoney("6.00"));
    EXPECT_EQ(invoice.GetTaxRateCount(), 4u);
    EXPECT_EQ(invoice.GetTaxRate(3), -3.0);
    invoice.GetRecordsList()->MarkDeleted(invoice.GetRecordsList()->GetItem(0));
    EXPECT_EQ(invoice.GetRecordsList()->GetGrossAtZeroRate(), FvMoney("-4.00"));
}

TEST_F(GrossDocumentsTest, MarginInvoiceJpkTypeAndRecalculation)
{
    TMarginInvoice invoice;
    TMarginInvoiceRecord* line = AddMarginLine(invoice, "12.30", 23, 3);
    EXPECT_EQ(invoice.GetJpkInvoiceType(), 1u);
    invoice.GetInvoiceData()->Scope.SetValue(2);
    EXPECT_EQ(invoice.GetJpkInvoiceType(), 3u);
    EXPECT_EQ(line->GetRecalcGrossPrice(), FvMoney("12.30"));
    EXPECT_EQ(invoice.GetRecalcNetTotal(), FvMoney("36.90"));
    RecalcFromEuro(invoice);
    EXPECT_EQ(line->GetRecalcGrossPrice(), FvMoney("53.04"));
    EXPECT_EQ(invoice.GetRecalcNetTotal(), FvMoney("159.13"));
    EXPECT_EQ(invoice.GetRecalcGrossTotal(), FvMoney("159.13"));
    EXPECT_EQ(invoice.GetRecalcGrossAtRate(23), Currency());
}

TEST_F(GrossDocumentsTest, MarginLineTakesTheBuyersDiscount)
{
    TMarginInvoice invoice;
    TMarginInvoiceRecord* line = AddMarginLine(invoice, "100.00", 23, 1);
    invoice.GetRecipient()->Discount.SetValue(0.2);
    invoice.GetInvoiceData()->DiscountType.SetValue(1);
    EXPECT_EQ(line->GetDiscount(), 0.2);
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("80.00"));
    EXPECT_EQ(line->GetInvoice(), &invoice);
}

} // namespace
