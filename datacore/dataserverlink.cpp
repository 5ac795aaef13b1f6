#include "datacore/dataserverlink.h"

#include "platform/os/exception.h"

namespace Datacore {

namespace {
TDataServerLink* TheLink = nullptr;
}

TDataServerLink::~TDataServerLink() = default;

TServerRowSink::~TServerRowSink() = default;

TDataServerLink* DataServerLink()
{
    return TheLink;
}

void SetDataServerLink(TDataServerLink* link)
{
    TheLink = link;
}

TDataServerLink& RequireDataServerLink()
{
    if (!TheLink)
        throw Exception(QStringLiteral("The data server is not available."));
    return *TheLink;
}

void RaiseInvalidServerReply()
{
    if (TheLink)
        TheLink->RaiseInvalidServerReply();
    // The one fixed text of every damaged reply; it has no key in the language files.
    throw Exception(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
}

QByteArray JoinXmlLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

} // namespace Datacore
