#pragma once
// One of the twelve months of a book: its number, its status and its entries. The month's
// sums by kind follow the n/d and opening-month rules and the closed-months-only mode.
#include "datacore/basicdataobject.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/currency.h"

namespace Qmdataspace {

class TBook;
class TBookItemsList;

// Month status (list MonthStatus of [NUMBERS]).
enum TMonthStatus : unsigned {
    msUnknown = 0,
    msNotApplicable = 1, // "n/d": before the book's first month
    msEmpty = 2,
    msOpen = 3,
    msClosed = 4,
};

class TBookMonth : public TBasicDataObject {
public:
    explicit TBookMonth(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                        bool referential = false);

    virtual Currency GetSales() const;
    virtual Currency GetOtherRevenues() const;
    virtual Currency GetTotalRevenues() const;
    virtual Currency GetGoodsPurchases() const;
    virtual Currency GetSideCosts() const;
    virtual Currency GetWages() const;
    virtual Currency GetOtherExpenses() const;
    virtual Currency GetTotalExpenses() const;
    virtual Currency GetResearchCosts() const;
    // The book of the months list holding the month, or none.
    virtual TBook* GetBook() const;
    // The month just before the first month of a book kept earlier outside the program: it
    // carries the book's carried-over amounts.
    virtual bool IsOpeningMonth() const;

    // The month's sum of a kind (1-9).
    Currency GetKindSum(unsigned kind) const;
    // Excluded from the sums while only closed months count.
    bool IsExcluded() const;
    bool GetClosedOnly() const { return FClosedOnly; }
    void SetClosedOnly(bool value) { FClosedOnly = value; }
    // None when the month was constructed bare.
    TBookItemsList* GetItems() const { return FItems; }

    TUnsignedIntegerProperty BookId;
    TIntegerProperty MonthNumber;
    TUnsignedIntegerProperty Status;
    // Stored and copied; nothing computes with it.
    TIntegerProperty StoredNumber;

private:
    TBookItemsList* FItems = nullptr;
    bool FClosedOnly = false;
};

} // namespace Qmdataspace
