#include "ledger/model/book.h"

#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"
#include "ledgertest.h"
#include "storetest.h"

#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

class Books : public LedgerTest {};

void ExpectTwelveNewMonths(const TContributionMonthsList* months)
{
    ASSERT_NE(months, nullptr);
    ASSERT_EQ(months->GetActiveCount(), 12u);
    for (unsigned n = 1; n <= 12; ++n) {
        const TContributionMonth* month = months->FindByMonth(n);
        ASSERT_NE(month, nullptr) << n;
        EXPECT_TRUE(month->IsInserted());
        EXPECT_EQ(month->SocialInsurance.GetValue(), Currency());
        EXPECT_EQ(month->HealthInsurance.GetValue(), Currency());
    }
}

TEST_F(Books, BuiltIn2019HasItsYearTwelveMonthsAndCompany)
{
    for (int month : {1, 12}) {
        SetToday(2019, month, month == 1 ? 1 : 31);
        TBook book;
        EXPECT_EQ(book.Year.GetValue(), 2019);
        EXPECT_EQ(book.FirstMonth.GetValue(), 1);
        EXPECT_TRUE(book.VatTaxable.GetValue());
        EXPECT_EQ(book.FirstPosition.GetValue(), 1u);
        EXPECT_FALSE(book.HasExternalPredecessor.GetValue());
        ASSERT_NE(book.GetCompany(), nullptr);
        EXPECT_EQ(book.GetCompany()->GetBook(), &book);
        TBookMonthsList* months = book.GetMonths();
        ASSERT_NE(months, nullptr);
        ASSERT_EQ(months->GetCount(), 12u);
        for (unsigned i = 0; i < 12; ++i) {
            TBookMonth* m = months->GetTypedItem(i);
            EXPECT_EQ(m->MonthNumber.GetValue(), int(i) + 1);
            EXPECT_EQ(m->Status.GetValue(), unsigned(msEmpty));
            EXPECT_TRUE(m->IsInserted());
            EXPECT_EQ(m->GetBook(), &book);
            EXPECT_EQ(m->GetItems()->GetCount(), 0u);
        }
        EXPECT_EQ(months->FindByMonth(0), nullptr);
        EXPECT_EQ(months->FindByMonth(13), nullptr);
        EXPECT_EQ(months->GetBook(), &book);
    }
}

TEST_F(Books, BareBookHasNeitherMonthsNorCompany)
{
    TBook book(nullptr, 0, true);
    EXPECT_EQ(book.GetMonths(), nullptr);
    EXPECT_EQ(book.GetCompany(), nullptr);
    EXPECT_EQ(book.GetSubObjectCount(), 0u);
}

TEST_F(Books, AssignAsNewBookGivesFreshMonthsAndContributionMonths)
{
    TBook model;
    model.SetId(7);
    model.Year.SetValue(2018);
    model.FirstMonth.SetValue(3);
    model.InitialSales.SetValue(Money("123.45"));
    TCompany& company = *model.GetCompany();
    company.SetId(8);
    company.LastName.SetValue("Nowak");
    company.IsPartnership.SetValue(true);
    company.GetContributions()->TaxationMethod.SetValue(tmFlat);
    company.GetContributions()->GetMonths()->FindByMonth(5)->SocialInsurance.SetValue(Money("900.00"));
    for (const char* name : {"Anna", "Piotr"}) {
        TPartner* partner = company.GetPartners()->AddNewTyped();
        partner->FirstName.SetValue(name);
        partner->Share.SetValue(0.5);
        partner->GetContributions()->GetMonths()->FindByMonth(1)->HealthInsurance.SetValue(Money("300.00"));
    }
    for (int month = 1; month <= 10; ++month) {
        TBookItem* item = model.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->Amount.SetValue(Money("10.00"));
    }
    model.ClearStateFlags(); // as loaded from the store

    TBook book;
    book.AssignAsNewBook(model);

    EXPECT_EQ(book.GetId(), 0u);
    EXPECT_EQ(book.Year.GetValue(), 2018);
    EXPECT_EQ(book.FirstMonth.GetValue(), 3);
    EXPECT_EQ(book.InitialSales.GetValue(), Money("123.45"));
    TBookMonthsList* months = book.GetMonths();
    EXPECT_EQ(months->GetActiveCount(), 12u);
    EXPECT_EQ(months->GetEntriesCount(), 0u);
    for (int month = 1; month <= 12; ++month) {
        TBookMonth* m = months->FindByMonth(month);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->IsInserted());
        EXPECT_EQ(m->GetItems()->GetCount(), 0u);
    }
    const TCompany& copy = *book.GetCompany();
    EXPECT_EQ(copy.GetId(), 0u);
    EXPECT_EQ(copy.LastName.GetValue(), "Nowak");
    EXPECT_TRUE(copy.IsPartnership.GetValue());
    EXPECT_EQ(copy.GetContributions()->TaxationMethod.GetValue(), unsigned(tmFlat));
    ExpectTwelveNewMonths(copy.GetContributions()->GetMonths());
    ASSERT_EQ(copy.GetPartners()->GetActiveCount(), 2u);
    EXPECT_TRUE(copy.GetPartners()->IsSameAs(*company.GetPartners()));
    for (unsigned i = 0; i < 2; ++i) {
        const TPartner* partner = copy.GetPartners()->GetTypedItem(i);
        EXPECT_TRUE(partner->IsInserted());
        EXPECT_EQ(partner->Share.GetValue(), 0.5);
        ExpectTwelveNewMonths(partner->GetContributions()->GetMonths());
    }

    // The model is unchanged.
    EXPECT_EQ(model.GetId(), 7u);
    EXPECT_EQ(model.GetMonths()->GetEntriesCount(), 10u);
    EXPECT_EQ(company.GetContributions()->GetMonths()->FindByMonth(5)->SocialInsurance.GetValue(), Money("900.00"));
    EXPECT_FALSE(model.GetMonths()->GetTypedItem(0)->IsDeleted());
}

