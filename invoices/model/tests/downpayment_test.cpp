#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/downpaymentrequest.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/order.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "foundation/tests/numberstexts.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TDownPaymentRequest;
using Zoreradarod::TOrder;
using Zoreradarod::TRegularInvoice;
using Zoreradarod::TSaleDocument;

// The shipped Polish texts, with their "%s" filled in order as glossa fills them.
int DpFakeGetStringW(const char* section, const char* key, const char16_t** args, int count, char16_t* out, int size)
{
    const auto it = NumbersTexts::Table().constFind(NumbersTexts::TableKey(section, key));
    QString text = it == NumbersTexts::Table().constEnd() ? QString() : *it;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"));
        if (at < 0)
            break;
        text.replace(at, 2, QString::fromUtf16(args[i]));
    }
    const int n = std::min<int>(text.size(), size - 1);
    std::memcpy(out, text.utf16(), n * sizeof(char16_t));
    out[n] = 0;
    return it != NumbersTexts::Table().constEnd();
}

// A new line of a document's line list.
Zoreradarod::TStockManagingRecordBase& DpNewLine(TBasicObjectList& lines)
{
    return *dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(lines.AddNew());
}

TDateTime DpDate(int month, int day)
{
    return QDateToDateTime(QDate(2020, month, day));
}

class DownPaymentTest : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        NumbersTexts::Table().insert(NumbersTexts::ShippedSection(QStringLiteral("INVOICE")));
        Guiglossa::Glossa().QDX_GetStringW = &DpFakeGetStringW;
        FOrder.SetId(23);
        FOrder.GetDocumentData()->SerialNo.SetValue(QStringLiteral("ZAM/4/2020"));
        FOrder.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
        FOrder.GetRecipient()->Name.SetValue(QStringLiteral("Nabywca"));
        FInvoice.GetDocumentData()->DateOfIssue.SetValue(DpDate(3, 15));
        FRequest.Order = &FOrder;
        FRequest.LineName = QStringLiteral("Zaliczka");
        FRequest.LineUnit = QStringLiteral("usł.");
        FRequest.LineSymbol = QStringLiteral("ZAL");
    }

    // An order item of the given price (net for basis 1, gross for basis 2) and quantity.
    void AddOrderItem(const char* price, double rate, double quantity = 1, unsigned basis = 1)
    {
        auto* item = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(FOrder.GetItems()->AddNew());
        ASSERT_NE(item, nullptr);
        Fvmodeltest::SetFvLine(*item, price, rate, quantity, basis);
    }
    // A down payment of the series: an invoice of scope 2 with one gross-priced line per
    // given rate.
    static void MakeDownPayment(TRegularInvoice& invoice, const char* number, TDateTime issued,
                                std::initializer_list<std::pair<double, const char*>> grossByRate)
    {
        invoice.GetDocumentData()->SerialNo.SetValue(QString::fromUtf8(number));
        invoice.GetDocumentData()->DateOfIssue.SetValue(issued);
        invoice.GetInvoiceData()->Scope.SetValue(2);
        for (const auto& [rate, gross] : grossByRate)
            Fvmodeltest::SetFvLine(DpNewLine(*invoice.GetRecordsList()), gross, rate, 1, 2);
    }
    // The lines of the built invoice as "name|rate|quantity|price" with the given price.
    QStringList Lines() const { return LinesOf(FInvoice); }
    static QStringList LinesOf(const TSaleDocument& invoice)
    {
        QStringList lines;
        const Zoreradarod::TStockManagingRecordsListBase& records = *invoice.GetRecordsList();
        for (unsigned i = 0; i < records.GetCount(); ++i) {
            const Zoreradarod::TProduct& product = *records.GetRecord(i)->GetProduct();
            const Currency price = product.CalcBy.GetValue() == 1 ? product.NetPrice.GetValue()
                                                                   : product.GrossPrice.GetValue();
            lines << QStringLiteral("%1|%2|%3|%4%5")
                         .arg(product.Name.AsString())
                         .arg(product.GetVatRate())
                         .arg(records.GetRecord(i)->GetQuantity())
                         .arg(product.CalcBy.GetValue() == 1 ? QStringLiteral("net ") : QStringLiteral("gross "))
                         .arg(QString::number(double(price.ToReal()), 'f', 2));
        }
        return lines;
    }

    NumbersTexts::Scope FTexts;
    TOrder FOrder;
    TRegularInvoice FInvoice;
    TDownPaymentRequest FRequest;
};

