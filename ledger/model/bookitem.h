#pragma once
// One line of the revenue-and-expense book: date, document, description, amount and the book
// account it goes into, with the entry's own copy of the counterparty and its VAT record.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

#include <array>

namespace Qmdataspace {

class TBook;
class TBookItemTemplate;
class TBookMonth;
class TCostUpdateReceipt;
class TCustomer;
class TInternalReceipt;
class TVatRecord;

// The nine kinds of book amounts; 1-6 and 9 are also the values of an entry's book account.
enum TAmountKind : unsigned {
    akSales = 1,          // book column 7
    akOtherRevenues = 2,  // 8
    akGoodsPurchases = 3, // 10
    akSideCosts = 4,      // 11
    akWages = 5,          // 12
    akOtherExpenses = 6,  // 13
    akTotalRevenues = 7,  // 9: kinds 1 + 2
    akTotalExpenses = 8,  // 14: kinds 5 + 6
    akResearchCosts = 9,  // 16
};

// The sums of every kind at once, read in one walk over the entries (a walk over a month of
// thousands of entries waits on memory for each of them, whatever it adds up).
struct TKindSums {
    // By kind, 1 to 9; the totals 7 and 8 are the sums of their two kinds.
    std::array<Currency, 10> ByKind{};

    Currency operator[](unsigned kind) const { return kind < ByKind.size() ? ByKind[kind] : Currency(); }
    // Kinds 7 and 8 from the kinds they total.
    void SetTotals();
    // Whether the kind is one an entry's own book account holds (1-6, 9), not a total.
    static bool IsAccountKind(unsigned kind);
};

class TBookItem : public TBasicDataObject {
public:
    explicit TBookItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                       bool referential = false);

    // The entry's contribution to each kind, whether or not it is counted.
    virtual Currency GetSalesAmount() const;
    virtual Currency GetOtherRevenuesAmount() const;
    virtual Currency GetTotalRevenuesAmount() const;
    virtual Currency GetGoodsPurchasesAmount() const;
    virtual Currency GetSideCostsAmount() const;
    virtual Currency GetWagesAmount() const;
    virtual Currency GetOtherExpensesAmount() const;
    virtual Currency GetTotalExpensesAmount() const;
    virtual Currency GetResearchCostsAmount() const;
    virtual Currency GetSalesToDate() const;
    virtual Currency GetOtherRevenuesToDate() const;
    virtual Currency GetTotalRevenuesToDate() const;
    virtual Currency GetGoodsPurchasesToDate() const;
    virtual Currency GetSideCostsToDate() const;
    virtual Currency GetWagesToDate() const;
    virtual Currency GetOtherExpensesToDate() const;
    virtual Currency GetTotalExpensesToDate() const;
    virtual Currency GetResearchCostsToDate() const;
    // Year to date up to and including this entry: the earlier months' sums, then the counted
    // entries of this month whose position is not above this one's. Needs an entry held in a
    // month of a book.
    virtual Currency GetToDateTotal(unsigned kind) const;
    // The month whose entries list holds the entry, or none.
    virtual TBookMonth* GetMonth() const;
    virtual TBook* GetBook() const;
    // Investment purchases are not numbered.
    virtual bool IsNumbered() const;
    // Investment purchases and stock-takings count in no sum.
    virtual bool IsCounted() const;
    virtual void AssignFromTemplate(const TBookItemTemplate& bookItemTemplate);
    virtual void AssignFromInternalReceipt(const TInternalReceipt& receipt);
    virtual void AssignFromCostUpdateReceipt(const TCostUpdateReceipt& receipt);

    // The contribution of a kind (1-9); 0 for any other number.
    Currency GetKindAmount(unsigned kind) const;
    // None when the entry was constructed bare.
    TCustomer* GetCustomer() const { return FCustomer; }
    TVatRecord* GetVatRecord() const { return FVatRecord; }

    TUnsignedIntegerProperty MonthId;
    TIntegerProperty Position;
    TDateProperty EventDate;
    TVarcharProperty Description;
    TVarcharProperty DocumentNumber;
    TCurrencyProperty Amount;
    TUnsignedIntegerProperty Account;
    TVarcharProperty ResearchDescription;
    TVarcharProperty Remarks;
    TCurrencyProperty FreeColumn;
    TUnsignedIntegerProperty CustomerId;
    TBooleanProperty UndefinedCustomer;
    TUnsignedIntegerProperty VatRecordId;
    TBooleanProperty SelectedPartnerOnly;
    TUnsignedIntegerProperty PartnerId;
    TBooleanProperty Investment;
    TBooleanProperty StockTaking;
    // 1 beginning of the year or of the activity, 2 during the year, 3 end.
    TUnsignedIntegerProperty StockTakingType;

private:
    // Receipts of both kinds leave the entry without a counterparty and outside VAT.
    void AssignFromDocument(const class TBasicDocument& document, unsigned qualification);

    TCustomer* FCustomer = nullptr;
    TVatRecord* FVatRecord = nullptr;
};

} // namespace Qmdataspace