TEST_F(Books, MonthSumsFollowTheOpeningMonthAndClosedOnlyRules)
{
    TBook book;
    book.HasExternalPredecessor.SetValue(true);
    book.FirstMonth.SetValue(4);
    book.InitialSales.SetValue(Money("1000.00"));
    book.InitialWages.SetValue(Money("10.00"));
    book.InitialOtherExpenses.SetValue(Money("5.00"));
    TBookMonthsList& months = *book.GetMonths();
    for (int m = 1; m <= 3; ++m)
        months.FindByMonth(m)->Status.SetValue(msNotApplicable);
    TBookItem* item = months.FindByMonth(4)->GetItems()->AddNewTyped();
    item->Amount.SetValue(Money("50.00"));

    EXPECT_EQ(months.FindByMonth(2)->GetSales(), Currency());
    EXPECT_TRUE(months.FindByMonth(3)->IsOpeningMonth());
    EXPECT_EQ(months.FindByMonth(3)->GetSales(), Money("1000.00"));
    EXPECT_EQ(months.FindByMonth(3)->GetTotalExpenses(), Money("15.00"));
    EXPECT_EQ(months.FindByMonth(4)->GetSales(), Money("50.00"));

    months.SetClosedOnly(true);
    EXPECT_EQ(months.FindByMonth(4)->GetSales(), Currency());
    months.FindByMonth(4)->Status.SetValue(msClosed);
    EXPECT_EQ(months.FindByMonth(4)->GetSales(), Money("50.00"));

    book.HasExternalPredecessor.SetValue(false);
    EXPECT_FALSE(months.FindByMonth(3)->IsOpeningMonth());
    EXPECT_EQ(months.FindByMonth(3)->GetSales(), Currency());
}

TEST_F(Books, CompanyDisplayNameAndCompleteness)
{
    TCompany company;
    company.FirstName.SetValue("Jan");
    company.LastName.SetValue("Nowak");
    EXPECT_EQ(company.GetDisplayName(), "Jan Nowak");
    company.FirstName.SetValue("");
    EXPECT_EQ(company.GetDisplayName(), "Nowak");
    company.FullName.SetValue("Nowak Usługi");
    EXPECT_EQ(company.GetDisplayName(), QStringLiteral("Nowak Usługi"));
    company.FullName.SetValue("   ");
    EXPECT_EQ(company.GetDisplayName(), "Nowak");
    company.IsPartnership.SetValue(true);
    company.FullName.SetValue("");
    EXPECT_EQ(company.GetDisplayName(), "");

    TCompany person;
    person.IsPartnership.SetValue(false);
    for (TVarcharProperty* p : {&person.Nip, &person.Regon, &person.Street, &person.HouseNumber, &person.Town,
                                &person.PostalCode, &person.PostOffice, &person.Commune, &person.County,
                                &person.Voivodship, &person.Country, &person.FirstName, &person.LastName})
        p->SetValue("x");
    person.Pesel.SetValue(" ");
    person.BirthDate.SetAsString("1980-01-01");
    EXPECT_FALSE(person.IsComplete()); // no flat number
    person.FlatNumber.SetValue("1");
    EXPECT_TRUE(person.IsComplete()); // a blank PESEL counts as filled
    person.BirthDate.SetValue(TDateTime(EmptyDate));
    EXPECT_FALSE(person.IsComplete());
    person.IsPartnership.SetValue(true);
    EXPECT_FALSE(person.IsComplete());
    person.FullName.SetValue("Spółka");
    EXPECT_TRUE(person.IsComplete());
}

