#pragma once
// The goods of an invoice line: name, unit, prices, VAT rate, the price basis that says
// which unit price is given and which follows, and the decimals of the unit prices.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "invoices/model/fvsigns.h"

namespace Zoreradarod {

// Column 468 holds a VAT rate as the sibling program's files hold it, in hundredths of a per
// cent (2300 for 23 %), with the special rates -1, -2 and -3 as they are; every computation
// of the model takes per cent. These two are the only conversions between the two forms.
double StoredVatRateToPercent(double stored);
double PercentToStoredVatRate(double percent);

class TProduct : public TBasicDataObject {
public:
    explicit TProduct(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                      bool referential = false);

    // The same name ignoring case, or else the same fiscal name ignoring case when both have
    // one.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;
    bool GetDuplicateKeys(TDuplicateKeys& keys) const override;
    // Products have no order of their own.
    int Compare(const TBasicDataObject& other, int sortKey) const override;

    // Keeps the discount a fraction from 0 to 1.
    virtual void OnDiscountSet(double* value);
    virtual void OnNetPriceSet(Currency* value);
    virtual void OnGrossPriceSet(Currency* value);
    // A negative rate other than the special -1, -2 and -3 becomes 0.
    virtual void OnVatRateSet(double* value);
    // Recomputes the unit price that follows from the given one (basis 1: the gross from the
    // net, basis 2: the net from the gross); a negative rate counts as 0 here.
    virtual void UpdatePrices();
    // The name is filled in.
    virtual bool IsComplete() const;

    // The decimals of the unit prices, 0 standing for 2.
    int GetPriceDecimals() const;
    // The VAT rate in per cent (23, 8, 5.5, or a special rate), read from and written to the
    // stored column through the conversions above.
    double GetVatRate() const;
    void SetVatRate(double percent);

    TTextProperty Name{this, QString(), 462, {}, "PRODUCT_NAME"};
    TVarcharProperty Symbol{this, QString(), 463, {}, "PRODUCT_SYMBOL"};
    TVarcharProperty UnitType{this, QString(), 464, {}, "PRODUCT_UNIT_TYPE"};
    TDoubleProperty Discount{this, 0.0, 465, {}, "PRODUCT_DISCOUNT"};
    TCurrencyProperty NetPrice{this, Currency(), 466, {}, "PRODUCT_NET_PRICE"};
    TCurrencyProperty GrossPrice{this, Currency(), 467, {}, "PRODUCT_GROSS_PRICE"};
    TDoubleProperty TaxRate{this, 0.0, 468, {}, "PRODUCT_TAX_RATE"}; // stored form: hundredths of a per cent
    TUnsignedIntegerProperty CalcBy{this, 0, 469, {}, "PRODUCT_CALC_BY"}; // 1 net given, 2 gross given
    TByteProperty PriceResolution{this, 0, 470, SignFV191MOR11, "PRODUCT_PRICE_RESOLUTION"};
    TBooleanProperty Fiscal{this, false, 471, SignFV260MOR13, "PRODUCT_FISCAL"};
    TVarcharProperty FiscalName{this, QString(), 472, SignFV260MOR13, "PRODUCT_FISCAL_NAME"};
};

} // namespace Zoreradarod
