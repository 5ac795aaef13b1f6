#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/remittanceformdata.h"

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::TFvTestCorrectingInvoice;
using Fvmodeltest::TFvTestInvoice;
using Zoreradarod::TPaymentReceipt;
using Zoreradarod::TRemittanceForm;

// An invoice from "Sprzedawca" to "Nabywca", each with an account, in currency 1.
void FillFvPaymentParties(TFvTestInvoice& invoice, const char* gross)
{
    invoice.Gross = FvMoney(gross);
    invoice.GetDocumentData()->BaseCurrency.SetValue(1);
    invoice.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
    invoice.GetIssuer()->Address.SetValue(QStringLiteral("ul. Polna 1\r\n00-001 Warszawa"));
    invoice.GetIssuer()->Account.SetValue(QStringLiteral("11 1111"));
    invoice.GetRecipient()->Name.SetValue(QStringLiteral("Nabywca"));
    invoice.GetRecipient()->Address.SetValue(QStringLiteral("ul. Leśna 2"));
    invoice.GetRecipient()->Account.SetValue(QStringLiteral("22 2222"));
}

void TakeFvPartiesFromInvoice(Zoreradarod::TPaymentDocument& document)
{
    document.GetPaymentData()->RemitterFromParent.SetValue(true);
    document.GetPaymentData()->RecipientFromParent.SetValue(true);
}

const QString FvSellerLine = QStringLiteral("Sprzedawca, ul. Polna 1, 00-001 Warszawa");
const QString FvBuyerLine = QStringLiteral("Nabywca, ul. Leśna 2");

TEST_F(FvModelTest, RemittanceFormAndCashDocumentFollowTheInvoiceUntilFrozen)
{
    TFvTestInvoice invoice;
    FillFvPaymentParties(invoice, "123.00");
    TRemittanceForm* form = invoice.AddRemittanceForm();
    TPaymentReceipt* cash = invoice.AddCashReceipt();
    ASSERT_TRUE(form && cash);
    TakeFvPartiesFromInvoice(*form);
    TakeFvPartiesFromInvoice(*cash);
    ASSERT_EQ(form->GetParentInvoice(), &invoice);
    EXPECT_EQ(form->GetAmount(), FvMoney("123.00"));
    EXPECT_EQ(cash->GetAmount(), FvMoney("123.00"));
    EXPECT_EQ(form->GetRemitterText(), FvBuyerLine);
    EXPECT_EQ(form->GetRecipientText(), FvSellerLine);
    EXPECT_EQ(form->GetRemittersAccount(), QStringLiteral("22 2222"));
    EXPECT_EQ(form->GetRecipientsAccount(), QStringLiteral("11 1111"));

    // The invoice changes: both follow.
    invoice.Gross = FvMoney("150.50");
    invoice.GetDocumentData()->BaseCurrency.SetValue(2);
    invoice.GetRecipient()->Name.SetValue(QStringLiteral("Nowy nabywca"));
    EXPECT_EQ(form->GetAmount(), FvMoney("150.50"));
    EXPECT_EQ(cash->GetAmount(), FvMoney("150.50"));
    EXPECT_EQ(form->GetCurrency(), 2u);
    EXPECT_EQ(cash->GetRemitterText(), QStringLiteral("Nowy nabywca, ul. Leśna 2"));

    ASSERT_TRUE(form->FreezeParentValues());
    ASSERT_TRUE(cash->FreezeParentValues());
    // The flags stay; clearing them keeps the frozen values.
    EXPECT_TRUE(form->GetPaymentData()->AmountFromParent.GetValue());
    for (Zoreradarod::TPaymentDocument* document : {static_cast<Zoreradarod::TPaymentDocument*>(form),
                                                    static_cast<Zoreradarod::TPaymentDocument*>(cash)}) {
        Zoreradarod::TPaymentDocumentData& data = *document->GetPaymentData();
        data.AmountFromParent.SetValue(false);
        data.RemitterFromParent.SetValue(false);
        data.RecipientFromParent.SetValue(false);
    }
    invoice.Gross = FvMoney("999.99");
    invoice.GetDocumentData()->BaseCurrency.SetValue(3);
    invoice.GetRecipient()->Name.SetValue(QStringLiteral("Ktoś inny"));
    invoice.GetRecipient()->Account.SetValue(QStringLiteral("33 3333"));
    EXPECT_EQ(form->GetAmount(), FvMoney("150.50"));
    EXPECT_EQ(cash->GetAmount(), FvMoney("150.50"));
    EXPECT_EQ(form->GetCurrency(), 2u);
    EXPECT_EQ(cash->GetCurrency(), 2u);
    EXPECT_EQ(form->GetRemitterText(), QStringLiteral("Nowy nabywca, ul. Leśna 2"));
    EXPECT_EQ(form->GetRemittersAccount(), QStringLiteral("22 2222"));
    EXPECT_EQ(cash->GetRemitterText(), QStringLiteral("Nowy nabywca, ul. Leśna 2"));
    EXPECT_EQ(cash->GetRecipientText(), FvSellerLine);
}

