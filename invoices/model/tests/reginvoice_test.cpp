#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicedata.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"

#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TRegInvoiceRecord;
using Zoreradarod::TRegularInvoice;

// One line as a bookkeeper types it: the given price (net for basis 1, gross for basis 2),
// the rate, the quantity, the product's own discount and the price decimals.
struct FvLineSpec {
    const char* Price;
    double Rate;
    double Quantity = 1;
    unsigned Basis = 1;
    double OwnDiscount = 0;
    unsigned Decimals = 0;
};

class RegInvoiceTest : public FvModelTest {
protected:
    // A line appended to the invoice, the dependent unit price filled as the product does.
    TRegInvoiceRecord* AddLine(TRegularInvoice& invoice, const FvLineSpec& want)
    {
        auto* line = dynamic_cast<TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
        EXPECT_NE(line, nullptr);
        Zoreradarod::TProduct& product = *line->GetProduct();
        product.Name.SetValue(QStringLiteral("towar %1").arg(invoice.GetRecordsList()->GetCount()));
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.SetVatRate(want.Rate);
        product.PriceResolution.SetValue(want.Decimals);
        product.Discount.SetValue(want.OwnDiscount);
        if (want.Basis == 2)
            product.GrossPrice.SetValue(FvMoney(want.Price));
        else
            product.NetPrice.SetValue(FvMoney(want.Price));
        product.CalcBy.SetValue(want.Basis);
        product.UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(want.Quantity);
        return line;
    }
    static void SetMethod(TRegularInvoice& invoice, unsigned method)
    {
        invoice.GetInvoiceData()->CalculationMethod.SetValue(method);
    }
};

// ---- one line's amounts and unit prices

struct FvItemCase {
    const char* Name;
    unsigned Method;
    FvLineSpec Line;
    unsigned DiscountType;
    double InvoiceDiscount;
    double BuyerDiscount;
    const char* Net;
    const char* Tax;
    const char* Gross;
    const char* DiscountedNetPrice;
    const char* DiscountedGrossPrice;
};

// Figures checked by hand: VAT rounded half away from zero to the grosz on each line under
// method 3; under methods 1 and 2 a line carries only its net, respectively gross, amount.
const FvItemCase FvItemCases[] = {
    {"Method3FromNet", 3, {"33.33", 23}, 0, 0, 0, "33.33", "7.67", "41.00", "33.33", "41.00"},
    {"Method3FromNetLastCent", 3, {"33.34", 23}, 0, 0, 0, "33.34", "7.67", "41.01", "33.34", "41.01"},
    // 100 / 1.23 = 81.3008: the net rounded up (81.31) leaves 18.69 of VAT, which 81.31
    // does not give (18.70), so the net is rounded down.
    {"Method3FromGross", 3, {"100.00", 23, 1, 2}, 0, 0, 0, "81.30", "18.70", "100.00", "81.30", "100.00"},
    {"Method1CarriesNetOnly", 1, {"33.33", 23, 3}, 0, 0, 0, "99.99", "0", "0", "33.33", "0"},
    {"Method2CarriesGrossOnly", 2, {"54.00", 8, 2, 2}, 0, 0, 0, "0", "0", "108.00", "0", "54.00"},
    // 19.99 less 15 % (2.9985, rounded 3.00) is 16.99; x3 = 50.97; VAT 11.7231 = 11.72.
    {"InvoiceWideDiscount", 3, {"19.99", 23, 3}, 2, 0.15, 0, "50.97", "11.72", "62.69", "16.99", "20.90"},
    {"OwnDiscountWithType3", 3, {"10.00", 8, 1, 1, 0.1}, 3, 0.5, 0.5, "9.00", "0.72", "9.72", "9.00", "9.72"},
    {"BuyerDiscountWithType1", 1, {"50.00", 23, 2, 1, 0.5}, 1, 0.5, 0.2, "80.00", "0", "0", "40.00", "0"},
    {"NoDiscountWithType0", 3, {"10.00", 23, 1, 1, 0.5}, 0, 0.5, 0.5, "10.00", "2.30", "12.30", "10.00", "12.30"},
    {"QuantityZeroMethod3", 3, {"10.00", 23, 0}, 0, 0, 0, "0", "0", "0", "10.00", "12.30"},
    {"QuantityZeroMethod1", 1, {"10.00", 23, 0}, 0, 0, 0, "0", "0", "0", "10.00", "0"},
    {"QuantityZeroMethod2", 2, {"12.30", 23, 0, 2}, 0, 0, 0, "0", "0", "0", "0", "12.30"},
    {"FullDiscount", 3, {"10.00", 23, 4, 1, 1.0}, 3, 0, 0, "0", "0", "0", "0", "0"},
    {"FullDiscountFromGross", 2, {"12.30", 23, 4, 2, 1.0}, 3, 0, 0, "0", "0", "0", "0", "0"},
    // 0.5 x 0.25 = 0.125: half a grosz goes away from zero, both ways.
    {"HalfGroszUp", 1, {"0.25", 23, 0.5}, 0, 0, 0, "0.13", "0", "0", "0.25", "0"},
    {"NegativeHalfGroszDown", 2, {"0.25", 23, -0.5, 2}, 0, 0, 0, "0", "0", "-0.13", "0", "0.25"},
    {"NegativeQuantityMethod3", 3, {"33.33", 23, -1}, 0, 0, 0, "-33.33", "-7.67", "-41.00", "33.33", "41.00"},
    // Four price decimals: 100 x 0.1234 = 12.34 with VAT 2.8382 = 2.84; the gross unit price
    // keeps four decimals (0.1234 + 0.0284).
    {"FourPriceDecimals", 3, {"0.1234", 23, 100, 1, 0, 4}, 0, 0, 0, "12.34", "2.84", "15.18", "0.1234", "0.1518"},
    {"ExemptRateHasNoVat", 3, {"10.00", -1, 2}, 0, 0, 0, "20.00", "0", "20.00", "10.00", "10.00"},
};

