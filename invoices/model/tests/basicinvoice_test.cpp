#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/remittanceformdata.h"
#include "invoices/model/saledocumentdata.h"

#include "datacore/dataobjectfactory.h"
#include "platform/os/clock.h"

#include <QDateTime>

#include <memory>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::TFvTestInvoice;
using Zoreradarod::TBasicDocumentData;
using Zoreradarod::TCustomer;
using Zoreradarod::TPaymentReceipt;
using Zoreradarod::TPaymentTerms;

class FvDocumentTest : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        FvModelTest::TearDown();
    }
};

// ---- due dates

struct FvDueDateCase {
    const char* Name;
    unsigned Kind;
    int Count;
    unsigned Mode;
    QDate Issue;
    QDate Expected; // null: the empty date
};

const FvDueDateCase FvDueDateCases[] = {
    {"FixedDate", 0, 5, 1, QDate(2024, 1, 10), QDate(2024, 2, 29)},
    {"Days", 1, 14, 0, QDate(2024, 1, 10), QDate(2024, 1, 24)},
    {"DaysAcrossTheYear", 1, 30, 1, QDate(2023, 12, 20), QDate(2024, 1, 19)},
    {"Weeks", 2, 3, 1, QDate(2024, 1, 10), QDate(2024, 1, 31)},
    {"Month", 3, 1, 1, QDate(2024, 1, 15), QDate(2024, 2, 15)},
    {"MonthFrom31JanuaryOfLeapYear", 3, 1, 1, QDate(2024, 1, 31), QDate(2024, 2, 29)},
    {"MonthFrom31JanuaryOfCommonYear", 3, 1, 0, QDate(2023, 1, 31), QDate(2023, 2, 28)},
    {"MonthsInto30DayMonth", 3, 3, 1, QDate(2024, 1, 31), QDate(2024, 4, 30)},
    {"MonthsAcrossTheYear", 3, 13, 1, QDate(2024, 1, 31), QDate(2025, 2, 28)},
    {"UnknownKind", 4, 1, 1, QDate(2024, 1, 10), QDate()},
    {"CardIsNotDue", 2, 3, 4, QDate(2024, 1, 10), QDate()},
    {"PaidInCashIsNotDue", 1, 7, 2, QDate(2024, 1, 10), QDate()},
    {"NotApplicableIsNotDue", 1, 7, 7, QDate(2024, 1, 10), QDate()},
};

class FvDueDates : public FvDocumentTest, public ::testing::WithParamInterface<FvDueDateCase> {};

TEST_P(FvDueDates, FollowKindCountAndMode)
{
    const FvDueDateCase& c = GetParam();
    TFvTestInvoice invoice;
    TPaymentTerms* terms = invoice.GetPaymentTerms();
    ASSERT_NE(terms, nullptr);
    terms->Kind.SetValue(c.Kind);
    terms->Count.SetValue(c.Count);
    terms->Mode.SetValue(c.Mode);
    terms->Date.SetValue(QDateToDateTime(QDate(2024, 2, 29)));
    invoice.GetDocumentData()->DateOfIssue.SetValue(QDateToDateTime(c.Issue));
    const TDateTime expected = c.Expected.isNull() ? TDateTime(EmptyDate) : QDateToDateTime(c.Expected);
    EXPECT_EQ(double(invoice.GetDueDate()), double(expected));
}

INSTANTIATE_TEST_SUITE_P(Terms, FvDueDates, ::testing::ValuesIn(FvDueDateCases),
                         [](const ::testing::TestParamInfo<FvDueDateCase>& info) { return info.param.Name; });

TEST_F(FvDocumentTest, MissingTermsGiveNoDueDate)
{
    EXPECT_EQ(double(TPaymentTerms::GetEffectiveDueDate(nullptr, QDateToDateTime(QDate(2024, 1, 1)))), EmptyDate);
    TFvTestInvoice shallow(nullptr, 0, true);
    EXPECT_EQ(shallow.GetPaymentTerms(), nullptr);
    EXPECT_EQ(double(shallow.GetDueDate()), EmptyDate);
}

// ---- defaults and the document's own rules

