#pragma once
#include <functional>
// What every ledger model test needs: the ledger's factory current and a frozen clock.
#include "datacore/basicdataobject.h"
#include "foundation/currency.h"
#include "ledger/model/qmdataobjectfactory.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Amounts in failure messages as amounts rather than bytes; here, where every ledger test
// sees it, so that all of them print Currency alike.
inline void PrintTo(Currency amount, std::ostream* os)
{
    *os << static_cast<double>(amount.ToReal());
}

namespace Ledgertest {

class LedgerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Freezes the clock at noon of the day.
    static void SetToday(int year, int month, int day);
};

inline Currency Money(const char* text)
{
    // "123.45" or "-5.00" into Currency, exactly.
    QByteArray t(text);
    const bool negative = t.startsWith('-');
    if (negative)
        t = t.mid(1);
    const qsizetype dot = t.indexOf('.');
    QByteArray units = dot < 0 ? t : t.left(dot);
    QByteArray fraction = dot < 0 ? QByteArray() : t.mid(dot + 1);
    while (fraction.size() < 4)
        fraction += '0';
    const int64_t raw = units.toLongLong() * 10000 + fraction.toLongLong();
    return Currency::FromRaw(negative ? -raw : raw);
}

// The binary record written under the newest sign, or with only the columns that data of the
// stored sign holds.
QByteArray BinaryOf(const TBasicDataObject& object, const QByteArray& storedSign = {});
// Every property's text form, in order, with the id in front.
QStringList ValuesOf(const TBasicDataObject& object);

// Fills the object and every sub-object down the tree: `fill` sets the values, then the object
// takes the next id; an empty sub-list first gets `newItems` new items.
void FillTree(TBasicDataObject& object, uint32_t& nextId, const std::function<void(TBasicDataObject&)>& fill,
              unsigned newItems = 1);
// The object's full object XML as one text.
QByteArray FullXml(const TBasicDataObject& object);
// The id and a value for every property that differs from the defaults (XML's reserved
// characters and Polish letters in the texts).
void FillDistinctValues(TBasicDataObject& object, uint32_t id = 4711);
// The full XML of the object reads back into a new object of its type and into a generic
// object, and both write it again unchanged. The readers give the first sub-records to plain
// sub-objects and the later ones to sub-lists, so a tree in which some object attaches a list
// before a plain sub-object (a book's months before its company, a company's partners before
// its contributions) cannot take back its own XML: for such a tree the new object's XML is
// expected to differ.
void ExpectFullXmlReadsBack(const TBasicDataObject& original);

} // namespace Ledgertest