TEST_F(FvModelTest, PaymentDocumentWithoutInvoiceKeepsItsOwnValues)
{
    TPaymentReceipt cash;
    TakeFvPartiesFromInvoice(cash);
    cash.SetAmount(FvMoney("12.00"));
    cash.SetCurrency(4);
    cash.SetRemitterText(QStringLiteral("Jan"));
    EXPECT_EQ(cash.GetParentInvoice(), nullptr);
    EXPECT_EQ(cash.GetAmount(), FvMoney("12.00"));
    EXPECT_EQ(cash.GetCurrency(), 4u);
    EXPECT_EQ(cash.GetRemitterText(), QStringLiteral("Jan"));
    EXPECT_FALSE(cash.FreezeParentValues());
    // The own rate recalculates the amount.
    cash.GetDocumentData()->ExchangeRate.SetValue(4.3215);
    EXPECT_EQ(cash.GetRecalcAmount(), FvMoney("51.86"));
}

TEST_F(FvModelTest, RemittanceFormOfACorrectingInvoiceIsARefund)
{
    TFvTestCorrectingInvoice invoice;
    FillFvPaymentParties(invoice, "-200.00");
    TRemittanceForm* form = invoice.AddRemittanceForm();
    form->SetPurpose(1);
    EXPECT_EQ(form->GetTransactionType(), 1u);
    EXPECT_EQ(form->GetPurpose(), 0u);
    EXPECT_EQ(form->GetAmount(), FvMoney("200.00"));
    EXPECT_EQ(form->GetBalance(), FvMoney("-200.00"));
    TakeFvPartiesFromInvoice(*form);
    EXPECT_EQ(form->GetTitle(), form->GetRecipientText());
    ASSERT_TRUE(form->FreezeParentValues());
    EXPECT_EQ(form->GetRemittanceData()->TransactionType.GetValue(), 1u);
    EXPECT_EQ(form->GetRemittanceData()->Purpose.GetValue(), 0u);
}

struct FvCashRoleCase {
    const char* Name;
    bool Correcting;
    const char* Gross;
    unsigned DocumentType;
    int Remitter; // 1 buyer, 2 seller, 0 none
};

const FvCashRoleCase FvCashRoleCases[] = {
    {"CashInPaidByTheBuyer", false, "100.00", 11, 1},
    {"CashOutToTheBuyer", false, "100.00", 12, 2},
    {"RefundInFromTheSeller", true, "-100.00", 11, 2},
    {"RefundOutToTheSeller", true, "-100.00", 12, 1},
    {"NothingDue", false, "0.00", 11, 0},
};

class FvCashRoles : public FvModelTest, public ::testing::WithParamInterface<FvCashRoleCase> {};

