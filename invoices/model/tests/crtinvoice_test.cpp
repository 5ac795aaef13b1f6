#include "fvmodeltest.h"

#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/crtnotedata.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/customer.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/saledocumentdata.h"

#include "foundation/tests/numberstexts.h"

#include <optional>
#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TCrtInvoice;
using Zoreradarod::TCrtInvoiceRecord;
using Zoreradarod::TCrtSubrecord;

// One state of a correcting line: the given price (net for basis 1, gross for basis 2), the
// rate and the quantity.
struct FvCrtState {
    const char* Price;
    double Rate;
    double Quantity;
    unsigned Basis = 1;
};

class CrtInvoiceTest : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        FInvoice.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
        FInvoice.GetRecipient()->Name.SetValue(QStringLiteral("Nabywca"));
    }

    // A line whose two states are filled and recalculated under the invoice's method.
    TCrtInvoiceRecord* AddCrtLine(const FvCrtState& before, const FvCrtState& after)
    {
        auto* line = dynamic_cast<TCrtInvoiceRecord*>(FInvoice.GetRecords()->AddNew());
        EXPECT_NE(line, nullptr);
        line->Name.SetValue(QStringLiteral("usługa"));
        line->Title.SetValue(QStringLiteral("zmiana ilości"));
        FillState(*line->GetBefore(), before);
        FillState(*line->GetAfter(), after);
        return line;
    }
    static void FillState(TCrtSubrecord& state, const FvCrtState& want)
    {
        Zoreradarod::TProduct& product = *state.GetProduct();
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.SetVatRate(want.Rate);
        if (want.Basis == 2)
            product.GrossPrice.SetValue(FvMoney(want.Price));
        else
            product.NetPrice.SetValue(FvMoney(want.Price));
        product.CalcBy.SetValue(want.Basis);
        state.GetQuantity()->Quantity.SetValue(want.Quantity);
        state.Recalculate();
    }
    void SetMethod(unsigned method) { FInvoice.GetInvoiceData()->CalculationMethod.SetValue(method); }

    TCrtInvoice FInvoice;
};

// ---- a line's correction and the invoice's sums

struct FvCrtCase {
    const char* Name;
    unsigned Method;
    const char* Price; // net for methods 1 and 3, gross for method 2
    const char* NetDifference;
    const char* TaxDifference;
    const char* GrossDifference;
    const char* Net;
    const char* Tax;
    const char* Gross;
};

// The only line drops from 5 to 3 at 10.00 net (12.30 gross) and 23 %.
const FvCrtCase FvQuantityDropCases[] = {
    {"Method1", 1, "10.00", "-20.00", "0", "0", "-20.00", "-4.60", "-24.60"},
    {"Method2", 2, "12.30", "0", "0", "-24.60", "-20.00", "-4.60", "-24.60"},
    {"Method3", 3, "10.00", "-20.00", "-4.60", "-24.60", "-20.00", "-4.60", "-24.60"},
};

class FvQuantityDrop : public CrtInvoiceTest, public ::testing::WithParamInterface<FvCrtCase> {};

TEST_P(FvQuantityDrop, GivesSignedDifferencesAndARefund)
{
    const FvCrtCase& c = GetParam();
    SetMethod(c.Method);
    const unsigned basis = c.Method == 2 ? 2 : 1;
    const TCrtInvoiceRecord* line = AddCrtLine({c.Price, 23, 5, basis}, {c.Price, 23, 3, basis});
    EXPECT_EQ(line->GetNetDifference(), FvMoney(c.NetDifference));
    EXPECT_EQ(line->GetTaxDifference(), FvMoney(c.TaxDifference));
    EXPECT_EQ(line->GetGrossDifference(), FvMoney(c.GrossDifference));
    EXPECT_EQ(line->GetQuantityDifference()->Quantity.GetValue(), -2.0);
    EXPECT_TRUE(line->GetQuantityDifference()->DecimalMode.GetValue());
    EXPECT_EQ(FInvoice.GetNetAtRate(23), FvMoney(c.Net));
    EXPECT_EQ(FInvoice.GetTaxAtRate(23), FvMoney(c.Tax));
    EXPECT_EQ(FInvoice.GetGrossAtRate(23), FvMoney(c.Gross));
    EXPECT_EQ(FInvoice.GetNetTotal(), FvMoney(c.Net));
    EXPECT_EQ(FInvoice.GetTaxTotal(), FvMoney(c.Tax));
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney(c.Gross));
    // At rate 1.0 the recalculated sums are the plain ones.
    EXPECT_EQ(FInvoice.GetRecalcGrossAtRate(23), FvMoney(c.Gross));
    EXPECT_EQ(FInvoice.GetRecalcTaxTotal(), FvMoney(c.Tax));
    // The issuer pays back; the amount due keeps its sign.
    EXPECT_EQ(FInvoice.GetPayer(), FInvoice.GetIssuer());
    EXPECT_EQ(FInvoice.GetPayee(), FInvoice.GetRecipient());
    EXPECT_EQ(FInvoice.GetAmountDue(), FvMoney("-24.60"));
    EXPECT_EQ(FInvoice.GetRecalcAmountDue(), FvMoney("-24.60"));
    EXPECT_EQ(FInvoice.GetPayments()->GetRemainingAmount(), FvMoney("-24.60"));
}

