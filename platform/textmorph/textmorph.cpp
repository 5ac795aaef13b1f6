/*
 * Converts text for callers across a C interface: between UTF-8, UTF-16 and single-byte character
 * sets through iconv, and to or from CSV, XML entities, form encoding and Base64. Most exports
 * build the whole result in a C++ string inside `Guarded` and hand it over at the end through
 * `Deliver`, into the caller's buffer or a newly allocated one that `Textmorph_FreeMemory`
 * releases. Character sets are passed as small numbers, which the tables map to names for callers
 * and for iconv. Calls share nothing but constant tables, as each conversion opens its own iconv
 * handle.
 */
#include "platform/textmorph/textmorph.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <iconv.h>

namespace {

using std::u16string;
using std::string;

// Every export runs its work here: no exception may cross the C boundary.
template <typename R, typename F>
R Guarded(R failure, F&& work) noexcept
{
    // Running out of memory in a string is the usual case; the caller then gets `failure` as its
    // result.
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

// For exports without a result: a failure is silent, and the output stays as it was before the
// step that threw.
template <typename F>
void Guarded(F&& work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

// One character set: the number callers pass, the name they get back, and the name iconv is asked
// for. The last two differ where iconv spells it otherwise, as with windows-1252 and CP1252.
struct Charset {
    std::uint8_t code;
    const char* name;     // the name CodeToCharset gives
    const char* iconvName;
};

// Searched by the `code` field, so the order is free, but a code must be unique and not 0, which
// `CodeOfName` uses for an unknown name.
constexpr Charset kCharsets[] = {
    {1, "ISO-8859-1", "ISO-8859-1"},     {2, "ISO-8859-2", "ISO-8859-2"},   {3, "windows-1258", "CP1258"},
    {4, "windows-1257", "CP1257"},       {5, "windows-1256", "CP1256"},     {6, "windows-1255", "CP1255"},
    {7, "windows-1254", "CP1254"},       {8, "windows-1253", "CP1253"},     {9, "windows-1252", "CP1252"},
    {10, "windows-1251", "CP1251"},      {11, "windows-1250", "CP1250"},    {12, "UTF-8", "UTF-8"},
    {13, "KOI8-R", "KOI8-R"},            {14, "KOI8-U", "KOI8-U"},          {15, "ISO-8859-3", "ISO-8859-3"},
    {16, "ISO-8859-4", "ISO-8859-4"},    {17, "ISO-8859-5", "ISO-8859-5"},  {18, "ISO-8859-6", "ISO-8859-6"},
    {19, "ISO-8859-7", "ISO-8859-7"},    {20, "ISO-8859-8-I", "ISO-8859-8"}, {21, "ISO-8859-9", "ISO-8859-9"},
    {22, "ISO-8859-10", "ISO-8859-10"},  {23, "ISO-8859-11", "ISO-8859-11"}, {24, "ISO-8859-13", "ISO-8859-13"},
    {25, "ISO-8859-14", "ISO-8859-14"},  {26, "ISO-8859-15", "ISO-8859-15"}, {27, "ISO-8859-16", "ISO-8859-16"},
};
// Stands in for a code the table lacks when text is converted; it must itself be in the table, as
// `IconvNameOf` uses the entry without a check.
constexpr std::uint8_t kSystemCharset = 11;

// Points a further spelling at a code of `kCharsets`; looked up only after the proper names.
struct Alias {
    const char* alias;
    std::uint8_t code;
};

// Other spellings met in MIME headers, XML declarations and HTML meta tags.
constexpr Alias kAliases[] = {
    {"latin1", 1},  {"iso8859-1", 1},  {"iso_8859-1", 1},  {"latin2", 2},      {"iso8859-2", 2}, {"iso_8859-2", 2},
    {"cp1258", 3},  {"cp1257", 4},     {"cp1256", 5},      {"cp1255", 6},      {"cp1254", 7},    {"cp1253", 8},
    {"cp1252", 9},  {"cp1251", 10},    {"cp1250", 11},     {"utf8", 12},       {"iso-8859-8", 20}, {"latin9", 26},
    {"iso8859-15", 26},
};

// Folds ASCII letters only and ignores the locale, so names compare alike under any language
// setting.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because `std::equal` reads as many characters of `b` as `a`
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// Tries the proper names, then the aliases: "UTF-8" matches in the first table and "utf8" in the
// second, both giving 12. The result 0 tells callers to leave their code alone.
int CodeOfName(std::string_view name)
{
    for (const Charset& c : kCharsets)
        if (SameName(name, c.name))
            return c.code;
    for (const Alias& a : kAliases)
        if (SameName(name, a.alias))
            return a.code;
    return 0;
}

const Charset* CharsetOf(std::uint8_t code)
{
    for (const Charset& c : kCharsets)
        if (c.code == code)
            return &c;
    return nullptr;
}

const char* IconvNameOf(std::uint8_t code)
{
    const Charset* c = CharsetOf(code);
    // An unknown code, 0 included, is converted as windows-1250 instead of failing.
    return c ? c->iconvName : CharsetOf(kSystemCharset)->iconvName;
}

// Counts 16-bit units up to the terminator, so a character outside the basic plane counts as two;
// a null pointer counts as empty.
std::size_t Length(const char16_t* text)
{
    std::size_t n = 0;
    if (text)
        while (text[n])
            ++n;
    return n;
}

// Owns one iconv handle for one direction, target named first as in `iconv_open`. It cannot be
// copied, since two owners would close the same handle. When the pair of encodings is not
// available, the handle is invalid and `Convert` returns an empty string.
class Iconv {
public:
    Iconv(const char* to, const char* from) : FHandle(::iconv_open(to, from)) {}
    ~Iconv()
    {
        if (FHandle != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(FHandle);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; a sequence the conversion cannot take is replaced by
    // `replacement` (already in the target encoding) and skipped by `skip` bytes.
    string Convert(const char* in, std::size_t inLen, const string& replacement, std::size_t skip)
    {
        // Going from UTF-8 to UTF-16LE, the bytes 61 FF 62 give "a", then an error at FF that adds
        // the replacement and steps over one byte, then "b".
        string out;
        if (!Valid())
            return out;
        ::iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        std::size_t left = inLen;
        char chunk[4096];
        while (left > 0) {
            char* dst = chunk;
            std::size_t room = sizeof chunk;
            const std::size_t r = ::iconv(FHandle, &src, &left, &dst, &room);
            out.append(chunk, dst - chunk);
            if (r != static_cast<std::size_t>(-1))
                continue;
            // Only the chunk was full: iconv has already moved `src` and `left` past what it
            // converted, so the next round goes on from there.
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut at the end): replace and go on.
            out += replacement;
            // The limit keeps a skip of 2 from running past a single last byte. `skip` must be at
            // least 1, or the loop would meet the same bad sequence again.
            const std::size_t n = std::min(skip, left);
            src += n;
            left -= n;
        }
        // The input is used up, but iconv may still hold something back, such as a windows-1258
        // letter that could have been joined by a following accent; a call without input writes it
        // out.
        char* dst = chunk;
        std::size_t room = sizeof chunk;
        ::iconv(FHandle, nullptr, nullptr, &dst, &room);
        out.append(chunk, dst - chunk);
        return out;
    }

private:
    iconv_t FHandle;
};

// Takes little-endian UTF-16 bytes and relies on the machine having the same byte order. Copying
// avoids reading the string's bytes through a pointer of the wrong type.
u16string FromBytes(const string& bytes)
{
    u16string text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * 2);
    return text;
}

// Invalid UTF-8 becomes U+FFFD, one per bad byte.
u16string Utf8ToUtf16(const char* source)
{
    if (!source)
        return {};
    Iconv cv("UTF-16LE", "UTF-8");
    // The replacement is U+FFFD as little-endian bytes. The target is named UTF-16LE because plain
    // UTF-16 may put a byte order mark in front.
    return FromBytes(cv.Convert(source, std::strlen(source), string("\xFD\xFF", 2), 1));
}

// A lone surrogate becomes U+FFFD.
string Utf16ToUtf8(const char16_t* source)
{
    Iconv cv("UTF-8", "UTF-16LE");
    // The three bytes are U+FFFD in UTF-8. Skipping 2 bytes drops just the lone surrogate, so the
    // letter after it survives. A null source has length 0 and gives an empty string.
    return cv.Convert(reinterpret_cast<const char*>(source), Length(source) * 2, "\xEF\xBF\xBD", 2);
}

// Bytes that the set leaves undefined become U+FFFD, and the text ends at the first zero byte.
u16string CharsetToUtf16(const char* source, std::uint8_t code)
{
    if (!source)
        return {};
    Iconv cv("UTF-16LE", IconvNameOf(code));
    return FromBytes(cv.Convert(source, std::strlen(source), string("\xFD\xFF", 2), 1));
}

// Cuts the text at surrogates and converts the stretches between them. "x", a surrogate pair and
// "y" going to windows-1252 become "x?y"; left to iconv with its 2-byte skip, the pair would yield
// two question marks.
string Utf16ToCharset(const char16_t* source, std::uint8_t code)
{
    Iconv cv(IconvNameOf(code), "UTF-16LE");
    // A character the set lacks becomes '?'; a surrogate pair is skipped whole.
    // UTF-8 holds every character: there a whole surrogate pair is converted like any other.
    const bool utf8 = code == 12;
    string out;
    const std::size_t n = Length(source);
    std::size_t start = 0;
    // Runs one step past the last unit so that the stretch after the last surrogate is converted
    // too.
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && !(source[i] >= 0xD800 && source[i] <= 0xDFFF))
            continue;
        // For UTF-8 the pair stays inside the current stretch, which iconv converts as one. A lone
        // surrogate still becomes "?" here, unlike in `Utf16ToUtf8`, which writes U+FFFD.
        if (utf8 && i + 1 < n && source[i] <= 0xDBFF && source[i + 1] >= 0xDC00 && source[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        out += cv.Convert(reinterpret_cast<const char*>(source + start), (i - start) * 2, "?", 2);
        if (i < n) {
            out += '?';
            // Steps over the low half, so the pair costs one question mark.
            if (source[i] <= 0xDBFF && i + 1 < n && source[i + 1] >= 0xDC00 && source[i + 1] <= 0xDFFF)
                ++i;
        }
        start = i + 1;
    }
    return out;
}

template <typename Char>
Char* Allocate(const std::basic_string<Char>& text)
{
    // `calloc` supplies the terminating zero and matches the `free` in `Textmorph_FreeMemory`,
    // which `new` would not.
    auto* buffer = static_cast<Char*>(std::calloc(text.size() + 1, sizeof(Char)));
    if (buffer)
        std::memcpy(buffer, text.data(), text.size() * sizeof(Char));
    return buffer;
}

// The buffer convention of the header: the caller's buffer when a length is given, else one
// of ours.
template <typename Char>
void Deliver(const std::basic_string<Char>& text, Char** output, std::uint32_t outputLen)
{
    if (!output)
        return;
    // Whatever `*output` pointed to is overwritten, so the caller must not keep its only pointer
    // to a buffer there. The new block is the caller's to release; it is null when memory ran out.
    if (outputLen == 0) {
        *output = Allocate(text);
        return;
    }
    Char* buffer = *output;
    if (!buffer)
        return;
    // The length counts characters of the output type with the terminator included: "hello" into a
    // length of 4 gives "hel".
    const std::size_t n = std::min<std::size_t>(text.size(), outputLen - 1);
    std::memcpy(buffer, text.data(), n * sizeof(Char));
    buffer[n] = Char(0);
}

// The empty check comes first because `front` and `back` need a character. Spaces at the edges are
// quoted since a reader that trims values would lose them.
bool NeedsQuotes(std::string_view value, char separator)
{
    if (value.empty())
        return false;
    if (value.front() == ' ' || value.back() == ' ')
        return true;
    return value.find_first_of(string{separator, '"', '\r', '\n'}) != std::string_view::npos;
}

// Takes the name without "&" and ";". An empty result means it is no entity known here, and the
// caller then keeps the text as written.
u16string EntityValue(std::u16string_view name)
{
    if (name == u"amp")
        return u"&";
    if (name == u"lt")
        return u"<";
    if (name == u"gt")
        return u">";
    if (name == u"quot")
        return u"\"";
    if (name == u"apos")
        return u"'";
    if (name.size() >= 2 && name[0] == u'#') {
        const bool hex = name[1] == u'x' || name[1] == u'X';
        std::u16string_view digits = name.substr(hex ? 2 : 1);
        // Eight digits at most keep the sum within 32 bits, even for hexadecimal FFFFFFFF.
        if (digits.empty() || digits.size() > 8)
            return {};
        std::uint32_t value = 0;
        for (char16_t c : digits) {
            int d;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            else
                return {};
            value = value * (hex ? 16 : 10) + d;
        }
        // Zero would end the C string early, and surrogate values or those above 10FFFF are not
        // characters.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return {};
        if (value < 0x10000)
            return u16string(1, char16_t(value));
        // Splits into a surrogate pair: 1F600 less 10000 is F600, whose upper bits 3D give D83D
        // and whose lower ten bits 200 give DE00.
        value -= 0x10000;
        return {char16_t(0xD800 + (value >> 10)), char16_t(0xDC00 + (value & 0x3FF))};
    }
    return {};
}

// The position of a character is its six-bit value; `Base64Value` is the inverse and has to change
// along with it.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // Padding, blanks and foreign characters all end here; the decoder tells them apart itself.
    return -1;
}

} // namespace

TEXTMORPH_API void Textmorph_UTF8ToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen)
{
    // A null source is treated as empty, so the caller still gets a terminated string.
    Guarded([&] { Deliver(Utf8ToUtf16(lpSource), lppOutput, nOutputLen); });
}

