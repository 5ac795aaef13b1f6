// The request protocol on arbitrary bytes. The first byte chooses how the rest is used:
//   bit 0  the rest is a reply body that gets a correct digest line, so that the reply
//          parser, the meta block and its XML are reached, not only the digest check;
//   bit 1  that reply is then packed as the server packs large replies (with bit 0), or the
//          rest is taken as a packed reply as it stands (without it), for the ZIP reader;
// and with neither bit the rest is request text for the server's reader.
// Besides not crashing: a value written by the request writer comes back from the reader
// unchanged, whatever it holds; a reply that fails with EDatabaseError leaves nothing behind.
#include "fuzz/signedreply.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/postarray.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QBuffer>

#include <cstdlib>

namespace {

void ProtocolFuzzRequest(const QByteArray& bytes)
{
    // The reader on raw request text.
    Network::TPostArray post;
    post.LoadFromText(bytes);
    for (const char* name : {"action", "objecttype", "id", "0", ""}) {
        (void)post.GetText(name);
        (void)post.GetInt(name);
        (void)post.GetDouble(name);
        (void)post.GetDateTime(name);
    }

    // Writer and reader: one field, any value, read back whole.
    const QString value = QString::fromUtf8(bytes);
    Network::TRequest request;
    request.Add("action", QStringLiteral("4"));
    request.Add("202", value);
    QList<QByteArray> lines;
    request.WriteToStrings(lines, -1);
    if (lines.size() != 2)
        std::abort();
    post.LoadFromStrings(lines);
    if (post.GetText("202") != value || post.GetInt("action") != 4 || post.Count() != 2)
        std::abort();
}

void ProtocolFuzzReply(const QByteArray& raw)
{
    Network::TDatabaseClient client;
    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    try {
        client.ParseReply(raw, reply);
    } catch (const Network::EDatabaseError&) {
        if (reply.size() != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (mode & 1) {
        QByteArray raw = FuzzSignedReply(bytes);
        if (mode & 2)
            raw = Zipex::ZipData(raw);
        ProtocolFuzzReply(raw);
    } else if (mode & 2) {
        ProtocolFuzzReply(bytes);
    } else {
        ProtocolFuzzRequest(bytes);
    }
    return 0;
}
