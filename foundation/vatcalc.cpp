#include "foundation/vatcalc.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "platform/os/localecompare.h"
#include "platform/os/regionalsettings.h"

#include <QByteArrayList>
#include <cmath>

namespace {

// A product or quotient formed in extended precision, rounded to double where RoundToDecimals
// takes it, and stored as Currency.
Currency Stored(long double value, int decimals)
{
    return Currency::FromReal(RoundToDecimals(static_cast<double>(value), static_cast<unsigned>(decimals)));
}

double RateForComputation(double vatRate)
{
    return vatRate < 0 ? 0 : vatRate;
}

// The position of an item in a ";"-terminated list of the [NUMBERS] texts, as the text
// library's list look-up finds it; -1 when it is not there or no text library is bound.
int ListItemIndex(const char* key, const QByteArray& lowerItem)
{
    const auto lookUp = Guiglossa::Glossa().QDX_GetListItemIndex;
    return lookUp ? lookUp("Numbers", key, lowerItem.constData()) : -1;
}

QString NumbersText(const char* key)
{
    return Platform::AnsiToString(QDX_LngStr("Numbers", key));
}

bool VatIsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiAlphanumeric(QChar c)
{
    return VatIsAsciiDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

void ApplyDiscount(Currency& price, int decimals, double discount)
{
    if (decimals == 0)
        decimals = 2;
    if (discount <= 0)
        return;
    if (discount >= 1) {
        price = Currency();
        return;
    }
    price = price - Stored(price.ToReal() * discount, decimals);
}

Currency GetDiscountedPrice(Currency price, int decimals, double discount)
{
    ApplyDiscount(price, decimals, discount);
    return price;
}

void CalcItemFromNetPrice(Currency netUnitPrice, double vatRate, double quantity, double discount, Currency& netValue,
                          Currency& vatValue, Currency& grossValue, Currency& grossUnitPrice, int decimals)
{
    const double rate = RateForComputation(vatRate);
    if (decimals == 0)
        decimals = 2;
    Currency price = netUnitPrice;
    ApplyDiscount(price, decimals, discount);
    if (quantity == 0 || price.Val == 0) {
        netValue = vatValue = grossValue = Currency();
    } else {
        // The item values are always kept to the grosz, whatever the price's decimals.
        netValue = Stored(price.ToReal() * quantity, 2);
        vatValue = Stored(netValue.ToReal() * rate * 0.01L, 2);
        grossValue = netValue + vatValue;
    }
    grossUnitPrice = price + Stored(price.ToReal() * rate * 0.01L, decimals);
}

void CalcItemFromGrossPrice(Currency grossUnitPrice, double vatRate, double quantity, double discount,
                            Currency& netValue, Currency& vatValue, Currency& grossValue, Currency& netUnitPrice,
                            int decimals)
{
    const double rate = RateForComputation(vatRate);
    if (decimals == 0)
        decimals = 2;
    Currency price = grossUnitPrice;
    ApplyDiscount(price, decimals, discount);
    if (quantity == 0 || price.Val == 0) {
        netValue = vatValue = grossValue = Currency();
    } else {
        grossValue = Stored(price.ToReal() * quantity, 2);
        const double t = static_cast<double>(grossValue.ToReal() / (rate * 0.01L + 1));
        const double t100 = t * 100;
        // First the net rounded away from zero; if the VAT left over does not agree with the
        // VAT due on that net, the net rounded toward zero is taken instead. Rounded up and
        // down in the real type itself, whose whole numbers are exact at any size, so a large
        // item is never cut to a fixed integer width.
        const long double up = std::ceil(t100);
        const long double down = std::floor(t100);
        netValue = Currency::FromReal((t >= 0 ? up : down) * 0.01L);
        vatValue = grossValue - netValue;
        if (Stored(netValue.ToReal() * rate * 0.01L, 2) != vatValue) {
            netValue = Currency::FromReal((t >= 0 ? down : up) * 0.01L);
            vatValue = grossValue - netValue;
        }
    }
    NetPriceFromGrossPrice(netUnitPrice, price, rate, decimals);
}

void NetPriceFromGrossPrice(Currency& netUnitPrice, Currency grossUnitPrice, double vatRate, int decimals)
{
    const double rate = RateForComputation(vatRate);
    if (decimals < 0)
        decimals = 0;
    long double p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    const double t = static_cast<double>(grossUnitPrice.ToReal() / (rate * 0.01L + 1));
    // t × p can exceed any integer width with many decimals (123 at 17 decimals is 1.23e19):
    // it is rounded up or down as a real, which is exact, and only the quotient becomes money.
    const long double tp = t * p;
    netUnitPrice = Currency::FromReal((t >= 0 ? std::ceil(tp) : std::floor(tp)) / p);
    const Currency vat = grossUnitPrice - netUnitPrice;
    if (Stored(netUnitPrice.ToReal() * rate * 0.01L, decimals) != vat)
        netUnitPrice = Currency::FromReal((t >= 0 ? std::floor(tp) : std::ceil(tp)) / p);
}

void ExchangeAmount(Currency& amount, int decimals, double rate, int converter)
{
    if (rate <= 0 || converter <= 0)
        return;
    if (decimals == 0)
        decimals = 2;
    amount = Stored(amount.ToReal() * rate / converter, decimals);
}

Currency ExchangeByRate(Currency amount, int decimals, double rate, int converter)
{
    ExchangeAmount(amount, decimals, rate, converter);
    return amount;
}

Currency ExchangeByInverseRate(Currency amount, int decimals, double rate, int converter)
{
    // A rate of 0 has no inverse; like a negative one it leaves the amount as it is.
    if (rate <= 0 || converter <= 0)
        return amount;
    const double factor = static_cast<double>(converter * (static_cast<long double>(converter) / rate));
    ExchangeAmount(amount, decimals, factor, converter);
    return amount;
}

Currency DivideByRate(Currency amount, double divisor, int decimals)
{
    if (divisor == 0)
        return amount;
    if (decimals == 0)
        decimals = 2;
    return Stored(amount.ToReal() / divisor, decimals);
}

Currency VatFromNet(Currency net, double vatRate)
{
    return Stored(net.ToReal() * RateForComputation(vatRate) * 0.01L, 2);
}

Currency ExactVatFromNet(Currency net, double vatRate)
{
    Currency fraction;
    if (ExactFourDecimals(RateForComputation(vatRate) * 0.01L, fraction))
        return RoundMoneyProduct(net, fraction, 2);
    return VatFromNet(net, vatRate);
}

Currency VatFromGross(Currency gross, double vatRate)
{
    const double rate = RateForComputation(vatRate);
    // The rate enters the product rounded to four decimals, the divisor unrounded.
    const Currency m = gross * Currency::FromReal(rate);
    return Stored(m.ToReal() / (100 + static_cast<long double>(rate)), 2);
}

Currency CalculateInterest(Currency amount, double yearlyRate, TDateTime from, TDateTime to)
{
    // Day 0 is the empty date, not 30 December 1899: a missing date earns no interest
    // instead of one and a quarter centuries of it.
    if (to < from || from == 0 || to == 0)
        return Currency();
    const int firstYear = YearOf(from);
    const int lastYear = YearOf(to);
    const Currency yearly = amount * Currency::FromReal(yearlyRate);
    Currency sum;
    for (int year = firstYear; year <= lastYear; ++year) {
        const double daysInYear = IsLeapYear(year) ? 366 : 365;
        const double newYear = EncodeDate(year, 1, 1);
        double days;
        if (firstYear == lastYear)
            days = (to - from) + 1;
        else if (year == firstYear)
            days = daysInYear - (from - newYear);
        else if (year == lastYear)
            days = (to - newYear) + 1;
        else {
            sum += yearly;
            continue;
        }
        sum += (yearly * Currency::FromReal(days)) / Currency::FromReal(daysInYear);
    }
    return Stored(sum.ToReal(), 2);
}

void EnsureFractionRange(double& value)
{
    if (value < 0)
        value = 0;
    else if (value > 1)
        value = 1;
}

void EnsureVatRateRange(double& vatRate)
{
    if (vatRate < 0 && vatRate != VatRateExempt && vatRate != VatRateNotApplicable && vatRate != VatRateUndefined)
        vatRate = 0;
}

double StrToVatRate(const QString& text)
{
    const QByteArray lower = Platform::AnsiLower(Platform::StringToAnsi(text));
    if (ListItemIndex("TaxExemptOptions", lower) >= 0)
        return VatRateExempt;
    if (ListItemIndex("TaxNAOptions", lower) >= 0)
        return VatRateNotApplicable;
    if (ListItemIndex("TaxUndefinedOptions", lower) >= 0)
        return VatRateUndefined;
    return std::fabs(TextToFloat(Platform::AnsiToString(lower)));
}

QString VatRateToStr(double vatRate, bool regional, bool percentSign)
{
    if (vatRate == VatRateUndefined)
        return NumbersText("TaxUndefined");
    if (vatRate == VatRateNotApplicable)
        return NumbersText("TaxNA");
    if (vatRate == VatRateExempt)
        return NumbersText("TaxExempt");
    QString text = FloatToDisplayStr(vatRate, -1, regional, false);
    if (percentSign)
        text += u'%';
    return text;
}

int GetDecimalPlaces(double value)
{
    const QString text = TrimTrailingZeros(FloatToFixedStr(value, -1));
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return -1;
    return static_cast<int>(text.size() - point - 1);
}

int GetTextDecimalPlaces(const QString& text)
{
    const QString kept = KeepNumberChars(text);
    const qsizetype at = kept.indexOf(Platform::Regional().DecimalSeparator);
    if (at < 0)
        return 0;
    int count = 0;
    for (qsizetype i = at + 1; i < kept.size(); ++i)
        if (VatIsAsciiDigit(kept[i]))
            ++count;
    return count;
}

QString AlphanumericOnly(const QString& text)
{
    // Written in place: a file of a hundred thousand rows filters a number on every row.
    QString out(text.size(), Qt::Uninitialized);
    QChar* kept = out.data();
    qsizetype count = 0;
    for (QChar c : text)
        if (IsAsciiAlphanumeric(c))
            kept[count++] = c;
    if (count == 0)
        return QString();
    out.truncate(count);
    return out;
}

QString DigitsOnly(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (VatIsAsciiDigit(c))
            out += c;
    return out;
}

bool SameDigits(const QString& a, const QString& b)
{
    return DigitsOnly(a) == DigitsOnly(b);
}

bool IsEuVatPrefix(const QString& text)
{
    static const QStringList prefixes = {
        QStringLiteral("at"), QStringLiteral("be"), QStringLiteral("dk"), QStringLiteral("fi"), QStringLiteral("fr"),
        QStringLiteral("el"), QStringLiteral("es"), QStringLiteral("nl"), QStringLiteral("ie"), QStringLiteral("lu"),
        QStringLiteral("de"), QStringLiteral("pt"), QStringLiteral("se"), QStringLiteral("gb"), QStringLiteral("it"),
        QStringLiteral("cy"), QStringLiteral("cz"), QStringLiteral("ee"), QStringLiteral("lt"), QStringLiteral("lv"),
        QStringLiteral("mt"), QStringLiteral("pl"), QStringLiteral("sk"), QStringLiteral("si"), QStringLiteral("hu"),
        QStringLiteral("ro"), QStringLiteral("bg"), QStringLiteral("hr"), QStringLiteral("eu")};
    return prefixes.contains(text.toLower());
}

int CompareVatIds(const QString& a, const QString& b)
{
    const QString ra = AlphanumericOnly(a);
    const QString rb = AlphanumericOnly(b);
    if (ra.isEmpty() && rb.isEmpty())
        return 0;
    if (rb.isEmpty())
        return -1;
    if (ra.isEmpty())
        return 1;

    auto beginsWithTwoDigits = [](const QString& s) { return s.size() >= 2 && VatIsAsciiDigit(s[0]) && VatIsAsciiDigit(s[1]); };
    auto prefixOf = [](const QString& s) {
        const QString two = s.left(2).toLower();
        return IsEuVatPrefix(two) ? two : QString();
    };
    QString pa, pb;
    if (!(beginsWithTwoDigits(ra) && beginsWithTwoDigits(rb))) {
        pa = prefixOf(ra);
        pb = prefixOf(rb);
    }
    // Different prefixes go by the locale's comparison (case-sensitive), whose alphabet need
    // not put the letters in their code order.
    if (pa != pb)
        return Platform::WideCompareStr(pa, pb);

    const qsizetype common = std::min(ra.size(), rb.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (ra[i] < rb[i])
            return -1;
        if (rb[i] < ra[i])
            return 1;
    }
    // One id is the beginning of the other: the shorter sorts first.
    return ra.size() < rb.size() ? -1 : (ra.size() > rb.size() ? 1 : 0);
}