class FvItems : public RegInvoiceTest, public ::testing::WithParamInterface<FvItemCase> {};

TEST_P(FvItems, ComputeFromPricesDiscountAndMethod)
{
    const FvItemCase& c = GetParam();
    TRegularInvoice invoice;
    SetMethod(invoice, c.Method);
    invoice.GetInvoiceData()->DiscountType.SetValue(c.DiscountType);
    invoice.GetInvoiceData()->Discount.SetValue(c.InvoiceDiscount);
    invoice.GetRecipient()->Discount.SetValue(c.BuyerDiscount);
    const TRegInvoiceRecord* line = AddLine(invoice, c.Line);
    EXPECT_EQ(line->GetNetAmount(), FvMoney(c.Net));
    EXPECT_EQ(line->GetTaxAmount(), FvMoney(c.Tax));
    EXPECT_EQ(line->GetGrossAmount(), FvMoney(c.Gross));
    EXPECT_EQ(line->GetDiscountedNetPrice(), FvMoney(c.DiscountedNetPrice));
    EXPECT_EQ(line->GetDiscountedGrossPrice(), FvMoney(c.DiscountedGrossPrice));
    // Not recalculated, a line's shares are its own amounts where its method carries them.
    EXPECT_EQ(line->GetRecalcNetAmount(), c.Method == 2 ? Currency() : FvMoney(c.Net));
    EXPECT_EQ(line->GetRecalcGrossAmount(), c.Method == 1 ? Currency() : FvMoney(c.Gross));
    EXPECT_EQ(line->GetRecalcTaxAmount(), c.Method == 3 ? FvMoney(c.Tax) : Currency());
}

INSTANTIATE_TEST_SUITE_P(Lines, FvItems, ::testing::ValuesIn(FvItemCases),
                         [](const ::testing::TestParamInfo<FvItemCase>& info) { return info.param.Name; });

// ---- per-rate sums and totals

struct FvRateSumCase {
    const char* Name;
    unsigned Method;
    const char* Net;
    const char* Tax;
    const char* Gross;
};

// Lines of 33.33, 33.33 and 33.34 net (41.00, 41.00 and 41.01 gross) at 23 %: method 1 taxes
// the net sum (23.00 on 100.00), method 2 extracts the VAT from the gross sum (23.00 of
// 123.01), method 3 adds up the lines' VAT (3 x 7.67).
const FvRateSumCase FvThreeLineCases[] = {
    {"Method1", 1, "100.00", "23.00", "123.00"},
    {"Method2", 2, "100.01", "23.00", "123.01"},
    {"Method3", 3, "100.00", "23.01", "123.01"},
};

