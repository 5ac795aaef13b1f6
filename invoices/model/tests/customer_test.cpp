#include "fvmodeltest.h"

#include "invoices/model/actualissuer.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"

#include "datacore/selectquery.h"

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
    Zoreradarod::TActualIssuer* issuer = issuers.NewItem();
    ASSERT_NE(issuer, nullptr);
    EXPECT_EQ(issuer->GetTypeId(), 91);
    ASSERT_NE(issuer->GetCustomer(), nullptr);
    EXPECT_EQ(issuer->GetCustomer()->GetLinkColumn(), 2063);
    EXPECT_EQ(issuers.GetQuery()->GetQueryId(), 96u);
}

} // namespace