INSTANTIATE_TEST_SUITE_P(Methods, FvQuantityDrop, ::testing::ValuesIn(FvQuantityDropCases),
                         [](const ::testing::TestParamInfo<FvCrtCase>& info) { return info.param.Name; });

TEST_F(CrtInvoiceTest, CorrectionUpwardsIsPaidByTheRecipient)
{
    AddCrtLine({"10.00", 23, 3}, {"10.00", 23, 5});
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("24.60"));
    EXPECT_EQ(FInvoice.GetPayer(), FInvoice.GetRecipient());
    EXPECT_EQ(FInvoice.GetPayee(), FInvoice.GetIssuer());
    EXPECT_EQ(FInvoice.GetAmountDue(), FvMoney("24.60"));
}

TEST_F(CrtInvoiceTest, UnchangedLineAndZeroTotalMakeTheIssuerPay)
{
    const TCrtInvoiceRecord* line = AddCrtLine({"10.00", 23, 2}, {"10.00", 23, 2});
    EXPECT_EQ(line->GetNetDifference(), Currency());
    EXPECT_EQ(line->GetGrossDifference(), Currency());
    EXPECT_EQ(FInvoice.GetGrossTotal(), Currency());
    EXPECT_EQ(FInvoice.GetPayer(), FInvoice.GetIssuer());
    EXPECT_EQ(FInvoice.GetPayee(), FInvoice.GetRecipient());
}

TEST_F(CrtInvoiceTest, RateChangeSumsUnderTheNewRateOnly)
{
    AddCrtLine({"100.00", 23, 1}, {"100.00", 8, 1});
    EXPECT_TRUE(FInvoice.GetRecords()->IsAnyTaxRateChanged());
    EXPECT_EQ(FInvoice.GetTaxRateCount(), 1u);
    EXPECT_EQ(FInvoice.GetTaxRate(0), 8.0);
    EXPECT_EQ(FInvoice.GetNetAtRate(8), Currency());
    EXPECT_EQ(FInvoice.GetTaxAtRate(8), FvMoney("-15.00"));
    EXPECT_EQ(FInvoice.GetGrossAtRate(8), FvMoney("-15.00"));
    EXPECT_EQ(FInvoice.GetTaxAtRate(23), Currency());
    EXPECT_EQ(FInvoice.GetGrossAtRate(23), Currency());
    EXPECT_EQ(FInvoice.GetTaxTotal(), FvMoney("-15.00"));
}

TEST_F(CrtInvoiceTest, Method1TaxesTheNetDifferencePerRate)
{
    SetMethod(1);
    // Three lines of 0.50 net each drop to nothing: -1.50 at 23 % is -0.345 of VAT, half a
    // grosz away from zero.
    for (int i = 0; i < 3; ++i)
        AddCrtLine({"0.50", 23, 1}, {"0.50", 23, 0});
    const TCrtInvoiceRecord* line = FInvoice.GetRecords()->GetRecord(0);
    EXPECT_EQ(line->GetTaxDifference(), Currency());
    EXPECT_EQ(line->GetGrossDifference(), Currency());
    EXPECT_EQ(FInvoice.GetNetAtRate(23), FvMoney("-1.50"));
    EXPECT_EQ(FInvoice.GetTaxAtRate(23), FvMoney("-0.35"));
    EXPECT_EQ(FInvoice.GetGrossAtRate(23), FvMoney("-1.85"));
    // Line by line each -0.50 has -0.115 of VAT: -0.12 three times.
    SetMethod(3);
    FInvoice.GetRecords()->RecalculateAll();
    for (unsigned i = 0; i < 3; ++i)
        FInvoice.GetRecords()->GetRecord(i)->GetBefore()->Recalculate();
    EXPECT_EQ(FInvoice.GetTaxAtRate(23), FvMoney("-0.36"));
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("-1.86"));
}

// ---- a state's amount under methods 1 and 2: quantity times the discounted unit price,
// rounded half away from zero to the grosz on its exact four-decimal value

struct FvHalfGroszCase {
    const char* Name;
    unsigned Method;
    const char* Price; // net for method 1, gross for method 2
    double Quantity;
    const char* Amount;
};