TEST_F(FvDocumentTest, NewDocumentHasTodayRateOneAndTheDefaultMethods)
{
    TFvTestInvoice invoice;
    EXPECT_EQ(invoice.GetTypeId(), 26);
    const TDateTime today = QDateToDateTime(QDate(2024, 3, 15));
    const TBasicDocumentData& data = *invoice.GetDocumentData();
    EXPECT_EQ(double(data.DateOfIssue.GetValue()), double(today));
    EXPECT_EQ(double(data.DuplicateDate.GetValue()), double(today));
    EXPECT_EQ(data.BaseCurrency.GetValue(), 0u);
    EXPECT_EQ(data.ExchangeRate.GetValue(), 1.0);
    EXPECT_EQ(data.Denominator.GetValue(), 1);
    EXPECT_EQ(data.RecalcMode.GetValue(), 1u);
    EXPECT_EQ(invoice.GetInvoiceData()->CalculationMethod.GetValue(), 3u);
    EXPECT_EQ(double(invoice.GetInvoiceData()->VatDate.GetValue()), double(today));
    const TPaymentTerms& terms = *invoice.GetPaymentTerms();
    EXPECT_EQ(terms.Mode.GetValue(), 7u);
    EXPECT_EQ(terms.Kind.GetValue(), 0u);
    EXPECT_EQ(terms.Count.GetValue(), 1);
    EXPECT_EQ(double(terms.Date.GetValue()), double(today));
    // The ids tie each data object to its column.
    EXPECT_EQ(invoice.GetDocumentData()->GetLinkColumn(), 1832);
    EXPECT_EQ(invoice.GetInvoiceData()->GetLinkColumn(), 1882);
    EXPECT_EQ(invoice.GetSaleData()->GetLinkColumn(), 202);
    EXPECT_EQ(invoice.GetRecordsList(), nullptr);
    // The invoice-wide discount stays a fraction.
    invoice.GetInvoiceData()->Discount.SetValue(1.5);
    EXPECT_EQ(invoice.GetInvoiceData()->Discount.GetValue(), 1.0);
    invoice.GetInvoiceData()->Discount.SetValue(-0.2);
    EXPECT_EQ(invoice.GetInvoiceData()->Discount.GetValue(), 0.0);
}

TEST_F(FvDocumentTest, NumbersDifferingInCaseAndBlanksAreDuplicatesUnlessACopy)
{
    TFvTestInvoice a, b;
    a.GetDocumentData()->SerialNo.SetValue(QStringLiteral("FV 1/2024"));
    b.GetDocumentData()->SerialNo.SetValue(QStringLiteral("  fv 1/2024 "));
    EXPECT_TRUE(a.IsDuplicateOf(b));
    EXPECT_TRUE(b.IsDuplicateOf(a));
    b.GetDocumentData()->Duplicate.SetValue(true);
    EXPECT_FALSE(a.IsDuplicateOf(b));
    b.GetDocumentData()->Duplicate.SetValue(false);
    b.GetDocumentData()->SerialNo.SetValue(QStringLiteral("FV 2/2024"));
    EXPECT_FALSE(a.IsDuplicateOf(b));
    TCustomer notADocument;
    EXPECT_FALSE(a.IsDuplicateOf(notADocument));
}

// Numbers are trimmed as every blank test of the model trims: of blanks and control
// characters (code points up to the space), not of other white space such as a no-break
// space, which is part of the number.
TEST_F(FvDocumentTest, NumbersTrimBlanksAndControlCharactersOnly)
{
    struct Case {
        const char16_t* Other;
        bool Duplicates;
    };
    const Case cases[] = {
        {u"\tfv 1/2024\r\n", true},
        {u"\u0001FV 1/2024\u001f", true},
        {u"FV 1/2024\u00a0", false},
        {u"\u2003FV 1/2024", false},
    };
    TFvTestInvoice a;
    a.GetDocumentData()->SerialNo.SetValue(QStringLiteral("FV 1/2024"));
    for (const Case& c : cases) {
        TFvTestInvoice b;
        b.GetDocumentData()->SerialNo.SetValue(QString::fromUtf16(c.Other));
        EXPECT_EQ(a.IsDuplicateOf(b), c.Duplicates) << QString::fromUtf16(c.Other).toStdString();
        EXPECT_EQ(b.IsDuplicateOf(a), c.Duplicates) << QString::fromUtf16(c.Other).toStdString();
    }
}

