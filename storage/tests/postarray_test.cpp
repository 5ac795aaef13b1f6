#include "storage/postarray.h"

#include "foundation/datetime.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Network;

TEST(PostArray, NamesIgnoreCaseAndFirstFieldAnswers)
{
    TPostArray post;
    post.LoadFromStrings({"Action=3", "ACTION=4"});
    EXPECT_TRUE(post.HasField("action"));
    EXPECT_EQ(post.GetInt("action"), 3);
}

TEST(PostArray, LinesAreSplitAtTheFirstEqualsSign)
{
    TPostArray post;
    post.LoadFromStrings({"csvdata=x=y", "dismiss", "=orphan", "action =3"});
    EXPECT_EQ(post.GetText("csvdata"), QStringLiteral("x=y"));
    EXPECT_FALSE(post.HasField("dismiss"));
    EXPECT_TRUE(post.HasField(""));
    EXPECT_EQ(post.GetRawText(""), QByteArray());
    EXPECT_FALSE(post.HasField("action"));
    EXPECT_TRUE(post.HasField("action "));
}

TEST(PostArray, IntegersReadTolerantly)
{
    struct Case {
        QByteArray raw;
        int32_t signedValue;
        uint32_t unsignedValue;
    };
    const Case cases[] = {
        {"5;9", 59, 59},
        {"-12", -12, uint32_t(-12)},
        {"1-2", 12, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"4294967295", -1, 4294967295u},
        {"99999999999999999999", 0, 0},
    };
    for (const Case& c : cases) {
        TPostArray post;
        post.LoadFromStrings({"id=" + c.raw});
        EXPECT_EQ(post.GetInt("id"), c.signedValue) << c.raw.constData();
        EXPECT_EQ(post.GetUInt("id"), c.unsignedValue) << c.raw.constData();
        EXPECT_EQ(post.GetBool("id"), c.unsignedValue != 0) << c.raw.constData();
    }
    TPostArray post;
    post.LoadFromStrings({"id=5;9"});
    EXPECT_EQ(post.GetText("id"), QStringLiteral("5;9"));
}

TEST(PostArray, MissingFieldsGiveNeutralValues)
{
    TPostArray post;
    post.LoadFromStrings({"x=1"});
    EXPECT_FALSE(post.HasField("y"));
    EXPECT_EQ(post.GetInt("y"), 0);
    EXPECT_EQ(post.GetUInt("y"), 0u);
    EXPECT_EQ(post.GetDouble("y"), 0.0);
    EXPECT_FALSE(post.GetBool("y"));
    EXPECT_EQ(double(post.GetDate("y")), 0.0);
    EXPECT_EQ(post.GetText("y"), QString());
}

TEST(PostArray, DoublesAndDates)
{
    TPostArray post;
    post.LoadFromStrings({"a=12.5", "b=1,5", "d=2024-02-29", "t=12:30", "dt=2024-02-29 12:30:15", "bad=2024-02-30"});
    EXPECT_DOUBLE_EQ(post.GetDouble("a"), 12.5);
    EXPECT_DOUBLE_EQ(post.GetDouble("b"), 15.0);
    EXPECT_EQ(double(post.GetDate("d")), double(EncodeDate(2024, 2, 29)));
    EXPECT_NEAR(double(post.GetTime("t")), 12.5 / 24.0, 1e-9);
    EXPECT_NEAR(double(post.GetDateTime("dt")), double(EncodeDate(2024, 2, 29)) + (12 * 3600 + 30 * 60 + 15) / 86400.0,
                1e-9);
    EXPECT_EQ(double(post.GetDate("bad")), 0.0);
}

TEST(PostArray, ValuesKeepTheirUtf8Bytes)
{
    TPostArray post;
    post.LoadFromText("city=\xC5\x81\xC3\xB3" "d\xC5\xBA");
    EXPECT_EQ(post.GetText("city"), QStringLiteral("Łódź"));
    EXPECT_EQ(post.GetRawText("city"), QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
}

TEST(PostArray, LineBreaksOfValuesAndLines)
{
    TPostArray post;
    post.LoadFromStrings({"v=a%0D%0Ab%0D%0A", "w=%0d%0a", "x=%0D|%0A|%0A%0D", "y=a\nb\rc", "n%0D%0Am=1", "p=5%25"});
    EXPECT_EQ(post.GetText("v"), QStringLiteral("a\r\nb\r\n"));
    // Only the writer's own upper-case escapes are undone, and a lone CR or LF is never
    // escaped: "%0D" and "%0A" on their own stay as they stand, and a raw lone break stays
    // inside its value.
    EXPECT_EQ(post.GetText("w"), QStringLiteral("%0d%0a"));
    EXPECT_EQ(post.GetText("x"), QStringLiteral("%0D|%0A|%0A%0D"));
    EXPECT_EQ(post.GetText("y"), QStringLiteral("a\nb\rc"));
    // The whole line is decoded, the name part included.
    EXPECT_EQ(post.GetInt("n\r\nm"), 1);
    EXPECT_EQ(post.GetText("p"), QStringLiteral("5%"));
    EXPECT_EQ(post.Count(), 6u);

    for (const QByteArray& text : {QByteArray("action=3\nquery=1"), QByteArray("action=3\r\nquery=1\r\n"),
                                   QByteArray("action=3\rquery=1")}) {
        TPostArray p;
        p.LoadFromText(text);
        EXPECT_EQ(p.Count(), 2u);
        EXPECT_EQ(p.GetInt("query"), 1);
    }
}

TEST(PostArray, LoadingReplacesThePreviousRequest)
{
    TPostArray post;
    post.LoadFromStrings({"action=3", "query=1"});
    QBuffer stream;
    stream.setData("objecttype=16\r\n");
    stream.open(QIODevice::ReadOnly);
    stream.seek(5);
    post.LoadFromStream(stream);
    EXPECT_FALSE(post.HasField("action"));
    EXPECT_EQ(post.GetInt("objecttype"), 16);
}