const FvHalfGroszCase FvHalfGroszCases[] = {
    {"Method1Up", 1, "0.29", 0.5, "0.15"},       // 0.145
    {"Method2Up", 2, "0.29", 0.5, "0.15"},       // 0.145
    {"Method2Larger", 2, "2.01", 0.5, "1.01"},    // 1.005
    {"Method1Negative", 1, "0.29", -0.5, "-0.15"}, // -0.145
    {"Method2Below", 2, "0.29", 0.3, "0.09"},     // 0.087
};

class FvHalfGrosz : public CrtInvoiceTest, public ::testing::WithParamInterface<FvHalfGroszCase> {};

TEST_P(FvHalfGrosz, StoredAmountRoundsHalfAwayFromZero)
{
    const FvHalfGroszCase& c = GetParam();
    SetMethod(c.Method);
    const unsigned basis = c.Method;
    const TCrtInvoiceRecord* line = AddCrtLine({c.Price, 23, 0, basis}, {c.Price, 23, c.Quantity, basis});
    const TCrtSubrecord& after = *line->GetAfter();
    const Currency& stored = c.Method == 1 ? after.NetAmount.GetValue() : after.GrossAmount.GetValue();
    EXPECT_EQ(stored, FvMoney(c.Amount));
    EXPECT_EQ(c.Method == 1 ? after.GrossAmount.GetValue() : after.NetAmount.GetValue(), Currency());
    EXPECT_EQ(after.TaxAmount.GetValue(), Currency());
}

INSTANTIATE_TEST_SUITE_P(Methods, FvHalfGrosz, ::testing::ValuesIn(FvHalfGroszCases),
                         [](const ::testing::TestParamInfo<FvHalfGroszCase>& info) { return info.param.Name; });

TEST_F(CrtInvoiceTest, RatesCollectFromActiveLinesAfterStates)
{
    for (double rate : {23.0, 8.0, 23.0, 0.0, -1.0, 5.0})
        AddCrtLine({"10.00", 23, 1}, {"10.00", rate, 2});
    FInvoice.GetRecords()->GetRecord(5)->SetDeleted(true);
    std::vector<double> rates;
    FInvoice.GetRecords()->CollectTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23, 8, 0, -1}));
    EXPECT_EQ(FInvoice.GetTaxRate(4), 0.0);
    EXPECT_EQ(FInvoice.GetNetAtRate(5), Currency());
    // 4 x (20.00 - 10.00) and the exempt line's VAT goes to 0.
    EXPECT_EQ(FInvoice.GetNetTotal(), FvMoney("50.00"));
    EXPECT_EQ(FInvoice.GetNetAtRate(23), FvMoney("20.00"));
    EXPECT_EQ(FInvoice.GetTaxAtRate(-1), FvMoney("-2.30"));
}

TEST_F(CrtInvoiceTest, RecalculatedDifferencesAreExchanged)
{
    Zoreradarod::TBasicDocumentData& data = *FInvoice.GetDocumentData();
    data.BaseCurrency.SetValue(2);
    data.RecalcCurrency.SetValue(1);
    data.RecalcBetweenCurrencies.SetValue(true);
    data.ExchangeRate.SetValue(4.3);
    const TCrtInvoiceRecord* line = AddCrtLine({"10.00", 23, 5}, {"10.00", 23, 3});
    // -20.00, -4.60 and -24.60 euro at 4.3.
    EXPECT_EQ(line->GetRecalcNetDifference(), FvMoney("-86.00"));
    EXPECT_EQ(line->GetRecalcTaxDifference(), FvMoney("-19.78"));
    EXPECT_EQ(line->GetRecalcGrossDifference(), FvMoney("-105.78"));
    EXPECT_EQ(FInvoice.GetRecalcGrossTotal(), FvMoney("-105.78"));
    EXPECT_EQ(FInvoice.GetRecalcAmountDue(), FvMoney("-105.78"));
    // The states' own amounts: 30.00 net after, 129.00 in złoty.
    EXPECT_EQ(line->GetAfter()->GetRecalcNetAmount(), FvMoney("129.00"));
    EXPECT_EQ(line->GetAfter()->GetRecalcDiscountedNetPrice(), FvMoney("43.00"));
    SetMethod(1);
    FInvoice.GetRecords()->RecalculateAll();
    line->GetBefore()->Recalculate();
    // Method 1: the per-rate triple (-20.00, -4.60, -24.60) recalculated.
    EXPECT_EQ(FInvoice.GetRecalcNetAtRate(23), FvMoney("-86.00"));
    EXPECT_EQ(FInvoice.GetRecalcTaxAtRate(23), FvMoney("-19.78"));
    EXPECT_EQ(FInvoice.GetRecalcGrossAtRate(23), FvMoney("-105.78"));
    // A state of quantity 0 has no recalculated unit price.
    line->GetAfter()->GetQuantity()->Quantity.SetValue(0);
    EXPECT_EQ(line->GetAfter()->GetRecalcDiscountedNetPrice(), Currency());
}

