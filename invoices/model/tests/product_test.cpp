#include "fvmodeltest.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

#include "datacore/binaryio.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "foundation/tests/numberstexts.h"

#include <QBuffer>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TProduct;

TEST_F(FvModelTest, ProductHandlersKeepDiscountAndRateInRange)
{
    TProduct product;
    product.Discount.SetValue(-0.2);
    EXPECT_EQ(product.Discount.GetValue(), 0.0);
    product.Discount.SetValue(1.2);
    EXPECT_EQ(product.Discount.GetValue(), 1.0);
    for (double special : {-1.0, -2.0, -3.0}) {
        product.TaxRate.SetValue(special);
        EXPECT_EQ(product.TaxRate.GetValue(), special);
    }
    product.TaxRate.SetValue(-5);
    EXPECT_EQ(product.TaxRate.GetValue(), 0.0);
    product.TaxRate.SetValue(23);
    EXPECT_EQ(product.TaxRate.GetValue(), 23.0);
}

// The stored column holds hundredths of a per cent; the special rates stay as codes.
TEST_F(FvModelTest, ProductRateIsStoredInHundredthsAndReadInPercent)
{
    const struct {
        double Stored;
        double Percent;
    } cases[] = {{2300, 23}, {800, 8}, {550, 5.5}, {500, 5}, {0, 0}, {-1, -1}, {-2, -2}, {-3, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Percent);
        TProduct stored;
        stored.TaxRate.SetValue(c.Stored);
        EXPECT_EQ(stored.GetVatRate(), c.Percent);
        TProduct typed;
        typed.SetVatRate(c.Percent);
        EXPECT_EQ(typed.TaxRate.GetValue(), c.Stored);
    }
    // A negative rate that is no special code becomes 0 through the column's handler.
    TProduct product;
    product.SetVatRate(-5);
    EXPECT_EQ(product.TaxRate.GetValue(), 0.0);
}

struct FvPriceCase {
    const char* Name;
    unsigned Basis;
    const char* Net;
    const char* Gross;
    double Rate;
    uint8_t Decimals;
    const char* ExpectedNet;
    const char* ExpectedGross;
};

const FvPriceCase FvPriceCases[] = {
    {"NetGivenAddsVat", 1, "100.00", "0", 23, 0, "100.00", "123.00"},
    {"NetGivenNegativeRateCountsAsZero", 1, "100.00", "0", -1, 0, "100.00", "100.00"},
    {"NetGivenFourDecimals", 1, "0.1234", "0", 8, 4, "0.1234", "0.1333"},
    {"GrossGivenExtractsVat", 2, "0", "123.00", 23, 0, "100.00", "123.00"},
    {"GrossGivenEightPercent", 2, "0", "10.00", 8, 0, "9.26", "10.00"},
    {"GrossGivenSpecialRate", 2, "5.00", "50.00", -2, 0, "50.00", "50.00"},
    {"OtherBasisChangesNothing", 0, "1.00", "7.00", 23, 0, "1.00", "7.00"},
};

class FvProductPrices : public FvModelTest, public ::testing::WithParamInterface<FvPriceCase> {};

TEST_P(FvProductPrices, Update)
{
    const FvPriceCase& c = GetParam();
    TProduct product;
    product.CalcBy.SetValue(c.Basis);
    product.NetPrice.SetValue(FvMoney(c.Net));
    product.GrossPrice.SetValue(FvMoney(c.Gross));
    product.SetVatRate(c.Rate);
    product.PriceResolution.SetValue(c.Decimals);
    product.UpdatePrices();
    EXPECT_EQ(product.NetPrice.GetValue(), FvMoney(c.ExpectedNet));
    EXPECT_EQ(product.GrossPrice.GetValue(), FvMoney(c.ExpectedGross));
}