class FvThreeLines : public RegInvoiceTest, public ::testing::WithParamInterface<FvRateSumCase> {};

TEST_P(FvThreeLines, SumPerRateByMethod)
{
    const FvRateSumCase& c = GetParam();
    TRegularInvoice invoice;
    SetMethod(invoice, c.Method);
    for (const char* net : {"33.33", "33.33", "33.34"})
        AddLine(invoice, {net, 23});
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney(c.Net));
    EXPECT_EQ(invoice.GetTaxAtRate(23), FvMoney(c.Tax));
    EXPECT_EQ(invoice.GetGrossAtRate(23), FvMoney(c.Gross));
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney(c.Net));
    EXPECT_EQ(invoice.GetTaxTotal(), FvMoney(c.Tax));
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney(c.Gross));
    // Not recalculated, the recalculated sums are the plain ones.
    EXPECT_EQ(invoice.GetRecalcNetAtRate(23), FvMoney(c.Net));
    EXPECT_EQ(invoice.GetRecalcTaxAtRate(23), FvMoney(c.Tax));
    EXPECT_EQ(invoice.GetRecalcGrossAtRate(23), FvMoney(c.Gross));
    EXPECT_EQ(invoice.GetRecalcNetTotal(), FvMoney(c.Net));
    EXPECT_EQ(invoice.GetRecalcTaxTotal(), FvMoney(c.Tax));
    EXPECT_EQ(invoice.GetRecalcGrossTotal(), FvMoney(c.Gross));
    EXPECT_EQ(invoice.GetNetAtRate(8), Currency());
    EXPECT_EQ(invoice.GetLargestTotal(), FvMoney(c.Gross));
}

INSTANTIATE_TEST_SUITE_P(Methods, FvThreeLines, ::testing::ValuesIn(FvThreeLineCases),
                         [](const ::testing::TestParamInfo<FvRateSumCase>& info) { return info.param.Name; });

// Each method under each discount type, over one invoice: 3 x 19.99 net at 23 % (own
// discount 10 %), 1 x 5.55 net at 23 %, and 2 x 10.80 gross at 8 % (own discount 5 %); the
// buyer's discount is 20 %, the invoice's 15 %. Discounts are taken off the unit price and
// rounded to the grosz (19.99 less 15 % is 19.99 - 3.00).
struct FvDiscountSumCase {
    const char* Name;
    unsigned Method;
    unsigned DiscountType;
    const char* Net23;
    const char* Tax23;
    const char* Gross23;
    const char* Net8;
    const char* Tax8;
    const char* Gross8;
};

const FvDiscountSumCase FvDiscountSumCases[] = {
    {"Method1NoDiscount", 1, 0, "65.52", "15.07", "80.59", "20.00", "1.60", "21.60"},
    {"Method1BuyerDiscount", 1, 1, "52.41", "12.05", "64.46", "16.00", "1.28", "17.28"},
    {"Method1InvoiceDiscount", 1, 2, "55.69", "12.81", "68.50", "17.00", "1.36", "18.36"},
    {"Method1OwnDiscounts", 1, 3, "59.52", "13.69", "73.21", "19.00", "1.52", "20.52"},
    // 80.60 x 23 / 123 = 15.0715; 64.47 x 23 / 123 = 12.0554.
    {"Method2NoDiscount", 2, 0, "65.53", "15.07", "80.60", "20.00", "1.60", "21.60"},
    {"Method2BuyerDiscount", 2, 1, "52.41", "12.06", "64.47", "16.00", "1.28", "17.28"},
    {"Method2InvoiceDiscount", 2, 2, "55.70", "12.81", "68.51", "17.00", "1.36", "18.36"},
    {"Method2OwnDiscounts", 2, 3, "59.53", "13.69", "73.22", "19.00", "1.52", "20.52"},
    {"Method3NoDiscount", 3, 0, "65.52", "15.07", "80.59", "20.00", "1.60", "21.60"},
    {"Method3BuyerDiscount", 3, 1, "52.41", "12.05", "64.46", "16.00", "1.28", "17.28"},
    {"Method3InvoiceDiscount", 3, 2, "55.69", "12.81", "68.50", "17.00", "1.36", "18.36"},
    {"Method3OwnDiscounts", 3, 3, "59.52", "13.69", "73.21", "19.00", "1.52", "20.52"},
};