TEST_F(CrtInvoiceTest, PriceBasisRecalculatesTheAfterStateOnly)
{
    TCrtInvoiceRecord* line = AddCrtLine({"10.00", 23, 2}, {"10.00", 23, 3});
    line->GetAfter()->GetProduct()->GrossPrice.SetValue(FvMoney("24.60"));
    line->SetPriceBasis(2);
    EXPECT_EQ(line->GetAfter()->GetProduct()->NetPrice.GetValue(), FvMoney("20.00"));
    EXPECT_EQ(line->GetAfter()->GrossAmount.GetValue(), FvMoney("73.80"));
    EXPECT_EQ(line->GetBefore()->GrossAmount.GetValue(), FvMoney("24.60"));
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("49.20"));
}

TEST_F(CrtInvoiceTest, TypeStaysFiveAndTheDueDateIsTheIssue)
{
    EXPECT_EQ(FInvoice.GetTypeId(), 58);
    EXPECT_EQ(FInvoice.GetDocumentType(), 5u);
    for (unsigned type : {1u, 4u, 6u, 0u})
        FInvoice.GetDocumentData()->DocumentType.SetValue(type);
    EXPECT_EQ(FInvoice.GetDocumentType(), 5u);
    EXPECT_EQ(FInvoice.GetJpkInvoiceType(), 2u);
    FInvoice.GetDocumentData()->DateOfIssue.SetValue(EncodeDate(2024, 2, 29));
    EXPECT_EQ(double(FInvoice.GetDueDate()), EncodeDate(2024, 2, 29));
    // A shallow correcting invoice keeps its header data and type, but has no lines.
    TCrtInvoice shallow(nullptr, 0, true);
    EXPECT_NE(shallow.GetCrtData(), nullptr);
    EXPECT_EQ(shallow.GetRecords(), nullptr);
    EXPECT_EQ(shallow.GetDocumentType(), 5u);
    EXPECT_EQ(shallow.GetGrossTotal(), Currency());
}

