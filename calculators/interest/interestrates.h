#pragma once
// The dated rate tables of lateint and arrears: a row gives the day from which a rate
// applies, the rate and whether it is per day or per year; a table keeps its rows in file
// order until a computation sorts and dates them. The tables are read from and written to
// UTF-16 files of fixed-width lines, one line per row.
#include "calculators/interest/cdate.h"
#include "datacore/commoncontainer.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Mortaxcalc {

class CInterestQuery;

// A row read from a line with neither "/d" nor "/y" has no period: no computation charges
// it, and no line of the file can hold it.
enum : uint8_t { kRatePerDay = 0, kRatePerYear = 1, kRateWithoutPeriod = 0xFF };

// The three tables, by the number both programs use for them.
enum : uint8_t { kTaxArrearsTable = 0, kCapitalInterestTable = 1, kDelayInterestTable = 2 };

struct CInterestRate {
    CDate StartDate;   // the first day the rate applies
    CDate EndDate;     // the last day; never stored, set before every computation
    double Rate = 0;   // a fraction per base period: 0.05 is 5 %
    uint8_t BasePeriod = kRatePerYear;
};

class CInterestRatesArray : public CommonContainer<CInterestRate> {
public:
    // rateWidth: the digits of the file's rate field, 6 for tax arrears and 7 for the
    // statutory tables.
    explicit CInterestRatesArray(int rateWidth);

    // The interest of the query, period by period (interestquery.h).
    virtual void Calculate(CInterestQuery& query);
    // Replaces the rows by the file's; false, with no exception, when the file cannot be
    // opened or any of it cannot be read.
    virtual bool LoadFromFile(const QString& fileName);
    // Writes the rows in their present order, atomically: a failure leaves the earlier file
    // as it was and gives false.
    virtual bool SaveToFile(const QString& fileName);
    // Replaces the rows by those of a stream positioned at the byte-order mark. A stream
    // without the mark leaves the table as it was; a line of another length ends the reading
    // with false and the rows before it kept. Dates are not tested: an impossible one is read
    // as it is, and a line without a known period mark gives a row without a period.
    virtual bool LoadFromStream(QIODevice& stream);
    // Orders the rows by start date, moving their values, not the row objects.
    virtual void Sort(bool ascending);
    // Sorts ascending and gives every row the day before the next row's start as its end,
    // the last row 31 December 9999.
    virtual void UpdateEndDates();

    // The file's bytes for the rows; false when a row cannot be written as a line the
    // reader takes back (an impossible date, a rate outside the field, an unknown period).
    bool ToBytes(QByteArray& bytes) const;
    // Whether the rate can be kept in the file's rate field.
    bool RateFits(double rate) const;
    // The smallest rate in percent that no longer fits: 100 for tax arrears, 1000 otherwise.
    int RateLimitPercent() const;
    int RateWidth() const { return FRateWidth; }
    // The row at the index, null outside the table.
    CInterestRate* At(int index) const;

private:
    int FRateWidth;
};

// The process-wide table of a kind, created empty on the first call; null for any other kind.
CInterestRatesArray* GetInterestRates(uint8_t kind);

} // namespace Mortaxcalc
