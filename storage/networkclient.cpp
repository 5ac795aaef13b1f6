/*
 * Derived clients get from here the step from a raw reply to lines or text: their Execute writes
 * into a memory buffer, which is split into lines and, for text, joined again. Whatever breaks a
 * reply came with, the text has CR LF. `lines` is assigned last, so an exception from Execute
 * leaves it untouched.
 */
#include "storage/networkclient.h"

#include "foundation/strutils.h"
#include "storage/databaseerror.h"
#include "storage/request.h"

#include <QBuffer>

namespace Network {

TNetworkClient::TNetworkClient() : FRequest(std::make_unique<TRequest>()) {}

TNetworkClient::~TNetworkClient() = default;

void TNetworkClient::DoExecuteToStrings(QList<QByteArray>& lines, const TRequest* request)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    Execute(stream, request);
    lines = TextToLines(stream.data());
}

QByteArray TNetworkClient::DoExecuteToText(const TRequest* request)
{
    QList<QByteArray> lines;
    DoExecuteToStrings(lines, request);
    QByteArray text = LinesToText(lines);
    // LinesToText ends the last line with CR LF too: "a" and "b" give "a\r\nb\r\n", cut here to
    // "a\r\nb". No lines give an empty text, which chop leaves empty.
    text.chop(2);
    return text;
}

void RaiseInvalidServerReply(const QByteArray&)
{
    // The one fixed text of every damaged reply; it is the system's own and has no key.
    throw EDatabaseError(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
}

QList<QByteArray> TextToLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.append(text.mid(start, i - start));
            i += (c == '\r' && i + 1 < size && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else
            ++i;
    }
    // "a\n" ends with start at 2, the size, so no empty line follows.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QByteArray LinesToText(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

QByteArray TrimControls(const QByteArray& text)
{
    return ::Trim(text);
}

} // namespace Network