TEXTMORPH_API void Textmorph_UnicodeToUTF8(const char16_t* lpSource, char** lppOutput, std::uint32_t nOutputLen)
{
    Guarded([&] { Deliver(Utf16ToUtf8(lpSource), lppOutput, nOutputLen); });
}

TEXTMORPH_API void Textmorph_CharsetToCode(const char* lpCharset, std::uint8_t* lpCode)
{
    if (!lpCharset || !lpCode)
        return;
    string name(lpCharset);
    const auto first = name.find_first_not_of(" \t\"'");
    const auto last = name.find_last_not_of(" \t\"'");
    // A name of nothing but blanks and quotes leaves `*lpCode` alone, as does an unknown one
    // below, so a caller can preset its default there.
    if (first == string::npos)
        return;
    if (const int code = CodeOfName(std::string_view(name).substr(first, last - first + 1)))
        *lpCode = static_cast<std::uint8_t>(code);
}

TEXTMORPH_API void Textmorph_CodeToCharset(std::uint8_t uCode, char* lpBuffer, std::uint32_t nBufferLen)
{
    if (!lpBuffer)
        return;
    // A length of 0 means the buffer is taken to hold 256 bytes, so the caller must provide that
    // many.
    const std::uint32_t size = nBufferLen ? nBufferLen : 256;
    const Charset* c = CharsetOf(uCode);
    // An unknown code gives an empty string; a name too long for the buffer is cut to fit before
    // the terminator.
    const string name = c ? c->name : "";
    const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(lpBuffer, name.data(), n);
    lpBuffer[n] = '\0';
}

