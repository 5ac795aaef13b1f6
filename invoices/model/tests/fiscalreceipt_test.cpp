#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecord.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"

#include "platform/os/clock.h"

#include <QDateTime>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::SetFvLine;
using Zoreradarod::TFiscalReceipt;
using Zoreradarod::TRegularInvoice;

class FiscalReceiptTest : public FvModelTest {
protected:
    // A line of goods the fiscal printer knows.
    static Zoreradarod::TStockManagingRecordBase* AddFiscalLine(Zoreradarod::TStockManagingRecordsListBase& lines,
                                                                const char* price, double rate, double quantity,
                                                                unsigned basis)
    {
        auto* line = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(lines.AddNew());
        EXPECT_NE(line, nullptr);
        SetFvLine(*line, price, rate, quantity, basis);
        line->GetProduct()->Fiscal.SetValue(true);
        line->GetProduct()->FiscalName.SetValue(QStringLiteral("KASA %1").arg(rate));
        return line;
    }
    static void NameParty(Zoreradarod::TCustomer& party, const char* name)
    {
        party.Name.SetValue(QString::fromUtf8(name));
        party.Address.SetValue(QStringLiteral("Długa 5"));
    }
};

TEST_F(FiscalReceiptTest, NewReceiptIsGrossPricedInZlotyAndKeepsType22)
{
    const QDateTime now(QDate(2026, 3, 31), QTime(14, 30));
    Platform::SetFixedDateTime(now);
    TFiscalReceipt receipt;
    Platform::ResetClock();
    EXPECT_EQ(receipt.GetDocumentType(), 22u);
    receipt.GetDocumentData()->DocumentType.SetValue(1);
    EXPECT_EQ(receipt.GetDocumentType(), 22u);
    // Whatever a load or a copy has put into the column, the next value set there makes it 22.
    TRegularInvoice invoice;
    for (unsigned type : {1u, 5u, 22u}) {
        receipt.GetDocumentData()->DocumentType.Assign(invoice.GetDocumentData()->DocumentType);
        ASSERT_EQ(receipt.GetDocumentType(), 1u);
        receipt.GetDocumentData()->DocumentType.SetValue(type);
        EXPECT_EQ(receipt.GetDocumentType(), 22u) << type;
    }
    EXPECT_EQ(receipt.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    EXPECT_EQ(receipt.GetDocumentData()->BaseCurrency.GetValue(), 1u);
    EXPECT_EQ(receipt.GetDocumentData()->DateOfIssue.GetValue(), QDateToDateTime(now.date()));
    EXPECT_EQ(receipt.GetSaleData()->DateOfSale.GetValue(), QDateToDateTime(now.date()));
    EXPECT_EQ(receipt.GetJpkInvoiceType(), 0u);
    // The sale's time lies in the receipt data: the issue date with it is the moment of sale.
    receipt.GetFiscalData()->SaleTime.SetAsString(QStringLiteral("14:30:00"));
    EXPECT_EQ(receipt.GetDateTime(), QDateTimeToDateTime(now));
}

TEST_F(FiscalReceiptTest, SumsFromGrossWhateverTheMethodSays)
{
    TFiscalReceipt receipt;
    receipt.GetInvoiceData()->CalculationMethod.SetValue(1);
    // Typed at net prices, the lines still count from their gross prices, per rate.
    AddFiscalLine(*receipt.GetRecordsList(), "10.00", 23, 3, 1); // 12.30 gross each
    AddFiscalLine(*receipt.GetRecordsList(), "0.99", 8, 1, 1); // 1.07 gross
    EXPECT_EQ(receipt.GetGrossAtRate(23), FvMoney("36.90"));
    EXPECT_EQ(receipt.GetTaxAtRate(23), FvMoney("6.90"));
    EXPECT_EQ(receipt.GetGrossAtRate(8), FvMoney("1.07"));
    // 1.07 x 8 / 108 = 0.0793 -> 0.08 of VAT.
    EXPECT_EQ(receipt.GetTaxAtRate(8), FvMoney("0.08"));
    EXPECT_EQ(receipt.GetNetTotal(), FvMoney("30.99"));
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("37.97"));
    QStringList names;
    receipt.GetProductNames(names, false);
    EXPECT_EQ(names, QStringList({QStringLiteral("KASA 23"), QStringLiteral("KASA 8")}));
}

TEST_F(FiscalReceiptTest, DiscountHasNoBuyerBranch)
{
    TFiscalReceipt receipt;
    auto* line = dynamic_cast<Zoreradarod::TFiscalReceiptRecord*>(
        AddFiscalLine(*receipt.GetRecordsList(), "10.00", 23, 1, 2));
    line->GetProduct()->Discount.SetValue(0.5);
    receipt.GetInvoiceData()->Discount.SetValue(0.1);
    receipt.GetRecipient()->Discount.SetValue(0.3);
    const std::pair<unsigned, double> cases[] = {{0, 0.0}, {1, 0.1}, {2, 0.1}, {3, 0.5}};
    for (const auto& [type, discount] : cases) {
        receipt.GetInvoiceData()->DiscountType.SetValue(type);
        EXPECT_EQ(line->GetDiscount(), discount) << type;
    }
    EXPECT_TRUE(line->IsComplete());
}