TEST_F(DownPaymentTest, DownPaymentIsSharedOverTheRatesAndAddsUpExactly)
{
    // Three rates with equal gross sums of 123.00: a third of 1000.00 is 333.33 twice, and the
    // last line takes the 333.34 the rounding leaves.
    AddOrderItem("123.00", 23, 1, 2);
    AddOrderItem("123.00", 8, 1, 2);
    AddOrderItem("61.50", 5, 2, 2);
    FOrder.GetDocumentData()->BaseCurrency.SetValue(1);
    FOrder.GetDocumentData()->Language.SetValue(2);
    FOrder.GetDocumentData()->Agreement.SetValue(QStringLiteral("umowa 7"));
    FOrder.GetPaymentTerms()->Kind.SetValue(1);
    FOrder.GetPaymentTerms()->Count.SetValue(14);
    FRequest.Scope = 2;
    FRequest.Amount = FvMoney("1000.00");
    FInvoice.FillDownPaymentInvoice(&FRequest);

    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Zaliczka|23|1|gross 333.33"),
                                    QStringLiteral("Zaliczka|8|1|gross 333.33"),
                                    QStringLiteral("Zaliczka|5|1|gross 333.34")}));
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("1000.00"));
    const Zoreradarod::TProduct& first = *FInvoice.GetRecordsList()->GetRecord(0)->GetProduct();
    EXPECT_EQ(first.UnitType.AsString(), QStringLiteral("usł."));
    EXPECT_EQ(first.Symbol.AsString(), QStringLiteral("ZAL"));
    EXPECT_EQ(first.NetPrice.GetValue(), FvMoney("271.00")); // 333.33 / 1.23 = 271.0

    const Zoreradarod::TBasicInvoiceData& invoiceData = *FInvoice.GetInvoiceData();
    EXPECT_EQ(invoiceData.Scope.GetValue(), 2u);
    EXPECT_EQ(invoiceData.OrderId.GetValue(), 23u);
    EXPECT_EQ(FInvoice.GetDocumentType(), 1u);
    EXPECT_EQ(FInvoice.GetDocumentData()->Language.GetValue(), 2u);
    EXPECT_EQ(FInvoice.GetDocumentData()->Agreement.AsString(), QStringLiteral("umowa 7"));
    EXPECT_EQ(FInvoice.GetRecipient()->Name.AsString(), QStringLiteral("Nabywca"));
    EXPECT_EQ(FInvoice.GetPaymentTerms()->Count.GetValue(), 14);
    EXPECT_EQ(FInvoice.GetDocumentData()->Remarks.AsString().toStdString(),
              "Szacunkowa wartość zamówienia:\r\nnetto 331,03, VAT 37,97, brutto 369,00");
}

TEST_F(DownPaymentTest, NetCalculatedOrderSharesNetSums)
{
    // Net sums 100.00, 200.00 and 300.00: 166.67, 333.33 and what is left, 500.00.
    FOrder.GetOrderData()->CalculationMethod.SetValue(1);
    AddOrderItem("100.00", 23);
    AddOrderItem("100.00", 8, 2);
    AddOrderItem("300.00", 5);
    FRequest.Scope = 2;
    FRequest.Amount = FvMoney("1000.00");
    FInvoice.FillDownPaymentInvoice(&FRequest);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Zaliczka|23|1|net 166.67"),
                                    QStringLiteral("Zaliczka|8|1|net 333.33"),
                                    QStringLiteral("Zaliczka|5|1|net 500.00")}));
    EXPECT_EQ(FInvoice.GetInvoiceData()->CalculationMethod.GetValue(), 1u);
    EXPECT_EQ(FInvoice.GetNetTotal(), FvMoney("1000.00"));
}