TEXTMORPH_API void Textmorph_FindCharset(const char* lpText, std::uint8_t* lpCode)
{
    if (!lpText || !lpCode)
        return;
    Guarded([&] {
        string text(lpText);
        // Lowering the whole text once lets the keywords and `isNameChar` deal with small letters
        // only.
        std::transform(text.begin(), text.end(), text.begin(), Lower);
        // The word after "charset=" or "encoding=" names the set; a bare name alone is taken too.
        auto isNameChar = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        };
        // The position of the earliest keyword followed by a known name; it is shared by both
        // keywords, so the first in the text wins, not the first in the list.
        std::size_t best = string::npos;
        int bestCode = 0;
        for (const char* key : {"charset", "encoding"}) {
            std::size_t at = 0;
            while ((at = text.find(key, at)) != string::npos) {
                std::size_t p = at + std::strlen(key);
                while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
                    ++p;
                // In "text/html; charset=iso-8859-2" the keyword is found at 11 and the "=" at 18,
                // and the name after it gives code 2.
                if (p < text.size() && text[p] == '=') {
                    ++p;
                    while (p < text.size() && (text[p] == ' ' || text[p] == '"' || text[p] == '\''))
                        ++p;
                    std::size_t end = p;
                    while (end < text.size() && isNameChar(text[end]))
                        ++end;
                    const int code = CodeOfName(std::string_view(text).substr(p, end - p));
                    // An unknown name is passed over, so a later declaration can still decide.
                    if (code && at < best) {
                        best = at;
                        bestCode = code;
                    }
                }
                at += 1;
            }
        }
        if (!bestCode) {
            std::size_t first = 0;
            while (first < text.size() && !isNameChar(text[first]))
                ++first;
            std::size_t end = first;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            // The name must be the last thing in the text apart from blanks, quotes and
            // semicolons: "utf-8;" is taken, while "utf-8 text" is not.
            if (end == text.find_last_not_of(" \t\r\n\"';") + 1)
                bestCode = CodeOfName(std::string_view(text).substr(first, end - first));
        }
        if (bestCode)
            *lpCode = static_cast<std::uint8_t>(bestCode);
    });
}