INSTANTIATE_TEST_SUITE_P(Products, FvProductPrices, ::testing::ValuesIn(FvPriceCases),
                         [](const ::testing::TestParamInfo<FvPriceCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, ProductDuplicatesByNameOrFiscalName)
{
    TProduct a, b;
    a.Name.SetValue(QStringLiteral("Śruba M6"));
    b.Name.SetValue(QStringLiteral("śruba m6"));
    EXPECT_TRUE(a.IsDuplicateOf(b));
    b.Name.SetValue(QStringLiteral("Wkręt"));
    EXPECT_FALSE(a.IsDuplicateOf(b));
    a.FiscalName.SetValue(QStringLiteral("SRUBA"));
    EXPECT_FALSE(a.IsDuplicateOf(b)); // one fiscal name is blank
    b.FiscalName.SetValue(QStringLiteral("sruba"));
    EXPECT_TRUE(a.IsDuplicateOf(b));
    EXPECT_TRUE(a.IsComplete());
    EXPECT_FALSE(TProduct().IsComplete());
}

TEST_F(FvModelTest, ProductDuplicateKeysMeetExactlyForDuplicates)
{
    struct Case {
        const char* NameA;
        const char* FiscalA;
        const char* NameB;
        const char* FiscalB;
    };
    const Case cases[] = {
        {"Śruba M6", "", "śruba m6", ""},   {"Śruba M6", "", "Wkręt", ""},       {"Śruba M6", "SRUBA", "Wkręt", ""},
        {"Śruba M6", "SRUBA", "Wkręt", "sruba"}, {"Śruba M6", " ", "Wkręt", " "}, {"Śruba", "A", "Wkręt", "B"},
    };
    for (const Case& c : cases) {
        TProduct a, b;
        a.Name.SetValue(QString::fromUtf8(c.NameA));
        a.FiscalName.SetValue(QString::fromUtf8(c.FiscalA));
        b.Name.SetValue(QString::fromUtf8(c.NameB));
        b.FiscalName.SetValue(QString::fromUtf8(c.FiscalB));
        EXPECT_EQ(Fvmodeltest::DuplicateKeysMeet(a, b), a.IsDuplicateOf(b)) << c.NameA << " " << c.FiscalA;
    }
}

// The record as a container written under the sign holds it: only the columns that sign stores.
QByteArray FvRecordUnderSign(const TBasicDataObject& object, const QByteArray& sign)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Datacore::WriteLE<uint32_t>(buffer, object.GetId());
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i)
        if (TDataObjectFactory::ColumnStored(object.GetProperty(i)->GetVersionSign(), sign))
            object.GetProperty(i)->WriteBinary(buffer);
    return bytes;
}

TEST_F(FvModelTest, ProductFromOlderDataKeepsTheColumnsThatDataLacks)
{
    TProduct stored;
    stored.SetId(7);
    stored.Name.SetValue(QStringLiteral("Usługa"));
    stored.PriceResolution.SetValue(3);
    stored.FiscalName.SetValue(QStringLiteral("USLUGA"));
    for (const char* sign : {"FV250MOR13", "FV195MOR13", "FV190MOR11"}) {
        QByteArray bytes = FvRecordUnderSign(stored, sign);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TProduct read;
        read.FiscalName.SetValue(QStringLiteral("bez zmian"));
        read.ReadBinary(buffer, sign);
        EXPECT_EQ(read.GetId(), 7u) << sign;
        EXPECT_EQ(read.Name.AsString(), QStringLiteral("Usługa")) << sign;
        EXPECT_EQ(read.FiscalName.AsString(), QStringLiteral("bez zmian")) << sign;
        EXPECT_EQ(read.PriceResolution.GetValue(), QByteArray(sign) == "FV190MOR11" ? 0 : 3) << sign;
        EXPECT_TRUE(buffer.atEnd()) << sign;
    }
}

struct FvQuantityTextCase {
    const char* Name;
    double Value;
    int Decimals;
    bool DecimalMode;
    const char* Expected;
};