TEST_F(DownPaymentTest, MarginInvoiceSharesByTheOrdersCalculationMethodAlone)
{
    // Net sums 100.00 and 300.00, gross sums 123.00 and 324.00. A down payment shares over
    // what the order is calculated from, whatever the invoice's type; lines that carry the
    // order's whole sums keep to gross ones on a margin invoice.
    AddOrderItem("100.00", 23);
    AddOrderItem("300.00", 8);
    struct Case {
        unsigned method;
        unsigned scope;
        QStringList lines;
    };
    const Case cases[] = {
        {1, 2, {QStringLiteral("Zaliczka|23|1|net 250.00"), QStringLiteral("Zaliczka|8|1|net 750.00")}},
        {3, 2, {QStringLiteral("Zaliczka|23|1|gross 275.17"), QStringLiteral("Zaliczka|8|1|gross 724.83")}},
        {1, 1, {QStringLiteral("Zaliczka|23|1|gross 123.00"), QStringLiteral("Zaliczka|8|1|gross 324.00")}},
    };
    for (const Case& c : cases) {
        FOrder.GetOrderData()->CalculationMethod.SetValue(c.method);
        FRequest.DocumentType = 9;
        FRequest.Scope = c.scope;
        FRequest.LineMode = 1;
        FRequest.Amount = FvMoney("1000.00");
        Zoreradarod::TMarginInvoice margin;
        margin.FillDownPaymentInvoice(&FRequest);
        EXPECT_EQ(LinesOf(margin), c.lines) << c.method << " " << c.scope;
        EXPECT_EQ(margin.GetDocumentType(), 9u);
    }
}

TEST_F(DownPaymentTest, OrderWorthNothingGivesTheWholeAmountToTheLastLine)
{
    AddOrderItem("0.00", 23);
    AddOrderItem("0.00", 8);
    FRequest.Scope = 2;
    FRequest.Amount = FvMoney("1000.00");
    FRequest.LineName.clear();
    FInvoice.FillDownPaymentInvoice(&FRequest);
    // Without a line name the order's number names the lines.
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("ZAM/4/2020|23|1|gross 0.00"),
                                    QStringLiteral("ZAM/4/2020|8|1|gross 1000.00")}));
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("1000.00"));
}

TEST_F(DownPaymentTest, TheDownPaymentBeingBuiltIsNotListedAsIssuedBefore)
{
    // The caller's series may already hold the invoice being built; once it is a down payment
    // of its own date it would otherwise count among those issued before it.
    AddOrderItem("100.00", 23);
    FRequest.Scope = 2;
    FRequest.Amount = FvMoney("50.00");
    FRequest.SeriesInvoices = {&FInvoice};
    FInvoice.FillDownPaymentInvoice(&FRequest);
    EXPECT_EQ(FInvoice.GetDocumentData()->Remarks.AsString().toStdString(),
              "Szacunkowa wartość zamówienia:\r\nnetto 100,00, VAT 23,00, brutto 123,00");
}

class DownPaymentSeries : public DownPaymentTest {
protected:
    // The order: 1230.00 gross at 23 %, 540.00 at 8 %. Two down payments issued before this
    // invoice (200.00 gross at 8 % splits into 185.18 and 14.82: the net rounded up, 185.19,
    // would leave 14.81 of VAT, which it does not give)
    // (the later one listed first), and invoices that settle nothing: a pro forma, a
    // down payment issued after this invoice, a whole-amount invoice and a margin invoice.
    void SetUp() override
    {
        DownPaymentTest::SetUp();
        AddOrderItem("1000.00", 23);
        AddOrderItem("500.00", 8);
        MakeDownPayment(FSecond, "FZ/2/2020", DpDate(3, 10), {{23, "615.00"}});
        MakeDownPayment(FFirst, "FZ/1/2020", DpDate(3, 2), {{23, "615.00"}, {8, "200.00"}});
        MakeDownPayment(FProForma, "PRO/1/2020", DpDate(3, 1), {{23, "99.00"}});
        FProForma.GetDocumentData()->DocumentType.SetValue(6);
        MakeDownPayment(FLater, "FZ/3/2020", DpDate(3, 16), {{23, "99.00"}});
        MakeDownPayment(FWhole, "FV/9/2020", DpDate(3, 1), {{23, "99.00"}});
        FWhole.GetInvoiceData()->Scope.SetValue(1);
        FMargin.GetDocumentData()->DateOfIssue.SetValue(DpDate(3, 1));
        FMargin.GetInvoiceData()->Scope.SetValue(2);
        FRequest.SeriesInvoices = {&FSecond, &FProForma, &FLater, &FFirst, &FWhole, &FMargin};
        FRequest.Scope = 3;
    }

    TRegularInvoice FFirst, FSecond, FProForma, FLater, FWhole;
    Zoreradarod::TMarginInvoice FMargin;
};

