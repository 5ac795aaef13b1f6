/*
 * Checks a byte buffer that grows by appending and then gives its text away. Release returns the
 * text with a closing NUL, which the caller must free with std::free, and leaves the buffer empty;
 * an empty buffer gives a null pointer. The size therefore has to be read before the release. The
 * large tests push the text through its growth steps and look for lost, repeated or misplaced
 * bytes.
 */
#include "foundation/replybuffer.h"
#include "foundation/xmlutils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(ReplyBuffer, HandsOverTheTextWithItsNulAndNothingElse)
{
    TReplyBuffer reply;
    reply.Append(QByteArrayView("<select>"));
    reply.Append('\r');
    reply.Append("\nrest", 5);
    // 8 + 1 + 5 bytes; the closing NUL is not counted.
    ASSERT_EQ(reply.Size(), 14u);
    char* text = reply.Release();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "<select>\r\nrest");
    std::free(text);
    EXPECT_EQ(reply.Size(), 0u) << "empty after the hand-over";
    EXPECT_EQ(reply.Release(), nullptr) << "the empty text is no buffer";
}

// A reply of several megabytes grows through many reallocations and keeps every byte.
TEST(ReplyBuffer, KeepsEveryByteOfALargeReply)
{
    TReplyBuffer reply;
    // 28 bytes a line, so 200000 lines make 5,600,000 bytes. The products are taken in std::size_t
    // to keep them clear of the int range.
    const QByteArray line = "<fld value=\"0123456789\" />\r\n";
    const int lines = 200000;
    for (int i = 0; i < lines; ++i)
        reply.Append(line);
    ASSERT_EQ(reply.Size(), std::size_t(line.size()) * lines);
    char* text = reply.Release();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[std::size_t(line.size()) * lines], '\0');
    EXPECT_EQ(std::memcmp(text + std::size_t(line.size()) * (lines - 1), line.constData(), std::size_t(line.size())), 0);
    std::free(text);
}

// Past a few megabytes the text moves into blocks taken apart from the small ones: every line
// stays in its place through each move.
TEST(ReplyBuffer, KeepsTheOrderOfTheLinesThroughEveryMove)
{
    TReplyBuffer reply;
    QByteArray expected;
    for (int i = 0; i < 300000; ++i) {
        // The number makes each line unique, so a swapped or repeated block cannot go unnoticed.
        // In all, the lines come to 7,088,890 bytes, past the 6,291,456 asserted below.
        const QByteArray line = "<fld value=\"" + QByteArray::number(i) + "\" />\r\n";
        reply.Append(line);
        expected += line;
    }
    ASSERT_GT(expected.size(), 6 << 20) << "the reply reaches past the first large block";
    ASSERT_EQ(reply.Size(), std::size_t(expected.size()));
    char* text = reply.Release();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QByteArrayView(text, expected.size()), QByteArrayView(expected));
    EXPECT_EQ(text[expected.size()], '\0');
    std::free(text);
}

// A reply larger than its first large block grows on in place of that block.
TEST(ReplyBuffer, KeepsEveryMegabyteOfAReplyPastItsFirstLargeBlock)
{
    TReplyBuffer reply;
    const int chunks = 80;
    QByteArray chunk(1 << 20, '\0');
    for (int i = 0; i < chunks; ++i) {
        chunk.fill(char('a' + i % 26));
        // The fill letter repeats every 26 chunks, so chunks 0 and 26 are both filled with 'a';
        // the first byte tells them apart. For chunk 0 it is a NUL, so the text can only be
        // measured by its size.
        chunk[0] = char(i);
        reply.Append(chunk);
    }
    ASSERT_EQ(reply.Size(), std::size_t(chunks) << 20);
    char* text = reply.Release();
    ASSERT_NE(text, nullptr);
    for (int i = 0; i < chunks; ++i) {
        // The first, second and last byte of each megabyte are looked at, which catches a shift or
        // a torn edge without comparing all 80 MiB.
        const char* at = text + (std::size_t(i) << 20);
        EXPECT_EQ(at[0], char(i)) << i;
        EXPECT_EQ(at[1], char('a' + i % 26)) << i;
        EXPECT_EQ(at[(1 << 20) - 1], char('a' + i % 26)) << i;
    }
    EXPECT_EQ(text[std::size_t(chunks) << 20], '\0');
    std::free(text);
}

TEST(ReplyBuffer, EscapesAsXmlEscapeDoes)
{
    // The explicit 12 is needed because the text holds a NUL, at which a length taken from the
    // literal would end.
    const QByteArray texts[] = {"", "plain", "<a> & \"b\" 'c'", QByteArray("t\tl\nc\r\x01z\0end", 12),
                                QStringLiteral("Zażółć „gęślą”").toUtf8()};
    for (const QByteArray& text : texts) {
        TReplyBuffer reply;
        // A text already in place shows that escaping appends and does not overwrite. It also
        // keeps the reply from being empty for the first case, where Release would give null.
        reply.Append(QByteArrayView("head "));
        AppendXmlEscaped(reply, text);
        QByteArray bytes = "head ";
        AppendXmlEscaped(bytes, text);
        // Taken before Release, which sets the size back to 0.
        const std::size_t size = reply.Size();
        char* written = reply.Release();
        EXPECT_EQ(QByteArray(written, qsizetype(size)), "head " + XmlEscape(text)) << text.constData();
        EXPECT_EQ(bytes, "head " + XmlEscape(text)) << text.constData();
        std::free(written);
    }
}
