#include "examplemodel.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"

#include <gtest/gtest.h>

using namespace Examplemodel;

namespace {

// Two columns (id as an integer, name as text) and the rows given.
void Fill(TSelectResult& result, const QList<QByteArray>& values, QByteArray type = "2")
{
    result.LoadFromServerLists({"171", "173"}, {"id", "name"}, {type, "6"}, values);
}

QStringList Column(const TSelectResult& result, unsigned column)
{
    QStringList values;
    for (unsigned r = 0; r < result.GetRecordCount(); ++r)
        values << result.GetRecord(r)->GetField(column)->GetValue();
    return values;
}

} // namespace

TEST(SelectResult, WritesTheSelectDocumentLineByLine)
{
    TSelectResult result;
    Fill(result, {"1", "a<b"});
    QList<QByteArray> lines;
    lines << "left over";
    result.WriteXml(lines);
    const QList<QByteArray> expected{
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<select>",
        "<columns>",
        "<column symbol=\"171\" alias=\"id\" type=\"2\" />",
        "<column symbol=\"173\" alias=\"name\" type=\"6\" />",
        "</columns>",
        "<record>",
        "<fld value=\"1\" />",
        "<fld value=\"a&lt;b\" />",
        "</record>",
        "</select>",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SelectResult, SurvivesWritingAndReadingWithReservedCharactersAndPolishLetters)
{
    TSelectResult result;
    const QString tricky = QStringLiteral("<a> & \"b\" 'c' Zażółć gęślą jaźń");
    result.InsertColumn(0, 5, 10, tricky);
    result.InsertColumn(1, 6, 8, QStringLiteral("data"));
    TSelectRecord* row = result.AddRecord();
    row->AddField(tricky + QStringLiteral("\r\nline two"));
    row->AddField(QStringLiteral("2019-05-07"));
    result.AddRecord()->AddField(QString());
    result.GetRecord(1)->AddField(QString());

    QList<QByteArray> lines;
    result.WriteXml(lines);
    TSelectResult read;
    ASSERT_TRUE(read.ReadXmlText(Datacore::JoinXmlLines(lines)));
    ASSERT_EQ(read.GetColumnCount(), 2u);
    EXPECT_EQ(read.GetColumnSymbol(0), 5u);
    EXPECT_EQ(read.GetColumnType(0), 10u);
    EXPECT_EQ(read.GetColumnAlias(0), tricky);
    EXPECT_EQ(read.GetColumnType(1), 8u);
    ASSERT_EQ(read.GetRecordCount(), 2u);
    EXPECT_EQ(read.GetRecord(0)->GetField(0)->GetValue(), tricky + QStringLiteral("\r\nline two"));
    EXPECT_EQ(read.GetRecord(0)->GetField(1)->AsDate(), result.GetRecord(0)->GetField(1)->AsDate());
    EXPECT_TRUE(read.GetRecord(1)->GetField(0)->IsEmpty());
}

TEST(SelectResult, ReadsTheServersOwnLayout)
{
    TSelectResult result;
    ASSERT_TRUE(result.ReadXmlText("<?xml version=\"1.0\"?><answer><columns>"
                                   "<column symbol=\"1\" type=\"3\" alias=\"id\"/><column symbol=\"2\" alias=\"x\"/>"
                                   "</columns><record><fld value=\"7\"/><fld value=\"&#x105;\"/></record>"
                                   "<ignored/></answer>"));
    EXPECT_EQ(result.GetColumnType(1), 0u); // no type attribute
    EXPECT_EQ(result.GetRecord(0)->FieldBySymbol(1)->AsUnsigned(), 7u);
    EXPECT_EQ(result.GetRecord(0)->FieldByAlias(QStringLiteral("X"))->GetValue(), QStringLiteral("ą"));
}

// Column numbers and type codes are written in unsigned decimal. One read as a negative
// number keeps its 32 bits: saved and read again, the document holds the same codes.
TEST(SelectResult, ColumnCodesReadTheSameAfterASaveAndReload)
{
    const struct {
        const char* text;
        uint32_t code;
    } cases[] = {
        {"6", 6u},
        {"-5", 4294967291u},
        {"4294967291", 4294967291u},
        {"-2147483648", 2147483648u},
        {"4294967296", 0u},
        {"4294967297", 1u}, // beyond 32 bits: the low 32 bits, as every number of the document
        {"x", 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray column = QByteArray("<column symbol=\"") + c.text + "\" alias=\"a\" type=\"" + c.text + "\"/>";
        TSelectResult first;
        ASSERT_TRUE(first.ReadXmlText("<select><columns>" + column + "</columns><record><fld value=\"1\"/></record></select>"));
        EXPECT_EQ(first.GetColumnSymbol(0), c.code);
        EXPECT_EQ(first.GetColumnType(0), c.code);
        QList<QByteArray> lines;
        first.WriteXml(lines);
        TSelectResult again;
        ASSERT_TRUE(again.ReadXmlText(Datacore::JoinXmlLines(lines)));
        EXPECT_EQ(again.GetColumnSymbol(0), c.code);
        EXPECT_EQ(again.GetColumnType(0), c.code);
        QList<QByteArray> linesAgain;
        again.WriteXml(linesAgain);
        EXPECT_EQ(linesAgain, lines);
    }
}

TEST(SelectResult, RejectsMalformedDocuments)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not xml", "<select><columns>"},
        {"no columns", "<select><record/></select>"},
        {"empty columns", "<select><columns/></select>"},
        {"column without symbol", "<select><columns><column alias=\"a\"/></columns></select>"},
        {"column without alias", "<select><columns><column symbol=\"1\"/></columns></select>"},
        {"field without value", "<select><columns><column symbol=\"1\" alias=\"a\"/></columns><record><fld/></record></select>"},
        {"too few fields", "<select><columns><column symbol=\"1\" alias=\"a\"/><column symbol=\"2\" alias=\"b\"/></columns>"
                           "<record><fld value=\"1\"/></record></select>"},
        {"row before columns", "<select><record><fld value=\"1\"/></record><columns><column symbol=\"1\" alias=\"a\"/></columns></select>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSelectResult result;
        EXPECT_FALSE(result.ReadXmlText(c.text));
    }
    // An empty row before the columns has nothing to miscount.
    TSelectResult result;
    EXPECT_TRUE(result.ReadXmlText("<select><record/><columns><column symbol=\"1\" alias=\"a\"/></columns></select>"));
    // The reader's own failure is the invalid-reply error.
    TFakeServer server;
    EXPECT_THROW(result.ReadXml("<select/>"), EFakeDatabaseError);
}

TEST(SelectResult, ReadsIdsAsUnsignedThirtyTwoBitNumbers)
{
    struct Case {
        const char* Text;
        uint32_t Id;
    };
    const Case cases[] = {
        {"7", 7u},
        {"2147483647", 2147483647u},
        {"2147483648", 2147483648u}, // above the signed range: still its own id
        {"4294967295", 4294967295u},
        {"4294967296", 0u},          // the low 32 bits of the number
        {"4294967297", 1u},
        {"-1", 4294967295u},         // the same 32 bits as an unsigned
        {"", 0u},
    };
    TSelectResult result;
    for (const Case& c : cases) {
        Fill(result, {c.Text, "x"});
        EXPECT_EQ(result.GetRecord(0)->GetField(0)->AsUnsigned(), c.Id) << c.Text;
    }
}

TEST(SelectResult, NewRowsAreUnmarkedAndFieldsHaveNoDisplayText)
{
    TSelectResult result;
    Fill(result, {"1", "a"});
    EXPECT_FALSE(result.GetRecord(0)->Marked);
    EXPECT_TRUE(result.GetRecord(0)->GetField(1)->DisplayText.isEmpty());
    EXPECT_FALSE(result.AddRecord()->Marked);
}

TEST(SelectResult, SortsByTheColumnsType)
{
    const struct {
        const char* name;
        QByteArray type;
        QList<QByteArray> values;
        bool ascending;
        QStringList expected;
    } cases[] = {
        {"dates", "8", {"2019-12-01", "2019-05-07", "2018-12-31"}, true, {"2018-12-31", "2019-05-07", "2019-12-01"}},
        {"integers", "2", {"10", "-3", "2"}, true, {"-3", "2", "10"}},
        {"integers descending", "2", {"10", "-3", "2"}, false, {"10", "2", "-3"}},
        {"unsigned", "3", {"100", "9", "20"}, true, {"9", "20", "100"}},
        {"money", "5", {"10.50", "9.99", "-1"}, true, {"-1", "9.99", "10.50"}},
        {"date-times", "7", {"2019-05-07 10:00:00", "2019-05-07 09:59:59"}, true,
         {"2019-05-07 09:59:59", "2019-05-07 10:00:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSelectResult result;
        QList<QByteArray> values;
        for (const QByteArray& v : c.values)
            values << v << "name";
        Fill(result, values, c.type);
        result.SetSortColumn(171, c.ascending);
        EXPECT_EQ(Column(result, 0), c.expected);
    }
}

TEST(SelectResult, UnknownSortColumnAndUntypedColumnLeaveTheOrder)
{
    TSelectResult result;
    Fill(result, {"3", "c", "1", "a", "2", "b"});
    result.SetSortColumn(999, true);
    EXPECT_EQ(result.GetSortIndex(), -1);
    EXPECT_EQ(Column(result, 0), QStringList({"3", "1", "2"}));
    result.SetColumnType(0, 0);
    result.SetSortColumn(171, true);
    EXPECT_EQ(result.GetSortIndex(), 0);
    // Every row compares equal; the quicksort may still swap them, but all three stay.
    EXPECT_EQ(result.GetRecordCount(), 3u);
    result.SetSortColumn(173, true);
    EXPECT_EQ(Column(result, 1), QStringList({"a", "b", "c"}));
}

TEST(SelectResult, AnswersOutOfRangeQuestionsSafely)
{
    TSelectResult result;
    Fill(result, {"1", "a"});
    EXPECT_EQ(result.GetColumnAlias(5), QStringLiteral("0"));
    EXPECT_EQ(result.GetColumnSymbol(5), 0u);
    EXPECT_EQ(result.GetColumnType(5), 0u);
    EXPECT_EQ(result.GetRecord(3), nullptr);
    EXPECT_EQ(result.GetRecord(0)->GetField(9), nullptr);
    EXPECT_EQ(result.FindRecord(999, QStringLiteral("1")), nullptr);
    EXPECT_EQ(result.FindRecord(173, QStringLiteral("A")), nullptr); // case-sensitive
    EXPECT_EQ(result.FindRecord(173, QStringLiteral("a")), result.GetRecord(0));
    EXPECT_EQ(result.GetRecord(0)->FieldByAlias(QStringLiteral("ID"))->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(result.GetRecord(0)->GetField(1)->GetColumnAlias(), QStringLiteral("name"));
}

TEST(SelectResult, InsertsColumnsIntoEveryRow)
{
    TSelectResult result;
    Fill(result, {"1", "a", "2", "b"});
    EXPECT_TRUE(result.InsertColumn(10, 500, 3, QStringLiteral("end")));
    EXPECT_EQ(result.GetColumnSymbol(2), 500u);
    EXPECT_TRUE(result.InsertColumnBefore(171, 400, 6, QStringLiteral("first")));
    EXPECT_TRUE(result.InsertColumnAfter(171, 450, 6, QStringLiteral("second")));
    EXPECT_FALSE(result.InsertColumnAfter(12345, 1, 1, QStringLiteral("none")));
    ASSERT_EQ(result.GetColumnCount(), 5u);
    EXPECT_EQ(result.GetColumnSymbol(0), 400u);
    EXPECT_EQ(result.GetColumnSymbol(2), 450u);
    for (unsigned r = 0; r < 2; ++r) {
        ASSERT_EQ(result.GetRecord(r)->Count(), 5u);
        EXPECT_TRUE(result.GetRecord(r)->GetField(0)->IsEmpty());
        EXPECT_EQ(result.GetRecord(r)->FieldBySymbol(173)->GetColumnSymbol(), 173u);
    }
}

TEST(SelectResult, LoadsServerListsAndMendsLineBreaksOfTexts)
{
    TFakeServer server;
    TSelectResult result;
    Fill(result, {"1", "keep"});
    EXPECT_THROW(result.LoadFromServerLists({"1", "2"}, {"a"}, {"2", "2"}, {}), EFakeDatabaseError);
    EXPECT_THROW(result.LoadFromServerLists({"1", "2"}, {"a", "b"}, {"2", "2"}, {"1"}), EFakeDatabaseError);
    EXPECT_THROW(result.LoadFromServerLists({}, {}, {}, {}), EFakeDatabaseError);
    EXPECT_EQ(Column(result, 1), QStringList({"keep"}));

    result.LoadFromServerLists({"1", "2", "3"}, {"a", "b", "c"}, {"10", "6", "2"},
                               {"x\ny\rz", "p\nq", "r\ns"});
    EXPECT_EQ(result.GetRecord(0)->GetField(0)->GetValue(), QStringLiteral("x\r\ny\r\nz"));
    EXPECT_EQ(result.GetRecord(0)->GetField(1)->GetValue(), QStringLiteral("p\r\nq"));
    EXPECT_EQ(result.GetRecord(0)->GetField(2)->GetValue(), QStringLiteral("r\ns"));
    // Columns but no values: an empty answer.
    result.LoadFromServerLists({"1"}, {"a"}, {"2"}, {});
    EXPECT_EQ(result.GetColumnCount(), 1u);
    EXPECT_EQ(result.GetRecordCount(), 0u);
}

TEST(SelectQuery, RunsThroughTheServerWithItsNumberAndParameters)
{
    TFakeServer server;
    server.Queries[7] = [](const QStringList& parameters, Datacore::TServerLists& lists) {
        FillLists(lists, {"1"}, {"p"}, {"6"}, {parameters.value(0).toUtf8()});
    };
    TSelectQuery query;
    EXPECT_EQ(query.GetOrderMode(), TSelectQuery::omIndex);
    EXPECT_EQ(query.GetOrderBy(), 1u);
    QStringList calls;
    query.FOnBeforeExecute = [&](TSelectQuery&) { calls << "before"; };
    query.FOnAfterExecute = [&](TSelectQuery&) { calls << "after"; };
    query.SetQueryId(7);
    const QStringList parameters{QStringLiteral("abc")};
    query.SetParameters(&parameters);
    query.Run();
    EXPECT_EQ(calls, QStringList({"before", "after"}));
    EXPECT_EQ(query.GetResult()->GetRecord(0)->GetField(0)->GetValue(), QStringLiteral("abc"));

    // A failing select keeps the previous rows and skips the after-handler.
    query.SetQueryId(8);
    EXPECT_THROW(query.Run(), EFakeDatabaseError);
    EXPECT_EQ(calls, QStringList({"before", "after", "before"}));
    EXPECT_EQ(query.GetResult()->GetRecordCount(), 1u);

    query.AddColumn(3, QStringLiteral("c"));
    query.SetOrderByColumn(3);
    query.SetLimit(1, 2);
    query.SetTag(9);
    query.Reset();
    EXPECT_TRUE(query.GetColumns().empty());
    EXPECT_EQ(query.GetOrderMode(), TSelectQuery::omNone);
    EXPECT_EQ(query.GetOrderBy(), 0u);
    EXPECT_EQ(query.GetLimitCount(), 0u);
    EXPECT_EQ(query.GetQueryId(), 8u);
    EXPECT_EQ(query.GetParameters(), parameters);
    EXPECT_EQ(query.GetTag(), 9u);
    query.SetParameters(nullptr);
    EXPECT_TRUE(query.GetParameters().isEmpty());
}
