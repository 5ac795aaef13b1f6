#include "datacore/dataserverlink.h"
#include "datacore/selectresult.h"
#include "datacore/selectxmlwriter.h"
#include "foundation/replybuffer.h"
#include "platform/os/exception.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Four columns: an integer, a Varchar, a Text and a date, with captions XML must escape.
Datacore::TServerLists WriterLists(const QList<QByteArray>& values)
{
    Datacore::TServerLists lists;
    lists.ColumnNumbers = {"12", "1793", "1834", "1795"};
    lists.Aliases = {"Id", "Numer <FV>", QStringLiteral("Adres „odbiorcy”").toUtf8(), "Data"};
    lists.Types = {"2", "6", "10", "8"};
    lists.Values = values;
    return lists;
}

// The document as the select result writes the same lists.
QByteArray ResultDocument(const Datacore::TServerLists& lists)
{
    TSelectResult result;
    result.LoadFromServerLists(lists.ColumnNumbers, lists.Aliases, lists.Types, lists.Values);
    QList<QByteArray> lines;
    result.WriteXml(lines);
    return Datacore::JoinXmlLines(lines) + "\r\n";
}

QByteArray Released(TReplyBuffer& reply)
{
    const std::size_t size = reply.Size();
    char* text = reply.Release();
    const QByteArray bytes(text, qsizetype(size));
    std::free(text);
    return bytes;
}

// The writer fed by the engine's road: `chunk` rows at a time, the rest at the end.
QByteArray WrittenDocument(const Datacore::TServerLists& lists, qsizetype chunk)
{
    TReplyBuffer reply;
    Datacore::TSelectXmlWriter writer(reply);
    Datacore::TServerLists rest = lists;
    const qsizetype columns = lists.ColumnNumbers.size();
    while (chunk > 0 && rest.Values.size() > chunk * columns) {
        writer.TakeRows(rest.ColumnNumbers, rest.Aliases, rest.Types, rest.Values, chunk * columns);
        rest.Values.remove(0, chunk * columns);
    }
    writer.Finish(rest);
    return Released(reply);
}

struct TWriterValueCase {
    const char* What;
    QByteArray Varchar;
    QByteArray Integer;
};

} // namespace

TEST(SelectXmlWriter, WritesTheResultsDocumentByteForByte)
{
    const QByteArray polish = QStringLiteral("Zażółć gęślą jaźń").toUtf8();
    const TWriterValueCase cases[] = {
        {"plain", "FV 1/2024", "1"},
        {"reserved characters", "<a> & \"b\" 'c'", "-5"},
        {"a tab and control characters", QByteArray("a\tb\x01" "c\0d", 7), "0"},
        {"Polish letters", polish, "7"},
        {"a lone LF, a lone CR and CR LF", "one\ntwo\rthree\r\nfour", "two\nlines"},
        {"LF CR", "a\n\rb", "a\n\rb"},
        {"a break after Polish letters", polish + "\n" + polish, "8"},
        {"invalid UTF-8", "bad \xff byte and a cut \xc5", "\xc5"},
        {"a byte-order mark before Polish letters", "\xef\xbb\xbf" + polish, "\xef\xbb\xbf" "1"},
        {"empty", "", ""},
    };
    for (const TWriterValueCase& c : cases) {
        // The Text column gets the same value as the Varchar one; the integer column keeps
        // its line breaks as they are.
        const Datacore::TServerLists lists = WriterLists({c.Integer, c.Varchar, c.Varchar, "2024-01-05"});
        EXPECT_EQ(WrittenDocument(lists, 0), ResultDocument(lists)) << c.What;
    }
}

// Bytes beyond ASCII that are UTF-8 and bytes that only look like it: the writer passes the
// first as they are and gives the others the result's reading.
TEST(SelectXmlWriter, WritesWhatTheResultReadsOfEveryKindOfEncodedText)
{
    const TWriterValueCase cases[] = {
        {"a character of four bytes", "smile \xf0\x9f\x98\x80", "1"},
        {"a byte-order mark inside the text", "a\xef\xbb\xbf" "b", "\xef\xbb\xbf"},
        {"noncharacters", "\xef\xbf\xbe\xef\xbf\xbf", "2"},
        {"the replacement character", "\xef\xbf\xbd", "3"},
        {"a surrogate written as UTF-8", "a\xed\xa0\x80" "b", "\xed\xa0\x80"},
        {"an overlong slash", "a\xc0\xaf" "b", "\xc0\xaf"},
        {"past the last code point", "\xf4\x90\x80\x80", "4"},
        {"a continuation byte alone", "\x80", "\xbf"},
        {"a sequence cut by a line break", "\xc5\n\xc5\x82", "5"},
    };
    for (const TWriterValueCase& c : cases) {
        const Datacore::TServerLists lists = WriterLists({c.Integer, c.Varchar, c.Varchar, "2024-01-05"});
        EXPECT_EQ(WrittenDocument(lists, 0), ResultDocument(lists)) << c.What;
    }
}

TEST(SelectXmlWriter, RowsHandedOverInPartsMakeOneDocument)
{
    QList<QByteArray> values;
    for (int row = 0; row < 7; ++row)
        values << QByteArray::number(row) << "FV " + QByteArray::number(row) << "ul. Krótka\n" << "2024-02-0" + QByteArray::number(row + 1);
    const Datacore::TServerLists lists = WriterLists(values);
    const QByteArray whole = ResultDocument(lists);
    for (qsizetype chunk : {0, 1, 2, 3, 7})
        EXPECT_EQ(WrittenDocument(lists, chunk), whole) << chunk;
    EXPECT_EQ(WrittenDocument(WriterLists({}), 0), ResultDocument(WriterLists({}))) << "columns and no rows";
}

TEST(SelectXmlWriter, RefusesListsThatDoNotFitTogether)
{
    struct TBadCase {
        const char* What;
        Datacore::TServerLists Lists;
    };
    Datacore::TServerLists noColumns;
    Datacore::TServerLists shortAliases = WriterLists({});
    shortAliases.Aliases.removeLast();
    Datacore::TServerLists shortTypes = WriterLists({});
    shortTypes.Types.removeLast();
    const TBadCase cases[] = {
        {"no column", noColumns},
        {"an alias missing", shortAliases},
        {"a type missing", shortTypes},
        {"a row cut short", WriterLists({"1", "FV 1", "ul. Krótka"})},
    };
    for (const TBadCase& c : cases) {
        TReplyBuffer reply;
        Datacore::TSelectXmlWriter writer(reply);
        EXPECT_THROW(writer.Finish(c.Lists), Exception) << c.What;
    }
    // A column declared after the first rows were handed over.
    TReplyBuffer reply;
    Datacore::TSelectXmlWriter writer(reply);
    Datacore::TServerLists lists = WriterLists({"1", "FV 1", "ul. Krótka", "2024-01-05"});
    writer.TakeRows(lists.ColumnNumbers, lists.Aliases, lists.Types, lists.Values, 4);
    lists.Values.clear();
    lists.ColumnNumbers << "13";
    lists.Aliases << "";
    lists.Types << "3";
    EXPECT_THROW(writer.Finish(lists), Exception);
}
