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

// The revenue figures of a month (its own, or from the start of the year) added to a row.
void AddRevenuesAndCosts(const Qmdataspace::TMonthTableFigures& month, TMonthTotals& totals)
{
    totals.Sales += month.Sales;
    totals.OtherRevenues += month.OtherRevenues;
    totals.TotalRevenues += month.TotalRevenues;
    totals.Costs += month.Costs;
    totals.Income += month.Income;
}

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
        if (TBookMonth* month = months.GetTypedActiveItem(i))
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
            partner = company->GetPartners()->FindPartner(*wanted);
        multi.Year = unsigned(book.Year.GetValue());
        if (withTax && severalBooks) {
            const Qmdataspace::TContributions* settings =
                partner ? partner->GetContributions() : company ? company->GetContributions() : nullptr;
            if (settings)
                multi.Take(*settings);
        }
        // Each month's own figures, every month's entries read once.
        const std::vector<Qmdataspace::TMonthTableFigures> figures =
            months.CalcTableFigures(partner, closedOnly, withTax, withStockTakings);

        for (std::size_t i = 0; i < 12; ++i) {
            const TBookMonth& month = *listed.Months[i];
            const Qmdataspace::TMonthTableFigures& own = figures[i];
            TMonthTotals& row = totals[i];
            if (!withTax) {
                AddRevenuesAndCosts(own, row);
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
                for (std::size_t j = 0; j < 12; ++j)
                    if (listed.Months[j]->MonthNumber.GetValue() < month.MonthNumber.GetValue())
                        AddRevenuesAndCosts(figures[j], row);
            }
            AddRevenuesAndCosts(own, row);
            if (withStockTakings)
                row.Correction += own.StockTakingCorrection;
            row.SocialInsurance += own.SocialInsuranceToDate;
            row.TaxBasis += own.TaxBase;
            row.Tax += own.Tax;
            row.HealthInsurance += own.HealthInsuranceToDate;
            row.TaxDue += own.TaxDue;
            // With several books only the amounts entered for months kept outside the program
            // stay; the others are computed anew from the sums.
            if (!severalBooks || month.MonthNumber.GetValue() < book.FirstMonth.GetValue())
                row.Installment += WholeUnitsDown(own.Installment);
        }
        if (!withTax) {
            // The book's year totals, the stock-taking correction put into costs and income.
            TMonthTotals year;
            for (const Qmdataspace::TMonthTableFigures& own : figures)
                AddRevenuesAndCosts(own, year);
            const Currency correction = !withStockTakings ? Currency()
                                        : partner         ? months.GetPartnerStockTakingCorrection(*partner)
                                                          : months.GetStockTakingCorrection();
            totals[12].Sales += year.Sales;
            totals[12].OtherRevenues += year.OtherRevenues;
            totals[12].TotalRevenues += year.TotalRevenues;
            totals[12].Costs += year.Costs + correction;
            totals[12].Income += year.Income - correction;
        }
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
            Currency basis = RoundMoney(row.Income - row.Correction - row.SocialInsurance - multi.Loss, 1);
            row.TaxBasis = std::max(basis, Currency());
            row.Tax = multi.Form == Qmdataspace::tmScale
                          ? Qmdataspace::CalcScaleTax(row.TaxBasis, multi.Year, multi.TaxFreeAmount)
                          : Qmdataspace::CalcFlatTax(row.TaxBasis);
            row.TaxDue = std::max(RoundMoney(row.Tax - row.HealthInsurance, 0), Currency());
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
