#include "datacore/selectxmlwriter.h"

#include "datacore/selectxml_p.h"
#include "foundation/replybuffer.h"
#include "foundation/strutils.h"
#include "foundation/xmlutils.h"

#include <QString>

#include <algorithm>

namespace Datacore {

namespace {

constexpr char SelectXmlLineBreak[] = "\r\n";

// Whether the result's reading of the value could change it: a byte beyond ASCII, or a line
// break, which Varchar and Text values get whole.
bool MayChangeOnTheWay(const QByteArray& value)
{
    return std::any_of(value.cbegin(), value.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || byte == '\r' || byte == '\n';
    });
}

} // namespace

TSelectXmlWriter::TSelectXmlWriter(TReplyBuffer& out) : FOut(out) {}

void TSelectXmlWriter::WriteLine(const char* line)
{
    FOut.Append(QByteArrayView(line));
    FOut.Append(QByteArrayView(SelectXmlLineBreak));
}

void TSelectXmlWriter::WriteHead(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                                 const QList<QByteArray>& types)
{
    const qsizetype columns = columnNumbers.size();
    if (columns == 0 || aliases.size() != columns || types.size() != columns)
        RaiseInvalidServerReply();
    WriteLine(SelectXmlDeclaration);
    WriteLine(SelectXmlOpen);
    WriteLine(SelectXmlColumnsOpen);
    FTypes.clear();
    for (qsizetype c = 0; c < columns; ++c) {
        const uint32_t type = SelectXmlColumnCode(types[c]);
        FTypes.push_back(type);
        FOut.Append(SelectXmlColumnLine(SelectXmlColumnCode(columnNumbers[c]), QString::fromUtf8(aliases[c]), type));
        FOut.Append(QByteArrayView(SelectXmlLineBreak));
    }
    WriteLine(SelectXmlColumnsClose);
    FHeadWritten = true;
}

void TSelectXmlWriter::WriteRows(const QList<QByteArray>& values, qsizetype count)
{
    const std::size_t columns = FTypes.size();
    for (qsizetype v = 0; v < count; ++v) {
        const std::size_t column = std::size_t(v) % columns;
        if (column == 0)
            WriteLine(SelectXmlRecordOpen);
        FOut.Append(QByteArrayView(SelectXmlFieldOpen));
        const QByteArray& value = values[v];
        // The result reads each value as UTF-8 into a text and writes that text as UTF-8
        // again, which leaves an ASCII value as it is; other bytes take the same way.
        if (!MayChangeOnTheWay(value)) {
            AppendXmlEscaped(FOut, value);
        } else {
            QByteArray text = value;
            CompleteServerLineBreaks(text, FTypes[column]);
            AppendXmlEscaped(FOut, Utf8ReadsBackUnchanged(text) ? text : QString::fromUtf8(text).toUtf8());
        }
        FOut.Append(QByteArrayView(SelectXmlFieldClose));
        FOut.Append(QByteArrayView(SelectXmlLineBreak));
        if (column + 1 == columns)
            WriteLine(SelectXmlRecordClose);
    }
}

void TSelectXmlWriter::TakeRows(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                                const QList<QByteArray>& types, const QList<QByteArray>& values, qsizetype count)
{
    if (!FHeadWritten)
        WriteHead(columnNumbers, aliases, types);
    // Every block declares its columns before its first row; one that added a column later
    // would leave the rows already written without it.
    else if (std::size_t(columnNumbers.size()) != FTypes.size())
        RaiseInvalidServerReply();
    if (count % qsizetype(FTypes.size()) != 0)
        RaiseInvalidServerReply();
    WriteRows(values, count);
}

void TSelectXmlWriter::Finish(const TServerLists& lists)
{
    if (!FHeadWritten)
        WriteHead(lists.ColumnNumbers, lists.Aliases, lists.Types);
    const auto columns = qsizetype(FTypes.size());
    if (lists.ColumnNumbers.size() != columns || lists.Aliases.size() != columns || lists.Types.size() != columns ||
        lists.Values.size() % columns != 0)
        RaiseInvalidServerReply();
    WriteRows(lists.Values, lists.Values.size());
    WriteLine(SelectXmlClose);
}

} // namespace Datacore
