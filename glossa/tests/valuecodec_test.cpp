#include "glossa/utf8.h"
#include "glossa/valuecodec.h"

#include <gtest/gtest.h>

using namespace Guiglossa;

TEST(ValueCodec, DecodeTable)
{
    const struct {
        const char* file;
        const char* stored;
    } cases[] = {
        {"##D##, ##DD##", "#D#, #DD#"},
        {"#comment", ""},
        {"word # more text", "word "},
        {"a#", "a"},
        {"||||", "\r\n\r\n"},
        {"|||", "\r\n|"},
        {"C:\\temp\\x", "C:\temp\\x"},
        {"a\\tb", "a\tb"},
        {"50%", "50%%"},
        {"%d", "%%d"},
        {"%S", "%%S"},
        {"%s%%", "%s%%"},
        {"%%%", "%%%%"},
        {"ends %%", "ends %%"},
        {"x ## y # z", "x # y "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QString text = QString::fromUtf8(c.file);
        DecodeValue(text);
        EXPECT_EQ(text, QString::fromUtf8(c.stored));
    }
}

TEST(ValueCodec, EncodeThenDecodeGivesTextBack)
{
    const QString stored = QStringLiteral("a\r\nb\t#1");
    QString file = stored;
    EncodeValue(file);
    EXPECT_EQ(file, QStringLiteral("a||b\\t##1"));
    DecodeValue(file);
    EXPECT_EQ(file, stored);

    for (const QString& s : {QStringLiteral("%s and %%"), QStringLiteral("line\r\nline"), QStringLiteral("###")}) {
        QString t = s;
        EncodeValue(t);
        DecodeValue(t);
        EXPECT_EQ(t, s);
    }
    // A lone CR or LF is a line break of the file's form too (left as it is, it would split
    // the line in the file); '%' is not touched.
    QString bare = QStringLiteral("a\rb\nc%");
    EncodeValue(bare);
    EXPECT_EQ(bare, QStringLiteral("a||b||c%"));
}

TEST(Utf8, EachCodeUnitIsEncodedOnItsOwn)
{
    const QString text = QString::fromUcs4(U"é€\U0001F600");
    const QByteArray bytes = EncodeUtf8(text);
    // Outside the Basic Multilingual Plane: one 3-byte sequence per surrogate half.
    EXPECT_EQ(bytes, QByteArray("\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD\xED\xB8\x80"));
    EXPECT_EQ(DecodeLanguageText(bytes), text);
    // A file that holds the character as one 4-byte sequence reads the same.
    EXPECT_EQ(DecodeLanguageText("\xF0\x9F\x98\x80"), QString::fromUcs4(U"\U0001F600"));
    // A lone surrogate keeps its 3-byte form.
    EXPECT_EQ(EncodeUtf8(QString(QChar(0xD800))), QByteArray("\xED\xA0\x80"));
}
