#include "dbservertexts.h"

#include "foundation/guiglossa.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace DbserverTexts {

namespace {

QHash<QString, QString>& Table()
{
    static QHash<QString, QString> table;
    return table;
}

QString Key(const char* section, const char* key)
{
    return QString::fromUtf8(section).toLower() + u'/' + QString::fromUtf8(key).toLower();
}

void Load()
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/resources/lang/pl/10002.lng"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.indexOf(u']') - 1).toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !line.startsWith(u';')) {
            QString value = line.mid(eq + 1);
            value.replace(QStringLiteral("##"), QStringLiteral("#"));
            value.replace(QStringLiteral("||"), QStringLiteral("\r\n"));
            Table().insert(section + u'/' + line.left(eq).trimmed().toLower(), value);
        }
    }
}

int GetStringW(const char* section, const char* key, const char16_t** args, int argCount, char16_t* out, int size)
{
    if (size <= 0)
        return 0;
    QString value = Table().value(Key(section, key));
    if (argCount > 0 && args && args[0])
        value.replace(QStringLiteral("%s"), QString::fromUtf16(args[0]));
    const int n = std::min<int>(int(value.size()), size - 1);
    std::memcpy(out, value.utf16(), size_t(n) * sizeof(char16_t));
    out[n] = 0;
    return n;
}

} // namespace

void Install()
{
    if (Table().isEmpty())
        Load();
    Guiglossa::Glossa().QDX_GetStringW = &GetStringW;
}

} // namespace DbserverTexts
