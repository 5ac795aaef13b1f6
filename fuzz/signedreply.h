#pragma once
// A reply body as a server sends it: its lines, each ending in CR LF, then the MD5 digest of
// the lines joined with CR LF (without control bytes at either end). The harnesses of the
// reply parsers give their inputs a correct digest with it, so that they reach past the check.
#include "foundation/strutils.h"
#include "storage/networkclient.h"

inline QByteArray FuzzSignedReply(const QByteArray& body)
{
    const QList<QByteArray> lines = Network::TextToLines(body);
    QByteArray joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += lines[i];
    }
    return Network::LinesToText(lines) + MD5HexString(Network::TrimControls(joined));
}
