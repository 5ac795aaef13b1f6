#include "glossa/valuecodec.h"

namespace Guiglossa {

void DoubleLonePercents(QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            text.insert(i, u'%');
            return;
        }
        const QChar next = text[i + 1];
        if (next == u'%' || next == u's') {
            i += 2;
            continue;
        }
        text.insert(i, u'%');
        i += 2;
    }
}

bool CutValueComment(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'#')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'#') {
            text.remove(i, 1); // the scan goes on after the remaining '#'
        } else {
            text.truncate(i);
            return true;
        }
    }
    return false;
}

void DecodeValueEscapes(QString& text)
{
    text.replace(QStringLiteral("||"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
}

void DecodeValue(QString& text)
{
    CutValueComment(text);
    DecodeValueEscapes(text);
    DoubleLonePercents(text);
}

void EncodeValue(QString& text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
    // A lone CR or LF (an editor's line break) would end the line in the file and leave the
    // rest of the value as a line of its own, or a line the reader refuses: it is written as a
    // line break too, and reads back as CR LF.
    text.replace(QLatin1Char('\r'), QStringLiteral("||"));
    text.replace(QLatin1Char('\n'), QStringLiteral("||"));
    text.replace(QStringLiteral("\t"), QStringLiteral("\\t"));
    text.replace(QStringLiteral("#"), QStringLiteral("##"));
}

} // namespace Guiglossa