struct FvCurrencyCase {
    const char* Name;
    unsigned Base;
    bool Recalc;
    unsigned Second;
    bool Home;
    bool Recalculated;
};

const FvCurrencyCase FvCurrencyCases[] = {
    {"HomeCurrency", 1, false, 0, true, false},
    {"ForeignRecalculatedIntoHome", 2, true, 1, true, true},
    {"ForeignRecalculationOff", 2, false, 1, false, false},
    {"BothHome", 1, true, 1, true, false},
    {"NotSet", 0, true, 1, true, false},
    {"TwoForeign", 2, true, 3, false, true},
};

class FvCurrencies : public FvDocumentTest, public ::testing::WithParamInterface<FvCurrencyCase> {};

TEST_P(FvCurrencies, TellHomeCurrencyAndRecalculation)
{
    const FvCurrencyCase& c = GetParam();
    TFvTestInvoice invoice;
    invoice.GetDocumentData()->BaseCurrency.SetValue(c.Base);
    invoice.GetDocumentData()->RecalcBetweenCurrencies.SetValue(c.Recalc);
    invoice.GetDocumentData()->RecalcCurrency.SetValue(c.Second);
    EXPECT_EQ(invoice.IsInHomeCurrency(), c.Home);
    EXPECT_EQ(invoice.HasHomeCurrencyRecalculation(), c.Recalculated);
}

INSTANTIATE_TEST_SUITE_P(Documents, FvCurrencies, ::testing::ValuesIn(FvCurrencyCases),
                         [](const ::testing::TestParamInfo<FvCurrencyCase>& info) { return info.param.Name; });

TEST_F(FvDocumentTest, LargestTotalCountsRecalculatedTotalsOnlyWithARecalculation)
{
    TFvTestInvoice invoice;
    invoice.Net = FvMoney("100.00");
    invoice.Tax = FvMoney("23.00");
    invoice.Gross = FvMoney("123.00");
    invoice.RecalcGross = FvMoney("530.12");
    EXPECT_EQ(invoice.GetLargestTotal(), FvMoney("123.00"));
    invoice.GetDocumentData()->BaseCurrency.SetValue(2);
    invoice.GetDocumentData()->RecalcCurrency.SetValue(1);
    invoice.GetDocumentData()->RecalcBetweenCurrencies.SetValue(true);
    EXPECT_EQ(invoice.GetLargestTotal(), FvMoney("530.12"));
}