TEST_F(FiscalReceiptTest, RecalculatedUnitPriceOfQuantityZeroIsZero)
{
    TFiscalReceipt receipt;
    Zoreradarod::TBasicDocumentData* data = receipt.GetDocumentData();
    data->RecalcCurrency.SetValue(2);
    data->RecalcBetweenCurrencies.SetValue(true);
    data->ExchangeRate.SetValue(4.0);
    auto* line = dynamic_cast<Zoreradarod::TFiscalReceiptRecord*>(
        AddFiscalLine(*receipt.GetRecordsList(), "12.30", 23, 2, 2));
    // 24.60 złoty at 4.00 are 6.15 euro, 3.075 -> 3.08 a unit.
    EXPECT_EQ(receipt.GetRecalcGrossTotal(), FvMoney("6.15"));
    EXPECT_EQ(line->GetRecalcDiscountedGrossPrice(), FvMoney("3.08"));
    line->SetQuantity(0);
    EXPECT_EQ(line->GetRecalcDiscountedGrossPrice(), Currency());
    EXPECT_EQ(line->GetRecalcDiscountedNetPrice(), Currency());
}

struct FvPaymentModeCase {
    unsigned InvoiceMode;
    unsigned FiscalMode;
    unsigned BackToInvoice;
};

TEST(FvPaymentModes, MapBothWays)
{
    const FvPaymentModeCase cases[] = {
        {2, 1, 2}, {4, 2, 4}, {8, 3, 8}, {9, 4, 9}, {10, 5, 10}, {1, 0, 7}, {7, 0, 7}, {3, 0, 7}, {0, 0, 7},
    };
    for (const FvPaymentModeCase& c : cases) {
        EXPECT_EQ(Zoreradarod::FiscalPaymentModeOfInvoiceMode(c.InvoiceMode), c.FiscalMode) << c.InvoiceMode;
        EXPECT_EQ(Zoreradarod::InvoicePaymentModeOfFiscalMode(c.FiscalMode), c.BackToInvoice) << c.FiscalMode;
    }
    EXPECT_EQ(Zoreradarod::InvoicePaymentModeOfFiscalMode(6), 7u); // "other"
}

TEST_F(FiscalReceiptTest, FromAForeignOrNonFiscalInvoiceNothingIsFilled)
{
    TRegularInvoice invoice;
    invoice.GetDocumentData()->BaseCurrency.SetValue(1);
    NameParty(*invoice.GetIssuer(), "Sklep Ala");
    AddFiscalLine(*invoice.GetRecordsList(), "10.00", 23, 1, 1);
    invoice.GetDocumentData()->BaseCurrency.SetValue(2);
    TFiscalReceipt receipt;
    EXPECT_FALSE(receipt.FillFromInvoice(&invoice));
    EXPECT_EQ(receipt.GetRecordsList()->GetCount(), 0u);
    EXPECT_TRUE(receipt.GetIssuer()->Name.IsBlank());
    EXPECT_EQ(receipt.GetFiscalData()->SourceObjectType.GetValue(), 0u);

    invoice.GetDocumentData()->BaseCurrency.SetValue(1);
    invoice.GetRecordsList()->GetRecord(0)->GetProduct()->FiscalName.SetValue(QStringLiteral(" "));
    EXPECT_FALSE(receipt.FillFromInvoice(&invoice));
    EXPECT_EQ(receipt.GetRecordsList()->GetCount(), 0u);
}

