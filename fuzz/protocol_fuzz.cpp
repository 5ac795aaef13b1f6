// The request reader and the client's reply parser on arbitrary bytes. Besides not crashing:
// a value written by the request writer must come back from the reader unchanged, whatever
// it holds, and a reply that parses must leave a last error code only when it failed.
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/postarray.h"
#include "storage/request.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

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

    // The client's reply parser on raw reply bytes.
    Network::TDatabaseClient client;
    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    try {
        client.ParseReply(bytes, reply);
    } catch (const Network::EDatabaseError&) {
        if (reply.size() != 0)
            std::abort();
    }
    return 0;
}