class FvDiscountSums : public RegInvoiceTest, public ::testing::WithParamInterface<FvDiscountSumCase> {
protected:
    // Two lines at 23 % and one at 8 %, each with its own discount, under the case's method
    // and discount type.
    void FillCase(TRegularInvoice& invoice, const FvDiscountSumCase& c)
    {
        SetMethod(invoice, c.Method);
        invoice.GetInvoiceData()->DiscountType.SetValue(c.DiscountType);
        invoice.GetInvoiceData()->Discount.SetValue(0.15);
        invoice.GetRecipient()->Discount.SetValue(0.2);
        AddLine(invoice, {"19.99", 23, 3, 1, 0.1});
        AddLine(invoice, {"5.55", 23, 1});
        AddLine(invoice, {"10.80", 8, 2, 2, 0.05});
    }
};

TEST_P(FvDiscountSums, SumPerRate)
{
    const FvDiscountSumCase& c = GetParam();
    TRegularInvoice invoice;
    FillCase(invoice, c);
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney(c.Net23));
    EXPECT_EQ(invoice.GetTaxAtRate(23), FvMoney(c.Tax23));
    EXPECT_EQ(invoice.GetGrossAtRate(23), FvMoney(c.Gross23));
    EXPECT_EQ(invoice.GetNetAtRate(8), FvMoney(c.Net8));
    EXPECT_EQ(invoice.GetTaxAtRate(8), FvMoney(c.Tax8));
    EXPECT_EQ(invoice.GetGrossAtRate(8), FvMoney(c.Gross8));
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney(c.Net23) + FvMoney(c.Net8));
    EXPECT_EQ(invoice.GetTaxTotal(), FvMoney(c.Tax23) + FvMoney(c.Tax8));
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney(c.Gross23) + FvMoney(c.Gross8));
}

INSTANTIATE_TEST_SUITE_P(MethodsAndDiscounts, FvDiscountSums, ::testing::ValuesIn(FvDiscountSumCases),
                         [](const ::testing::TestParamInfo<FvDiscountSumCase>& info) { return info.param.Name; });

TEST_F(RegInvoiceTest, Method1LinesCarryNoVatWhileTheRateDoes)
{
    TRegularInvoice invoice;
    SetMethod(invoice, 1);
    const TRegInvoiceRecord* line = AddLine(invoice, {"33.33", 23, 3});
    EXPECT_EQ(line->GetTaxAmount(), Currency());
    EXPECT_EQ(line->GetGrossAmount(), Currency());
    // 99.99 x 23 % = 22.9977.
    EXPECT_EQ(invoice.GetTaxAtRate(23), FvMoney("23.00"));
    EXPECT_EQ(invoice.GetGrossAtRate(23), FvMoney("122.99"));
}

TEST_F(RegInvoiceTest, GrossExtractionAt8And23)
{
    TRegularInvoice invoice;
    SetMethod(invoice, 2);
    AddLine(invoice, {"100.00", 23, 1, 2});
    AddLine(invoice, {"54.00", 8, 1, 2});
    AddLine(invoice, {"10.25", 23, 1, 2});
    // 110.25 x 23 / 123 = 20.6158; 54.00 x 8 / 108 = 4.00.
    EXPECT_EQ(invoice.GetGrossAtRate(23), FvMoney("110.25"));
    EXPECT_EQ(invoice.GetTaxAtRate(23), FvMoney("20.62"));
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney("89.63"));
    EXPECT_EQ(invoice.GetTaxAtRate(8), FvMoney("4.00"));
    EXPECT_EQ(invoice.GetNetAtRate(8), FvMoney("50.00"));
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("139.63"));
    EXPECT_EQ(invoice.GetTaxTotal(), FvMoney("24.62"));
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("164.25"));
}