TEST_F(FiscalReceiptTest, InvoiceAndReceiptFillEachOther)
{
    TRegularInvoice invoice;
    invoice.SetId(501);
    invoice.GetDocumentData()->BaseCurrency.SetValue(1);
    NameParty(*invoice.GetIssuer(), "Sklep Ala");
    invoice.GetRecipient()->Discount.SetValue(0.05);
    invoice.GetInvoiceData()->DiscountType.SetValue(1);
    invoice.GetInvoiceData()->OrderId.SetValue(77);
    invoice.GetPaymentTerms()->Mode.SetValue(4);
    AddFiscalLine(*invoice.GetRecordsList(), "10.00", 23, 3, 1);
    AddFiscalLine(*invoice.GetRecordsList(), "5.00", 8, 2, 1);
    AddFiscalLine(*invoice.GetRecordsList(), "1.00", 8, 1, 1);
    invoice.GetRecordsList()->MarkDeleted(invoice.GetRecordsList()->GetItem(2));

    TFiscalReceipt receipt;
    ASSERT_TRUE(receipt.FillFromInvoice(&invoice));
    EXPECT_EQ(receipt.GetIssuer()->Name.GetValue(), QStringLiteral("Sklep Ala"));
    EXPECT_NE(receipt.GetIssuer(), invoice.GetIssuer());
    EXPECT_EQ(receipt.GetFiscalData()->PaymentMode.GetValue(), 2u);
    // The buyer's 5 % becomes the receipt's own discount.
    EXPECT_EQ(receipt.GetInvoiceData()->DiscountType.GetValue(), 2u);
    EXPECT_EQ(receipt.GetInvoiceData()->Discount.GetValue(), 0.05);
    EXPECT_EQ(receipt.GetInvoiceData()->OrderId.GetValue(), 77u);
    EXPECT_EQ(receipt.GetFiscalData()->SourceObjectId.GetValue(), 501u);
    EXPECT_EQ(receipt.GetFiscalData()->SourceObjectType.GetValue(), 28u);
    ASSERT_EQ(receipt.GetRecordsList()->GetCount(), 2u);
    const Zoreradarod::TRegInvoiceRecordBase* first = receipt.GetRecordsList()->GetRecord(0);
    EXPECT_TRUE(first->IsInserted());
    EXPECT_EQ(first->GetProduct()->CalcBy.GetValue(), 2u);
    EXPECT_EQ(first->GetProduct()->GetId(), 0u);
    // 12.30 less 5 % (0.615 -> 0.62) is 11.68, x3 = 35.04; 5.40 less 0.27 is 5.13, x2 = 10.26.
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("45.30"));

    receipt.GetFiscalData()->PaymentMode.SetValue(5);
    TRegularInvoice back;
    back.FillFromFiscalReceipt(&receipt);
    EXPECT_EQ(back.GetPaymentTerms()->Mode.GetValue(), 10u);
    EXPECT_EQ(back.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    EXPECT_EQ(back.GetInvoiceData()->DiscountType.GetValue(), 2u);
    EXPECT_EQ(back.GetIssuer()->Name.GetValue(), QStringLiteral("Sklep Ala"));
    EXPECT_EQ(back.GetRecordsList()->GetCount(), 2u);
    EXPECT_EQ(back.GetGrossTotal(), FvMoney("45.30"));
    EXPECT_EQ(back.GetTaxAtRate(8), receipt.GetTaxAtRate(8));

    // A transfer has no fiscal mode, and no fiscal mode gives "not applicable".
    invoice.GetPaymentTerms()->Mode.SetValue(1);
    TFiscalReceipt byTransfer;
    ASSERT_TRUE(byTransfer.FillFromInvoice(&invoice));
    EXPECT_EQ(byTransfer.GetFiscalData()->PaymentMode.GetValue(), 0u);
    TRegularInvoice noMode;
    noMode.FillFromFiscalReceipt(&byTransfer);
    EXPECT_EQ(noMode.GetPaymentTerms()->Mode.GetValue(), 7u);
}

TEST_F(FiscalReceiptTest, DispatchNoteAndReceiptFillEachOther)
{
    Zoreradarod::TGoodsDispatchedNote note;
    note.SetId(902);
    note.GetDocumentData()->BaseCurrency.SetValue(1);
    NameParty(*note.GetIssuer(), "Hurtownia");
    note.GetNoteData()->DiscountType.SetValue(1);
    note.GetRecipient()->Discount.SetValue(0.1);
    AddFiscalLine(*note.GetRecords(), "12.30", 23, 2, 2);
    AddFiscalLine(*note.GetRecords(), "2.16", 8, 1, 2)->GetProduct()->Fiscal.SetValue(false);

    TFiscalReceipt receipt;
    receipt.FillFromDispatchNote(&note);
    EXPECT_EQ(receipt.GetRecordsList()->GetCount(), 0u); // one product is no fiscal one
    note.GetRecords()->GetRecord(1)->GetProduct()->Fiscal.SetValue(true);
    receipt.FillFromDispatchNote(&note);
    ASSERT_EQ(receipt.GetRecordsList()->GetCount(), 2u);
    EXPECT_EQ(receipt.GetInvoiceData()->SourceDocumentId.GetValue(), 902u);
    EXPECT_EQ(receipt.GetInvoiceData()->SourceDocumentType.GetValue(), 18u);
    EXPECT_EQ(receipt.GetInvoiceData()->DiscountType.GetValue(), 2u);
    // 12.30 less 1.23 = 11.07, x2 = 22.14; 2.16 less 0.22 = 1.94.
    EXPECT_EQ(receipt.GetGrossTotal(), FvMoney("24.08"));

    // Only the lines linked to a stock item go onto a note made from the receipt.
    Zoreradarod::TGoodsDispatchedNote unlinked;
    receipt.FillDispatchNote(&unlinked);
    EXPECT_EQ(unlinked.GetRecords()->GetCount(), 0u);
    EXPECT_TRUE(unlinked.GetDocumentData()->UndefinedRecipient.GetValue());
    EXPECT_EQ(unlinked.GetIssuer()->Name.GetValue(), QStringLiteral("Hurtownia"));
    EXPECT_EQ(unlinked.GetNoteData()->CalculationMethod.GetValue(), 2u);
    receipt.GetRecordsList()->GetRecord(1)->SetStockLink(31, 10);
    Zoreradarod::TGoodsDispatchedNote linked;
    receipt.FillDispatchNote(&linked);
    ASSERT_EQ(linked.GetRecords()->GetCount(), 1u);
    EXPECT_EQ(linked.GetRecords()->GetRecord(0)->GetProduct()->GetVatRate(), 8.0);
}

} // namespace
