#pragma once
// The quantity of an invoice line: a decimal number, or a time in hours and minutes (kept as
// hours with the minutes as a fraction), with the decimals to show.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "invoices/model/fvsigns.h"

#include <QString>

namespace Zoreradarod {

class TProductQuantity : public TBasicDataObject {
public:
    explicit TProductQuantity(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    // In the program's number format.
    virtual QString GetText() const;
    // In the number format of the user's regional settings.
    virtual QString GetLocaleText() const;
    // Stores what the user typed ("2,5" or "1:30"): the value, decimal or time mode, and the
    // typed decimals when keepDecimals is set (else as many as the value needs); returns the
    // value.
    virtual double SetFromText(const QString& text, bool keepDecimals);

    TBooleanProperty DecimalMode{this, true, 232};
    TDoubleProperty Quantity{this, 1.0, 233};
    TIntegerProperty Decimals{this, -1, 234, SignFV251MOR13}; // -1: as many as the value needs
};

// The quantity as text: in decimal mode with the given decimals (-1 for as many as needed),
// in time mode as hours and two-digit minutes ("1:05", "-1:30").
QString QuantityToText(double value, int decimals, bool systemLocale, bool decimalMode);
// A time text ("1:75" is 2.25, never negative) or a decimal number.
double TextToQuantity(const QString& text);
// The text holds exactly one ":".
bool IsTimeText(const QString& text);

} // namespace Zoreradarod