const FvQuantityTextCase FvQuantityTextCases[] = {
    {"TimeHalfHour", 1.5, -1, false, "1:30"},
    {"TimeQuarter", 0.25, -1, false, "0:15"},
    {"TimeNeverSixtyMinutes", 1.999, -1, false, "2:00"},
    {"TimeNegative", -1.5, -1, false, "-1:30"},
    {"TimeFiveMinutes", 1 + 5.0 / 60, 2, false, "1:05"},
    {"TimeTwelveAndHalf", 12.5, -1, false, "12:30"},
    {"DecimalFreeDecimals", 2.5, -1, true, "2,5"},
    {"DecimalWhole", 3, -1, true, "3"},
    {"DecimalFixed", 2.5, 3, true, "2,500"},
    {"DecimalGrouped", 12345.25, 2, true, "12 345,25"},
};

class FvQuantityTexts : public FvModelTest, public ::testing::WithParamInterface<FvQuantityTextCase> {
protected:
    NumbersTexts::Scope FTexts;
};

TEST_P(FvQuantityTexts, Show)
{
    const FvQuantityTextCase& c = GetParam();
    EXPECT_EQ(Zoreradarod::QuantityToText(c.Value, c.Decimals, false, c.DecimalMode), QString::fromUtf8(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Quantities, FvQuantityTexts, ::testing::ValuesIn(FvQuantityTextCases),
                         [](const ::testing::TestParamInfo<FvQuantityTextCase>& info) { return info.param.Name; });

struct FvTypedQuantityCase {
    const char* Name;
    const char* Text;
    double Value;
    bool DecimalMode;
    int KeptDecimals;
};

const FvTypedQuantityCase FvTypedQuantityCases[] = {
    {"MinutesCarryIntoHours", "1:75", 2.25, false, 0},
    {"HalfHour", "2:30", 2.5, false, 0},
    {"TimeIsNeverNegative", "-1:30", 1.5, false, 0},
    {"HugeMinutesCarryAtOnce", "0:6000000000", 100000000, false, 0},
    {"TwoColonsReadAsNumber", "1:2:3", 123, true, 0},
    {"Decimal", "2,125", 2.125, true, 3},
    {"Unreadable", "abc", 0, true, 0},
};

class FvTypedQuantities : public FvModelTest, public ::testing::WithParamInterface<FvTypedQuantityCase> {
protected:
    NumbersTexts::Scope FTexts;
};

TEST_P(FvTypedQuantities, Read)
{
    const FvTypedQuantityCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Zoreradarod::TextToQuantity(QString::fromUtf8(c.Text)), c.Value);
    Zoreradarod::TProductQuantity quantity;
    EXPECT_DOUBLE_EQ(quantity.SetFromText(QString::fromUtf8(c.Text), true), c.Value);
    EXPECT_EQ(quantity.DecimalMode.GetValue(), c.DecimalMode);
    EXPECT_EQ(quantity.Decimals.GetValue(), c.KeptDecimals);
    quantity.SetFromText(QString::fromUtf8(c.Text), false);
    EXPECT_EQ(quantity.Decimals.GetValue(), -1);
}

INSTANTIATE_TEST_SUITE_P(Quantities, FvTypedQuantities, ::testing::ValuesIn(FvTypedQuantityCases),
                         [](const ::testing::TestParamInfo<FvTypedQuantityCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, TypedTimeWhoseHoursAddUpPastTheLargestNumberIsUnreadable)
{
    // Hours and minutes of the largest number each: the minutes' hours carry past it.
    const QString largest = QStringLiteral("17976931348623157") + QString(292, u'0');
    EXPECT_EQ(Zoreradarod::TextToQuantity(largest + u':' + largest), 0.0);
}

TEST_F(FvModelTest, NewQuantityIsOneInDecimalMode)
{
    NumbersTexts::Scope texts;
    Zoreradarod::TProductQuantity quantity;
    EXPECT_EQ(quantity.GetText(), QStringLiteral("1"));
    quantity.SetFromText(QStringLiteral("1:05"), false);
    EXPECT_EQ(quantity.GetText(), QStringLiteral("1:05"));
    quantity.SetFromText(QStringLiteral("1,5"), true);
    EXPECT_EQ(quantity.GetLocaleText(), QStringLiteral("1,5"));
}

} // namespace