TEST_P(FvCashRoles, NameTheParties)
{
    const FvCashRoleCase& c = GetParam();
    std::unique_ptr<TFvTestInvoice> invoice(c.Correcting ? new TFvTestCorrectingInvoice : new TFvTestInvoice);
    FillFvPaymentParties(*invoice, c.Gross);
    TPaymentReceipt* cash = c.DocumentType == 11 ? invoice->AddCashReceipt() : invoice->AddCashPayment();
    TakeFvPartiesFromInvoice(*cash);
    const QString lines[] = {QString(), FvBuyerLine, FvSellerLine};
    const int recipient = c.Remitter == 0 ? 0 : 3 - c.Remitter;
    EXPECT_EQ(cash->GetRemitterText(), lines[c.Remitter]);
    EXPECT_EQ(cash->GetRecipientText(), lines[recipient]);
    EXPECT_EQ(cash->GetTitle(), c.DocumentType == 11 ? lines[c.Remitter] : lines[recipient]);
    EXPECT_EQ(cash->GetBalance(), c.DocumentType == 11 ? cash->GetAmount() : -cash->GetAmount());
}

INSTANTIATE_TEST_SUITE_P(Cash, FvCashRoles, ::testing::ValuesIn(FvCashRoleCases),
                         [](const ::testing::TestParamInfo<FvCashRoleCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, PaymentDocumentsKeepTheirDocumentTypes)
{
    TRemittanceForm form;
    form.GetDocumentData()->DocumentType.SetValue(12);
    EXPECT_EQ(form.GetDocumentType(), 13u);
    TPaymentReceipt cash;
    EXPECT_EQ(cash.GetDocumentType(), 11u);
    cash.GetDocumentData()->DocumentType.SetValue(12);
    EXPECT_EQ(cash.GetDocumentType(), 12u);
    cash.GetDocumentData()->DocumentType.SetValue(13);
    EXPECT_EQ(cash.GetDocumentType(), 12u);
    // The base payment document fixes no type.
    Zoreradarod::TPaymentDocument document;
    document.GetDocumentData()->DocumentType.SetValue(13);
    EXPECT_EQ(document.GetDocumentType(), 13u);
}

TEST_F(FvModelTest, RemittanceFormMissingData)
{
    TRemittanceForm form;
    form.SetAmount(FvMoney("10.00"));
    form.SetRemitterText(QStringLiteral("Jan"));
    form.SetRecipientText(QStringLiteral("Firma"));
    form.SetRecipientsAccount(QStringLiteral("11 1111"));
    // No number is needed; mode 1 and purpose 0 need the remitter's account.
    EXPECT_EQ(form.GetMissingDataFlags(), 0x1000u);
    form.SetRemittersAccount(QStringLiteral("22 2222"));
    EXPECT_EQ(form.GetMissingDataFlags(), 0u);
    // Purpose 1 needs neither the remitter's account nor name.
    form.SetRemittersAccount(QString());
    form.SetRemitterText(QString());
    form.SetPurpose(1);
    EXPECT_EQ(form.GetMissingDataFlags(), 0u);
    form.SetRecipientsAccount(QString());
    form.SetAmount(Currency());
    EXPECT_EQ(form.GetMissingDataFlags(), 0x800u | 0x400u);

    TPaymentReceipt cash;
    cash.SetRemitterText(QStringLiteral("  "));
    EXPECT_EQ(cash.GetMissingDataFlags(), 1u | 0x400u | 0x20u | 0x10u);
}

TEST_F(FvModelTest, PartyLineJoinsNameAndAddress)
{
    Zoreradarod::TCustomer customer;
    customer.Name.SetValue(QStringLiteral("A"));
    customer.Address.SetValue(QStringLiteral("B\r\nC"));
    EXPECT_EQ(Zoreradarod::FormatParty(&customer), QStringLiteral("A, B, C"));
    customer.Address.SetValue(QString());
    EXPECT_EQ(Zoreradarod::FormatParty(&customer), QStringLiteral("A,"));
    EXPECT_EQ(Zoreradarod::FormatParty(nullptr), QString());
}

// Trimming takes blanks and control characters (codes up to the space) off both ends and
// nothing else: a no-break space is a character of the text.
struct FvTrimCase {
    const char* Name;
    const char16_t* PartyName;
    const char16_t* Address;
    const char16_t* Line;
};

const FvTrimCase FvTrimCases[] = {
    {"ControlCharactersGo", u"\x01\tA", u"B\x1f", u"A, B"},
    {"NoBreakSpaceStays", u"A", u"B\u00a0", u"A, B\u00a0"},
    {"LeadingNoBreakSpaceStays", u"\u00a0A", u"", u"\u00a0A,"},
};

class FvPartyTrim : public FvModelTest, public ::testing::WithParamInterface<FvTrimCase> {};

TEST_P(FvPartyTrim, KeepsWhatIsNoBlank)
{
    const FvTrimCase& c = GetParam();
    Zoreradarod::TCustomer customer;
    customer.Name.SetValue(QString::fromUtf16(c.PartyName));
    customer.Address.SetValue(QString::fromUtf16(c.Address));
    EXPECT_EQ(Zoreradarod::FormatParty(&customer), QString::fromUtf16(c.Line));
}

INSTANTIATE_TEST_SUITE_P(Trim, FvPartyTrim, ::testing::ValuesIn(FvTrimCases),
                         [](const ::testing::TestParamInfo<FvTrimCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, PartyTextOfNoBreakSpacesIsNotMissing)
{
    TPaymentReceipt cash;
    cash.SetAmount(FvMoney("1.00"));
    cash.SetRemitterText(QStringLiteral("\u00a0"));
    cash.SetRecipientText(QStringLiteral("\x01 \t"));
    EXPECT_EQ(cash.GetMissingDataFlags() & 0x30u, 0x10u);
}

// ---- payments

TEST_F(FvModelTest, RemainingAmountCountsActivePaymentsAndMayBeNegative)
{
    TFvTestInvoice invoice;
    invoice.Gross = FvMoney("100.00");
    Zoreradarod::TInvoicePaymentsList& payments = *invoice.GetPayments();
    EXPECT_EQ(payments.GetInvoice(), &invoice);
    EXPECT_EQ(payments.GetPaidTotal(), Currency());
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("100.00"));
    payments.AddNewTyped()->Amount.SetValue(FvMoney("60.00"));
    Zoreradarod::TPayment* second = payments.AddNewTyped();
    second->Amount.SetValue(FvMoney("50.00"));
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("-10.00"));
    // A deleted payment counts nothing.
    second->SetDeleted(true);
    EXPECT_EQ(payments.GetPaidTotal(), FvMoney("60.00"));
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("40.00"));
    // Sums are exact to the ten-thousandth.
    payments.AddNewTyped()->Amount.SetValue(Currency::FromRaw(1));
    EXPECT_EQ(payments.GetPaidTotal(), FvMoney("60.00") + Currency::FromRaw(1));
    // A payment knows its document and defaults to an invoice's data.
    EXPECT_EQ(second->GetDocument(), &invoice);
    EXPECT_EQ(second->DocumentType.GetValue(), 22u);
}

TEST_F(FvModelTest, CorrectingInvoiceWithoutPaymentsHasSignedRemainder)
{
    TFvTestCorrectingInvoice invoice;
    invoice.Gross = FvMoney("-30.00");
    EXPECT_EQ(invoice.GetPayments()->GetRemainingAmount(), FvMoney("-30.00"));
}

TEST_F(FvModelTest, PaymentsOutsideAnInvoiceHaveNothingDue)
{
    Zoreradarod::TInvoicePaymentsList payments;
    payments.AddNewTyped()->Amount.SetValue(FvMoney("5.00"));
    EXPECT_EQ(payments.GetInvoice(), nullptr);
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("-5.00"));
    EXPECT_EQ(payments.GetTypedItem(0)->GetDocument(), nullptr);
}

} // namespace