TEST_F(CrtInvoiceTest, VatExemptionMovesBothStatesToTheExemptRate)
{
    Zoreradarod::TCrtDocumentData& crtData = *FInvoice.GetCrtData();
    crtData.DateOfIssue.SetValue(EncodeDate(2024, 5, 6));
    crtData.DateOfSale.SetValue(EncodeDate(2024, 5, 1));
    FInvoice.GetInvoiceData()->ReverseCharge.SetValue(true);
    AddCrtLine({"10.00", 23, 5}, {"10.00", 8, 3});
    EXPECT_TRUE(FInvoice.SetVatExempt());
    const TCrtInvoiceRecord* line = FInvoice.GetRecords()->GetRecord(0);
    EXPECT_EQ(line->GetBefore()->GetProduct()->TaxRate.GetValue(), -1.0);
    EXPECT_EQ(line->GetAfter()->GetProduct()->TaxRate.GetValue(), -1.0);
    EXPECT_EQ(FInvoice.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    EXPECT_TRUE(FInvoice.GetInvoiceData()->VatExempt.GetValue());
    EXPECT_FALSE(FInvoice.GetInvoiceData()->ReverseCharge.GetValue());
    EXPECT_EQ(double(crtData.DateOfSale.GetValue()), EncodeDate(2024, 5, 6));
    // The after state was recalculated from its gross price (10.80 x 3), the before state kept.
    EXPECT_EQ(line->GetAfter()->GrossAmount.GetValue(), FvMoney("32.40"));
    EXPECT_EQ(line->GetBefore()->GrossAmount.GetValue(), FvMoney("61.50"));
    const QByteArray once = Fvmodeltest::FvFullXml(FInvoice);
    EXPECT_TRUE(FInvoice.SetVatExempt());
    EXPECT_EQ(Fvmodeltest::FvFullXml(FInvoice).toStdString(), once.toStdString());
    crtData.DateOfSale.SetValue(EncodeDate(2024, 4, 1));
    EXPECT_TRUE(FInvoice.ClearVatExempt());
    EXPECT_FALSE(FInvoice.GetInvoiceData()->VatExempt.GetValue());
    EXPECT_EQ(double(crtData.DateOfSale.GetValue()), EncodeDate(2024, 5, 6));
}

TEST_F(CrtInvoiceTest, SimplifiedCorrectionIsComputedFromGrossPrices)
{
    SetMethod(3);
    AddCrtLine({"10.00", 23, 5}, {"10.00", 23, 3});
    EXPECT_TRUE(FInvoice.SetSimplified());
    EXPECT_EQ(FInvoice.GetInvoiceData()->CalculationMethod.GetValue(), 2u);
    EXPECT_EQ(FInvoice.GetRecords()->GetRecord(0)->GetAfter()->GetProduct()->CalcBy.GetValue(), 2u);
    // The after state recalculated (3 x 12.30), the before state as stored (61.50).
    EXPECT_EQ(FInvoice.GetGrossTotal(), FvMoney("-24.60"));
}

TEST_F(CrtInvoiceTest, CompletenessOfLinesAndCorrectedParties)
{
    TCrtInvoiceRecord* line = AddCrtLine({"10.00", 23, 1}, {"10.00", 23, 2});
    EXPECT_TRUE(line->IsComplete());
    line->GetAfter()->GetProduct()->UnitType.SetValue(QString());
    EXPECT_FALSE(line->IsComplete());
    EXPECT_NE(FInvoice.GetMissingDataFlags() & 0x80, 0u);
    FInvoice.GetInvoiceData()->Simplified.SetValue(true);
    EXPECT_TRUE(line->IsComplete());
    line->Title.SetValue(QStringLiteral(" "));
    EXPECT_FALSE(line->IsComplete());
    // The corrected parties of a correcting invoice are its own issuer and recipient.
    EXPECT_EQ(FInvoice.GetCorrectedSeller(), FInvoice.GetIssuer());
    EXPECT_EQ(FInvoice.GetCorrectedPurchaser(), FInvoice.GetRecipient());
}

TEST_F(CrtInvoiceTest, LineNamesNotProductNames)
{
    AddCrtLine({"1.00", 23, 1}, {"1.00", 23, 2})->Name.SetValue(QStringLiteral("Usługa Ω"));
    AddCrtLine({"1.00", 23, 1}, {"1.00", 23, 2})->Name.SetValue(QStringLiteral("Usługa Ψ"));
    AddCrtLine({"1.00", 23, 1}, {"1.00", 23, 2})->Name.SetValue(QStringLiteral("Żółć"));
    for (int i = 0; i < 3; ++i)
        FInvoice.GetRecords()->GetRecord(i)->GetAfter()->GetProduct()->Name.SetValue(QStringLiteral("towar"));
    QStringList names{QStringLiteral("stara")};
    FInvoice.GetProductNames(names, false);
    // The line names pass through the 8-bit code page: Polish letters stay, letters outside
    // it become "?", and names that then read alike count once when unique.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Usługa ?"), QStringLiteral("Usługa ?"), QStringLiteral("Żółć")}));
    FInvoice.GetProductNames(names, true);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Usługa ?"), QStringLiteral("Żółć")}));
}

// ---- payments of a correction

TEST_F(CrtInvoiceTest, RemittanceFormOfARefund)
{
    FInvoice.GetIssuer()->Account.SetValue(QStringLiteral("11 1111"));
    FInvoice.GetRecipient()->Account.SetValue(QStringLiteral("22 2222"));
    for (int i = 0; i < 2; ++i)
        AddCrtLine({"100.00", 0, 2}, {"100.00", 0, 1}); // -200.00 gross at 0 %
    Zoreradarod::TRemittanceForm* form = FInvoice.AddRemittanceForm();
    ASSERT_NE(form, nullptr);
    form->SetPurpose(1);
    form->GetPaymentData()->RemitterFromParent.SetValue(true);
    form->GetPaymentData()->RecipientFromParent.SetValue(true);
    EXPECT_EQ(form->GetTransactionType(), 1u);
    EXPECT_EQ(form->GetPurpose(), 0u);
    EXPECT_EQ(form->GetAmount(), FvMoney("200.00"));
    EXPECT_EQ(form->GetBalance(), FvMoney("-200.00"));
    // The seller pays back from its account into the buyer's.
    EXPECT_EQ(form->GetRemittersAccount(), QStringLiteral("11 1111"));
    EXPECT_EQ(form->GetRecipientsAccount(), QStringLiteral("22 2222"));
}

TEST_F(CrtInvoiceTest, RemainingAmountOfARefundCountsActivePayments)
{
    AddCrtLine({"100.00", 0, 2}, {"100.00", 0, 1});
    Zoreradarod::TInvoicePaymentsList& payments = *FInvoice.GetPayments();
    payments.AddNewTyped()->Amount.SetValue(FvMoney("-30.00"));
    Zoreradarod::TPayment* deleted = payments.AddNewTyped();
    deleted->Amount.SetValue(FvMoney("-70.00"));
    deleted->SetDeleted(true);
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("-70.00"));
    deleted->SetDeleted(false);
    EXPECT_EQ(payments.GetRemainingAmount(), Currency());
}

// ---- the correcting note

