#include "xml/xsdlines.h"

#include <gtest/gtest.h>

namespace {

// Lines appended whole and put together in place stand in their order, each reached by its
// index without its line end, and the text is the file: every line followed by CR LF.
TEST(XsdLines, KeepsEachLineAndTheFileTheyMake)
{
    TXsdLines lines;
    lines.Append("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    QByteArray& line = lines.OpenLine();
    line += "<Root";
    line += '>';
    lines.CloseLine();
    lines.Append("");
    // A line that holds a line break of its own (a root attribute line is written as given)
    // is still one line.
    lines.Append("a=\"x\r\ny\"");
    lines.OpenLine() += "</Root>";
    lines.CloseLine();

    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[1], QByteArrayView("<Root>"));
    EXPECT_EQ(lines[2], QByteArrayView(""));
    EXPECT_EQ(lines[3], QByteArrayView("a=\"x\r\ny\""));
    EXPECT_EQ(lines.ToList(), QList<QByteArray>({"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Root>", "",
                                                 "a=\"x\r\ny\"", "</Root>"}));
    EXPECT_EQ(lines.Text(), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n\r\na=\"x\r\ny\"\r\n"
                                       "</Root>\r\n"));

    // A copy of the text stays as it was while lines go on being added.
    const QByteArray kept = lines.Text();
    lines.Append("<After/>");
    lines.OpenLine() += "<Open/>";
    lines.CloseLine();
    EXPECT_TRUE(kept.endsWith("</Root>\r\n"));
    EXPECT_EQ(lines.Text(), kept + "<After/>\r\n<Open/>\r\n");
    EXPECT_EQ(lines[6], QByteArrayView("<Open/>"));

    const QByteArray taken = lines.TakeText();
    EXPECT_TRUE(taken.endsWith("<Open/>\r\n"));
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_TRUE(lines.Text().isEmpty());
    lines.Append("<A/>");
    EXPECT_EQ(lines.Text(), QByteArray("<A/>\r\n"));
}

// Lines of every length, whole and put together in place, over many growths of the text.
TEST(XsdLines, ManyLinesKeepTheirPlaces)
{
    TXsdLines lines;
    QByteArray expected;
    for (int i = 0; i < 100000; ++i) {
        const QByteArray line(i % 300, char('a' + i % 26));
        if (i % 3 == 0) {
            lines.OpenLine() += line;
            lines.CloseLine();
        } else {
            lines.Append(line);
        }
        expected += line + "\r\n";
    }
    ASSERT_EQ(lines.Count(), 100000);
    for (int i : {0, 1, 2, 299, 300, 77777, 99999})
        EXPECT_EQ(lines[i], QByteArray(i % 300, char('a' + i % 26))) << i;
    EXPECT_EQ(lines.Text(), expected);
}

TEST(XsdLines, AnEmptyListIsAnEmptyFile)
{
    const TXsdLines lines;
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_TRUE(lines.ToList().isEmpty());
    EXPECT_TRUE(lines.Text().isEmpty());
}

} // namespace