TEXTMORPH_API void Textmorph_AsciiToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen,
                                            std::uint8_t uCharset)
{
    Guarded([&] { Deliver(CharsetToUtf16(lpSource, uCharset), lppOutput, nOutputLen); });
}

TEXTMORPH_API std::int32_t Textmorph_UnicodeToAscii(const char16_t* lpSource, char** lppOutput,
                                                    std::uint32_t nOutputLen, std::uint8_t uCharset)
{
    return Guarded(std::int32_t(0), [&] {
        const string bytes = Utf16ToCharset(lpSource, uCharset);
        Deliver(bytes, lppOutput, nOutputLen);
        // Counts the bytes delivered without the terminator: 10 bytes into a buffer of 8 return 7.
        // With a length of 0 it is the full size, even when `lppOutput` is null, so such a call
        // can measure first; the buffer then needs one more.
        return static_cast<std::int32_t>(nOutputLen ? std::min<std::size_t>(bytes.size(), nOutputLen - 1)
                                                    : bytes.size());
    });
}

TEXTMORPH_API void Textmorph_ConvertToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen,
                                              std::uint8_t uCharset)
{
    Textmorph_AsciiToUnicode(lpSource, lppOutput, nOutputLen, uCharset);
}

TEXTMORPH_API std::int32_t Textmorph_ConvertFromUnicode(const char16_t* lpSource, char** lppOutput,
                                                        std::uint32_t nOutputLen, std::uint8_t uCharset)
{
    return Textmorph_UnicodeToAscii(lpSource, lppOutput, nOutputLen, uCharset);
}

