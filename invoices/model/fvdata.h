#pragma once
// The model-wide functions of the Ordwell model: the numbering of document types and their
// object types, the program's number format from the language texts, amounts with their
// currency's sign or ISO code, and amount triples recalculated into a second currency.
#include "foundation/currency.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace Zoreradarod {

// The object type of an Ordwell document type (1 VAT invoice ... 23 order); 0 for a type
// without one, the fiscal receipt (22) included.
uint16_t DocumentTypeToObjectType(unsigned documentType);
// The VAT invoice, its cash-accounting form, the correcting invoice and the pro forma.
bool IsRegularInvoiceDocumentType(unsigned documentType);
bool AllowsVatExemption(unsigned documentType);

// The program's number, date and time format from the [NUMBERS] texts of the current
// language. A separator that the texts leave out is null.
struct TFvNumberFormat {
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QString ShortDateFormat;
    QChar DateSeparator;
    QString LongTimeFormat;
    QChar TimeSeparator;
};
void LoadNumberFormatSettings(TFvNumberFormat& format);

// Adds the currency's sign or ISO code before or after the text (8-bit, in the system code
// page), as the language's [NUMBERS] texts place them; currency 0, or one that the currency
// list does not hold, leaves the text as it is. The złoty sign is shown only in Polish.
void AppendCurrencyDesignation(QByteArray& text, uint32_t currencyId, bool useSign);
// The amount with thousand grouping and the given decimals in the program's number format,
// then its currency's designation; 8-bit text in the system code page.
QByteArray FormatCurrencyAmount(Currency amount, uint32_t currencyId, bool useSign, int decimals);

// Recalculates a net, VAT and gross triple in the document currency into the home currency
// (rate: home units for `denominator` units of the other currency). Mode 1 exchanges all
// three, mode 2 the net with the VAT computed anew, mode 3 the gross with net and VAT split
// from it; any other mode changes nothing. A negative (special) VAT rate counts as 0.
void RecalcAmountsByRate(Currency& net, Currency& vat, Currency& gross, double vatRate, double exchangeRate,
                         int denominator, int mode);
// The same from home-currency amounts into the other currency. A rate or denominator not
// above 0 leaves the exchanged amount as it is, as it does in the other direction.
void RecalcAmountsByInverseRate(Currency& net, Currency& vat, Currency& gross, double vatRate,
                                double exchangeRate, int denominator, int mode);

// How two order-item statuses compare: the first minus the second.
int OrderItemStatusDifference(int first, int second);

} // namespace Zoreradarod