TEST_F(FvModelTest, CorrectingNoteKeepsTypeFourAndSettlesNothing)
{
    Zoreradarod::TCrtNote note;
    EXPECT_EQ(note.GetTypeId(), 44);
    EXPECT_EQ(note.GetDocumentType(), 4u);
    note.GetDocumentData()->DocumentType.SetValue(5);
    EXPECT_EQ(note.GetDocumentType(), 4u);
    EXPECT_EQ(note.GetPayer(), nullptr);
    EXPECT_EQ(note.GetPayee(), nullptr);
    EXPECT_EQ(double(note.GetDueDate()), EmptyDate);
    EXPECT_EQ(note.GetJpkInvoiceType(), 0u);
    EXPECT_EQ(note.GetGrossTotal(), Currency());
    EXPECT_EQ(note.GetAmountDue(), Currency());
    EXPECT_EQ(note.GetIncorrectDataProperty()->GetColumn(), 672);
    EXPECT_EQ(note.GetCorrectedDataProperty()->GetColumn(), 673);
}

void FillFvParty(Zoreradarod::TCustomer& party, const char* name, const char* address, const char* nip)
{
    party.Name.SetValue(QString::fromUtf8(name));
    party.Address.SetValue(QString::fromUtf8(address));
    party.Nip.SetValue(QString::fromUtf8(nip));
}

TEST_F(FvModelTest, CorrectingNoteMissingData)
{
    Zoreradarod::TCrtNote note;
    note.GetDocumentData()->SerialNo.SetValue(QStringLiteral("NK 1/2024"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0x40u | 2u | 4u | 8u | 0x10u | 0x200u | 0x100u);
    note.GetCrtData()->SerialNo.SetValue(QStringLiteral("FV 7/2024"));
    FillFvParty(*note.GetCorrectedSeller(), "Sprzedawca", "ul. Polna 1", "5260001246");
    FillFvParty(*note.GetCorrectedPurchaser(), "Nabywca", "ul. Leśna 2", "");
    FillFvParty(*note.GetIssuer(), "Sprzedawca", "ul. Polna 1", "5260001246");
    FillFvParty(*note.GetRecipient(), "Nabywca", "ul. Leśna 2", "7740001454");
    note.GetNoteData()->IncorrectData.SetValue(QStringLiteral("ul. Leśna 20"));
    note.GetNoteData()->CorrectedData.SetValue(QStringLiteral("ul. Leśna 2"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    note.GetNoteData()->CorrectedData.SetValue(QStringLiteral("  "));
    EXPECT_EQ(note.GetMissingDataFlags(), 0x100u);
    note.GetNoteData()->CorrectedData.SetValue(QStringLiteral("ul. Leśna 2"));

    // A simplified corrected invoice may name its buyer by the NIP alone.
    note.GetInvoiceData()->Simplified.SetValue(true);
    FillFvParty(*note.GetCorrectedPurchaser(), "", "", "7740001454");
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    FillFvParty(*note.GetCorrectedPurchaser(), "", "", "");
    EXPECT_EQ(note.GetMissingDataFlags(), 4u);
    note.GetInvoiceData()->Simplified.SetValue(false);
    FillFvParty(*note.GetCorrectedPurchaser(), "Nabywca", "", "7740001454");
    EXPECT_EQ(note.GetMissingDataFlags(), 4u);
}

// ---- filling correcting documents from an invoice

class FillCorrectingTest : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        FTexts.emplace();
        NumbersTexts::Table().insert(NumbersTexts::ShippedSection(QStringLiteral("PRODUCTSGRIDFRAME")));
        Zoreradarod::TBasicDocumentData& data = *FSource.GetDocumentData();
        data.SerialNo.SetValue(QStringLiteral("FV 12/2024"));
        data.DateOfIssue.SetValue(EncodeDate(2024, 3, 4));
        data.BaseCurrency.SetValue(2);
        data.RecalcCurrency.SetValue(1);
        data.RecalcBetweenCurrencies.SetValue(true);
        data.ExchangeRate.SetValue(4.3);
        data.Denominator.SetValue(1);
        data.RecalcMode.SetValue(2);
        data.Language.SetValue(3);
        data.Flag1814.SetValue(true);
        FSource.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, 1));
        FSource.GetSaleData()->ContinuousSale.SetValue(true);
        Zoreradarod::TBasicInvoiceData& invoiceData = *FSource.GetInvoiceData();
        invoiceData.Scope.SetValue(1);
        invoiceData.OrderId.SetValue(77);
        invoiceData.DiscountType.SetValue(2);
        invoiceData.Discount.SetValue(0.1);
        invoiceData.CalculationMethod.SetValue(3);
        invoiceData.Value1871.SetValue(0.5);
        FillFvParty(*FSource.GetIssuer(), "Sprzedawca", "ul. Polna 1", "5260001246");
        FillFvParty(*FSource.GetRecipient(), "Nabywca", "ul. Leśna 2", "7740001454");
        FSource.GetRecipient()->GetActualRecipients()->GetOrAddRole1()->SetInserted(true);
        AddSourceLine("śruba", "2.00", 23, 10);
        AddSourceLine("usuwana", "5.00", 8, 1)->SetDeleted(true);
        AddSourceLine("klej", "12.30", 8, 2, 2);
    }
    void TearDown() override
    {
        FTexts.reset();
        FvModelTest::TearDown();
    }
    Zoreradarod::TRegInvoiceRecord* AddSourceLine(const char* name, const char* price, double rate, double quantity,
                                                  unsigned basis = 1)
    {
        auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(FSource.GetRecordsList()->AddNew());
        Zoreradarod::TProduct& product = *line->GetProduct();
        product.Name.SetValue(QString::fromUtf8(name));
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.SetVatRate(rate);
        (basis == 1 ? product.NetPrice : product.GrossPrice).SetValue(FvMoney(price));
        product.CalcBy.SetValue(basis);
        product.UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(quantity);
        return line;
    }

    std::optional<NumbersTexts::Scope> FTexts;
    Zoreradarod::TRegularInvoice FSource;
};