TEST_F(RegInvoiceTest, NegativeLinesSumSignedPerRate)
{
    TRegularInvoice invoice;
    SetMethod(invoice, 1);
    AddLine(invoice, {"100.00", 23, 1});
    AddLine(invoice, {"0.50", 23, -3}); // -1.50 net
    // 98.50 x 23 % = 22.655: the half grosz goes up.
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney("98.50"));
    EXPECT_EQ(invoice.GetTaxAtRate(23), FvMoney("22.66"));
    TRegularInvoice refund;
    SetMethod(refund, 1);
    AddLine(refund, {"0.50", 23, -197}); // -98.50
    EXPECT_EQ(refund.GetTaxAtRate(23), FvMoney("-22.66"));
    EXPECT_EQ(refund.GetGrossTotal(), FvMoney("-121.16"));
    EXPECT_EQ(refund.GetAmountDue(), FvMoney("121.16")); // an ordinary invoice answers the absolute value
}

TEST_F(RegInvoiceTest, RatesCollectHighestFirstSkippingDeletedLines)
{
    TRegularInvoice invoice;
    for (double rate : {23.0, 8.0, 23.0, 0.0, -1.0, 23.0000001, 5.0})
        AddLine(invoice, {"10.00", rate});
    invoice.GetRecordsList()->GetRecord(6)->SetDeleted(true);
    std::vector<double> rates;
    invoice.GetRecordsList()->CollectTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23.0000001, 23, 8, 0, -1}));
    EXPECT_EQ(invoice.GetTaxRateCount(), 5u);
    EXPECT_EQ(invoice.GetTaxRate(2), 8.0);
    EXPECT_EQ(invoice.GetTaxRate(5), 0.0);
    // The deleted line counts in no sum.
    EXPECT_EQ(invoice.GetNetAtRate(5), Currency());
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("60.00"));
    EXPECT_EQ(invoice.GetNetAtRate(23), FvMoney("20.00"));
    EXPECT_EQ(invoice.GetTaxAtRate(-1), Currency());
}

TEST_F(RegInvoiceTest, EmptyListHasNothing)
{
    TRegularInvoice invoice;
    for (unsigned method : {1u, 2u, 3u}) {
        SetMethod(invoice, method);
        EXPECT_EQ(invoice.GetNetTotal(), Currency());
        EXPECT_EQ(invoice.GetTaxTotal(), Currency());
        EXPECT_EQ(invoice.GetGrossTotal(), Currency());
        EXPECT_EQ(invoice.GetLargestTotal(), Currency());
    }
    EXPECT_EQ(invoice.GetTaxRateCount(), 0u);
    EXPECT_TRUE(invoice.GetRecordsList()->AreAllRecordsComplete());
}

// A line reaches its document three owner levels up (list, document data, document), as its
// list reaches it two levels up; a line or list outside a document has none.
TEST_F(RegInvoiceTest, LinesAndListsReachTheirDocument)
{
    TRegularInvoice invoice;
    const Zoreradarod::TRegInvoiceRecordBase* line = AddLine(invoice, {"10.00", 23});
    EXPECT_EQ(line->GetOwnerDocument(), &invoice);
    EXPECT_EQ(invoice.GetRecordsList()->GetOwnerDocument(), &invoice);

    Zoreradarod::TDailyReport report;
    auto* reportLine = dynamic_cast<Zoreradarod::TRegInvoiceRecordBase*>(report.GetRecordsList()->AddNew());
    ASSERT_NE(reportLine, nullptr);
    EXPECT_EQ(reportLine->GetOwnerDocument(), &report);

    Zoreradarod::TRegularInvoiceData data;
    auto* dataLine = dynamic_cast<Zoreradarod::TRegInvoiceRecordBase*>(data.GetRecords()->AddNew());
    ASSERT_NE(dataLine, nullptr);
    EXPECT_EQ(dataLine->GetOwnerDocument(), nullptr);
    EXPECT_EQ(data.GetRecords()->GetOwnerDocument(), nullptr);

    const TRegInvoiceRecord loose;
    EXPECT_EQ(loose.GetOwnerDocument(), nullptr);
}

TEST_F(RegInvoiceTest, AmountsFollowEveryChange)
{
    TRegularInvoice invoice;
    TRegInvoiceRecord* line = AddLine(invoice, {"10.00", 23, 2});
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("24.60"));
    line->GetQuantityObject()->Quantity.SetValue(3);
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("36.90"));
    line->GetProduct()->SetVatRate(8);
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("32.40"));
    EXPECT_EQ(invoice.GetTaxRate(0), 8.0);
    invoice.GetInvoiceData()->DiscountType.SetValue(2);
    invoice.GetInvoiceData()->Discount.SetValue(0.5);
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("15.00"));
}