TEXTMORPH_API void Textmorph_CSVEncodeValues(const char** lpValues, std::uint32_t nCount, char** lppOutput,
                                             std::uint32_t nOutputLen, std::uint16_t wSeparator)
{
    Guarded([&] {
        // A separator of 0, or one that does not fit a byte, falls back to the comma.
        const char separator = wSeparator > 0 && wSeparator < 256 ? char(wSeparator) : ',';
        string line;
        for (std::uint32_t i = 0; i < nCount; ++i) {
            if (i > 0)
                line += separator;
            // A null entry, or a null array, is written as an empty value, so the number of
            // columns still matches `nCount`.
            const std::string_view value = lpValues && lpValues[i] ? lpValues[i] : "";
            if (!NeedsQuotes(value, separator)) {
                line += value;
                continue;
            }
            line += '"';
            // Quotes inside are doubled, as the decoder expects: the values a, b,c and say "x"
            // become a,"b,c","say ""x""".
            for (char c : value) {
                if (c == '"')
                    line += '"';
                line += c;
            }
            line += '"';
        }
        Deliver(line, lppOutput, nOutputLen);
    });
}

TEXTMORPH_API void Textmorph_CSVDecodeValues(const char16_t** lpLines, std::uint32_t nLineCount,
                                             std::int32_t* lpLine, char16_t*** lpppValues,
                                             std::uint32_t* lpValueCount, std::uint16_t wSeparator)
{
    // Cleared before anything is checked, so an early return leaves no stale pointer or count for
    // the caller to release.
    if (lpppValues)
        *lpppValues = nullptr;
    if (lpValueCount)
        *lpValueCount = 0;
    if (!lpLines || !lpLine || !lpppValues || !lpValueCount || *lpLine < 0 ||
        static_cast<std::uint32_t>(*lpLine) >= nLineCount)
        return;
    Guarded([&] {
        const char16_t separator = wSeparator ? char16_t(wSeparator) : u',';
        std::uint32_t line = static_cast<std::uint32_t>(*lpLine);
        std::u16string_view text = lpLines[line] ? lpLines[line] : u"";
        // An empty line yields no values at all, rather than one empty value.
        if (text.empty())
            return;
        std::vector<u16string> values;
        u16string value;
        bool quoted = false;  // inside a quoted value
        bool valueStart = true; // a quote opens a quoted value only as its first character
        std::size_t i = 0;
        for (;;) {
            if (i >= text.size()) {
                // Out of text inside quotes: the next line is joined on. On the last line the
                // unfinished value is taken as it stands.
                if (quoted && line + 1 < nLineCount) {
                    // The quoted value goes on with a line break.
                    ++line;
                    text = lpLines[line] ? lpLines[line] : u"";
                    i = 0;
                    value += u"\r\n";
                    continue;
                }
                // The last value has no separator after it, so it is added here, even when empty:
                // "a," gives "a" and an empty value.
                values.push_back(value);
                break;
            }
            const char16_t c = text[i++];
            if (quoted) {
                if (c == u'"') {
                    // Two quotes in a row stand for one. A single one ends the quoting, and text
                    // up to the separator is then added as is: "ab"c reads as abc.
                    if (i < text.size() && text[i] == u'"') {
                        value += u'"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    value += c;
                }
            } else if (c == separator) {
                values.push_back(value);
                value.clear();
                valueStart = true;
                // Skips the line at the end of the loop that clears `valueStart`, so a quote right
                // after the separator can open a value.
                continue;
            } else if (c == u'"' && valueStart) {
                quoted = true;
            } else {
                value += c;
            }
            valueStart = false;
        }
        // The array and each value in it are separate blocks, so the caller frees the values first
        // and the array last. The array has no closing null entry; the count is needed to walk it.
        auto** array = static_cast<char16_t**>(std::calloc(values.size(), sizeof(char16_t*)));
        // The outputs are still null and zero and `*lpLine` is unchanged, so the caller sees no
        // values.
        if (!array)
            return;
        for (std::size_t k = 0; k < values.size(); ++k)
            array[k] = Allocate(values[k]);
        *lpppValues = array;
        *lpValueCount = static_cast<std::uint32_t>(values.size());
        *lpLine = static_cast<std::int32_t>(line);
    });
}

TEXTMORPH_API void Textmorph_FilterEntitiesOut(const char16_t* lpSource, char16_t** lppOutput,
                                               std::uint32_t nOutputLen)
{
    Guarded([&] {
        const std::u16string_view text(lpSource ? lpSource : u"");
        u16string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'&') {
                const std::size_t end = text.find(u';', i + 1);
                // The longest number accepted, "#x" with eight digits, puts the ";" 11 places
                // after the "&", within this limit. A stray "&" with a distant ";" stays plain
                // text.
                if (end != std::u16string_view::npos && end - i <= 12) {
                    const u16string ch = EntityValue(text.substr(i + 1, end - i - 1));
                    if (!ch.empty()) {
                        out += ch;
                        // Moves to the ";", which the loop then steps over. Decoded characters are
                        // not looked at again, so "&amp;lt;" becomes "&lt;" and not "<".
                        i = end;
                        continue;
                    }
                }
            }
            out += text[i];
        }
        Deliver(out, lppOutput, nOutputLen);
    });
}

