// The months table of the annual report: one or several books, a partner's share, the tax
// columns, closed months only and stock-takings.
#include "ledger/model/dbstorage.h"

#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonth.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/taxscale.h"
#include "storetest.h"

#include <memory>

using namespace Dbstorage;
using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

using Cells = QList<QByteArray>;

// The cells of one row of a result.
Cells RowAt(const TQueryData& query, int row)
{
    const int width = int(query.ColumnNumbers.size());
    return query.Rows.mid(row * width, width);
}

int RowCount(const TQueryData& query)
{
    return query.ColumnNumbers.isEmpty() ? 0 : int(query.Rows.size() / query.ColumnNumbers.size());
}

QByteArray Cell(Currency amount)
{
    return FloatToDBStr(amount.ToDouble(), -1).toUtf8();
}

class MonthsTable : public Ledgertest::StoreTest {
protected:
    // A book of the year with every month open; the caller adds entries before storing it.
    std::unique_ptr<TBook> NewBook(int year = 2018)
    {
        auto book = std::make_unique<TBook>();
        book->Year.SetValue(year);
        for (int m = 1; m <= 12; ++m)
            book->GetMonths()->FindByMonth(m)->Status.SetValue(msOpen);
        return book;
    }
    static TBookItem* Add(TBook& book, int month, unsigned account, const char* amount)
    {
        TBookItem* item = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->Account.SetValue(account);
        item->Amount.SetValue(Money(amount));
        item->EventDate.SetValue(EncodeDate(book.Year.GetValue(), month, 1));
        return item;
    }
    static void AddStockTaking(TBook& book, int month, int day, unsigned kind, const char* amount)
    {
        TBookItem* item = Add(book, month, 3, amount);
        item->StockTaking.SetValue(true);
        item->StockTakingType.SetValue(kind);
        item->EventDate.SetValue(EncodeDate(book.Year.GetValue(), month, day));
    }
    static void SetInsurance(TContributions& settings, unsigned month, const char* social, const char* health)
    {
        TContributionMonth* m = settings.GetMonths()->FindByMonth(month);
        m->SocialInsurance.SetValue(Money(social));
        m->HealthInsurance.SetValue(Money(health));
    }
    QString Store(TBook& book)
    {
        store.InsertObjectTree(book);
        return QString::number(book.GetId());
    }

    TQueryData Run(QList<QString> parameters) { return RunQuery(27, parameters); }
};

TEST_F(MonthsTable, OneBookWithoutTaxColumnsGivesTwelveMonthsAndTheYear)
{
    auto book = NewBook();
    Add(*book, 1, 1, "1000.50");
    Add(*book, 1, 4, "200.25");
    Add(*book, 2, 2, "10.00");
    Add(*book, 7, 1, "0.05");
    Add(*book, 12, 6, "99.99");
    AddStockTaking(*book, 1, 1, 1, "5000.00");
    AddStockTaking(*book, 12, 31, 3, "7000.00");
    const QString id = Store(*book);

    const TQueryData query = Run({id});
    EXPECT_EQ(query.ColumnNumbers, (Cells{"281", "322", "286", "287", "288", "289", "290"}));
    EXPECT_EQ(query.ColumnTypes, (Cells{"3", "3", "5", "5", "5", "5", "5"}));
    EXPECT_EQ(query.ColumnCaptions, (Cells{"", "M-c", "Sprzedaż", "Pozostałe przychody", "Razem przychód",
                                           "Razem koszty", "Dochód"}));
    ASSERT_EQ(RowCount(query), 13);
    EXPECT_EQ(RowAt(query, 0), (Cells{"0", "1", "1000.5", "0", "1000.5", "200.25", "800.25"}));
    EXPECT_EQ(RowAt(query, 1), (Cells{"0", "2", "0", "10", "10", "0", "10"}));
    EXPECT_EQ(RowAt(query, 6), (Cells{"0", "7", "0.05", "0", "0.05", "0", "0.05"}));
    EXPECT_EQ(RowAt(query, 11), (Cells{"0", "12", "0", "0", "0", "99.99", "-99.99"}));
    // The year row: the sales are the sum of the twelve months.
    EXPECT_EQ(RowAt(query, 12), (Cells{"0", "**", "1000.55", "10", "1010.55", "300.24", "710.31"}));

    // With stock-takings the year's correction (opening 5,000 less closing 7,000) enters the
    // year row's costs and income; the month rows show none.
    const TQueryData counted = Run({id, "0", "0", "0", "1"});
    ASSERT_EQ(RowCount(counted), 13);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(RowAt(counted, row), RowAt(query, row)) << row;
    EXPECT_EQ(RowAt(counted, 12), (Cells{"0", "**", "1000.55", "10", "1010.55", "-1699.76", "2710.31"}));
}