// ---- recalculation into a second currency

class RegInvoiceRecalc : public RegInvoiceTest {
protected:
    // An invoice in euro (2) recalculated into złoty (1) at 4.3 złoty per euro.
    static void RecalculateInto(TRegularInvoice& invoice, uint32_t base, uint32_t second, double rate,
                                int denominator = 1, unsigned mode = 1)
    {
        Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
        data.BaseCurrency.SetValue(base);
        data.RecalcCurrency.SetValue(second);
        data.RecalcBetweenCurrencies.SetValue(true);
        data.ExchangeRate.SetValue(rate);
        data.Denominator.SetValue(denominator);
        data.RecalcMode.SetValue(mode);
    }
};

TEST_F(RegInvoiceRecalc, Method3LinesRecalculateTheirTriples)
{
    TRegularInvoice invoice;
    RecalculateInto(invoice, 2, 1, 4.3);
    AddLine(invoice, {"33.33", 23});
    AddLine(invoice, {"10.00", 8, 2});
    // 33.33 x 4.3 = 143.319 (143.32), 7.67 x 4.3 = 32.981 (32.98), 41.00 x 4.3 = 176.30.
    EXPECT_EQ(invoice.GetRecalcNetAtRate(23), FvMoney("143.32"));
    EXPECT_EQ(invoice.GetRecalcTaxAtRate(23), FvMoney("32.98"));
    EXPECT_EQ(invoice.GetRecalcGrossAtRate(23), FvMoney("176.30"));
    // 20.00 x 4.3 = 86.00, 1.60 x 4.3 = 6.88.
    EXPECT_EQ(invoice.GetRecalcNetAtRate(8), FvMoney("86.00"));
    EXPECT_EQ(invoice.GetRecalcTaxAtRate(8), FvMoney("6.88"));
    EXPECT_EQ(invoice.GetRecalcNetTotal(), FvMoney("229.32"));
    EXPECT_EQ(invoice.GetRecalcTaxTotal(), FvMoney("39.86"));
    EXPECT_EQ(invoice.GetRecalcGrossTotal(), FvMoney("269.18"));
    EXPECT_EQ(invoice.GetLargestTotal(), FvMoney("269.18"));
}

TEST_F(RegInvoiceRecalc, Method1ExchangesTheNetSumAndRecalculatesTheTriple)
{
    TRegularInvoice invoice;
    RecalculateInto(invoice, 2, 1, 4.3);
    SetMethod(invoice, 1);
    for (const char* net : {"33.33", "33.33", "33.34"})
        AddLine(invoice, {net, 23});
    // 100.00 / 23.00 / 123.00 in euro, each x 4.3.
    EXPECT_EQ(invoice.GetRecalcNetAtRate(23), FvMoney("430.00"));
    EXPECT_EQ(invoice.GetRecalcTaxAtRate(23), FvMoney("98.90"));
    EXPECT_EQ(invoice.GetRecalcGrossAtRate(23), FvMoney("528.90"));
    EXPECT_EQ(invoice.GetRecalcGrossTotal(), FvMoney("528.90"));
    // The line's share is its exchanged net; its gross share does not exist.
    EXPECT_EQ(invoice.GetRecordsList()->GetRecord(0)->GetRecalcNetAmount(), FvMoney("143.32"));
    EXPECT_EQ(invoice.GetRecordsList()->GetRecord(0)->GetRecalcGrossAmount(), Currency());
}

TEST_F(RegInvoiceRecalc, Method2ExchangesTheGrossSum)
{
    TRegularInvoice invoice;
    RecalculateInto(invoice, 2, 1, 4.3);
    SetMethod(invoice, 2);
    AddLine(invoice, {"123.00", 23, 1, 2});
    EXPECT_EQ(invoice.GetRecalcGrossAtRate(23), FvMoney("528.90"));
    EXPECT_EQ(invoice.GetRecalcNetAtRate(23), FvMoney("430.00"));
    EXPECT_EQ(invoice.GetRecalcTaxAtRate(23), FvMoney("98.90"));
    const auto* line = invoice.GetRecordsList()->GetRecord(0);
    EXPECT_EQ(line->GetRecalcGrossPrice(), FvMoney("528.90"));
    EXPECT_EQ(line->GetRecalcDiscountedGrossPrice(), FvMoney("528.90"));
    EXPECT_EQ(line->GetRecalcNetPrice(), Currency());
}

