#include "printing/markup/markuplines.h"

#include "platform/os/ansicodec.h"

namespace Folioviewscript {
namespace {

// One byte a character, written in place: a month's markup is millions of characters.
void AppendMarkupLineBytes(QByteArray& bytes, const QString& line)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + line.size());
    char* out = bytes.data() + at;
    for (const QChar ch : line)
        *out++ = ch.unicode() < 0x80 ? char(ch.unicode()) : Platform::CharToAnsi(ch);
}

} // namespace

QString MarkupLine(const QByteArray& bytes)
{
    return Platform::AnsiToString(bytes);
}

QByteArray MarkupLineBytes(const QString& line)
{
    QByteArray bytes;
    bytes.reserve(line.size());
    AppendMarkupLineBytes(bytes, line);
    return bytes;
}

void AppendMarkupLine(QStringList& lines, const QByteArray& bytes)
{
    lines.append(MarkupLine(bytes));
}

QByteArray JoinMarkupLines(const QStringList& lines, QByteArrayView head)
{
    qsizetype size = head.size();
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray document;
    document.reserve(size);
    document.append(head);
    for (const QString& line : lines) {
        AppendMarkupLineBytes(document, line);
        document.append("\r\n", 2);
    }
    return document;
}

} // namespace Folioviewscript
