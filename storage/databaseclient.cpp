/*
 * Carries a request to the registered server and hands back only checked lines. Execute writes the
 * request, or the collected batch, as text lines, lets the server answer into a memory buffer and
 * passes that to ParseReply, which unpacks and verifies it and turns failures into exceptions. The
 * server pointer and the meta hooks are process-wide, while the batch belongs to the client. A
 * server has to be registered before the first Execute.
 */
#include "storage/databaseclient.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/xmlutils.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <libxml/tree.h>

namespace Network {

namespace {

struct MetaHooks {
    std::function<void()> UpdateDicts;
    std::function<void()> UpdateLists;
};

TDBServerCore* g_server = nullptr;

MetaHooks& Hooks()
{
    static MetaHooks hooks;
    return hooks;
}

// A QBuffer is emptied as well as rewound: otherwise a short reply written over a longer one would
// leave the old tail behind it.
void ResetStream(QIODevice& stream)
{
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else
        stream.seek(0);
}

QByteArray JoinLines(const QList<QByteArray>& lines, qsizetype from, qsizetype to)
{
    QByteArray text;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

QByteArray LowerTrimmed(const QByteArray& line) { return TrimControls(line).toLower(); }

// A packed reply is the content of the archive's first entry; a damaged archive is a damaged
// reply.
QByteArray UnpackReply(const QByteArray& data)
{
    if (!Zipex::IsZipData(data))
        return data;
    try {
        return Zipex::UnzipData(data);
    } catch (const Exception&) {
        RaiseInvalidServerReply(data);
    }
}

} // namespace

TDatabaseClient::TDatabaseClient() = default;

TDatabaseClient::~TDatabaseClient() = default;

void TDatabaseClient::SetMetaHooks(std::function<void()> updateDicts, std::function<void()> updateLists)
{
    Hooks().UpdateDicts = std::move(updateDicts);
    Hooks().UpdateLists = std::move(updateLists);
}

void TDatabaseClient::Execute(QIODevice& reply, const TRequest* request)
{
    if (!request)
        request = FRequest.get();
    ResetStream(reply);

    QList<QByteArray> requestLines;
    // An active batch takes precedence over the request argument. Collected requests are written
    // with their index, a lone one with -1. Sending does not empty the batch; EndBatch does.
    if (FBatchActive) {
        for (unsigned i = 0; i < FBatch.Count(); ++i)
            FBatch[i]->WriteToStrings(requestLines, int(i));
    } else
        request->WriteToStrings(requestLines, -1);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Without a server the buffer stays empty, which ParseReply rejects as an invalid reply.
    if (TDBServerCore* server = RegisteredDBServer())
        server->Execute(requestLines, stream);
    ParseReply(stream.data(), reply);
}

void TDatabaseClient::ParseReply(const QByteArray& raw, QIODevice& reply)
{
    ResetStream(reply);
    const QByteArray data = UnpackReply(raw);

    QList<QByteArray> lines = TextToLines(data);
    if (lines.size() < 2 || TrimControls(data).isEmpty())
        RaiseInvalidServerReply(data);
    const QByteArray digest = lines.takeLast();
    if (FCheckReplyDigest) {
        // The digest covers the unpacked body including any meta block, so this check has to come
        // before the block is cut out.
        const QByteArray computed = MD5HexString(TrimControls(JoinLines(lines, 0, lines.size())));
        if (computed.toLower() != digest.toLower())
            RaiseInvalidServerReply(data);
    }

    if (!lines.isEmpty() && LowerTrimmed(lines.last()) == "</meta>") {
        if (lines.size() < 2)
            RaiseInvalidServerReply(data);
        // Searches backwards from the line above the closing tag. With the four lines OK, opening
        // tag, updatedicts, closing tag, the search starts at 2 and stops at 1, and only OK
        // remains.
        qsizetype start = lines.size() - 2;
        while (start >= 0 && LowerTrimmed(lines[start]) != "<meta>")
            --start;
        if (start < 0)
            RaiseInvalidServerReply(data);
        QByteArray meta;
        for (qsizetype i = start; i < lines.size(); ++i)
            meta += lines[i];
        // Cut out before the failure test below, which counts lines. The hooks therefore run for a
        // FAIL reply too.
        lines.erase(lines.begin() + start, lines.end());
        ProcessReplyMeta(meta);
    }

    // A failure reply is exactly three lines: "FAIL", the code and the message. Any other
    // reply, a "FAIL" followed by more lines included, is handed back as it stands.
    if (lines.size() == 3 && lines[0] == "FAIL") {
        // Set before the throw so that the handler can read it. Only the low 32 bits are kept:
        // 4294967295 becomes -1.
        FLastErrorCode = int(uint32_t(uint64_t(TextToInt64(QString::fromLatin1(lines[1])))));
        throw EDatabaseError(QString::fromUtf8(lines[2]));
    }

    reply.write(LinesToText(lines));
}

void TDatabaseClient::ExecuteToStrings(QList<QByteArray>& lines, const TRequest* request)
{
    DoExecuteToStrings(lines, request);
}

QByteArray TDatabaseClient::ExecuteToText(const TRequest* request) { return DoExecuteToText(request); }

void TDatabaseClient::ProcessReplyMeta(const QByteArray& meta)
{
    const XmlDocument document = XmlParseText(meta);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        RaiseInvalidServerReply(meta);
    for (const xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const QByteArray name = XmlElementName(child);
        if (name == "updatedicts" && Hooks().UpdateDicts)
            Hooks().UpdateDicts();
        else if (name == "updatelists" && Hooks().UpdateLists)
            Hooks().UpdateLists();
    }
}

void TDatabaseClient::AddToBatch(const TRequest* request)
{
    if (!FBatchActive)
        return;
    // A copy, so the caller can clear and refill the current request for the next item.
    FBatch.Add(new TRequest(request ? *request : *FRequest));
}

void TDatabaseClient::BeginBatch()
{
    if (!FBatchAllowed)
        return;
    // Drops requests left from an earlier batch, so the new one counts from index 0. Neither
    // function sends anything.
    EndBatch();
    FBatchActive = true;
}

void TDatabaseClient::EndBatch()
{
    if (!FBatchAllowed)
        return;
    FBatchActive = false;
    FBatch.Clear();
}

// Keeps only the pointer: the server must stay alive until another one, or null, is registered.
void RegisterDBServer(TDBServerCore* server) { g_server = server; }

TDBServerCore* RegisteredDBServer() { return g_server; }

TDatabaseClient& GetDatabaseClient()
{
    static TDatabaseClient client;
    return client;
}

} // namespace Network
