#include "datacore/dataserverlink.h"

#include "platform/os/exception.h"

namespace Datacore {

namespace {

TDataServerLink* TheLink = nullptr;

[[noreturn]] void RaiseNoDataServer()
{
    throw Exception(QStringLiteral("The data server is not available."));
}

} // namespace

TDataServerLink::~TDataServerLink() = default;

TServerRowSink::~TServerRowSink() = default;

bool TDataServerLink::ListedIds(uint32_t, const QStringList&, std::vector<uint32_t>&)
{
    return false;
}

bool TDataServerLink::ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType,
                                     std::vector<uint32_t>& ids)
{
    return ListedIds(queryId, {QString::number(parentId), QString::number(parentType)}, ids);
}

bool TDataServerLink::IsBatchEnabled()
{
    return false;
}

bool TDataServerLink::IsBatchActive()
{
    return false;
}

void TDataServerLink::BeginBatch() {}

void TDataServerLink::EndBatch() {}

void TDataServerLink::AddToBatch(const TRequestFields&) {}

void TDataServerLink::SendBatch() {}

QByteArray TDataServerLink::ExecuteToText(const TRequestFields&)
{
    RaiseNoDataServer();
}

void TDataServerLink::Execute(const TRequestFields&, QIODevice&)
{
    RaiseNoDataServer();
}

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
        RaiseNoDataServer();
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