TEST_F(MonthsTable, OneBookWithTaxColumnsRunsFromTheStartOfTheYear)
{
    auto book = NewBook();
    TContributions& settings = *book->GetCompany()->GetContributions();
    for (unsigned m = 1; m <= 12; ++m)
        SetInsurance(settings, m, "500.00", "300.00");
    Add(*book, 1, 1, "10000.00");
    Add(*book, 2, 1, "8000.40");
    Add(*book, 2, 4, "1000.00");
    Add(*book, 3, 2, "1500.00");
    Add(*book, 3, 6, "300.00");
    const QString id = Store(*book);

    const TQueryData query = Run({id, "0", "1"});
    EXPECT_EQ(query.ColumnNumbers, (Cells{"281", "322", "286", "287", "288", "289", "290", "291", "292", "293", "294",
                                          "295", "296"}));
    EXPECT_EQ(query.ColumnCaptions.mid(7), (Cells{"Ubezp. społeczne", "Podstawa opodatkowania", "Podatek dochodowy",
                                                  "Ubezp. zdrowotne", "Podatek należny", "Zaliczka"}));
    // Every month is open, so every month has been reported and there is no year row.
    ASSERT_EQ(RowCount(query), 12);
    EXPECT_EQ(RowAt(query, 2).mid(0, 7), (Cells{"0", "3", "18000.4", "1500", "19500.4", "1300", "18200.4"}));
    EXPECT_EQ(RowAt(query, 11).mid(2, 1), Cells{"18000.4"});

    // The tax columns are the months' own figures, installments in whole units.
    book->GetMonths()->UpdatePartnerTaxationValues(false);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const TBookMonth& month = *book->GetMonths()->FindByMonth(m);
        EXPECT_EQ(RowAt(query, m - 1).mid(7),
                  (Cells{Cell(month.GetSocialInsuranceToDate()), Cell(month.GetTaxBase()), Cell(month.GetTax()),
                         Cell(month.GetHealthInsuranceToDate()), Cell(month.GetTaxDue()),
                         Cell(Currency::FromRaw(month.GetInstallment().Val / 10000 * 10000))}));
    }
    EXPECT_EQ(RowAt(query, 2)[7], "1500");
}

TEST_F(MonthsTable, ClosedMonthsOnlyEndsTheRowsAtTheLastClosedMonth)
{
    auto book = NewBook();
    for (int m = 1; m <= 5; ++m)
        book->GetMonths()->FindByMonth(m)->Status.SetValue(msClosed);
    Add(*book, 2, 1, "100.00");
    Add(*book, 6, 1, "900.00");
    const QString id = Store(*book);

    const TQueryData closed = Run({id, "0", "1", "1"});
    ASSERT_EQ(RowCount(closed), 5);
    EXPECT_EQ(RowAt(closed, 4).mid(1, 2), (Cells{"5", "100"}));
    // Without the option every open month counts as reported.
    EXPECT_EQ(RowCount(Run({id, "0", "1", "0"})), 12);
    // With no month reported at all the table still shows the first month.
    auto unused = NewBook();
    for (int m = 1; m <= 12; ++m)
        unused->GetMonths()->FindByMonth(m)->Status.SetValue(msEmpty);
    EXPECT_EQ(RowCount(Run({Store(*unused), "0", "1"})), 1);
    // Without tax columns the rows are the twelve months and the year, the open months' sums
    // left out.
    const TQueryData plain = Run({id, "0", "0", "1"});
    ASSERT_EQ(RowCount(plain), 13);
    EXPECT_EQ(RowAt(plain, 5)[2], "0");
    EXPECT_EQ(RowAt(plain, 12)[2], "100");
}

