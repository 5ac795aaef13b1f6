#include "glossa/utf8.h"

namespace Guiglossa {
namespace {

QString DecodeUtf16(const QByteArray& bytes, qsizetype start, bool bigEndian)
{
    QString text;
    text.reserve((bytes.size() - start) / 2);
    for (qsizetype i = start; i + 1 < bytes.size(); i += 2) {
        const auto b0 = uchar(bytes[i]);
        const auto b1 = uchar(bytes[i + 1]);
        text.append(QChar(bigEndian ? char16_t((b0 << 8) | b1) : char16_t((b1 << 8) | b0)));
    }
    return text;
}

QString DecodeUtf8(const QByteArray& bytes, qsizetype start)
{
    QString text;
    text.reserve(bytes.size() - start);
    const qsizetype n = bytes.size();
    qsizetype i = start;
    auto cont = [&](qsizetype k) { return k < n && (uchar(bytes[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            text.append(QChar(char16_t(b)));
            ++i;
        } else if (b >= 0xC2 && b < 0xE0 && cont(i + 1)) {
            text.append(QChar(char16_t(((b & 0x1F) << 6) | (uchar(bytes[i + 1]) & 0x3F))));
            i += 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
            const char32_t cp = ((b & 0x0F) << 12) | ((uchar(bytes[i + 1]) & 0x3F) << 6) | (uchar(bytes[i + 2]) & 0x3F);
            // Overlong forms are not characters; encoded surrogate halves are kept so that a
            // high and a low half written separately join again into one character.
            text.append(cp < 0x800 ? QChar(QChar::ReplacementCharacter) : QChar(char16_t(cp)));
            i += 3;
        } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const char32_t cp = ((b & 0x07) << 18) | ((uchar(bytes[i + 1]) & 0x3F) << 12) |
                                ((uchar(bytes[i + 2]) & 0x3F) << 6) | (uchar(bytes[i + 3]) & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) {
                text.append(QChar(QChar::ReplacementCharacter));
            } else {
                text.append(QChar(QChar::highSurrogate(cp)));
                text.append(QChar(QChar::lowSurrogate(cp)));
            }
            i += 4;
        } else {
            text.append(QChar(QChar::ReplacementCharacter));
            ++i;
        }
    }
    return text;
}

void AppendUnit3(QByteArray& out, char16_t u)
{
    out.append(char(0xE0 + (u >> 12)));
    out.append(char(0x80 + ((u >> 6) & 0x3F)));
    out.append(char(0x80 + (u & 0x3F)));
}

} // namespace

QString DecodeLanguageText(const QByteArray& bytes)
{
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
        return DecodeUtf16(bytes, 2, false);
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF)
        return DecodeUtf16(bytes, 2, true);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeUtf8(bytes, 3);
    return DecodeUtf8(bytes, 0);
}

QByteArray EncodeUtf8(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 3);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else if (u < 0x800) {
            out.append(char(0xC0 + (u >> 6)));
            out.append(char(0x80 + (u & 0x3F)));
        } else {
            // Each code unit on its own, a surrogate half too: a character beyond the Basic
            // Multilingual Plane becomes two 3-byte sequences, which the reader joins again.
            AppendUnit3(out, u);
        }
    }
    return out;
}

} // namespace Guiglossa
