/*
 * Builds the integer and boolean access of an INI file on the string access that derived classes
 * supply. A boolean is read as an integer, and an integer as a string that ParseInteger must
 * accept whole, or the caller's default is returned.
 */
#include "foundation/custominifile.h"

#include <limits>

TCustomIniFile::~TCustomIniFile() = default;

namespace {

// The platform's integer reading: optional sign, decimal digits, or "$"/"0x" and up to eight
// hexadecimal digits (which may wrap into the negative half, as a 32-bit value does).
bool ParseInteger(const QString& text, qint32& result)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.startsWith(u'-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(u'$')) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    // A sign or a hexadecimal prefix with nothing after it is no number.
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        // Checked here so that a second sign, inner blanks or digits of other scripts are refused
        // before the conversion.
        const bool ok = base == 10 ? c.isDigit() && c.unicode() < 128 : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!ok)
            return false;
    }
    bool ok = false;
    const qulonglong magnitude = s.toULongLong(&ok, base);
    if (!ok)
        return false;
    if (base == 16) {
        if (magnitude > std::numeric_limits<quint32>::max())
            return false;
        // The 32 bits are reinterpreted as signed: $FFFFFFFF reads as -1.
        const auto value = static_cast<qint32>(static_cast<quint32>(magnitude));
        result = negative ? -value : value;
        return true;
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const qlonglong limit = negative ? -qlonglong(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    if (magnitude > qulonglong(limit))
        return false;
    result = static_cast<qint32>(negative ? -qlonglong(magnitude) : qlonglong(magnitude));
    return true;
}

} // namespace

qint32 TCustomIniFile::ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const
{
    qint32 value = 0;
    return ParseInteger(ReadString(section, ident, QString()), value) ? value : defaultValue;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& ident, qint32 value)
{
    WriteString(section, ident, QString::number(value));
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    // Text that is no integer, such as "true", gives the default, carried through as 1 or 0.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TCustomIniFile::SectionExists(const QString& section) const
{
    // A section without keys counts as absent.
    return !ReadSection(section).isEmpty();
}
