#include "invoices/model/fvdata.h"

#include "invoices/model/currency.h"
#include "invoices/model/fvtables.h"

#include "foundation/guiglossa.h"
#include "foundation/vatcalc.h"
#include "platform/os/ansicodec.h"

#include <algorithm>
#include <cstdlib>

namespace Zoreradarod {

namespace {

// The first character of the format text that is not one of its pattern letters (lower
// case only: an upper-case letter counts as a separator); null when there is none.
QChar FvFormatSeparator(const QString& format, const QString& letters)
{
    for (QChar c : format)
        if (!letters.contains(c))
            return c;
    return QChar();
}

// Net, VAT and gross in the other currency from the exchanged amounts, as the recalculation
// mode says.
template <class TExchange>
void RecalcFvAmounts(Currency& net, Currency& vat, Currency& gross, double vatRate, int mode, TExchange exchange)
{
    const double rate = vatRate < 0 ? 0.0 : vatRate;
    switch (mode) {
    case 1:
        net = exchange(net);
        vat = exchange(vat);
        gross = exchange(gross);
        break;
    case 2:
        net = exchange(net);
        vat = VatFromNet(net, rate);
        gross = net + vat;
        break;
    case 3: {
        gross = exchange(gross);
        Currency splitGross, netUnitPrice;
        CalcItemFromGrossPrice(gross, rate, 1, 0, net, vat, splitGross, netUnitPrice, 2);
        break;
    }
    default:
        break;
    }
}

// The amount's digits rounded half away from zero to the decimals, with the separators of
// the format; worked on the amount's integer, so that no grosz is lost to binary fractions.
QString FvAmountNumberText(Currency amount, int decimals, const TFvNumberFormat& format)
{
    decimals = std::clamp(decimals, 0, 18);
    const bool negative = amount.Val < 0;
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(amount.Val) : uint64_t(amount.Val);
    QString digits;
    if (decimals < 4) {
        uint64_t divisor = 1;
        for (int i = decimals; i < 4; ++i)
            divisor *= 10;
        const uint64_t rest = magnitude % divisor;
        magnitude = magnitude / divisor + (rest * 2 >= divisor ? 1 : 0);
        digits = QString::number(magnitude).rightJustified(decimals + 1, u'0');
    } else {
        digits = QString::number(magnitude).rightJustified(5, u'0') + QString(decimals - 4, u'0');
    }
    const QString whole = digits.left(digits.size() - decimals);
    QString text;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0 && !format.ThousandSeparator.isNull())
            text += format.ThousandSeparator;
        text += whole[i];
    }
    if (decimals > 0) {
        if (!format.DecimalSeparator.isNull())
            text += format.DecimalSeparator;
        text += digits.right(decimals);
    }
    if (negative && magnitude != 0)
        text.prepend(u'-');
    return text;
}

// The designation before or after the text, as the position text says.
void PlaceFvDesignation(QByteArray& text, const QString& designation, const char* positionKey)
{
    const QByteArray ansi = Platform::StringToAnsi(designation);
    if (QDX_LngStrW("NUMBERS", positionKey).toLower() == QStringLiteral("before"))
        text = ansi + ' ' + text;
    else
        text = text + ' ' + ansi;
}

} // namespace

uint16_t DocumentTypeToObjectType(unsigned documentType)
{
    static constexpr uint16_t objectTypes[] = {
        0,                      // no type
        28, 28, 45, 44, 58, 28, // VAT, cash-accounting VAT, RR, correcting note, correcting invoice, pro forma
        32, 28, 35, 38,         // receipt, internal, margin, daily report
        52, 52, 51, 61, 61, 66, // cash in, cash out, remittance, reminder, demand, interest note
        72, 81, 81, 84, 84,     // accounting note, goods dispatched (and its correction), goods received
        0, 96,                  // fiscal receipt, order
    };
    return documentType < std::size(objectTypes) ? objectTypes[documentType] : 0;
}

bool IsRegularInvoiceDocumentType(unsigned documentType)
{
    return documentType == 1 || documentType == 2 || documentType == 5 || documentType == 6;
}

bool AllowsVatExemption(unsigned documentType)
{
    return IsRegularInvoiceDocumentType(documentType);
}

void LoadNumberFormatSettings(TFvNumberFormat& format)
{
    const QString decimal = QDX_LngStrW("NUMBERS", "DecimalSeparator");
    format.DecimalSeparator = decimal.isEmpty() ? QChar(u',') : decimal[0];
    const QString thousand = QDX_LngStrW("NUMBERS", "ThousandSeparator");
    format.ThousandSeparator = thousand.isEmpty() ? QChar(u' ') : thousand[0];
    format.ShortDateFormat = QDX_LngStrW("NUMBERS", "DateFormat");
    format.DateSeparator = FvFormatSeparator(format.ShortDateFormat, QStringLiteral("dmy"));
    format.LongTimeFormat = QDX_LngStrW("NUMBERS", "TimeFormat");
    format.TimeSeparator = FvFormatSeparator(format.LongTimeFormat, QStringLiteral("hn"));
}

void AppendCurrencyDesignation(QByteArray& text, uint32_t currencyId, bool useSign)
{
    if (currencyId == 0)
        return;
    const TCurrency* currency = CurrenciesList()->FindTypedById(currencyId);
    if (!currency)
        return;
    const QString sign = currency->Sign.AsString();
    if (useSign && !sign.isEmpty()) {
        // The złoty sign reads right only in Polish; elsewhere the ISO code stands for it.
        const bool polish = QDX_LngStrW("HEAD", "Symbol").toLower() == QStringLiteral("pl");
        if (sign != QStringLiteral("zł") || polish) {
            PlaceFvDesignation(text, sign, "CurrencySignPos");
            return;
        }
    }
    PlaceFvDesignation(text, currency->Iso.AsString(), "CurrencyISOCodePos");
}

QByteArray FormatCurrencyAmount(Currency amount, uint32_t currencyId, bool useSign, int decimals)
{
    TFvNumberFormat format;
    LoadNumberFormatSettings(format);
    QByteArray text = Platform::StringToAnsi(FvAmountNumberText(amount, decimals, format));
    AppendCurrencyDesignation(text, currencyId, useSign);
    return text;
}

void RecalcAmountsByRate(Currency& net, Currency& vat, Currency& gross, double vatRate, double exchangeRate,
                         int denominator, int mode)
{
    RecalcFvAmounts(net, vat, gross, vatRate, mode, [&](Currency amount) {
        return ExchangeByRate(amount, 2, exchangeRate, denominator);
    });
}

void RecalcAmountsByInverseRate(Currency& net, Currency& vat, Currency& gross, double vatRate,
                                double exchangeRate, int denominator, int mode)
{
    RecalcFvAmounts(net, vat, gross, vatRate, mode, [&](Currency amount) {
        return ExchangeByInverseRate(amount, 2, exchangeRate, denominator);
    });
}

int OrderItemStatusDifference(int first, int second)
{
    return first - second;
}

} // namespace Zoreradarod