TEST_F(FvDocumentTest, AmountDueIsAbsoluteAndThePartiesFollowTheSale)
{
    TFvTestInvoice invoice;
    invoice.Gross = FvMoney("-40.00");
    EXPECT_EQ(invoice.GetAmountDue(), FvMoney("40.00"));
    EXPECT_EQ(invoice.GetPayableAmount(), FvMoney("-40.00"));
    EXPECT_EQ(invoice.GetPayer(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetPayee(), invoice.GetIssuer());
    EXPECT_NE(invoice.GetPayer(), nullptr);
    EXPECT_EQ(invoice.GetTaxRateCount(), 0u);
    EXPECT_EQ(invoice.GetNetAtRate(0.23), Currency());
}

struct FvSimplifiedCase {
    unsigned DocumentType;
    bool Allowed;
};

TEST_F(FvDocumentTest, OnlyRegularInvoicesCanBeSimplifiedOrExempt)
{
    const FvSimplifiedCase cases[] = {{1, true}, {2, true}, {3, false}, {5, true}, {6, true}, {7, false}, {9, false}};
    for (const FvSimplifiedCase& c : cases) {
        TFvTestInvoice invoice;
        invoice.GetDocumentData()->DocumentType.SetValue(c.DocumentType);
        EXPECT_EQ(invoice.SetSimplified(), c.Allowed) << c.DocumentType;
        EXPECT_EQ(invoice.GetInvoiceData()->Simplified.GetValue(), c.Allowed) << c.DocumentType;
        EXPECT_EQ(invoice.SetVatExempt(), c.Allowed) << c.DocumentType;
        EXPECT_EQ(invoice.GetInvoiceData()->VatExempt.GetValue(), c.Allowed) << c.DocumentType;
        EXPECT_TRUE(invoice.ClearSimplified());
        EXPECT_TRUE(invoice.ClearVatExempt());
        EXPECT_FALSE(invoice.GetInvoiceData()->Simplified.GetValue());
        EXPECT_FALSE(invoice.GetInvoiceData()->VatExempt.GetValue());
    }
}

TEST_F(FvDocumentTest, AnInvoiceOwnedByAnInvoiceCycleIsItsPattern)
{
    TBasicDataObject cycle(69, nullptr, 0, false);
    auto* pattern = new TFvTestInvoice(&cycle, 4005); // the cycle owns it
    EXPECT_TRUE(pattern->IsCyclePattern());
    TBasicDataObject folder(70, nullptr, 0, false);
    EXPECT_FALSE((new TFvTestInvoice(&folder, 4005))->IsCyclePattern());
    EXPECT_FALSE(TFvTestInvoice().IsCyclePattern());
}

// ---- missing data

struct FvMissingCase {
    const char* Name;
    unsigned DocumentType;
    bool Simplified;
    bool UndefinedRecipient;
    const char* SellerNip;
    const char* SellerPesel;
    unsigned SellerCategory;
    const char* PurchaserName;
    const char* PurchaserNip;
    unsigned Expected;
};

const FvMissingCase FvMissingCases[] = {
    {"Complete", 1, false, false, "1234563218", "", 2, "Nabywca", "", 0},
    {"SellerWithoutNip", 1, false, false, "  ", "", 2, "Nabywca", "", 2},
    {"RRSellerWithPeselOnly", 3, false, false, "", "80022912345", 2, "Nabywca", "5260250274", 0},
    {"RRSellerWithoutNipOrPesel", 3, false, false, "", "", 2, "Nabywca", "5260250274", 2},
    {"RRPersonWithoutIdentityDocument", 3, false, false, "", "80022912345", 1, "Nabywca", "5260250274", 2},
    {"RRPurchaserWithoutNip", 3, false, false, "", "80022912345", 2, "Nabywca", "", 4},
    {"PurchaserWithoutName", 1, false, false, "1234563218", "", 2, "", "", 4},
    {"UndefinedRecipientNeedsNothing", 1, false, true, "1234563218", "", 2, "", "", 0},
    {"SimplifiedWithUndefinedRecipient", 1, true, true, "1234563218", "", 2, "", "", 0},
    {"SimplifiedNeedsPurchaserNip", 1, true, false, "1234563218", "", 2, "Nabywca", "", 4},
    {"SimplifiedWithPurchaserNip", 1, true, false, "1234563218", "", 2, "", "5260250274", 0},
};

class FvMissingData : public FvDocumentTest, public ::testing::WithParamInterface<FvMissingCase> {};

TEST_P(FvMissingData, Flags)
{
    const FvMissingCase& c = GetParam();
    TFvTestInvoice invoice;
    TBasicDocumentData& data = *invoice.GetDocumentData();
    data.DocumentType.SetValue(c.DocumentType);
    data.SerialNo.SetValue(QStringLiteral("FV 7/2024"));
    data.UndefinedRecipient.SetValue(c.UndefinedRecipient);
    invoice.GetInvoiceData()->Simplified.SetValue(c.Simplified);
    TCustomer& seller = *invoice.GetSaleSeller();
    seller.Name.SetValue(QStringLiteral("Sprzedawca"));
    seller.Address.SetValue(QStringLiteral("ul. Polna 1\r\n00-001 Warszawa"));
    seller.Nip.SetValue(QString::fromUtf8(c.SellerNip));
    seller.Pesel.SetValue(QString::fromUtf8(c.SellerPesel));
    seller.Category.SetValue(c.SellerCategory);
    TCustomer& purchaser = *invoice.GetSalePurchaser();
    purchaser.Name.SetValue(QString::fromUtf8(c.PurchaserName));
    purchaser.Address.SetValue(QStringLiteral("ul. Leśna 2"));
    purchaser.Nip.SetValue(QString::fromUtf8(c.PurchaserNip));
    EXPECT_EQ(invoice.GetMissingDataFlags(), c.Expected);
    data.SerialNo.SetValue(QStringLiteral("   "));
    EXPECT_EQ(invoice.GetMissingDataFlags(), c.Expected | 1u);
}

INSTANTIATE_TEST_SUITE_P(SaleDocuments, FvMissingData, ::testing::ValuesIn(FvMissingCases),
                         [](const ::testing::TestParamInfo<FvMissingCase>& info) { return info.param.Name; });

// ---- payment documents of the invoice

TEST_F(FvDocumentTest, CashDocumentsAreFoundAddedAndRemoved)
{
    TFvTestInvoice invoice;
    TPaymentReceipt* first = invoice.AddCashReceipt();
    TPaymentReceipt* payment = invoice.AddCashPayment();
    TPaymentReceipt* second = invoice.AddCashReceipt();
    ASSERT_TRUE(first && payment && second);
    EXPECT_TRUE(first->IsInserted());
    EXPECT_EQ(first->GetDocumentType(), 11u);
    EXPECT_EQ(payment->GetDocumentType(), 12u);
    EXPECT_EQ(invoice.FindCashReceipt(), first);
    EXPECT_EQ(invoice.FindCashPayment(), payment);

    // A stored cash document stays listed, marked deleted, and is skipped.
    first->SetInserted(false);
    invoice.RemoveCashDocument(first);
    EXPECT_TRUE(first->IsDeleted());
    EXPECT_EQ(invoice.FindCashReceipt(), second);

    // One that is not in the list changes nothing.
    TPaymentReceipt stranger;
    invoice.RemoveCashDocument(&stranger);
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetActiveCount(), 2u);

    Zoreradarod::TRemittanceForm* form = invoice.AddRemittanceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDocumentType(), 13u);
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), form);
    invoice.RemoveCashDocument(form); // never stored: it leaves the list
    EXPECT_EQ(invoice.GetRemittanceForms()->GetCount(), 0u);
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), nullptr);
}

