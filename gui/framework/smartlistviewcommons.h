#pragma once
// Reading numbers from what a user typed into a list editor: stray characters are dropped
// rather than refused, because a bookkeeper pastes "1 234,50 zł" and expects 1234.5.
#include "foundation/currency.h"

#include <QByteArray>

class TSmartListViewCommons {
public:
    // Keeps digits, the first decimal separator of the regional settings (none when
    // integral) and a minus sign that leads the cleaned text; an empty result becomes "0".
    static QByteArray FilterNumberString(QByteArray& text, bool integral);
    // 0 when the cleaned text is no 32-bit integer (a lone "-", too many digits).
    static int StrToIntEx(const QByteArray& text);
    static double StrToDoubleEx(const QByteArray& text);
    static Currency StrToCurrEx(const QByteArray& text);
    // Rounds half away from zero to the decimals; negative decimals leave the value as it is.
    // The scaled value is held in 64 bits, so amounts of any size keep their digits.
    static double Approx(double value, int decimals);
    static Currency ToCurr(Currency value) { return value; }
};