TEST_F(FillCorrectingTest, CopiesTheInvoiceAndItsLinesAsBeforeAndAfter)
{
    TCrtInvoice target;
    target.GetPayments()->AddNewTyped()->SetInserted(true);
    TBasicDataObject* stored = target.GetRecords()->AddNew();
    stored->SetId(41); // a line read from the store stays listed, marked deleted
    FSource.FillCorrectingInvoice(&target, false);
    EXPECT_TRUE(stored->IsDeleted());

    const Zoreradarod::TCrtDocumentData& crtData = *target.GetCrtData();
    EXPECT_EQ(crtData.SerialNo.GetValue(), QStringLiteral("FV 12/2024"));
    EXPECT_EQ(double(crtData.DateOfIssue.GetValue()), EncodeDate(2024, 3, 4));
    EXPECT_EQ(double(crtData.DateOfSale.GetValue()), EncodeDate(2024, 3, 1));
    EXPECT_TRUE(crtData.ContinuousSale.GetValue());
    EXPECT_EQ(crtData.CorrectedType.GetValue(), 1u);
    EXPECT_EQ(crtData.GetSeller()->Nip.GetValue(), QStringLiteral("5260001246"));
    EXPECT_EQ(crtData.GetPurchaser()->Name.GetValue(), QStringLiteral("Nabywca"));
    EXPECT_EQ(target.GetRecipient()->GetActualRecipients()->GetActiveCount(), 1u);
    EXPECT_EQ(target.GetDocumentData()->BaseCurrency.GetValue(), 2u);
    EXPECT_EQ(target.GetDocumentData()->ExchangeRate.GetValue(), 4.3);
    EXPECT_EQ(target.GetDocumentData()->Language.GetValue(), 3u);
    EXPECT_TRUE(target.GetDocumentData()->Flag1814.GetValue());
    // Line by line the recalculation mode is not the correction's concern.
    EXPECT_EQ(target.GetDocumentData()->RecalcMode.GetValue(), 1u);
    EXPECT_EQ(target.GetInvoiceData()->Scope.GetValue(), 1u);
    EXPECT_EQ(target.GetInvoiceData()->OrderId.GetValue(), 77u);
    EXPECT_EQ(target.GetInvoiceData()->DiscountType.GetValue(), 2u);
    EXPECT_EQ(target.GetInvoiceData()->Value1871.GetValue(), 0.5);
    EXPECT_EQ(target.GetPayments()->GetActiveCount(), 0u);
    EXPECT_EQ(target.GetDocumentType(), 5u);

    ASSERT_EQ(target.GetRecords()->GetActiveCount(), 2u);
    const TCrtInvoiceRecord& first = *target.GetRecords()->GetActiveRecord(0);
    EXPECT_TRUE(first.IsInserted());
    EXPECT_EQ(first.Name.GetValue(), QStringLiteral("śruba"));
    EXPECT_EQ(first.Title.GetValue(), QStringLiteral("<tytuł korekty>"));
    // 2.00 less 10 % is 1.80 net; x 10 = 18.00 with 4.14 of VAT.
    const TCrtSubrecord& before = *first.GetBefore();
    EXPECT_EQ(before.GetProduct()->NetPrice.GetValue(), FvMoney("1.80"));
    EXPECT_EQ(before.GetProduct()->GrossPrice.GetValue(), FvMoney("2.21"));
    EXPECT_EQ(before.GetProduct()->Discount.GetValue(), 0.1);
    EXPECT_EQ(before.GetProduct()->UnitType.GetValue(), QStringLiteral("szt."));
    EXPECT_EQ(before.GetQuantity()->Quantity.GetValue(), 10.0);
    EXPECT_EQ(before.NetAmount.GetValue(), FvMoney("18.00"));
    EXPECT_EQ(before.TaxAmount.GetValue(), FvMoney("4.14"));
    EXPECT_EQ(before.GrossAmount.GetValue(), FvMoney("22.14"));
    const TCrtSubrecord& after = *first.GetAfter();
    EXPECT_EQ(after.GetProduct()->NetPrice.GetValue(), FvMoney("2.00"));
    EXPECT_EQ(after.GetProduct()->GrossPrice.GetValue(), FvMoney("2.46"));
    EXPECT_EQ(after.NetAmount.GetValue(), FvMoney("18.00"));
    EXPECT_EQ(after.GetProduct()->CalcBy.GetValue(), 1u);
    // Unchanged, the correction is nothing.
    EXPECT_EQ(target.GetGrossTotal(), Currency());
    EXPECT_EQ(target.GetTaxRateCount(), 2u);
}