TEXTMORPH_API void Textmorph_FilterEntitiesIn(const char16_t* lpSource, char16_t** lppOutput,
                                              std::uint32_t nOutputLen, std::uint8_t /*uEntitySet*/)
{
    Guarded([&] {
        const std::u16string_view text(lpSource ? lpSource : u"");
        u16string out;
        out.reserve(text.size());
        // One pass over the source, so the "&" of an entity just written is not escaped again.
        for (char16_t c : text) {
            switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            case u'\'': out += u"&apos;"; break;
            // Tabs and line ends become numbers because an XML parser turns them into spaces when
            // they stand plainly in an attribute; `Textmorph_FilterEntitiesOut` reads them back.
            case u'\t': out += u"&#9;"; break;
            case u'\n': out += u"&#10;"; break;
            case u'\r': out += u"&#13;"; break;
            default: out += c;
            }
        }
        Deliver(out, lppOutput, nOutputLen);
    });
}

TEXTMORPH_API void Textmorph_EncodeHttpPost(const char* lpSource, char** lppOutput, std::uint32_t nOutputLen)
{
    Guarded([&] {
        static const char hex[] = "0123456789ABCDEF";
        string out;
        for (const char* p = lpSource ? lpSource : ""; *p; ++p) {
            // Unsigned, so that bytes above 7F index the hex digits correctly: the UTF-8 bytes C3
            // A9 become "%C3%A9".
            const unsigned char c = static_cast<unsigned char>(*p);
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
                c == '.' || c == '_') {
                out += char(c);
            } else if (c == ' ') {
                // A space takes the plus sign, so a real plus falls to the branch below and
                // becomes "%2B".
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        Deliver(out, lppOutput, nOutputLen);
    });
}

TEXTMORPH_API std::int32_t Textmorph_GetBase64EncodeOutputSize(std::uint32_t nSourceLen)
{
    // Four characters for each started group of three bytes, plus the terminator: 5 bytes need 2 *
    // 4 + 1 = 9. The sum is done in 64 bits so that adding 2 cannot wrap; 0 says the size does not
    // fit the result.
    const std::uint64_t size = (std::uint64_t(nSourceLen) + 2) / 3 * 4 + 1;
    return size > 0x7FFFFFFF ? 0 : static_cast<std::int32_t>(size);
}

TEXTMORPH_API std::int32_t Textmorph_Base64Encode(const void* lpSource, std::uint32_t nSourceLen, char* lpOutput,
                                                  std::uint32_t nOutputLen)
{
    const std::int32_t needed = Textmorph_GetBase64EncodeOutputSize(nSourceLen);
    // The buffer must hold the terminator too, and nothing is written if it is too small. An empty
    // source also returns 0, but leaves an empty string in the buffer.
    if (!lpOutput || needed == 0 || nOutputLen < static_cast<std::uint32_t>(needed) || (!lpSource && nSourceLen))
        return 0;
    const auto* in = static_cast<const unsigned char*>(lpSource);
    char* out = lpOutput;
    std::uint32_t i = 0;
    for (; i + 3 <= nSourceLen; i += 3) {
        // Three bytes form 24 bits, read out as four groups of six: "Man" is 4D 61 6E and gives
        // "TWFu".
        const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        *out++ = kBase64[v >> 18];
        *out++ = kBase64[(v >> 12) & 63];
        *out++ = kBase64[(v >> 6) & 63];
        *out++ = kBase64[v & 63];
    }
    // One byte left fills two characters and two of padding: "M" gives "TQ==".
    if (nSourceLen - i == 1) {
        const std::uint32_t v = in[i] << 16;
        *out++ = kBase64[v >> 18];
        *out++ = kBase64[(v >> 12) & 63];
        *out++ = '=';
        *out++ = '=';
    } else if (nSourceLen - i == 2) {
        // Two bytes left fill three characters and one of padding: "Ma" gives "TWE=".
        const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8);
        *out++ = kBase64[v >> 18];
        *out++ = kBase64[(v >> 12) & 63];
        *out++ = kBase64[(v >> 6) & 63];
        *out++ = '=';
    }
    *out = '\0';
    return static_cast<std::int32_t>(out - lpOutput);
}

