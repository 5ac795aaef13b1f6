#include "fvmodeltest.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/actualissuer.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/order.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/reminder.h"
#include "invoices/model/rrinvoice.h"

#include "datacore/selectquery.h"

#include <functional>
#include <memory>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::TActualRecipient;
using Zoreradarod::TCustomer;

// A customer with an optional role-1 party of the given name.
struct FvParty {
    const char* Name;
    const char* Nip;
    const char* Pesel;
    const char* Role1Name; // null: no party
};

void FillFvCustomer(TCustomer& customer, const FvParty& party)
{
    customer.Name.SetValue(QString::fromUtf8(party.Name));
    customer.Nip.SetValue(QString::fromUtf8(party.Nip));
    customer.Pesel.SetValue(QString::fromUtf8(party.Pesel));
    if (party.Role1Name)
        customer.GetActualRecipients()->GetOrAddRole1()->GetCustomer()->Name.SetValue(
            QString::fromUtf8(party.Role1Name));
}

struct FvDuplicateCase {
    const char* Name;
    FvParty A;
    FvParty B;
    bool Duplicates;
};

const FvDuplicateCase FvDuplicateCases[] = {
    {"NipsDifferingInSeparators", {"A", "123-456-32-18", "", nullptr}, {"B", "1234563218", "", nullptr}, true},
    {"DifferentNipsSameName", {"Firma", "1234563218", "", nullptr}, {"Firma", "9876543210", "", nullptr}, false},
    {"NipOnOneSideOnly", {"Firma", "1234563218", "", nullptr}, {"Firma", "", "", nullptr}, false},
    {"SameNipDifferentRole1Party",
     {"A", "1234563218", "", "Odbiorca"},
     {"A", "1234563218", "", "Inny"},
     false},
    {"SameNipRole1PartyNameDiffersInCase",
     {"A", "1234563218", "", "ODBIORCA"},
     {"A", "1234563218", "", "odbiorca"},
     true},
    {"SameNipRole1PartyOnOneSide", {"A", "1234563218", "", "Odbiorca"}, {"A", "1234563218", "", nullptr}, false},
    {"PeselSameDigits", {"Jan", "", "800229-12345", nullptr}, {"Anna", "", "80022912345", nullptr}, true},
    {"PeselDiffers", {"Jan", "", "80022912345", nullptr}, {"Jan", "", "80022912346", nullptr}, false},
    {"NamesDifferingInCase", {"Jan Kowalski", "", "", nullptr}, {"JAN KOWALSKI", "", "", nullptr}, true},
    {"NamesDiffer", {"Jan Kowalski", "", "", nullptr}, {"Anna Nowak", "", "", nullptr}, false},
    // "brak" written for a missing NIP does not make two customers one.
    {"NipWithoutDigitsIsNoNip", {"Jan Kowalski", "brak", "", nullptr}, {"Anna Nowak", "brak", "", nullptr}, false},
    {"NipWithoutDigitsFallsBackToName", {"Jan Kowalski", "-", "", nullptr}, {"jan kowalski", "", "", nullptr}, true},
    // A PESEL without a digit has the same digits as no PESEL at all.
    {"PeselWithoutDigitsAndNoPesel", {"Jan Kowalski", "", "brak", nullptr}, {"Anna Nowak", "", "", nullptr}, true},
    {"PeselWithoutDigitsAndAPesel", {"Jan Kowalski", "", "brak", nullptr}, {"Jan Kowalski", "", "80022912345", nullptr},
     false},
};

class FvCustomerDuplicates : public FvModelTest, public ::testing::WithParamInterface<FvDuplicateCase> {};

TEST_P(FvCustomerDuplicates, Tell)
{
    const FvDuplicateCase& c = GetParam();
    TCustomer a, b;
    FillFvCustomer(a, c.A);
    FillFvCustomer(b, c.B);
    EXPECT_EQ(a.IsDuplicateOf(b), c.Duplicates);
    EXPECT_EQ(b.IsDuplicateOf(a), c.Duplicates);
}