TEST_F(MonthsTable, SeveralBooksRecomputeTheTaxFromTheSums)
{
    auto first = NewBook();
    auto second = NewBook();
    for (TBook* book : {first.get(), second.get()}) {
        book->GetCompany()->GetContributions()->TaxationMethod.SetValue(tmFlat);
        for (unsigned m = 1; m <= 12; ++m)
            SetInsurance(*book->GetCompany()->GetContributions(), m, "0", "0");
    }
    // A loss of an earlier year settled by the first business only.
    first->GetCompany()->GetContributions()->SettleLoss.SetValue(true);
    first->GetCompany()->GetContributions()->LossAmount.SetValue(Money("1000.00"));
    second->GetCompany()->GetContributions()->LossAmount.SetValue(Money("400.00"));
    Add(*first, 1, 1, "10000.57");
    Add(*second, 1, 1, "5000.00");
    Add(*second, 2, 1, "3000.00");
    Add(*second, 3, 4, "5000.00");
    SetInsurance(*second->GetCompany()->GetContributions(), 2, "100.00", "200.00");
    const QString ids = Store(*first) + ";" + Store(*second);

    const TQueryData query = Run({ids, "0", "1"});
    ASSERT_EQ(RowCount(query), 12);
    // Month 1: 15,000.57 less the loss, to one decimal place.
    const Currency basis1 = Money("14000.60");
    const Currency tax1 = CalcFlatTax(basis1);
    EXPECT_EQ(RowAt(query, 0).mid(2),
              (Cells{"15000.57", "0", "15000.57", "0", "15000.57", "0", Cell(basis1), Cell(tax1), "0",
                     Cell(RoundMoney(tax1, 0)), Cell(RoundMoney(tax1, 0))}));
    // Month 2: the insurance to date comes off the basis and the health insurance off the tax;
    // the installment is what the earlier month has not paid yet.
    const Currency basis2 = Money("16900.60");
    const Currency due2 = RoundMoney(CalcFlatTax(basis2) - Money("200.00"), 0);
    EXPECT_EQ(RowAt(query, 1).mid(2, 5), (Cells{"18000.57", "0", "18000.57", "0", "18000.57"}));
    EXPECT_EQ(RowAt(query, 1).mid(7), (Cells{"100", Cell(basis2), Cell(CalcFlatTax(basis2)), "200", Cell(due2),
                                             Cell(due2 - RoundMoney(tax1, 0))}));
    // Month 3: the costs bring the tax due under what was paid; the installment stays at 0.
    EXPECT_EQ(RowAt(query, 2)[6], "13000.57");
    EXPECT_EQ(RowAt(query, 2).last(), "0");
    EXPECT_EQ(RowAt(query, 3).last(), "0");
}

