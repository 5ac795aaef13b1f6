#pragma once
// The money arithmetic of invoice items, VAT, exchange and interest, and the handling of
// VAT rates and VAT identification numbers. Products and quotients are formed in extended
// precision in the written order and rounded to double once, where RoundToDecimals takes
// them; every result is stored as Currency.
//
// VAT rates are doubles in per cent. -1, -2 and -3 are the special rates exempt, not
// applicable and undefined; they, and any other negative rate, count as 0 % in computations.
// "decimals" 0 means 2 everywhere except in NetPriceFromGrossPrice.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>

constexpr double VatRateExempt = -1;
constexpr double VatRateNotApplicable = -2;
constexpr double VatRateUndefined = -3;

void CalcItemFromNetPrice(Currency netUnitPrice, double vatRate, double quantity, double discount, Currency& netValue,
                          Currency& vatValue, Currency& grossValue, Currency& grossUnitPrice, int decimals);
// The net value is chosen so that net + VAT = gross and the VAT still checks against the net.
void CalcItemFromGrossPrice(Currency grossUnitPrice, double vatRate, double quantity, double discount,
                            Currency& netValue, Currency& vatValue, Currency& grossValue, Currency& netUnitPrice,
                            int decimals);
void NetPriceFromGrossPrice(Currency& netUnitPrice, Currency grossUnitPrice, double vatRate, int decimals);

// A discount is a fraction of the price (0.15 is 15 %).
void ApplyDiscount(Currency& price, int decimals, double discount);
Currency GetDiscountedPrice(Currency price, int decimals, double discount);

// The rate is the price of `converter` units of the foreign currency (3.5 per 100 units is
// rate 3.5, converter 100). A rate or converter of 0 or below leaves the amount unchanged.
void ExchangeAmount(Currency& amount, int decimals, double rate, int converter);
Currency ExchangeByRate(Currency amount, int decimals, double rate, int converter);
Currency ExchangeByInverseRate(Currency amount, int decimals, double rate, int converter);
Currency DivideByRate(Currency amount, double divisor, int decimals); // divisor 0: unchanged

Currency VatFromNet(Currency net, double vatRate);
// The VAT due on a net amount of the books, rounded half away from zero to the grosz on its
// digits: for a rate of at most two decimals in per cent (four as a fraction) the exact
// product (RoundMoneyProduct), so 2.50 at 23 % gives 0.58; a rate with more decimals is no
// exact decimal and takes VatFromNet. The invoices keep VatFromNet, since the VAT on their
// stored and printed documents was made so and an imported entry must equal its document.
Currency ExactVatFromNet(Currency net, double vatRate);
Currency VatFromGross(Currency gross, double vatRate);

// Interest at a yearly factor (0.08 for 8 %), year by year with 365 or 366 days; both ends
// count, so one day from a date to itself. An empty date (0) at either end gives 0.
Currency CalculateInterest(Currency amount, double yearlyRate, TDateTime from, TDateTime to);

void EnsureFractionRange(double& value);
void EnsureVatRateRange(double& vatRate);
double StrToVatRate(const QString& text);
QString VatRateToStr(double vatRate, bool regional, bool percentSign);

int GetDecimalPlaces(double value);              // -1 for a value that shows as whole
int GetTextDecimalPlaces(const QString& text);

QString AlphanumericOnly(const QString& text);
QString DigitsOnly(const QString& text);
bool SameDigits(const QString& a, const QString& b);
bool IsEuVatPrefix(const QString& text);
// Orders two VAT ids (0 means the same id): ids without a country prefix first, empty ids last.
int CompareVatIds(const QString& a, const QString& b);