TEST_P(FvCustomerDuplicates, KeysMeetExactlyForDuplicates)
{
    const FvDuplicateCase& c = GetParam();
    TCustomer a, b;
    FillFvCustomer(a, c.A);
    FillFvCustomer(b, c.B);
    EXPECT_EQ(Fvmodeltest::DuplicateKeysMeet(a, b), c.Duplicates);
}

INSTANTIATE_TEST_SUITE_P(Customers, FvCustomerDuplicates, ::testing::ValuesIn(FvDuplicateCases),
                         [](const ::testing::TestParamInfo<FvDuplicateCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, CustomerDefaultsAndDiscountClamp)
{
    TCustomer customer;
    EXPECT_EQ(customer.IdDate.AsString(), QStringLiteral("2000-01-01"));
    EXPECT_EQ(customer.Category.GetValue(), 1u);
    customer.Discount.SetValue(1.5);
    EXPECT_EQ(customer.Discount.GetValue(), 1.0);
    customer.Discount.SetValue(-0.1);
    EXPECT_EQ(customer.Discount.GetValue(), 0.0);
    customer.Discount.SetValue(0.15);
    EXPECT_EQ(customer.Discount.GetValue(), 0.15);
    EXPECT_FALSE(customer.IsDuplicateOf(TBasicDataObject(17, nullptr, 0, false)));
    EXPECT_EQ(customer.Compare(customer, 0), 0);
}

TEST_F(FvModelTest, CustomerNameWithAddressAndCompleteness)
{
    TCustomer customer;
    EXPECT_FALSE(customer.IsComplete());
    customer.Name.SetValue(QStringLiteral("Firma Sp. z o.o."));
    customer.Address.SetValue(QStringLiteral("ul. Długa 1\r\n00-001 Warszawa  "));
    EXPECT_EQ(customer.GetNameWithAddress(), QStringLiteral("Firma Sp. z o.o., ul. Długa 1, 00-001 Warszawa"));
    EXPECT_TRUE(customer.IsComplete());
    customer.Address.SetValue(QStringLiteral("  "));
    EXPECT_FALSE(customer.IsComplete());
    // Trimmed of blanks and control characters only: a no-break space at an end stays.
    customer.Name.SetValue(QStringLiteral("\tFirma\u00a0"));
    customer.Address.SetValue(QStringLiteral("Długa 1\u00a0\x01"));
    EXPECT_EQ(customer.GetNameWithAddress(), QStringLiteral("Firma\u00a0, Długa 1\u00a0"));
}

TEST_F(FvModelTest, ActualRecipientRolesKeepOneActivePartyEach)
{
    TCustomer customer;
    Zoreradarod::TActualRecipientsList* parties = customer.GetActualRecipients();
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->GetLinkColumn(), 2082);
    EXPECT_EQ(parties->FindRole1(), nullptr);
    EXPECT_FALSE(parties->IsRole1Used());

    TActualRecipient* payer = parties->GetOrAddRole2();
    ASSERT_NE(payer, nullptr);
    EXPECT_EQ(payer->Role.GetValue(), 2u);
    EXPECT_TRUE(payer->IsInserted());
    ASSERT_NE(payer->GetCustomer(), nullptr);
    EXPECT_EQ(payer->GetCustomer()->GetLinkColumn(), 2083);
    EXPECT_EQ(parties->GetOrAddRole2(), payer);
    TActualRecipient* receiver = parties->GetOrAddRole1();
    EXPECT_NE(receiver, payer);
    EXPECT_EQ(parties->GetCount(), 2u);

    parties->SetUseFlags();
    EXPECT_TRUE(parties->IsRole1Used());
    EXPECT_TRUE(parties->IsRole2Used());
    parties->ClearUseFlags();
    EXPECT_FALSE(parties->IsRole2Used());

    // A party marked deleted no longer counts: the next request adds a new one.
    receiver->SetInserted(false);
    parties->MarkDeleted(receiver);
    EXPECT_EQ(parties->FindRole1(), nullptr);
    TActualRecipient* replacement = parties->GetOrAddRole1();
    EXPECT_NE(replacement, receiver);
    EXPECT_EQ(parties->GetCount(), 3u);
}