TEST_F(MonthsTable, AnIncompleteBookCountsForTheReportedMonthButGivesNoFigures)
{
    auto first = NewBook();
    for (int m = 5; m <= 12; ++m)
        first->GetMonths()->FindByMonth(m)->Status.SetValue(msEmpty);
    Add(*first, 2, 1, "700.45");
    auto second = NewBook();
    Add(*second, 1, 1, "999.00");
    const QString ids = Store(*first) + ";" + Store(*second);
    // The second book loses its December: eleven months, reported up to November.
    store.DeleteObject(20, second->GetMonths()->FindByMonth(12)->GetId());

    const TQueryData query = Run({ids, "0", "1"});
    ASSERT_EQ(RowCount(query), 11);
    EXPECT_EQ(RowAt(query, 10).mid(1, 2), (Cells{"11", "700.45"}));
    // A book that is not stored counts as a listed book all the same: its figures are none,
    // but the tax basis is computed anew to one decimal place as for several books, where the
    // book alone gives its months' own basis in whole units.
    const QString firstId = QString::number(first->GetId());
    const TQueryData withMissing = Run({firstId + ";4711", "0", "1"});
    ASSERT_EQ(RowCount(withMissing), 4);
    EXPECT_EQ(RowAt(withMissing, 1)[2], "700.45");
    EXPECT_EQ(RowAt(withMissing, 1)[8], "700.5");
    EXPECT_EQ(RowAt(Run({firstId, "0", "1"}), 1)[8], "700");
    // Without tax columns both books add up month by month; the incomplete one is left out.
    const TQueryData plain = Run({ids});
    ASSERT_EQ(RowCount(plain), 13);
    EXPECT_EQ(RowAt(plain, 0)[2], "0");
    EXPECT_EQ(RowAt(plain, 12)[2], "700.45");
}

TEST_F(MonthsTable, APartnerTakesTheirShareOfEveryBookOfTheSamePerson)
{
    auto book = NewBook();
    TPartner* kowalski = book->GetCompany()->GetPartners()->AddNewTyped();
    kowalski->FirstName.SetValue(QStringLiteral("Jan"));
    kowalski->LastName.SetValue(QStringLiteral("Kowalski"));
    kowalski->Share.SetValue(0.25);
    TPartner* nowak = book->GetCompany()->GetPartners()->AddNewTyped();
    nowak->FirstName.SetValue(QStringLiteral("Anna"));
    nowak->LastName.SetValue(QStringLiteral("Nowak"));
    nowak->Share.SetValue(0.75);
    Add(*book, 1, 1, "1000.00");
    Add(*book, 3, 1, "400.00");
    const QString id = Store(*book);
    const QString partnerId = QString::number(kowalski->GetId());

    const TQueryData share = Run({id, partnerId});
    ASSERT_EQ(RowCount(share), 13);
    EXPECT_EQ(RowAt(share, 0)[2], "250");
    EXPECT_EQ(RowAt(share, 2)[2], "100");
    EXPECT_EQ(RowAt(share, 12)[2], "350");
    const TQueryData taxed = Run({id, partnerId, "1"});
    EXPECT_EQ(RowAt(taxed, 2)[2], "350");

    // Partner 0, a partner who is not stored and no partner at all: the business as a whole.
    const TQueryData whole = Run({id});
    EXPECT_EQ(RowAt(whole, 12)[2], "1400");
    EXPECT_EQ(Run({id, "0"}).Rows, whole.Rows);
    EXPECT_EQ(Run({id, "4711"}).Rows, whole.Rows);
    EXPECT_EQ(Run({id, "0", "1"}).Rows, Run({id, QString(), "1"}).Rows);

    // A partner who is not stored is nobody in particular: a company partner without names
    // and NIP is the same person.
    auto nameless = NewBook();
    nameless->GetCompany()->GetPartners()->AddNewTyped()->Share.SetValue(0.25);
    nameless->GetCompany()->GetPartners()->AddNewTyped()->Share.SetValue(0.75);
    Add(*nameless, 1, 1, "1000.00");
    EXPECT_EQ(RowAt(Run({Store(*nameless), "4711"}), 0)[2], "250");
}