TEST_F(DownPaymentSeries, SettlementMode2DeductsEveryRateOfEveryDownPayment)
{
    FRequest.SettlementMode = 2;
    FInvoice.FillDownPaymentInvoice(&FRequest);
    EXPECT_EQ(Lines(),
              (QStringList{QStringLiteral("Zaliczka|23|1|gross 1230.00"), QStringLiteral("Zaliczka|8|1|gross 540.00"),
                           QStringLiteral("Rozliczenie zaliczki FZ/1/2020 z dnia 02-03-2020|23|-1|gross 615.00"),
                           QStringLiteral("Rozliczenie zaliczki FZ/1/2020 z dnia 02-03-2020|8|-1|gross 200.00"),
                           QStringLiteral("Rozliczenie zaliczki FZ/2/2020 z dnia 10-03-2020|23|-1|gross 615.00")}));
    // The deductions carry the request's unit but no symbol: only the lines of the whole
    // amount have it.
    const Zoreradarod::TStockManagingRecordsListBase& records = *FInvoice.GetRecordsList();
    for (unsigned i = 0; i < records.GetCount(); ++i) {
        EXPECT_EQ(records.GetRecord(i)->GetProduct()->UnitType.AsString(), QStringLiteral("usł.")) << i;
        EXPECT_EQ(records.GetRecord(i)->GetProduct()->Symbol.AsString(), i < 2 ? QStringLiteral("ZAL") : QString())
            << i;
    }
    // 1770.00 ordered less 1430.00 paid in advance.
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("340.00"));
    EXPECT_EQ(FInvoice.GetInvoiceData()->Scope.GetValue(), 3u);
}

TEST_F(DownPaymentSeries, SettlementMode1SkipsARateAlreadyCovered)
{
    // 23 %: 1230.00 less 615.00 twice leaves nothing; 8 %: 540.00 less 200.00 leaves 340.00.
    FRequest.SettlementMode = 1;
    FInvoice.FillDownPaymentInvoice(&FRequest);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Zaliczka|8|1|gross 340.00")}));
    EXPECT_EQ(FInvoice.GetDocumentData()->Remarks.AsString().toStdString(),
              "Wcześniej wystawione faktury zaliczkowe:\r\n"
              "FZ/1/2020 z dnia 02-03-2020: netto 685,18, VAT 129,82, brutto 815,00\r\n"
              "FZ/2/2020 z dnia 10-03-2020: netto 500,00, VAT 115,00, brutto 615,00");
}

TEST_F(DownPaymentSeries, ReceiptsAreListedByTheirGrossTotal)
{
    Zoreradarod::TReceipt receipt;
    receipt.GetDocumentData()->SerialNo.SetValue(QStringLiteral("PAR/1/2020"));
    receipt.GetDocumentData()->DateOfIssue.SetValue(DpDate(3, 1));
    receipt.GetInvoiceData()->Scope.SetValue(2);
    Fvmodeltest::SetFvLine(DpNewLine(*receipt.GetRecordsList()), "50.00", 23, 1, 2);
    FRequest.SeriesInvoices = {&FFirst, &receipt};
    QStringList lines;
    FInvoice.AppendPreviousInvoiceTexts(lines, &FRequest);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Wcześniej wystawione faktury zaliczkowe:"),
                                  QStringLiteral("PAR/1/2020 z dnia 01-03-2020: 50,00"),
                                  QStringLiteral("FZ/1/2020 z dnia 02-03-2020: "
                                                 "netto 685,18, VAT 129,82, brutto 815,00")}));
    // Nothing to list: nothing at all, not even the heading.
    FRequest.SeriesInvoices = {&FLater};
    lines.clear();
    FInvoice.AppendPreviousInvoiceTexts(lines, &FRequest);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(DownPaymentSeries, WholeAmountCopiesTheOrdersItems)
{
    FRequest.Scope = 1;
    FRequest.LineMode = 2;
    FInvoice.FillDownPaymentInvoice(&FRequest);
    EXPECT_EQ(FInvoice.GetRecordsList()->GetCount(), 2u);
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("1770.00"));
    EXPECT_EQ(FInvoice.GetRecordsList()->GetRecord(0)->GetProduct()->GetId(), 0u);
    EXPECT_TRUE(FInvoice.GetDocumentData()->Remarks.AsString().isEmpty());
}

} // namespace