TEST_F(FvModelTest, ActualIssuerCarriesItsCustomer)
{
    Zoreradarod::TActualIssuersList issuers(nullptr, 2062, 0);
    Zoreradarod::TActualIssuer* issuer = issuers.AddNewTyped();
    ASSERT_NE(issuer, nullptr);
    EXPECT_EQ(issuer->GetTypeId(), 91);
    ASSERT_NE(issuer->GetCustomer(), nullptr);
    EXPECT_EQ(issuer->GetCustomer()->GetLinkColumn(), 2063);
    EXPECT_EQ(issuers.GetQuery()->GetQueryId(), 96u);
}

// ---- the role of a party in each class of document

using Zoreradarod::TBasicDocument;

// The parties a case asks about, by what they are to the document.
enum class FvRoleParty {
    Issuer,
    Recipient,
    CorrectedSeller,
    CorrectedPurchaser,
    UsedReceiver,   // the recipient's role-1 party, its use flag set
    UnusedReceiver, // the same with the flag clear
    IssuersTwin,    // another object with the issuer's values
};

const TCustomer* FvRolePartyOf(TBasicDocument& document, FvRoleParty party, TCustomer& twin)
{
    const auto* correction = dynamic_cast<const Zoreradarod::TCrtDocument*>(&document);
    switch (party) {
    case FvRoleParty::Issuer:
        return document.GetIssuer();
    case FvRoleParty::Recipient:
        return document.GetRecipient();
    case FvRoleParty::CorrectedSeller:
        return correction ? correction->GetCorrectedSeller() : nullptr;
    case FvRoleParty::CorrectedPurchaser:
        return correction ? correction->GetCorrectedPurchaser() : nullptr;
    case FvRoleParty::UsedReceiver:
    case FvRoleParty::UnusedReceiver: {
        TActualRecipient* receiver = document.GetRecipient()->GetActualRecipients()->GetOrAddRole1();
        receiver->Use.SetValue(party == FvRoleParty::UsedReceiver);
        return receiver->GetCustomer();
    }
    case FvRoleParty::IssuersTwin:
        twin.AssignValues(*document.GetIssuer(), false, false);
        return &twin;
    }
    return nullptr;
}

struct FvRoleCase {
    const char* Name;
    std::function<std::unique_ptr<TBasicDocument>()> Document;
    FvRoleParty Party;
    int Role;
};

template <class TDocument>
std::unique_ptr<TBasicDocument> FvDocument()
{
    return std::make_unique<TDocument>();
}

// An RR invoice printed by the purchaser (0) or by the farmer who sells (1).
std::function<std::unique_ptr<TBasicDocument>()> FvRRInvoice(unsigned printedBy)
{
    return [printedBy] {
        auto invoice = std::make_unique<Zoreradarod::TRRInvoice>();
        invoice->GetDocumentData()->PrintedBy.SetValue(printedBy);
        return std::unique_ptr<TBasicDocument>(std::move(invoice));
    };
}