TEST_F(MonthsTable, SeveralBooksAreTaxedOnTheScaleOfTheLastCompleteBook)
{
    auto flat = NewBook(2019);
    flat->GetCompany()->GetContributions()->TaxationMethod.SetValue(tmFlat);
    Add(*flat, 1, 1, "10000.00");
    auto scale = NewBook(2020);
    scale->GetCompany()->GetContributions()->TaxationMethod.SetValue(tmScale);
    scale->GetCompany()->GetContributions()->ApplyTaxFreeAmount.SetValue(false);
    Add(*scale, 1, 1, "20000.00");
    // A later book without its December is left out, and so is its year.
    auto incomplete = NewBook(2021);
    incomplete->GetCompany()->GetContributions()->TaxationMethod.SetValue(tmFlat);
    const QString ids = Store(*flat) + ";" + Store(*scale) + ";" + Store(*incomplete);
    store.DeleteObject(20, incomplete->GetMonths()->FindByMonth(12)->GetId());

    const TQueryData query = Run({ids, "0", "1"});
    ASSERT_EQ(RowCount(query), 12);
    const Currency tax = CalcScaleTax(Money("30000.00"), 2020, false);
    EXPECT_NE(tax, CalcFlatTax(Money("30000.00")));
    EXPECT_NE(tax, CalcScaleTax(Money("30000.00"), 2020, true));
    EXPECT_EQ(RowAt(query, 0).mid(8, 2), (Cells{"30000", Cell(tax)}));
}

TEST_F(MonthsTable, MonthsKeptOutsideTheProgramKeepTheirEnteredInstallment)
{
    auto continued = NewBook();
    continued->HasExternalPredecessor.SetValue(true);
    continued->FirstMonth.SetValue(3);
    for (int m = 1; m <= 2; ++m)
        continued->GetMonths()->FindByMonth(m)->Status.SetValue(msNotApplicable);
    continued->GetCompany()->GetContributions()->GetMonths()->FindByMonth(1)->InstallmentDue.SetValue(
        Money("100.70"));
    auto other = NewBook();
    const QString ids = Store(*continued) + ";" + Store(*other);

    // Several books: the amount entered stays, cut to whole units; the later months are
    // computed anew and owe nothing on no income.
    const TQueryData query = Run({ids, "0", "1"});
    ASSERT_EQ(RowCount(query), 12);
    EXPECT_EQ(RowAt(query, 0).last(), "100");
    EXPECT_EQ(RowAt(query, 1).last(), "0");
    EXPECT_EQ(RowAt(query, 2).last(), "0");
    // Months kept outside the program count as reported even when only closed months do.
    EXPECT_EQ(RowCount(Run({ids, "0", "1", "1"})), 2);
}

TEST_F(MonthsTable, StockTakingsEnterTheRunningCostsAndIncomeOfTheTaxRows)
{
    auto book = NewBook();
    Add(*book, 1, 1, "9000.00");
    Add(*book, 2, 3, "1000.00");
    AddStockTaking(*book, 1, 1, 1, "5000.00");
    AddStockTaking(*book, 3, 31, 2, "7000.00");
    const QString id = Store(*book);

    book->GetMonths()->UpdatePartnerTaxationValues(true);
    const Currency correction = book->GetMonths()->FindByMonth(3)->GetStockTakingCorrection();
    ASSERT_NE(correction, Currency());
    const TQueryData counted = Run({id, "0", "1", "0", "1"});
    EXPECT_EQ(RowAt(counted, 2).mid(5, 2),
              (Cells{Cell(Money("1000.00") + correction), Cell(Money("8000.00") - correction)}));
    // Without the option the same rows carry no correction.
    EXPECT_EQ(RowAt(Run({id, "0", "1"}), 2).mid(5, 2), (Cells{"1000", "8000"}));
}

TEST_F(MonthsTable, WithoutBooksTheQueryIsInvalid)
{
    for (const QList<QString>& parameters : {QList<QString>{}, QList<QString>{QString(), "0", "1"}}) {
        TQueryData query;
        EXPECT_EQ(QueryError(27, parameters, &query), 28u);
        EXPECT_TRUE(query.ColumnNumbers.isEmpty());
    }
    // An empty part of the list is the book 0, which is not stored.
    EXPECT_EQ(RowCount(Run({";"})), 13);
}

} // namespace