// A person's name is trimmed of blanks and control characters only, as the classic Trim
// does: a no-break space is part of the name and stays.
TEST_F(Books, CompanyPersonNameIsTrimmedOfBlanksAndControlsOnly)
{
    const struct {
        QString first;
        QString last;
        QString shown;
    } cases[] = {
        {QString(), QStringLiteral("Nowak"), QStringLiteral("Nowak")},
        {QStringLiteral(" Jan\t"), QStringLiteral("Nowak "), QStringLiteral("Jan\t Nowak")},
        {QStringLiteral("\tJan"), QStringLiteral("Nowak\t"), QStringLiteral("Jan Nowak")},
        {QString(), QStringLiteral("Nowak\u00A0"), QStringLiteral("Nowak\u00A0")},
        {QStringLiteral("\u00A0Jan"), QStringLiteral("Nowak"), QStringLiteral("\u00A0Jan Nowak")},
        {QStringLiteral("\u2003"), QString(), QStringLiteral("\u2003")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + "|" + c.last.toStdString());
        TCompany company;
        company.FirstName.SetValue(c.first);
        company.LastName.SetValue(c.last);
        EXPECT_EQ(company.GetDisplayName(), c.shown);
    }
}

TEST_F(Books, BareCompanyKeepsItsStoredContributionsId)
{
    TCompany company(nullptr, 0, true);
    EXPECT_EQ(company.GetPartners(), nullptr);
    EXPECT_EQ(company.GetContributions(), nullptr);
    company.ContributionsId.SetValue(42);
    EXPECT_EQ(company.GetPropertyByColumn(350)->AsString(), "42");
    EXPECT_EQ(company.BirthDate.GetValue(), TDateTime(EmptyDate));
}

TEST_F(Books, PartnerNamesAddressesAndIdentity)
{
    TPartner partner;
    EXPECT_EQ(partner.Share.GetValue(), 1.0);
    EXPECT_EQ(partner.BirthDate.AsString(), "2019-06-15");
    partner.FirstName.SetValue("Jan");
    partner.LastName.SetValue("Nowak");
    EXPECT_EQ(partner.GetDisplayName(), "Jan Nowak");
    partner.FirstName.SetValue(" ");
    EXPECT_EQ(partner.GetDisplayName(), "Nowak");

    partner.Street.SetValue("Polna");
    partner.HouseNumber.SetValue("5");
    partner.FlatNumber.SetValue("3");
    partner.PostalCode.SetValue("00-001");
    partner.Town.SetValue("Warszawa");
    EXPECT_EQ(partner.GetAddress(), "Polna 5/3 00-001 Warszawa");
    partner.FlatNumber.SetValue("");
    EXPECT_EQ(partner.GetAddress(), "Polna 5 00-001 Warszawa");
    partner.FlatNumber.SetValue("3");
    partner.HouseNumber.SetValue("");
    EXPECT_EQ(partner.GetAddress(), "Polna/3 00-001 Warszawa");

    TPartner a, b;
    for (TPartner* p : {&a, &b}) {
        p->FirstName.SetValue("Anna");
        p->LastName.SetValue("Kowalska");
        p->Nip.SetValue("1234567890");
    }
    a.Pesel.SetValue("80010100000");
    EXPECT_TRUE(a.IsSamePerson(b));
    b.LastName.SetValue("KOWALSKA");
    EXPECT_FALSE(a.IsSamePerson(b));
}

