// The months table of one or several books, the query of the annual report: a row per month
// with revenues, costs and income and, on request, the income-tax columns. One book gives its
// months' own tax figures; several books (years of one business, or businesses of one owner)
// are added month by month and the tax columns are computed anew from the sums.
#include "ledger/model/dbstorage.h"
#include "ledger/model/dbstoragequeries_p.h"

#include "foundation/strutils.h"
#include "ledger/model/book.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/taxscale.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <array>
#include <iterator>
#include <vector>

namespace Dbstorage {

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookMonth;
using Qmdataspace::TPartner;

constexpr int BookType = 21;
constexpr int PartnerType = 23;

struct TMonthsTableColumn {
    uint32_t Number;
    int Type;
    const char* Key; // [DBALIASES]; none for an empty caption
};

constexpr TMonthsTableColumn MonthsTableColumns[] = {
    {281, 3, nullptr},
    {322, 3, "BOOK_MONTH"},
    {286, 5, "BOOKMONTH_SALES"},
    {287, 5, "BOOKMONTH_OTHER_REVENUES"},
    {288, 5, "BOOKMONTH_TOTAL_REVENUES"},
    {289, 5, "BOOKMONTH_TOTAL_COSTS"},
    {290, 5, "BOOKMONTH_INCOME"},
    {291, 5, "BOOKMONTH_RETIREMENT"},
    {292, 5, "BOOKMONTH_TAXATION_BASIS"},
    {293, 5, "BOOKMONTH_TAX"},
    {294, 5, "BOOKMONTH_HEALTH"},
    {295, 5, "BOOKMONTH_TAX_DUE"},
    {296, 5, "BOOKMONTH_INSTALLMENT"},
};

// One row's working figures; index 12 of the table holds the year.
struct TMonthTotals {
    Currency Sales;
    Currency OtherRevenues;
    Currency TotalRevenues;
    Currency Costs;
    Currency Income;
    Currency Correction;
    Currency SocialInsurance;
    Currency TaxBasis;
    Currency Tax;
    Currency HealthInsurance;
    Currency TaxDue;
    Currency Installment;
};

// The month's figures for the business as a whole, or for one partner of it.
class TMonthFigures {
public:
    explicit TMonthFigures(const TPartner* partner) : FPartner(partner) {}

    // Sales, other revenues, total revenues, costs and income.
    void AddRevenuesAndCosts(const TBookMonth& month, TMonthTotals& totals) const
    {
        const TPartner* p = FPartner;
        totals.Sales += p ? month.GetPartnerSales(*p) : month.GetSales();
        totals.OtherRevenues += p ? month.GetPartnerOtherRevenues(*p) : month.GetOtherRevenues();
        totals.TotalRevenues += p ? month.GetPartnerTotalRevenues(*p) : month.GetTotalRevenues();
        totals.Costs += p ? month.GetPartnerCosts(*p) : month.GetCosts();
        totals.Income += p ? month.GetPartnerIncome(*p) : month.GetIncome();
    }
    Currency Correction(const TBookMonth& month) const
    {
        return FPartner ? month.GetPartnerStockTakingCorrection(*FPartner) : month.GetStockTakingCorrection();
    }
    // Insurance to date, tax basis, tax and tax due.
    void AddTaxFigures(const TBookMonth& month, TMonthTotals& totals) const
    {
        const TPartner* p = FPartner;
        totals.SocialInsurance += p ? month.GetPartnerSocialInsuranceToDate(*p) : month.GetSocialInsuranceToDate();
        totals.TaxBasis += p ? month.GetPartnerTaxBasis(*p) : month.GetTaxBasis();
        totals.Tax += p ? month.GetPartnerTax(*p) : month.GetTax();
        totals.HealthInsurance += p ? month.GetPartnerHealthInsuranceToDate(*p) : month.GetHealthInsuranceToDate();
        totals.TaxDue += p ? month.GetPartnerTaxDue(*p) : month.GetTaxDue();
    }
    Currency Installment(const TBookMonth& month) const
    {
        return FPartner ? month.GetPartnerInstallment(*FPartner) : month.GetInstallment();
    }
    // The book's year totals, the stock-taking correction put into costs and income.
    void AddYear(const Qmdataspace::TBookMonthsList& months, bool withCorrection, TMonthTotals& year) const
    {
        const TPartner* p = FPartner;
        const Currency correction = !withCorrection ? Currency()
                                    : p          ? months.GetPartnerYearStockTakingCorrection(*p)
                                                 : months.GetYearStockTakingCorrection();
        year.Sales += p ? months.GetPartnerYearSales(*p) : months.GetYearSales();
        year.OtherRevenues += p ? months.GetPartnerYearOtherRevenues(*p) : months.GetYearOtherRevenues();
        year.TotalRevenues += p ? months.GetPartnerYearTotalRevenues(*p) : months.GetYearTotalRevenues();
        year.Costs += (p ? months.GetPartnerYearTotalCosts(*p) : months.GetYearTotalCosts()) + correction;
        year.Income += (p ? months.GetPartnerYearIncome(*p) : months.GetYearIncome()) - correction;
    }

private:
    const TPartner* FPartner;
};

// A listed book: its tree when it is stored, and its months in list order (none for a book
// that is not stored).
struct TListedBook {
    std::unique_ptr<TBook> Book;
    std::vector<TBookMonth*> Months;
};

TListedBook RetrieveListedBook(TDBStorageCore& store, uint32_t id)
{
    TListedBook listed;
    TGlobalContainer* books = store.FindContainer(BookType);
    if (!books || !books->FindById(id))
        return listed;
    listed.Book = RetrieveWhole<TBook>(store, BookType, id);
    if (!listed.Book || !listed.Book->GetMonths())
        return listed;
    Qmdataspace::TBookMonthsList& months = *listed.Book->GetMonths();
    for (unsigned i = 0; i < months.GetActiveCount(); ++i)
        if (TBookMonth* month = months.ActiveItem(i))
            listed.Months.push_back(month);
    return listed;
}

// Whether the month counts when looking for the last reported month: a month in use (closed
// when only closed months count), or a month before the first of a book kept earlier in the
// year outside the program.
bool CountsAsReported(const TBook& book, const TBookMonth& month, bool closedOnly)
{
    const unsigned status = month.Status.GetValue();
    if (status != Qmdataspace::msEmpty && (!closedOnly || status == Qmdataspace::msClosed))
        return true;
    return status == Qmdataspace::msNotApplicable && book.HasExternalPredecessor.GetValue() &&
           month.MonthNumber.GetValue() < book.FirstMonth.GetValue();
}

Currency WholeUnitsDown(Currency amount)
{
    return Currency::FromRaw(amount.Val / 10000 * 10000);
}

Currency Rounded(Currency amount, unsigned decimals)
{
    return Currency::FromReal(RoundToDecimals(double(amount.Val) / 10000.0, decimals));
}

// The tax settings that several books are taxed with: the last book's form and tax-free
// amount, the losses of every book that settles one.
struct TMultiBookTax {
    unsigned Form = Qmdataspace::tmScale;
    bool TaxFreeAmount = true;
    Currency Loss;
    unsigned Year = 0;