TEST_F(FvDocumentTest, DuplicateCopiesTheSourceAsNewWithoutPayments)
{
    TFvTestInvoice source;
    source.SetId(40);
    source.GetDocumentData()->SerialNo.SetValue(QStringLiteral("FV 3/2024"));
    source.GetDocumentData()->DuplicateDate.SetValue(QDateToDateTime(QDate(2020, 1, 1)));
    source.GetInvoiceData()->StorePaymentInformation.SetValue(true);
    source.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
    source.GetPayments()->AddNewTyped()->Amount.SetValue(FvMoney("10.00"));

    TFvTestInvoice copy;
    copy.MakeDuplicateOf(source);
    EXPECT_EQ(copy.GetId(), 0u);
    EXPECT_EQ(copy.GetDocumentData()->SerialNo.AsString(), QStringLiteral("FV 3/2024"));
    EXPECT_EQ(copy.GetIssuer()->Name.AsString(), QStringLiteral("Sprzedawca"));
    EXPECT_TRUE(copy.GetDocumentData()->Duplicate.GetValue());
    EXPECT_EQ(double(copy.GetDocumentData()->DuplicateDate.GetValue()), double(QDateToDateTime(QDate(2024, 3, 15))));
    EXPECT_FALSE(copy.GetInvoiceData()->StorePaymentInformation.GetValue());
    EXPECT_EQ(copy.GetPayments()->GetActiveCount(), 0u);

    // A source of another object type changes nothing.
    Zoreradarod::TPaymentDocument other;
    TFvTestInvoice untouched;
    untouched.MakeDuplicateOf(other);
    EXPECT_FALSE(untouched.GetDocumentData()->Duplicate.GetValue());
}

// ---- the whole tree in object XML