TEXTMORPH_API std::int32_t Textmorph_Base64Decode(const char* lpSource, void* lpOutput, std::uint32_t nOutputLen)
{
    if (!lpSource || !lpOutput)
        return 0;
    // First pass: check the text and count, so that nothing is written for a bad text.
    std::uint64_t digits = 0;
    std::uint32_t padding = 0;
    for (const char* p = lpSource; *p; ++p) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding || Base64Value(c) < 0)
            return 0;  // a digit after the padding, or no Base64 at all
        ++digits;
    }
    // A single digit over carries six bits, too few for a byte. Missing padding is accepted; more
    // than two signs are not.
    if (digits % 4 == 1 || padding > 2)
        return 0;
    // The size comes from the digits alone: 6 digits make 3 bytes for the first four and 1 for the
    // other two, 4 in all.
    const std::uint64_t size = digits / 4 * 3 + (digits % 4 ? digits % 4 - 1 : 0);
    // A buffer that is too small gets nothing rather than a part. The data is binary, so no
    // terminator is added and none is counted.
    if (size > nOutputLen || size > 0x7FFFFFFF)
        return 0;
    auto* out = static_cast<unsigned char*>(lpOutput);
    std::uint32_t acc = 0;
    int bits = 0;
    std::uint64_t written = 0;
    for (const char* p = lpSource; *p && written < size; ++p) {
        const int v = Base64Value(*p);
        // Blanks and padding are skipped; the first pass has already refused everything else.
        if (v < 0)
            continue;
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        // "T" and "W" (19 and 22) give 12 bits: the upper eight are 4D, and four stay for the next
        // byte. Used bits remain higher up in `acc`, where the mask hides them until they are
        // shifted out.
        if (bits >= 8) {
            bits -= 8;
            out[written++] = static_cast<unsigned char>((acc >> bits) & 0xFF);
        }
    }
    return static_cast<std::int32_t>(written);
}

// For blocks allocated here, not for buffers the caller supplied. It releases a single block, so
// the values of a decoded CSV array each need their own call; null is allowed.
TEXTMORPH_API void Textmorph_FreeMemory(void* lpBuffer)
{
    std::free(lpBuffer);
}
