#pragma once
// The <select> document of a select written straight into a reply buffer as the store's query
// engine hands over its rows: byte for byte the document that TSelectResult writes of the
// same lists (LoadFromServerLists, then WriteXml, its lines joined and closed by CR LF), but
// without the result's rows, cells and texts in between, nor the joined lines.
#include "datacore/dataserverlink.h"

#include <cstdint>
#include <vector>

class TReplyBuffer;

namespace Datacore {

class TSelectXmlWriter : public TServerRowSink {
public:
    explicit TSelectXmlWriter(TReplyBuffer& out);

    void TakeRows(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                  const QList<QByteArray>& types, const QList<QByteArray>& values, qsizetype count) override;
    // Writes the rows left and closes the document. Lists whose shapes do not fit together
    // (no column, unequal column lists, a row cut short) raise the invalid-reply error, as
    // LoadFromServerLists does.
    void Finish(const TServerLists& lists) override;

private:
    void WriteHead(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                   const QList<QByteArray>& types);
    void WriteRows(const QList<QByteArray>& values, qsizetype count);
    void WriteLine(const char* line);

    TReplyBuffer& FOut;
    bool FHeadWritten = false;
    // The type codes of the columns, which decide a value's line breaks.
    std::vector<uint32_t> FTypes;
};

} // namespace Datacore