TEST_F(FillCorrectingTest, ZeroAfterCorrectsTheInvoiceToNothing)
{
    TCrtInvoice target;
    FSource.FillCorrectingInvoice(&target, true);
    ASSERT_EQ(target.GetRecords()->GetActiveCount(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        const TCrtSubrecord& after = *target.GetRecords()->GetActiveRecord(i)->GetAfter();
        EXPECT_EQ(after.GetQuantity()->Quantity.GetValue(), 0.0);
        EXPECT_EQ(after.NetAmount.GetValue(), Currency());
        EXPECT_EQ(after.TaxAmount.GetValue(), Currency());
        EXPECT_EQ(after.GrossAmount.GetValue(), Currency());
    }
    // The klej line: 12.30 less 10 % = 11.07 gross, x 2 = 22.14 with 1.64 of VAT.
    const TCrtSubrecord& before = *target.GetRecords()->GetActiveRecord(1)->GetBefore();
    EXPECT_EQ(before.GrossAmount.GetValue(), FvMoney("22.14"));
    EXPECT_EQ(before.TaxAmount.GetValue(), FvMoney("1.64"));
    // The whole invoice is taken back: minus its own totals.
    EXPECT_EQ(target.GetNetTotal(), -FSource.GetNetTotal());
    EXPECT_EQ(target.GetTaxTotal(), -FSource.GetTaxTotal());
    EXPECT_EQ(target.GetGrossTotal(), -FSource.GetGrossTotal());
    EXPECT_EQ(target.GetGrossTotal(), FvMoney("-44.28"));
    EXPECT_EQ(target.GetPayer(), target.GetIssuer());
}

TEST_F(FillCorrectingTest, CorrectingDocumentTakesTheInvoiceHeader)
{
    Zoreradarod::TCrtNote note;
    note.GetInvoiceData()->ReverseCharge.SetValue(true);
    note.GetInvoiceData()->Scope.SetValue(2);
    FSource.GetInvoiceData()->VatExempt.SetValue(true);
    FSource.FillCorrectingDocument(&note, false);
    const Zoreradarod::TCrtDocumentData& crtData = *note.GetCrtData();
    EXPECT_EQ(crtData.SerialNo.GetValue(), QStringLiteral("FV 12/2024"));
    EXPECT_EQ(double(crtData.DateOfIssue.GetValue()), EncodeDate(2024, 3, 4));
    EXPECT_EQ(double(crtData.DateOfSale.GetValue()), EncodeDate(2024, 3, 1));
    EXPECT_TRUE(crtData.ContinuousSale.GetValue());
    EXPECT_FALSE(note.GetInvoiceData()->ReverseCharge.GetValue());
    EXPECT_TRUE(note.GetInvoiceData()->VatExempt.GetValue());
    EXPECT_EQ(note.GetInvoiceData()->Scope.GetValue(), 0u);
    EXPECT_EQ(note.GetInvoiceData()->OrderId.GetValue(), 77u);
    // Not from the recipient: the note goes to the issuer.
    EXPECT_EQ(note.GetRecipient()->Name.GetValue(), QStringLiteral("Sprzedawca"));
    EXPECT_EQ(note.GetCorrectedSeller()->Name.GetValue(), QStringLiteral("Sprzedawca"));
    EXPECT_EQ(note.GetCorrectedPurchaser()->Nip.GetValue(), QStringLiteral("7740001454"));
    FSource.FillCorrectingDocument(&note, true);
    EXPECT_EQ(note.GetRecipient()->Name.GetValue(), QStringLiteral("Nabywca"));
    ASSERT_EQ(note.GetRecipient()->GetActualRecipients()->GetActiveCount(), 1u);
    EXPECT_FALSE(note.GetRecipient()->GetActualRecipients()->IsRole1Used());
}

} // namespace