TEST_F(FvDocumentTest, InvoiceTreeSurvivesObjectXmlWithIdsLinksAndValues)
{
    TFvTestInvoice invoice;
    invoice.SetId(7);
    uint32_t nextId = 100;
    auto stamp = [&nextId](TBasicDataObject* object) { object->SetId(nextId++); };
    TBasicDocumentData& data = *invoice.GetDocumentData();
    stamp(&data);
    invoice.DocumentDataId.SetValue(data.GetId());
    data.SerialNo.SetValue(QStringLiteral("FV 12/2024 <&>"));
    data.BaseCurrency.SetValue(1);
    data.DocumentType.SetValue(1);
    stamp(invoice.GetIssuer());
    data.IssuerId.SetValue(invoice.GetIssuer()->GetId());
    invoice.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca „Żuk” sp. z o.o."));
    invoice.GetIssuer()->Account.SetValue(QStringLiteral("12 3456 7890"));
    stamp(invoice.GetRecipient());
    data.RecipientId.SetValue(invoice.GetRecipient()->GetId());
    invoice.GetRecipient()->Name.SetValue(QStringLiteral("Nabywca"));
    invoice.GetRecipient()->Address.SetValue(QStringLiteral("ul. Leśna 2\r\n00-002 Łódź"));
    Zoreradarod::TBasicInvoiceData& invoiceData = *invoice.GetInvoiceData();
    stamp(&invoiceData);
    invoice.InvoiceDataId.SetValue(invoiceData.GetId());
    invoiceData.StorePaymentInformation.SetValue(true);
    invoiceData.Discount.SetValue(0.05);
    stamp(invoice.GetSaleData());
    invoice.SaleDataId.SetValue(invoice.GetSaleData()->GetId());
    TPaymentTerms& terms = *invoice.GetPaymentTerms();
    stamp(&terms);
    invoice.GetSaleData()->PaymentTermsId.SetValue(terms.GetId());
    terms.Kind.SetValue(1);
    terms.Count.SetValue(14);
    terms.Mode.SetValue(1);
    for (const char* amount : {"60.00", "50.25"}) {
        Zoreradarod::TPayment* payment = invoice.GetPayments()->AddNewTyped();
        stamp(payment);
        payment->DocumentId.SetValue(invoiceData.GetId());
        payment->Amount.SetValue(FvMoney(amount));
        payment->Date.SetValue(QDateToDateTime(QDate(2024, 3, 1)));
    }
    Zoreradarod::TRemittanceForm* form = invoice.AddRemittanceForm();
    stamp(form);
    form->InvoiceDataId.SetValue(invoiceData.GetId());
    form->InvoiceId.SetValue(invoice.GetId());
    stamp(form->GetDocumentData());
    stamp(form->GetPaymentData());
    stamp(form->GetRemittanceData());
    form->SetRecipientsAccount(QStringLiteral("98 7654"));
    form->SetAmount(FvMoney("123.45"));
    TPaymentReceipt* cash = invoice.AddCashPayment();
    stamp(cash);
    cash->InvoiceDataId.SetValue(invoiceData.GetId());
    stamp(cash->GetDocumentData());
    cash->SetRemitterText(QStringLiteral("Kasa\r\ngłówna"));
    for (TBasicDataObject* object : {static_cast<TBasicDataObject*>(form), static_cast<TBasicDataObject*>(cash)})
        object->SetInserted(false);

    const QByteArray xml = Fvmodeltest::FvFullXml(invoice);
    TFvTestInvoice back;
    ASSERT_TRUE(back.ApplyReplyText(xml, false));
    EXPECT_EQ(Fvmodeltest::FvFullXml(back).toStdString(), xml.toStdString());
    EXPECT_EQ(back.GetId(), 7u);
    EXPECT_EQ(back.GetDocumentData()->SerialNo.AsString(), QStringLiteral("FV 12/2024 <&>"));
    EXPECT_EQ(back.GetRecipient()->Address.AsString(), QStringLiteral("ul. Leśna 2\r\n00-002 Łódź"));
    EXPECT_EQ(back.GetPaymentTerms()->Count.GetValue(), 14);
    ASSERT_EQ(back.GetPayments()->GetCount(), 2u);
    EXPECT_EQ(back.GetPayments()->GetPaidTotal(), FvMoney("110.25"));
    EXPECT_EQ(back.GetPayments()->GetTypedItem(1)->DocumentId.GetValue(), invoiceData.GetId());
    ASSERT_NE(back.GetFirstRemittanceForm(), nullptr);
    EXPECT_EQ(back.GetFirstRemittanceForm()->GetId(), form->GetId());
    EXPECT_EQ(back.GetFirstRemittanceForm()->GetRecipientsAccount(), QStringLiteral("98 7654"));
    ASSERT_NE(back.FindCashPayment(), nullptr);
    EXPECT_EQ(back.FindCashPayment()->GetRemitterText(), QStringLiteral("Kasa\r\ngłówna"));
    EXPECT_EQ(double(back.GetDueDate()), double(invoice.GetDueDate()));

    // A reader that knows no class keeps it all as well.
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(xml));
    EXPECT_EQ(Fvmodeltest::FvFullXml(generic).toStdString(), xml.toStdString());
}

} // namespace
