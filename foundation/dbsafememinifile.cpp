#include "foundation/dbsafememinifile.h"

#include "foundation/strutils.h"

#include <algorithm>
#include <cmath>

double SafeIniStrToFloat(const QString& text)
{
    // QString::toDouble reads the C locale's form only, never the process locale's.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString SafeIniFloatToStr(double value)
{
    if (!std::isfinite(value))
        return QString::number(value); // no settings value is ever one; kept readable
    // The general float form of fifteen significant digits: plain digits for a value from
    // 0.00001 on whose integral part has at most fifteen digits, otherwise a mantissa with
    // "E" and the exponent without "+" or leading zeros (1E15, 1E-6).
    const QString scientific = QString::number(value, 'e', 14); // "d.ddddddddddddddde+XX"
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    const auto stripZeros = [](QString digits) {
        if (digits.contains(u'.')) {
            while (digits.endsWith(u'0'))
                digits.chop(1);
            if (digits.endsWith(u'.'))
                digits.chop(1);
        }
        return digits;
    };
    if (value == 0)
        return QStringLiteral("0");
    if (std::fabs(value) >= 0.00001 && exponent < 15)
        return stripZeros(QString::number(value, 'f', std::max(0, 14 - exponent)));
    return stripZeros(scientific.left(e)) + u'E' + QString::number(exponent);
}

double TDBSafeMemIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    const QString text = Trim(ReadString(section, ident, QString()));
    if (text.isEmpty())
        return defaultValue;
    return SafeIniStrToFloat(text);
}

void TDBSafeMemIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, SafeIniFloatToStr(value));
}
