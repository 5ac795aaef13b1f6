#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyrecord.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/product.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecordslist.h"

#include "datacore/objectproperty.h"

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::SetFvLine;
using Zoreradarod::TDailyReport;
using Zoreradarod::TRRInvoice;

class DailyRRTest : public FvModelTest {
protected:
    static void CompleteParty(Zoreradarod::TCustomer& party)
    {
        party.Name.SetValue(QStringLiteral("Gospodarstwo Rolne"));
        party.Address.SetValue(QStringLiteral("Wólka 1"));
        party.Nip.SetValue(QStringLiteral("5260250274"));
    }
};

// ---- daily report

TEST_F(DailyRRTest, DailyReportHasNoRecipientAndFlagsItsIssuerAndLines)
{
    TDailyReport report;
    EXPECT_NE(report.GetDocumentData()->GetRecipient(), nullptr);
    EXPECT_EQ(report.GetRecipient(), nullptr);
    EXPECT_EQ(report.GetPayer(), nullptr);
    CompleteParty(*report.GetIssuer());
    report.GetDocumentData()->SerialNo.SetValue(QStringLiteral("RD/1"));
    EXPECT_EQ(report.GetMissingDataFlags(), 0u);
    report.GetIssuer()->Nip.SetValue(QStringLiteral(" "));
    EXPECT_EQ(report.GetMissingDataFlags(), 2u);
    auto* line = dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew());
    SetFvLine(*line, "1.00", 23, 1, 1);
    line->GetProduct()->UnitType.SetValue(QString());
    EXPECT_EQ(report.GetMissingDataFlags(), 0x82u);
    EXPECT_EQ(report.GetReportIssuer(), report.GetIssuer());
    EXPECT_EQ(report.GetDueDate(), TDateTime(EmptyDate));
    EXPECT_EQ(report.GetJpkInvoiceType(), 0u);
    EXPECT_EQ(report.GetReportSettingProperty()->AsString(), QStringLiteral("1"));
    EXPECT_EQ(report.GetReportDateProperty()->GetColumn(), 622);
}

TEST_F(DailyRRTest, DailyReportSumsAsAVatInvoiceWithTheSameLines)
{
    // Lines at 23, 8 and 23 under each method give the same per-rate sums on both documents.
    for (unsigned method : {1u, 2u, 3u}) {
        TDailyReport report;
        Zoreradarod::TRegularInvoice invoice;
        report.GetInvoiceData()->CalculationMethod.SetValue(method);
        invoice.GetInvoiceData()->CalculationMethod.SetValue(method);
        const struct {
            const char* Price;
            double Rate;
            double Quantity;
        } lines[] = {{"33.33", 23, 3}, {"0.99", 8, 7}, {"0.05", 23, -1}};
        for (const auto& want : lines) {
            SetFvLine(*dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew()), want.Price,
                      want.Rate, want.Quantity, method == 2 ? 2 : 1);
            SetFvLine(*dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew()),
                      want.Price, want.Rate, want.Quantity, method == 2 ? 2 : 1);
        }
        ASSERT_EQ(report.GetTaxRateCount(), 2u) << method;
        EXPECT_EQ(report.GetTaxRate(0), 23.0);
        EXPECT_EQ(report.GetTaxRate(1), 8.0);
        for (double rate : {23.0, 8.0}) {
            EXPECT_EQ(report.GetNetAtRate(rate), invoice.GetNetAtRate(rate)) << method << " " << rate;
            EXPECT_EQ(report.GetTaxAtRate(rate), invoice.GetTaxAtRate(rate)) << method << " " << rate;
            EXPECT_EQ(report.GetGrossAtRate(rate), invoice.GetGrossAtRate(rate)) << method << " " << rate;
            EXPECT_EQ(report.GetRecalcNetAtRate(rate), invoice.GetRecalcNetAtRate(rate));
        }
        EXPECT_EQ(report.GetTaxTotal(), invoice.GetTaxTotal());
        EXPECT_EQ(report.GetGrossTotal(), invoice.GetGrossTotal());
    }
    // Method 1 by hand: 23 % on 99.99 - 0.05 = 99.94 is 22.9862 -> 22.99; 8 % on 6.93 is 0.5544 -> 0.55.
    TDailyReport report;
    report.GetInvoiceData()->CalculationMethod.SetValue(1);
    SetFvLine(*dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew()), "33.33", 23, 3, 1);
    SetFvLine(*dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew()), "0.99", 8, 7, 1);
    SetFvLine(*dynamic_cast<Zoreradarod::TDailyRecord*>(report.GetRecordsList()->AddNew()), "0.05", 23, -1, 1);
    EXPECT_EQ(report.GetNetAtRate(23), FvMoney("99.94"));
    EXPECT_EQ(report.GetTaxAtRate(23), FvMoney("22.99"));
    EXPECT_EQ(report.GetTaxAtRate(8), FvMoney("0.55"));
    EXPECT_EQ(report.GetGrossTotal(), FvMoney("130.41"));
}

// ---- RR invoice

