#include "foundation/dbsafememinifile.h"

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
    // Fifteen significant digits, as the general float form has, so stored values such as
    // 0.23 do not come back as 0.23000000000000001.
    return QString::number(value, 'g', 15);
}

double TDBSafeMemIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    const QString text = ReadString(section, ident, QString()).trimmed();
    if (text.isEmpty())
        return defaultValue;
    return SafeIniStrToFloat(text);
}

void TDBSafeMemIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, SafeIniFloatToStr(value));
}
