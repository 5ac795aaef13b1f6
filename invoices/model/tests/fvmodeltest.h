#pragma once
// What the invoice model's tests share: the model's factory current, a tree filled with
// distinct values, and its full object XML.
#include "invoices/model/saledocument.h"

#include "datacore/basicdataobject.h"
#include "foundation/currency.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ostream>

class TDataObjectFactory;

namespace Zoreradarod {
class TStockManagingRecordBase;
}

inline void PrintTo(Currency amount, std::ostream* os)
{
    *os << static_cast<double>(amount.ToReal());
}

namespace Fvmodeltest {

class FvModelTest : public ::testing::Test {
protected:
    // Registers the invoice model's factory and makes it current; the previous current
    // factory comes back afterwards.
    void SetUp() override;
    void TearDown() override;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

// "123.45" or "-5.00" as Currency, exactly.
Currency FvMoney(const char* text);

// Gives every property of the object and its sub-objects a value other than its default
// (distinct per column) and every object an id; each sub-list down to `listDepth` levels gets
// one new item first (the model's customers and their parties nest without end).
void FillFvTree(TBasicDataObject& object, uint32_t& nextId, unsigned listDepth = 2);
QByteArray FvFullXml(const TBasicDataObject& object);
// Whether the duplicate keys of the two objects meet (both must name keys).
bool DuplicateKeysMeet(const TBasicDataObject& a, const TBasicDataObject& b);

// A line's product and quantity as a bookkeeper types them: the given price (net for basis 1,
// gross for basis 2) with the other one computed by the product, the rate and the quantity;
// the name defaults to one per rate, the unit is "szt.".
void SetFvLine(Zoreradarod::TStockManagingRecordBase& line, const char* price, double rate, double quantity,
               unsigned basis, const QString& name = {});

// A sale document whose totals the test sets: the concrete invoice classes come later.
class TFvTestInvoice : public Zoreradarod::TSaleDocument {
public:
    using TSaleDocument::TSaleDocument;

    Currency GetNetTotal() const override { return Net; }
    Currency GetTaxTotal() const override { return Tax; }
    Currency GetGrossTotal() const override { return Gross; }
    Currency GetRecalcNetTotal() const override { return RecalcNet; }
    Currency GetRecalcTaxTotal() const override { return RecalcTax; }
    Currency GetRecalcGrossTotal() const override { return RecalcGross; }
    unsigned GetJpkInvoiceType() const override { return 1; }

    Currency Net, Tax, Gross, RecalcNet, RecalcTax, RecalcGross;
};

// The same with a signed amount due, as a correcting invoice answers it.
class TFvTestCorrectingInvoice : public TFvTestInvoice {
public:
    using TFvTestInvoice::TFvTestInvoice;

    Currency GetAmountDue() const override { return Gross; }
    Currency GetPayableAmount() const override { return Gross; }
};

} // namespace Fvmodeltest
