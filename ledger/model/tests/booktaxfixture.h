#pragma once
// A book of one year with entries, contributions and partners, for the tax engine's tests.
#include "foundation/datetime.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"
#include "ledgertest.h"

namespace Ledgertest {

class BookTaxTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        Book.Year.SetValue(2018);
        for (int m = 1; m <= 12; ++m)
            Month(m)->Status.SetValue(Qmdataspace::msOpen);
    }

    Qmdataspace::TBookMonth* Month(int number) { return Book.GetMonths()->FindByMonth(number); }
    Qmdataspace::TBookMonthsList& Months() { return *Book.GetMonths(); }
    Qmdataspace::TCompany& Company() { return *Book.GetCompany(); }
    Qmdataspace::TContributions& Settings() { return *Company().GetContributions(); }

    // An entry of the month into a book account (1-6, 9).
    Qmdataspace::TBookItem* Add(int month, unsigned account, const char* amount)
    {
        Qmdataspace::TBookItem* item = Month(month)->GetItems()->AddNewTyped();
        item->Account.SetValue(account);
        item->Amount.SetValue(Money(amount));
        item->EventDate.SetValue(EncodeDate(Book.Year.GetValue(), month, 1));
        return item;
    }
    // A stock-taking entry of the kind dated on the day.
    Qmdataspace::TBookItem* AddStockTaking(int month, int day, unsigned kind, const char* amount,
                                           const char* freeColumn = "0")
    {
        Qmdataspace::TBookItem* item = Add(month, 3, amount);
        item->StockTaking.SetValue(true);
        item->StockTakingType.SetValue(kind);
        item->FreeColumn.SetValue(Money(freeColumn));
        item->EventDate.SetValue(EncodeDate(Book.Year.GetValue(), month, day));
        return item;
    }
    static void SetInsurance(Qmdataspace::TContributions& settings, unsigned month, const char* social,
                             const char* health, const char* installmentDue = "0")
    {
        Qmdataspace::TContributionMonth* m = settings.GetMonths()->FindByMonth(month);
        m->SocialInsurance.SetValue(Money(social));
        m->HealthInsurance.SetValue(Money(health));
        m->InstallmentDue.SetValue(Money(installmentDue));
    }
    Qmdataspace::TPartner* AddPartner(uint32_t id, double share, const char* lastName)
    {
        Qmdataspace::TPartner* partner = Company().GetPartners()->AddNewTyped();
        partner->SetId(id);
        partner->Share.SetValue(share);
        partner->LastName.SetValue(lastName);
        return partner;
    }
    void Refresh(bool withCorrection = false) { Months().UpdatePartnerTaxationValues(withCorrection); }

    Qmdataspace::TBook Book;
};

} // namespace Ledgertest