struct FvFundCase {
    const char* Name;
    bool Compensate;
    unsigned Method;
    bool Whole;
    const char* Fund;
};

// Net total 12,345.67 (fraction 0.001: 12.34567) over quantities 1,000 and 500.5 (rate 0.0010:
// 1.5005).
const FvFundCase FvFundCases[] = {
    {"FractionToTheGrosz", true, 2, false, "12.35"},
    {"FractionToWholeZloty", true, 2, true, "12"},
    {"PerUnitToTheGrosz", true, 1, false, "1.50"},
    {"PerUnitToWholeZloty", true, 1, true, "2"},
    {"UnknownMethod", true, 3, true, "0"},
    {"FundOff", false, 2, false, "0"},
};

class FvFunds : public DailyRRTest, public ::testing::WithParamInterface<FvFundCase> {};

TEST_P(FvFunds, DeductTheContributionByMethod)
{
    const FvFundCase& c = GetParam();
    TRRInvoice invoice;
    invoice.GetInvoiceData()->CalculationMethod.SetValue(1);
    SetFvLine(*dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew()), "12.00",
              -1, 1000, 1);
    SetFvLine(*dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew()), "0.34",
              -1, 500.5, 1); // 170.17, rounded half away from 170.17
    ASSERT_EQ(invoice.GetNetTotal(), FvMoney("12170.17"));
    // Make the net total 12,345.67 with a third line at a rate of its own.
    SetFvLine(*dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew()), "175.50",
              7, 1, 1);
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("12345.67"));
    Zoreradarod::TRRInvoiceData* data = invoice.GetRRData();
    data->CompensateFund.SetValue(c.Compensate);
    data->FundMethod.SetValue(c.Method);
    data->ApproximateFund.SetValue(c.Whole);
    EXPECT_EQ(invoice.GetFundAmount(), FvMoney(c.Fund));
    EXPECT_EQ(invoice.GetPayableAmount(), invoice.GetGrossTotal() - FvMoney(c.Fund));
    EXPECT_EQ(invoice.GetAmountLessFund(), invoice.GetPayableAmount());
}

INSTANTIATE_TEST_SUITE_P(Methods, FvFunds, ::testing::ValuesIn(FvFundCases),
                         [](const ::testing::TestParamInfo<FvFundCase>& info) { return info.param.Name; });

TEST_F(DailyRRTest, FundDefaultsAndHalfGroszAwayFromZero)
{
    TRRInvoice invoice;
    const Zoreradarod::TRRInvoiceData* data = invoice.GetRRData();
    EXPECT_FALSE(data->CompensateFund.GetValue());
    EXPECT_EQ(data->FundMethod.GetValue(), 1u);
    EXPECT_EQ(data->FundNetPercent.GetValue(), 0.001);
    EXPECT_EQ(data->FundPerUnitRate.GetValue(), FvMoney("0.001"));
    EXPECT_TRUE(data->ApproximateFund.GetValue());
    EXPECT_EQ(invoice.GetFundMethodProperty()->GetColumn(), 714);
    // 0.0010 x 5 = 0.0050: half a grosz, away from zero; 0.0010 x 1,500 = 1.50, half a złoty
    // rounded up to 2.
    invoice.GetRRData()->CompensateFund.SetValue(true);
    invoice.GetRRData()->ApproximateFund.SetValue(false);
    SetFvLine(*dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew()), "1.00",
              -1, 5, 1);
    EXPECT_EQ(invoice.GetFundAmount(), FvMoney("0.01"));
    invoice.GetRecordsList()->GetRecord(0)->SetQuantity(1500);
    invoice.GetRRData()->ApproximateFund.SetValue(true);
    EXPECT_EQ(invoice.GetFundAmount(), FvMoney("2"));
    // A returned delivery: -1,500 gives -2.
    invoice.GetRecordsList()->GetRecord(0)->SetQuantity(-1500);
    EXPECT_EQ(invoice.GetFundAmount(), FvMoney("-2"));
}

TEST_F(DailyRRTest, PrintedByDecidesTheRolesAndTheSignOfTheAmountDue)
{
    TRRInvoice invoice;
    SetFvLine(*dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew()), "100.00",
              7, 2, 1);
    EXPECT_EQ(invoice.GetGrossTotal(), FvMoney("214.00"));
    // Printed by the purchaser (the default): the issuer buys from the farmer.
    EXPECT_EQ(invoice.GetSaleSeller(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetSalePurchaser(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetPayer(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetAmountDue(), FvMoney("-214.00"));
    EXPECT_EQ(invoice.GetRecalcAmountDue(), FvMoney("-214.00"));
    invoice.GetDocumentData()->PrintedBy.SetValue(1);
    EXPECT_EQ(invoice.GetSaleSeller(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetSalePurchaser(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetAmountDue(), FvMoney("214.00"));
    EXPECT_EQ(invoice.GetJpkInvoiceType(), 0u);
    EXPECT_EQ(invoice.GetPayableAmount(), FvMoney("214.00"));
}

} // namespace
