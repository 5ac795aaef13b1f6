#include "storage/databaseerror.h"
#include "storage/postarray.h"
#include "storage/request.h"

#include "dbservertexts.h"

#include <gtest/gtest.h>

using namespace Network;

namespace {

QList<QByteArray> Write(const TRequest& request, int index = -1)
{
    QList<QByteArray> lines;
    request.WriteToStrings(lines, index);
    return lines;
}

} // namespace

TEST(Request, EmptyRequestWritesNoLine)
{
    TRequest request;
    EXPECT_TRUE(Write(request).isEmpty());
    EXPECT_EQ(request.GetItem(0), nullptr);
}

TEST(Request, WritesFieldsInOrderWithBatchPrefix)
{
    TRequest request;
    request.Add("action", QStringLiteral("8"));
    request.Add("objecttype", QStringLiteral("16"));
    request.Add("id", QStringLiteral("5;9"));
    request.Add("id", QStringLiteral("7"));
    const QList<QByteArray> plain{"action=8", "objecttype=16", "id=5;9", "id=7"};
    EXPECT_EQ(Write(request, -1), plain);
    EXPECT_EQ(Write(request, 0), plain);
    EXPECT_EQ(Write(request, 2).first(), "2_action=8");
    EXPECT_EQ(Write(request, 12).last(), "12_id=7");
    EXPECT_EQ(request.GetCount(), 4u);
}

TEST(Request, ValueFormsOnTheLine)
{
    struct Case {
        const char* what;
        QString value;
        QByteArray line;
    };
    const Case cases[] = {
        {"empty value keeps the separator", QString(), "f="},
        {"CR LF twice", QStringLiteral("a;b\r\n1;2\r\n"), "f=a;b%0D%0A1;2%0D%0A"},
        {"a lone LF stays inside its line", QStringLiteral("a\nb"), "f=a\nb"},
        {"a lone CR stays inside its line", QStringLiteral("a\rb"), "f=a\rb"},
        {"an equals sign stays", QStringLiteral("a=b"), "f=a=b"},
        {"a percent sign is escaped", QStringLiteral("%0D%0A 5%"), "f=%250D%250A 5%25"},
        {"Polish letters as UTF-8", QStringLiteral("ł"), QByteArray("f=\xC5\x82")},
    };
    for (const Case& c : cases) {
        TRequest request;
        request.Add("f", c.value);
        EXPECT_EQ(Write(request).value(0), c.line) << c.what;
    }
}

TEST(Request, ValuesSurviveTheRoadWhole)
{
    const QString values[] = {
        QStringLiteral("line 1\r\nline 2\nline 3\rline 4"),
        QStringLiteral("%0D%0A and %0d%0a and %25 and %"),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral("Łódź = 5%\n"),
        QStringLiteral("x\r\naction=13\r\nid=1"),
    };
    for (const QString& value : values) {
        TRequest request;
        request.Add("action", QStringLiteral("5"));
        request.Add("202", value);
        const QList<QByteArray> lines = Write(request);
        ASSERT_EQ(lines.size(), 2) << value.toStdString();
        TPostArray post;
        post.LoadFromStrings(lines);
        EXPECT_EQ(post.GetText("202"), value);
        EXPECT_EQ(post.GetInt("action"), 5);
        EXPECT_EQ(post.Count(), 2u);
    }
}

TEST(Request, NamesAreWrittenAsTheyCome)
{
    TRequest request;
    request.Add("", QStringLiteral("1"));
    request.Add("a=b", QStringLiteral("2"));
    request.Add("id", QStringLiteral("3"));
    request.Add("id", QStringLiteral("4"));
    EXPECT_EQ(request.GetCount(), 4u);
    EXPECT_EQ(Write(request), QList<QByteArray>({"=1", "a=b=2", "id=3", "id=4"}));
}

TEST(Request, CopyKeepsFieldsAndMode)
{
    TRequest request;
    request.SetEncodeLineBreaks(false);
    request.Add("note", QStringLiteral("a b\r\nc&d"));
    const TRequest copy(request);
    EXPECT_FALSE(copy.EncodeLineBreaks());
    // Form encoding of the online-backup posts: no raw CR LF, space as "+".
    EXPECT_EQ(Write(copy).value(0), "note=a+b%0D%0Ac%26d");
}
