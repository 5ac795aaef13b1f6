#pragma once
// The revenue-and-expense book of one company for one tax year: the twelve months with their
// entries, the taxpayer's data for the year and the values carried over when the earlier
// part of the year was kept outside the program.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TBookMonthsList;
class TCompany;
struct TJpkPkpirParams;

class TBook : public TBasicDataObject {
public:
    explicit TBook(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                   bool referential = false);

    // Makes this freshly constructed book a new, unsaved copy of the model with twelve new
    // empty months and new contribution months for the company and every partner. The year
    // is the model's; the caller sets it.
    virtual void AssignAsNewBook(const TBook& model);
    // The book's part of a JPK_PKPIR file, below the header that the builder wrote: the
    // year's stock-taking information, the stock-takings during the year, one row per
    // numbered entry of the range and the control values. Nothing when the range lies in
    // another year than the book's.
    virtual void FillJpkPkpir(const TJpkPkpirParams& params) const;

    // The carried-over amount of a kind (1-9); 0 for any other number.
    Currency GetCarriedOver(unsigned kind) const;
    // None when the book was constructed bare.
    TBookMonthsList* GetMonths() const { return FMonths; }
    TCompany* GetCompany() const { return FCompany; }

    TIntegerProperty Year;
    TIntegerProperty FirstMonth;
    TBooleanProperty VatTaxable;
    TUnsignedIntegerProperty CompanyId;
    TCurrencyProperty InitialSales;
    TCurrencyProperty InitialOtherRevenues;
    TCurrencyProperty InitialGoodsPurchases;
    TCurrencyProperty InitialSideCosts;
    TCurrencyProperty InitialWages;
    TCurrencyProperty InitialOtherExpenses;
    TCurrencyProperty InitialResearchCosts;
    TUnsignedIntegerProperty FirstPosition;
    // Kept outside the program earlier in the year: the carried-over columns apply.
    TBooleanProperty HasExternalPredecessor;
    TVarcharProperty ShortText;
    TTextProperty LongText;

private:
    TBookMonthsList* FMonths = nullptr;
    TCompany* FCompany = nullptr;
};

} // namespace Qmdataspace