const FvRoleCase FvRoleCases[] = {
    {"OrderIssuer", FvDocument<Zoreradarod::TOrder>, FvRoleParty::Issuer, 1},
    {"OrderRecipient", FvDocument<Zoreradarod::TOrder>, FvRoleParty::Recipient, 2},
    {"ReminderIssuer", FvDocument<Zoreradarod::TReminder>, FvRoleParty::Issuer, 1},
    {"ReminderRecipient", FvDocument<Zoreradarod::TReminder>, FvRoleParty::Recipient, 2},
    {"InterestNoteIssuer", FvDocument<Zoreradarod::TInterestNote>, FvRoleParty::Issuer, 1},
    {"InterestNoteRecipient", FvDocument<Zoreradarod::TInterestNote>, FvRoleParty::Recipient, 2},
    {"AccountingNoteIssuer", FvDocument<Zoreradarod::TAccountingNote>, FvRoleParty::Issuer, 1},
    {"AccountingNoteRecipient", FvDocument<Zoreradarod::TAccountingNote>, FvRoleParty::Recipient, 2},
    {"AnEqualCustomerIsNoParty", FvDocument<Zoreradarod::TAccountingNote>, FvRoleParty::IssuersTwin, 0},
    {"VatInvoiceSeller", FvDocument<Zoreradarod::TRegularInvoice>, FvRoleParty::Issuer, 1},
    {"VatInvoicePurchaser", FvDocument<Zoreradarod::TRegularInvoice>, FvRoleParty::Recipient, 2},
    {"ReceiptSeller", FvDocument<Zoreradarod::TReceipt>, FvRoleParty::Issuer, 1},
    // The farmer sells: on an RR invoice the seller takes role 2, whoever prints it.
    {"RRInvoiceByPurchaserPurchaser", FvRRInvoice(0), FvRoleParty::Issuer, 1},
    {"RRInvoiceByPurchaserSeller", FvRRInvoice(0), FvRoleParty::Recipient, 2},
    {"RRInvoiceBySellerSeller", FvRRInvoice(1), FvRoleParty::Issuer, 2},
    {"RRInvoiceBySellerPurchaser", FvRRInvoice(1), FvRoleParty::Recipient, 1},
    {"CorrectingInvoiceSeller", FvDocument<Zoreradarod::TCrtInvoice>, FvRoleParty::Issuer, 1},
    {"CorrectingInvoicePurchaser", FvDocument<Zoreradarod::TCrtInvoice>, FvRoleParty::Recipient, 2},
    {"CorrectingNoteIssuer", FvDocument<Zoreradarod::TCrtNote>, FvRoleParty::Issuer, 1},
    {"CorrectingNoteCorrectedSeller", FvDocument<Zoreradarod::TCrtNote>, FvRoleParty::CorrectedSeller, 1},
    {"CorrectingNoteRecipient", FvDocument<Zoreradarod::TCrtNote>, FvRoleParty::Recipient, 2},
    {"CorrectingNoteCorrectedPurchaser", FvDocument<Zoreradarod::TCrtNote>, FvRoleParty::CorrectedPurchaser, 2},
    {"DailyReportIssuer", FvDocument<Zoreradarod::TDailyReport>, FvRoleParty::Issuer, 1},
    {"DailyReportAnyCustomer", FvDocument<Zoreradarod::TDailyReport>, FvRoleParty::IssuersTwin, 1},
    {"DispatchedNoteIssuer", FvDocument<Zoreradarod::TGoodsDispatchedNote>, FvRoleParty::Issuer, 1},
    {"DispatchedNoteRecipient", FvDocument<Zoreradarod::TGoodsDispatchedNote>, FvRoleParty::Recipient, 2},
    {"DispatchedNoteReceiverInUse", FvDocument<Zoreradarod::TGoodsDispatchedNote>, FvRoleParty::UsedReceiver, 2},
    {"DispatchedNoteReceiverNotInUse", FvDocument<Zoreradarod::TGoodsDispatchedNote>, FvRoleParty::UnusedReceiver, 0},
    {"ReceivedNoteIssuer", FvDocument<Zoreradarod::TGoodsReceivedNote>, FvRoleParty::Issuer, 1},
    {"ReceivedNoteSupplier", FvDocument<Zoreradarod::TGoodsReceivedNote>, FvRoleParty::Recipient, 2},
    {"PaymentDocumentHasNoRoles", FvDocument<Zoreradarod::TPaymentReceipt>, FvRoleParty::Issuer, 0},
};

class FvCustomerRoles : public FvModelTest, public ::testing::WithParamInterface<FvRoleCase> {};

TEST_P(FvCustomerRoles, InTheDocument)
{
    const FvRoleCase& c = GetParam();
    const std::unique_ptr<TBasicDocument> document = c.Document();
    TCustomer twin;
    const TCustomer* party = FvRolePartyOf(*document, c.Party, twin);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->GetRoleInDocument(document.get()), c.Role);
}

INSTANTIATE_TEST_SUITE_P(Documents, FvCustomerRoles, ::testing::ValuesIn(FvRoleCases),
                         [](const ::testing::TestParamInfo<FvRoleCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, CustomerHasNoRoleWithoutADocument)
{
    EXPECT_EQ(TCustomer().GetRoleInDocument(nullptr), 0);
}

} // namespace
