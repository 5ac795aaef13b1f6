#pragma once
// A stand-in for the text library in the number tests: it answers the [NUMBERS] texts from
// the Polish language file qm ships, so the tests also check that file word for word.
#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace NumbersTexts {

inline QHash<QString, QString>& Table()
{
    static QHash<QString, QString> table;
    return table;
}

inline QString TableKey(const char* section, const char* key)
{
    return QString::fromUtf8(section).toLower() + u'/' + QString::fromUtf8(key).toLower();
}

// A section of the shipped Polish program texts (UTF-8 with BOM, CR LF lines), keyed as the
// fake looks them up.
inline QHash<QString, QString> ShippedSection(const QString& section)
{
    QHash<QString, QString> table;
    QFile file(QStringLiteral(QM_SOURCE_DIR "/resources/lang/pl/10302.lng"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    bool inSection = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[')) {
            inSection = line.compare(u'[' + section + u']', Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (inSection && eq > 0)
            table.insert(section.toLower() + u'/' + line.left(eq).trimmed().toLower(), line.mid(eq + 1));
    }
    return table;
}

// The [NUMBERS] section.
inline QHash<QString, QString> ShippedNumbersSection()
{
    return ShippedSection(QStringLiteral("NUMBERS"));
}

inline int FakeGetStringW(const char* section, const char* key, const char16_t**, int, char16_t* out, int size)
{
    const auto it = Table().constFind(TableKey(section, key));
    if (it == Table().constEnd() || size <= 0) {
        if (size > 0)
            out[0] = 0;
        return 0;
    }
    const int n = std::min<int>(it->size(), size - 1);
    std::memcpy(out, it->utf16(), n * sizeof(char16_t));
    out[n] = 0;
    return 1;
}

inline int FakeGetString(const char* section, const char* key, const char**, int, char* out, int size)
{
    const auto it = Table().constFind(TableKey(section, key));
    if (it == Table().constEnd() || size <= 0) {
        if (size > 0)
            out[0] = 0;
        return 0;
    }
    const QByteArray ansi = Platform::StringToAnsi(*it);
    const int n = std::min<int>(ansi.size(), size - 1);
    std::memcpy(out, ansi.constData(), n);
    out[n] = 0;
    return 1;
}

// The text library's list look-up: the value and the item lower-cased, the ";"-terminated
// items walked in order; -1 for a missing text or item.
inline int FakeGetListItemIndex(const char* section, const char* key, const char* item)
{
    const auto it = Table().constFind(TableKey(section, key));
    if (it == Table().constEnd())
        return -1;
    const QString wanted = Platform::AnsiToString(QByteArray(item)).toLower();
    const QStringList items = it->toLower().split(u';');
    // Text after the last ";" is no item.
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (items[i] == wanted)
            return int(i);
    return -1;
}

// Installs the fake with the shipped texts for the lifetime of the object; the regional
// settings are the Polish defaults throughout.
class Scope {
public:
    explicit Scope(bool withTexts = true) : saved(Guiglossa::Glossa())
    {
        Table() = withTexts ? ShippedNumbersSection() : QHash<QString, QString>();
        Guiglossa::Glossa().QDX_GetStringW = &FakeGetStringW;
        Guiglossa::Glossa().QDX_GetString = &FakeGetString;
        Guiglossa::Glossa().QDX_GetListItemIndex = &FakeGetListItemIndex;
        Platform::ResetRegionalSettings();
    }
    ~Scope()
    {
        Guiglossa::Glossa() = saved;
        Table().clear();
        Platform::ResetRegionalSettings();
    }

private:
    Guiglossa::Entries saved;
};

} // namespace NumbersTexts
