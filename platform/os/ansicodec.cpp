/*
 * Converts between Windows-1250 bytes and UTF-16 text and changes the letter case of single bytes,
 * all by look-up in one table built at first use. The string functions walk their input unit by
 * unit through that table, while the case-blind comparison decodes both texts and leaves the
 * ordering to WideCompareText.
 */
#include "platform/os/ansicodec.h"

#include "platform/os/localecompare.h"

#include <QHash>

#include <array>
#include <cerrno>
#include <iconv.h>

namespace Platform {
namespace {

struct Cp1250Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};

    // Runs in two passes: the case maps look letters up in fromUnicode, so it has to be complete
    // before the second loop starts.
    Cp1250Table()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP1250");
        for (int b = 0; b < 256; ++b) {
            // Bytes the code page leaves undefined map to the same C1 code point, as
            // Windows does; glibc reports them as invalid.
            char16_t unit = char16_t(b);
            // Without a converter each byte keeps its own value as its code point.
            if (cd != iconv_t(-1)) {
                char in = char(b);
                unsigned char out[4] = {};
                char* inp = &in;
                char* outp = reinterpret_cast<char*>(out);
                size_t inLeft = 1, outLeft = sizeof out;
                // Null buffers return the descriptor to its initial state, so a rejected byte
                // cannot affect the next one.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // Two of the four bytes left means exactly one UTF-16 unit was written: 0xA3 gives
                // 0x41 0x01, read as U+0141.
                if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) && outLeft == 2)
                    unit = char16_t(out[0] | (out[1] << 8));
            }
            toUnicode[b] = unit;
            // Should two bytes share a character, the lower byte is the one it encodes back to.
            if (!fromUnicode.contains(unit))
                fromUnicode.insert(unit, static_cast<unsigned char>(b));
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        for (int b = 0; b < 256; ++b) {
            // A byte starts as its own case form and stays so when the other form is outside the
            // code page: 0xB5 'µ' has the capital U+039C, which has no byte here.
            lower[b] = upper[b] = static_cast<unsigned char>(b);
            const QChar ch(toUnicode[b]);
            const auto l = fromUnicode.constFind(ch.toLower().unicode());
            if (l != fromUnicode.constEnd())
                lower[b] = l.value();
            const auto u = fromUnicode.constFind(ch.toUpper().unicode());
            if (u != fromUnicode.constEnd())
                upper[b] = u.value();
        }
    }
};

const Cp1250Table& Table()
{
    // Initialisation of a local static is thread-safe, and the table is const afterwards, so
    // readers need no lock.
    static const Cp1250Table table;
    return table;
}

} // namespace

QChar AnsiToChar(unsigned char byte)
{
    return QChar(Table().toUnicode[byte]);
}

char CharToAnsi(QChar ch)
{
    const auto& t = Table();
    const auto it = t.fromUnicode.constFind(ch.unicode());
    return it == t.fromUnicode.constEnd() ? '?' : char(it.value());
}

QString AnsiToString(const char* bytes, qsizetype length)
{
    QString result(length, Qt::Uninitialized);
    const auto& t = Table();
    // Written in place: every line of a printout's markup comes this way.
    QChar* out = result.data();
    // The cast keeps the index in 0 to 255; where char is signed, 0xA3 would otherwise index at
    // -93.
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return result;
}

QString AnsiToString(const QByteArray& bytes)
{
    return AnsiToString(bytes.constData(), bytes.size());
}

QByteArray StringToAnsi(const QString& text)
{
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A character outside the BMP is one '?', not two.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // For a pair, ch is still the high surrogate, which has no byte and so becomes '?'.
        result.append(CharToAnsi(ch));
    }
    return result;
}

unsigned char AnsiLowerChar(unsigned char byte)
{
    return Table().lower[byte];
}

unsigned char AnsiUpperChar(unsigned char byte)
{
    return Table().upper[byte];
}

QByteArray AnsiLower(const QByteArray& bytes)
{
    QByteArray result(bytes);
    for (char& c : result)
        c = char(AnsiLowerChar(static_cast<unsigned char>(c)));
    return result;
}

QByteArray AnsiUpper(const QByteArray& bytes)
{
    QByteArray result(bytes);
    for (char& c : result)
        c = char(AnsiUpperChar(static_cast<unsigned char>(c)));
    return result;
}

int AnsiCompareText(const QByteArray& a, const QByteArray& b)
{
    // Decoded first, so that letters are ordered by the locale and not by their byte values.
    return WideCompareText(AnsiToString(a), AnsiToString(b));
}

} // namespace Platform