TEST_F(RegInvoiceRecalc, HomeCurrencyBaseIsRecalculatedByTheInverseRate)
{
    // Issued in złoty and recalculated into euro at 4.00 złoty per euro.
    TRegularInvoice invoice;
    RecalculateInto(invoice, 1, 2, 4.0);
    AddLine(invoice, {"100.00", 23, 1});
    EXPECT_EQ(invoice.GetRecalcNetTotal(), FvMoney("25.00"));
    EXPECT_EQ(invoice.GetRecalcTaxTotal(), FvMoney("5.75"));
    EXPECT_EQ(invoice.GetRecalcGrossTotal(), FvMoney("30.75"));
    const auto* line = invoice.GetRecordsList()->GetRecord(0);
    EXPECT_EQ(line->GetRecalcNetPrice(), FvMoney("25.00"));
    EXPECT_EQ(line->GetRecalcDiscountedNetPrice(), FvMoney("25.00"));
    // Under method 3 only the net unit prices are given.
    EXPECT_EQ(line->GetRecalcGrossPrice(), Currency());
    EXPECT_EQ(line->GetRecalcDiscountedGrossPrice(), Currency());
}

TEST_F(RegInvoiceRecalc, QuantityZeroHasNoRecalculatedUnitPrice)
{
    for (unsigned method : {1u, 2u, 3u}) {
        TRegularInvoice invoice;
        RecalculateInto(invoice, 2, 1, 4.3);
        SetMethod(invoice, method);
        const auto* line = AddLine(invoice, {"10.00", 23, 0, method == 2 ? 2u : 1u});
        EXPECT_EQ(line->GetRecalcDiscountedNetPrice(), Currency()) << method;
        EXPECT_EQ(line->GetRecalcDiscountedGrossPrice(), Currency()) << method;
        EXPECT_EQ(invoice.GetRecalcGrossTotal(), Currency()) << method;
    }
}

// ---- the VAT invoice

TEST_F(RegInvoiceTest, NewInvoiceIsTypeOneAndKeepsItsKinds)
{
    TRegularInvoice invoice;
    EXPECT_EQ(invoice.GetTypeId(), 28);
    EXPECT_EQ(invoice.GetDocumentType(), 1u);
    Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    for (unsigned type : {2u, 6u, 8u, 1u}) {
        data.DocumentType.SetValue(type);
        EXPECT_EQ(invoice.GetDocumentType(), type);
    }
    data.DocumentType.SetValue(6);
    for (unsigned type : {0u, 3u, 4u, 5u, 7u, 9u, 23u})
        data.DocumentType.SetValue(type);
    EXPECT_EQ(invoice.GetDocumentType(), 6u);
    EXPECT_EQ(invoice.GetRecordsList()->GetInvoice(), &invoice);
    EXPECT_EQ(invoice.GetRecordsList()->GetQuery()->GetQueryId(), 20u);
    TRegularInvoice shallow(nullptr, 0, true);
    EXPECT_EQ(shallow.GetRecordsList(), nullptr);
    EXPECT_EQ(shallow.GetNetTotal(), Currency());
}

TEST_F(RegInvoiceTest, JpkInvoiceTypeByScope)
{
    TRegularInvoice invoice;
    const unsigned expected[] = {1, 1, 3, 1};
    for (unsigned scope = 0; scope < 4; ++scope) {
        invoice.GetInvoiceData()->Scope.SetValue(scope);
        EXPECT_EQ(invoice.GetJpkInvoiceType(), expected[scope]) << scope;
    }
}

TEST_F(RegInvoiceTest, IncompleteLinesShowInTheMissingDataFlags)
{
    TRegularInvoice invoice;
    TRegInvoiceRecord* line = AddLine(invoice, {"10.00", 23});
    EXPECT_EQ(invoice.GetMissingDataFlags() & 0x80, 0u);
    line->GetProduct()->UnitType.SetValue(QStringLiteral("  "));
    EXPECT_FALSE(line->IsComplete());
    EXPECT_EQ(invoice.GetMissingDataFlags() & 0x80, 0x80u);
    // A simplified invoice needs the name only.
    invoice.GetInvoiceData()->Simplified.SetValue(true);
    EXPECT_TRUE(line->IsComplete());
    line->GetProduct()->Name.SetValue(QString());
    EXPECT_FALSE(invoice.GetRecordsList()->AreAllRecordsComplete());
}