    void Take(const Qmdataspace::TContributions& settings)
    {
        Form = settings.TaxationMethod.GetValue();
        TaxFreeAmount = settings.ApplyTaxFreeAmount.GetValue();
        if (settings.SettleLoss.GetValue())
            Loss += settings.LossAmount.GetValue();
    }
};

} // namespace

void TDBStorage::SelectMonthsTable(TQueryData& query)
{
    if (query.Parameters.isEmpty() || query.Parameters[0].isEmpty())
        RaiseStoreError(ErrorInvalidQueryParameters);
    std::vector<int> bookIds;
    SplitTextToInts(QLatin1Char(';'), query.Parameters[0], bookIds);
    auto flag = [&query](int position) {
        return query.Parameters.size() > position && TextToInt(query.Parameters[position]) != 0;
    };
    const bool withTax = flag(2);
    const bool closedOnly = flag(3);
    const bool withStockTakings = flag(4);
    const bool severalBooks = bookIds.size() > 1;

    // The first seven columns always, the six tax columns on request.
    const std::size_t declared = withTax ? std::size(MonthsTableColumns) : 7;
    for (std::size_t i = 0; i < declared; ++i) {
        const TMonthsTableColumn& column = MonthsTableColumns[i];
        AddResultColumn(query, column.Number, column.Type, column.Key ? Caption(column.Key) : QString());
    }

    // The person asked about; a book is taken for them through the partner of its own company
    // that is the same person.
    uint32_t partnerId = 0;
    std::unique_ptr<TPartner> wanted;
    if (query.Parameters.size() > 1) {
        partnerId = uint32_t(TextToInt(query.Parameters[1]));
        wanted = RetrieveWhole<TPartner>(*this, PartnerType, partnerId);
    }

    // Each book is taken out of the store once: the tax columns look at every book before
    // the rows are summed.
    std::vector<TListedBook> listedBooks;
    listedBooks.reserve(bookIds.size());
    for (int id : bookIds)
        listedBooks.push_back(RetrieveListedBook(*this, uint32_t(id)));

    int lastReported = 1;
    if (withTax) {
        for (const TListedBook& listed : listedBooks) {
            for (auto m = listed.Months.rbegin(); m != listed.Months.rend(); ++m) {
                if (!CountsAsReported(*listed.Book, **m, closedOnly))
                    continue;
                lastReported = std::max(lastReported, (*m)->MonthNumber.GetValue());
                break;
            }
        }
    }

    std::array<TMonthTotals, 13> totals{};
    TMultiBookTax multi;
    for (const TListedBook& listed : listedBooks) {
        if (listed.Months.size() != 12)
            continue;
        const TBook& book = *listed.Book;
        Qmdataspace::TBookMonthsList& months = *book.GetMonths();
        Qmdataspace::TCompany* company = book.GetCompany();
        const TPartner* partner = nullptr;
        if (partnerId != 0 && wanted && company && company->GetPartners())
            partner = company->GetPartners()->FindSamePerson(*wanted);
        const TMonthFigures figures(partner);
        multi.Year = unsigned(book.Year.GetValue());

        months.SetClosedMonthsOnly(closedOnly);
        if (withTax) {
            months.UpdateTaxationValues(withStockTakings);
            if (severalBooks) {
                const Qmdataspace::TContributions* settings =
                    partner ? partner->GetContributions() : company ? company->GetContributions() : nullptr;
                if (settings)
                    multi.Take(*settings);
            }
        }

        for (std::size_t i = 0; i < 12; ++i) {
            const TBookMonth& month = *listed.Months[i];
            TMonthTotals& row = totals[i];
            if (!withTax) {
                figures.AddRevenuesAndCosts(month, row);
                continue;
            }
            // The running figures from the start of the year: one book's previous row holds them
            // already; several books add this book's earlier months.
            if (i > 0 && !severalBooks) {
                const TMonthTotals& before = totals[i - 1];
                row.Sales += before.Sales;
                row.OtherRevenues += before.OtherRevenues;
                row.TotalRevenues += before.TotalRevenues;
                row.Costs += before.Costs;
                row.Income += before.Income;
            } else {
                for (const TBookMonth* earlier : listed.Months)
                    if (earlier->MonthNumber.GetValue() < month.MonthNumber.GetValue())
                        figures.AddRevenuesAndCosts(*earlier, row);
            }
            figures.AddRevenuesAndCosts(month, row);
            if (withStockTakings)
                row.Correction += figures.Correction(month);
            figures.AddTaxFigures(month, row);
            // With several books only the amounts entered for months kept outside the program
            // stay; the others are computed anew from the sums.
            if (!severalBooks || month.MonthNumber.GetValue() < book.FirstMonth.GetValue())
                row.Installment += WholeUnitsDown(figures.Installment(month));
        }
        if (!withTax)
            figures.AddYear(months, withStockTakings, totals[12]);
    }

    auto appendFigures = [&query](const TMonthTotals& row, bool withCorrection) {
        query.Rows.append(AmountCell(row.Sales));
        query.Rows.append(AmountCell(row.OtherRevenues));
        query.Rows.append(AmountCell(row.TotalRevenues));
        query.Rows.append(AmountCell(withCorrection ? row.Costs + row.Correction : row.Costs));
        query.Rows.append(AmountCell(withCorrection ? row.Income - row.Correction : row.Income));
    };
    Currency earlierInstallments;
    for (int w = 0; w < 12; ++w) {
        if (withTax && w + 1 > lastReported)
            break;
        TMonthTotals& row = totals[std::size_t(w)];
        if (withTax && severalBooks) {
            // Tax basis to one decimal place (the months' own bases are whole units).
            Currency basis = Rounded(row.Income - row.Correction - row.SocialInsurance - multi.Loss, 1);
            row.TaxBasis = std::max(basis, Currency());
            row.Tax = multi.Form == Qmdataspace::tmScale
                          ? Qmdataspace::CalcScaleTax(row.TaxBasis, multi.Year, multi.TaxFreeAmount)
                          : Qmdataspace::CalcFlatTax(row.TaxBasis);
            row.TaxDue = std::max(Rounded(row.Tax - row.HealthInsurance, 0), Currency());
            row.Installment = std::max(row.TaxDue + row.Installment - earlierInstallments, Currency());
            earlierInstallments += row.Installment;
        }
        query.Rows.append("0");
        query.Rows.append(QByteArray::number(w + 1));
        appendFigures(row, true);
        if (withTax) {
            query.Rows.append(AmountCell(row.SocialInsurance));
            query.Rows.append(AmountCell(row.TaxBasis));
            query.Rows.append(AmountCell(row.Tax));
            query.Rows.append(AmountCell(row.HealthInsurance));
            query.Rows.append(AmountCell(row.TaxDue));
            query.Rows.append(AmountCell(row.Installment));
        }
    }
    if (!withTax) {
        query.Rows.append("0");
        query.Rows.append("**");
        appendFigures(totals[12], false);
    }
}

} // namespace Dbstorage