TEST_F(Books, PartnersListsCompareAndFind)
{
    TCompany one, two;
    EXPECT_TRUE(one.GetPartners()->IsSameAs(*two.GetPartners()));
    EXPECT_EQ(one.GetPartners()->GetCompany(), &one);
    TPartner* anna = one.GetPartners()->AddNewTyped();
    anna->FirstName.SetValue("Anna");
    EXPECT_FALSE(one.GetPartners()->IsSameAs(*two.GetPartners()));
    TPartner* other = two.GetPartners()->AddNewTyped();
    other->FirstName.SetValue("Anna");
    EXPECT_TRUE(one.GetPartners()->IsSameAs(*two.GetPartners()));
    EXPECT_EQ(one.GetPartners()->FindPartner(*other), anna);
    other->FirstName.SetValue("Ewa");
    EXPECT_EQ(one.GetPartners()->FindPartner(*other), nullptr);
    anna->SetDeleted(true);
    other->FirstName.SetValue("Anna");
    EXPECT_EQ(one.GetPartners()->FindPartner(*other), nullptr);
}

TEST_F(Books, ContributionsDefaultsAndMonths)
{
    TContributions contributions;
    EXPECT_EQ(contributions.TaxationMethod.GetValue(), 1u);
    EXPECT_TRUE(contributions.ApplyTaxFreeAmount.GetValue());
    EXPECT_FALSE(contributions.SettleLoss.GetValue());
    EXPECT_EQ(contributions.LossAmount.GetValue(), Currency());
    TContributionMonthsList& months = *contributions.GetMonths();
    ExpectTwelveNewMonths(&months);
    EXPECT_EQ(months.FindByMonth(0), nullptr);
    EXPECT_EQ(months.FindByMonth(13), nullptr);

    // Stored months are flagged deleted; new ones take their place.
    contributions.ClearStateFlags();
    TContributionMonth* oldMarch = months.FindByMonth(3);
    months.CreateMonths();
    EXPECT_EQ(months.GetCount(), 24u);
    EXPECT_TRUE(oldMarch->IsDeleted());
    EXPECT_NE(months.FindByMonth(3), oldMarch);
    EXPECT_TRUE(months.FindByMonth(3)->IsInserted());

    TContributions bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetMonths(), nullptr);
}

// Another model's factory, such as the invoice library's, knows none of the ledger's types.
class OtherModelFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t, bool) override { return nullptr; }
    bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownSignature(const QByteArray&) override { return false; }
};

TEST_F(Books, ContributionMonthsAreTheLedgersWhicheverModelIsCurrent)
{
    static OtherModelFactory other;
    TDataObjectFactory::Register(&other);
    ASSERT_TRUE(TDataObjectFactory::MakeCurrent(&other));
    std::unique_ptr<TContributions> contributions;
    {
        struct LedgerAgain {
            ~LedgerAgain() { TDataObjectFactory::MakeCurrent(GetQmDataObjectFactory()); }
        } restore;
        contributions = std::make_unique<TContributions>();
        contributions->GetMonths()->CreateMonths();
    }
    ExpectTwelveNewMonths(contributions->GetMonths());
}

} // namespace

namespace {

class StoredContributions : public Ledgertest::StoreTest {};

TEST_F(StoredContributions, NewMonthsReplaceTheStoredOnesWhenTheOwnerIsSaved)
{
    TContributions stored;
    stored.GetMonths()->FindByMonth(4)->SocialInsurance.SetValue(Money("900.00"));
    store.InsertObjectTree(stored);
    ASSERT_EQ(store.FindContainer(37)->Count(), 12u);

    TContributions edited;
    edited.SetId(stored.GetId());
    store.RetrieveObjectTree(edited);
    ASSERT_EQ(edited.GetMonths()->FindByMonth(4)->SocialInsurance.GetValue(), Money("900.00"));
    edited.GetMonths()->CreateMonths();
    edited.GetMonths()->FindByMonth(4)->HealthInsurance.SetValue(Money("300.00"));
    store.UpdateObjectTree(edited);

    // The old twelve are gone from the store, not read back beside the new ones.
    EXPECT_EQ(store.FindContainer(37)->Count(), 12u);
    TContributions again;
    again.SetId(stored.GetId());
    store.RetrieveObjectTree(again);
    ASSERT_EQ(again.GetMonths()->GetActiveCount(), 12u);
    const TContributionMonth* april = again.GetMonths()->FindByMonth(4);
    ASSERT_NE(april, nullptr);
    EXPECT_EQ(april->SocialInsurance.GetValue(), Currency());
    EXPECT_EQ(april->HealthInsurance.GetValue(), Money("300.00"));
}

} // namespace