TEST_F(RegInvoiceTest, SimplifiedInvoiceIsComputedFromGrossPrices)
{
    TRegularInvoice invoice;
    SetMethod(invoice, 1);
    AddLine(invoice, {"10.00", 23, 3});
    EXPECT_TRUE(invoice.SetSimplified());
    EXPECT_TRUE(invoice.GetInvoiceData()->Simplified.GetValue());
    EXPECT_EQ(invoice.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    const auto* product = invoice.GetRecordsList()->GetRecord(0)->GetProduct();
    EXPECT_EQ(product->CalcBy.GetValue(), 2u);
    EXPECT_EQ(product->NetPrice.GetValue(), FvMoney("10.00")); // 12.30 less its VAT
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("36.90"));
    // On method 2 only the flag changes; a pro forma can be simplified, an internal one not.
    TRegularInvoice internal;
    internal.GetDocumentData()->DocumentType.SetValue(8);
    EXPECT_FALSE(internal.SetSimplified());
    EXPECT_FALSE(internal.GetInvoiceData()->Simplified.GetValue());
    EXPECT_EQ(internal.GetInvoiceData()->CalculationMethod.GetValue(), 3u);
}

TEST_F(RegInvoiceTest, VatExemptInvoiceMovesEveryLineToTheExemptRate)
{
    TRegularInvoice invoice;
    invoice.GetDocumentData()->DateOfIssue.SetValue(EncodeDate(2024, 5, 6));
    invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 5, 1));
    invoice.GetInvoiceData()->ReverseCharge.SetValue(true);
    AddLine(invoice, {"10.00", 23, 2});
    AddLine(invoice, {"5.00", 8, 1});
    EXPECT_TRUE(invoice.SetVatExempt());
    EXPECT_TRUE(invoice.GetInvoiceData()->VatExempt.GetValue());
    EXPECT_FALSE(invoice.GetInvoiceData()->ReverseCharge.GetValue());
    EXPECT_EQ(double(invoice.GetSaleData()->DateOfSale.GetValue()), EncodeDate(2024, 5, 6));
    EXPECT_EQ(invoice.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    EXPECT_EQ(invoice.GetTaxRateCount(), 1u);
    EXPECT_EQ(invoice.GetTaxRate(0), -1.0);
    // Gross prices from the old rates: 12.30 x 2 + 5.40, none of it VAT.
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("30.00"));
    EXPECT_EQ(invoice.GetTaxTotal(), Currency());
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("30.00"));

    invoice.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 4, 1));
    EXPECT_TRUE(invoice.ClearVatExempt());
    EXPECT_FALSE(invoice.GetInvoiceData()->VatExempt.GetValue());
    EXPECT_EQ(double(invoice.GetSaleData()->DateOfSale.GetValue()), EncodeDate(2024, 5, 6));

    TRegularInvoice internal;
    internal.GetDocumentData()->DocumentType.SetValue(8);
    AddLine(internal, {"10.00", 23});
    EXPECT_FALSE(internal.SetVatExempt());
    EXPECT_EQ(internal.GetTaxRate(0), 23.0);
}

TEST_F(RegInvoiceTest, ProductNamesInLineOrder)
{
    TRegularInvoice invoice;
    for (const char* name : {"śruba", "nakrętka", "śruba", "podkładka"})
        AddLine(invoice, {"1.00", 23})->GetProduct()->Name.SetValue(QString::fromUtf8(name));
    invoice.GetRecordsList()->GetRecord(3)->SetDeleted(true);
    QStringList names{QStringLiteral("stare")};
    invoice.GetProductNames(names, false);
    EXPECT_EQ(names, (QStringList{QStringLiteral("śruba"), QStringLiteral("nakrętka"), QStringLiteral("śruba")}));
    invoice.GetProductNames(names, true);
    EXPECT_EQ(names, (QStringList{QStringLiteral("śruba"), QStringLiteral("nakrętka")}));
}

} // namespace
