/*
 * Binds the textmorph library at run time and wraps its C entries in functions on Qt strings.
 * InitTextmorph fills the entry pointers through the kEntries table, and the wrappers call through
 * those pointers after RequireBound has checked them, so binding has to come first. Results travel
 * in one of two ways: into a buffer sized here for the worst case, or in a block the library
 * allocates, which is copied and handed back to Textmorph_FreeMemory. The pointers and the loaded
 * module are the state that all wrappers share.
 */
#include "foundation/textmorphlib.h"
#include "foundation/exportformats.h"

#include "foundation/strutils.h"
#include "platform/os/exception.h"
#include "foundation/librarybinding.h"
#include "platform/os/ansicodec.h"
#include "platform/os/filenames.h"
#include "platform/os/dynlib.h"
#include "platform/textmorph/textmorph.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace Textmorph {

// Inside this namespace the plain name means the pointer, while ::Textmorph_UTF8ToUnicode means
// the function declared by the library's header. The pointers are null until InitTextmorph binds
// them.
TTextmorph_UTF8ToUnicode Textmorph_UTF8ToUnicode = nullptr;
TTextmorph_UnicodeToUTF8 Textmorph_UnicodeToUTF8 = nullptr;
TTextmorph_CharsetToCode Textmorph_CharsetToCode = nullptr;
TTextmorph_CodeToCharset Textmorph_CodeToCharset = nullptr;
TTextmorph_FindCharset Textmorph_FindCharset = nullptr;
TTextmorph_AsciiToUnicode Textmorph_AsciiToUnicode = nullptr;
TTextmorph_UnicodeToAscii Textmorph_UnicodeToAscii = nullptr;
TTextmorph_ConvertToUnicode Textmorph_ConvertToUnicode = nullptr;
TTextmorph_ConvertFromUnicode Textmorph_ConvertFromUnicode = nullptr;
TTextmorph_CSVEncodeValues Textmorph_CSVEncodeValues = nullptr;
TTextmorph_CSVDecodeValues Textmorph_CSVDecodeValues = nullptr;
TTextmorph_FilterEntitiesOut Textmorph_FilterEntitiesOut = nullptr;
TTextmorph_FilterEntitiesIn Textmorph_FilterEntitiesIn = nullptr;
TTextmorph_EncodeHttpPost Textmorph_EncodeHttpPost = nullptr;
TTextmorph_Base64Encode Textmorph_Base64Encode = nullptr;
TTextmorph_Base64Decode Textmorph_Base64Decode = nullptr;
TTextmorph_GetBase64EncodeOutputSize Textmorph_GetBase64EncodeOutputSize = nullptr;
TTextmorph_FreeMemory Textmorph_FreeMemory = nullptr;

namespace {

// The binding's types are the library's own.
static_assert(std::is_same_v<TTextmorph_UTF8ToUnicode, decltype(&::Textmorph_UTF8ToUnicode)>);
// decltype does not evaluate its operand, so naming the library's functions here creates no
// link-time need for them. A changed signature in the library's header stops the build instead of
// corrupting a call through a mismatched pointer.
static_assert(std::is_same_v<TTextmorph_UnicodeToUTF8, decltype(&::Textmorph_UnicodeToUTF8)>);
static_assert(std::is_same_v<TTextmorph_CharsetToCode, decltype(&::Textmorph_CharsetToCode)>);
static_assert(std::is_same_v<TTextmorph_CodeToCharset, decltype(&::Textmorph_CodeToCharset)>);
static_assert(std::is_same_v<TTextmorph_FindCharset, decltype(&::Textmorph_FindCharset)>);
static_assert(std::is_same_v<TTextmorph_AsciiToUnicode, decltype(&::Textmorph_AsciiToUnicode)>);
static_assert(std::is_same_v<TTextmorph_UnicodeToAscii, decltype(&::Textmorph_UnicodeToAscii)>);
static_assert(std::is_same_v<TTextmorph_ConvertToUnicode, decltype(&::Textmorph_ConvertToUnicode)>);
static_assert(std::is_same_v<TTextmorph_ConvertFromUnicode, decltype(&::Textmorph_ConvertFromUnicode)>);
static_assert(std::is_same_v<TTextmorph_CSVEncodeValues, decltype(&::Textmorph_CSVEncodeValues)>);
static_assert(std::is_same_v<TTextmorph_CSVDecodeValues, decltype(&::Textmorph_CSVDecodeValues)>);
static_assert(std::is_same_v<TTextmorph_FilterEntitiesOut, decltype(&::Textmorph_FilterEntitiesOut)>);
static_assert(std::is_same_v<TTextmorph_FilterEntitiesIn, decltype(&::Textmorph_FilterEntitiesIn)>);
static_assert(std::is_same_v<TTextmorph_EncodeHttpPost, decltype(&::Textmorph_EncodeHttpPost)>);
static_assert(std::is_same_v<TTextmorph_Base64Encode, decltype(&::Textmorph_Base64Encode)>);
static_assert(std::is_same_v<TTextmorph_Base64Decode, decltype(&::Textmorph_Base64Decode)>);
static_assert(std::is_same_v<TTextmorph_GetBase64EncodeOutputSize, decltype(&::Textmorph_GetBase64EncodeOutputSize)>);
static_assert(std::is_same_v<TTextmorph_FreeMemory, decltype(&::Textmorph_FreeMemory)>);

Platform::DynamicLibrary& Module()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* module = new Platform::DynamicLibrary;
    return *module;
}

// In the library's order.
const Librarybinding::Entry kEntries[] = {
    {"Textmorph_UTF8ToUnicode", reinterpret_cast<void**>(&Textmorph_UTF8ToUnicode)},
    {"Textmorph_UnicodeToUTF8", reinterpret_cast<void**>(&Textmorph_UnicodeToUTF8)},
    {"Textmorph_CharsetToCode", reinterpret_cast<void**>(&Textmorph_CharsetToCode)},
    {"Textmorph_CodeToCharset", reinterpret_cast<void**>(&Textmorph_CodeToCharset)},
    {"Textmorph_FindCharset", reinterpret_cast<void**>(&Textmorph_FindCharset)},
    {"Textmorph_AsciiToUnicode", reinterpret_cast<void**>(&Textmorph_AsciiToUnicode)},
    {"Textmorph_UnicodeToAscii", reinterpret_cast<void**>(&Textmorph_UnicodeToAscii)},
    {"Textmorph_ConvertToUnicode", reinterpret_cast<void**>(&Textmorph_ConvertToUnicode)},
    {"Textmorph_ConvertFromUnicode", reinterpret_cast<void**>(&Textmorph_ConvertFromUnicode)},
    {"Textmorph_CSVEncodeValues", reinterpret_cast<void**>(&Textmorph_CSVEncodeValues)},
    {"Textmorph_CSVDecodeValues", reinterpret_cast<void**>(&Textmorph_CSVDecodeValues)},
    {"Textmorph_FilterEntitiesOut", reinterpret_cast<void**>(&Textmorph_FilterEntitiesOut)},
    {"Textmorph_FilterEntitiesIn", reinterpret_cast<void**>(&Textmorph_FilterEntitiesIn)},
    {"Textmorph_EncodeHttpPost", reinterpret_cast<void**>(&Textmorph_EncodeHttpPost)},
    {"Textmorph_Base64Encode", reinterpret_cast<void**>(&Textmorph_Base64Encode)},
    {"Textmorph_Base64Decode", reinterpret_cast<void**>(&Textmorph_Base64Decode)},
    {"Textmorph_GetBase64EncodeOutputSize", reinterpret_cast<void**>(&Textmorph_GetBase64EncodeOutputSize)},
    {"Textmorph_FreeMemory", reinterpret_cast<void**>(&Textmorph_FreeMemory)},
};


// Start-up binds textmorph before anything converts text; a caller that comes first is a
// programming error, and it gets the start-up's message instead of a crash.
void RequireBound()
{
    // Most wrappers come here after their shortcut for empty input, so an empty text converts even
    // while unbound. The charset lookups and CSVEncodeByteValues have no such shortcut and check
    // in every case.
    if (!Librarybinding::IsBound(kEntries))
        throw Exception(Librarybinding::CannotInitializeText(Platform::LinuxFileName(QStringLiteral("textmorph.dll")), false));
}

// A UTF-16 result written into a buffer of `length` characters, cut at its first zero.
template <typename Call>
QString IntoTextBuffer(qsizetype length, Call call)
{
    // Filled with zeros beforehand, so whatever the call leaves unwritten ends the text. If no
    // zero is found, the full length is kept.
    QString result(length, QChar(0));
    auto* buffer = reinterpret_cast<char16_t*>(result.data());
    // The entries take the address of a buffer pointer. Here it points to memory of our own and
    // the length is not zero; the wrappers that pass a null pointer and length 0 get a block from
    // the library instead.
    call(&buffer, static_cast<std::uint32_t>(length));
    const qsizetype end = result.indexOf(QChar(0));
    if (end >= 0)
        result.truncate(end);
    return result;
}

// The 8-bit counterpart of IntoTextBuffer, also cut at the first zero.
template <typename Call>
QByteArray IntoByteBuffer(qsizetype length, Call call)
{
    QByteArray result(length, '\0');
    char* buffer = result.data();
    call(&buffer, static_cast<std::uint32_t>(length));
    // strlen stays within bounds even when the call fills the whole buffer, because QByteArray
    // keeps a zero byte behind its last one.
    result.truncate(static_cast<qsizetype>(std::strlen(result.constData())));
    return result;
}

// A text the library allocated, copied and released.
QString TakeText(char16_t* text)
{
    // Without a length fromUtf16 reads up to the terminating zero. A null pointer gives an empty
    // string.
    const QString result = text ? QString::fromUtf16(text) : QString();
    // The block comes from the library's allocator, so it goes back through the library's own
    // entry, and only after the copy has been made.
    Textmorph_FreeMemory(text);
    return result;
}

// The same for 8-bit text: copied up to the first zero, then released. The caller must not use the
// pointer afterwards.
QByteArray TakeBytes(char* text)
{
    const QByteArray result(text ? text : "");
    Textmorph_FreeMemory(text);
    return result;
}

const char16_t* Utf16(const QString& text)
{
    // The pointer refers to the string's own zero-terminated characters. It is valid only while
    // the string lives unchanged, so it must not be taken from a temporary that ends before the
    // library call.
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

void InitTextmorph(const QString& path)
{
    Librarybinding::Bind(Module(), path, kEntries, false);
}

void FreeTextmorph()
{
    // From here on the wrappers raise again until InitTextmorph is called once more.
    Librarybinding::Unbind(Module(), kEntries);
}

void UTF8ToUnicode(const QByteArray& source, QString& result)
{
    // The assignment happens after the conversion has returned, so an exception leaves `result` as
    // it was. The other pairs built this way behave alike.
    result = UTF8ToUnicode_2(source);
}

QString UTF8ToUnicode_2(const QByteArray& source)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // No UTF-8 sequence yields more UTF-16 units than it has bytes, so the byte count plus a
    // terminator is enough. "żółw" has 7 bytes: the buffer gets 8 characters, 4 are used, and the
    // result is cut at index 4.
    return IntoTextBuffer(source.size() + 1, [&](char16_t** buffer, std::uint32_t length) {
        Textmorph_UTF8ToUnicode(source.constData(), buffer, length);
    });
}

void UnicodeToUTF8(const QString& source, QByteArray& result)
{
    result = UnicodeToUTF8_2(source);
}

QByteArray UnicodeToUTF8_2(const QString& source)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // UTF-8 needs at most 3 bytes for one UTF-16 unit, as a surrogate pair takes 4 bytes for its
    // two, so 6 leaves ample room. "żółw" has 4 units and gets 25 bytes, of which the text uses 7.
    return IntoByteBuffer(6 * source.size() + 1, [&](char** buffer, std::uint32_t length) {
        Textmorph_UnicodeToUTF8(Utf16(source), buffer, length);
    });
}

std::uint8_t CharsetToCode(const QByteArray& charset)
{
    RequireBound();
    // Set beforehand, so a lookup that writes nothing gives 0, the code for an unknown charset.
    std::uint8_t code = 0;
    Textmorph_CharsetToCode(charset.constData(), &code);
    return code;
}

std::uint8_t FindCharset(const QByteArray& text)
{
    RequireBound();
    std::uint8_t code = 0;
    Textmorph_FindCharset(text.constData(), &code);
    return code;
}

QByteArray CodeToCharset(std::uint8_t code)
{
    RequireBound();
    QByteArray name(256, '\0');
    Textmorph_CodeToCharset(code, name.data(), 0);
    // The search for the end is limited to the 256 bytes of the buffer, so a name that fills it
    // without a zero is not read beyond it.
    name.truncate(static_cast<qsizetype>(qstrnlen(name.constData(), 256)));
    return Trim(name);
}

void AsciiToUnicode(const QByteArray& source, QString& result, std::uint8_t charset)
{
    result = AsciiToUnicode_2(source, charset);
}

QString AsciiToUnicode_2(const QByteArray& source, std::uint8_t charset)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // Null with length 0 asks the library to allocate the output. The pointer it stores is then
    // owned here until TakeText releases it.
    char16_t* text = nullptr;
    Textmorph_AsciiToUnicode(source.constData(), &text, 0, charset);
    return TakeText(text);
}

void ConvertToUnicode(const QByteArray& source, QString& result, std::uint8_t charset)
{
    result = ConvertToUnicode_2(source, charset);
}

QString ConvertToUnicode_2(const QByteArray& source, std::uint8_t charset)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // The library reads a zero-terminated text, so a zero byte inside the bytes would cut the
    // rest off unseen. In every charset it offers a zero byte is the character U+0000 alone:
    // each run between zero bytes is converted by itself and the zeros are kept between them.
    QString result;
    // n zero bytes give n + 1 runs, some of them possibly empty. "A\0\0B" splits into "A", "" and
    // "B": the loop adds A, then a zero for the empty run, then a zero and B, so both zeros
    // survive. A trailing zero is kept the same way, through the empty run behind it.
    const QList<QByteArray> runs = source.split('\0');
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (i > 0)
            result += QChar(u'\0');
        // The zero before this run has already been added, so skipping an empty run loses nothing
        // and spares a library call.
        if (runs[i].isEmpty())
            continue;
        char16_t* text = nullptr;
        Textmorph_ConvertToUnicode(runs[i].constData(), &text, 0, charset);
        result += TakeText(text);
    }
    return result;
}

int UnicodeToAscii(const QString& source, QByteArray& result, std::uint8_t charset)
{
    // Cleared first, unlike in the wrappers that assign at the end: an empty source, and also an
    // exception from RequireBound, leaves `result` empty.
    result.clear();
    if (source.isEmpty())
        return 0;
    RequireBound();
    char* text = nullptr;
    // The count is the library's own and is not derived from `result`, which TakeBytes ends at the
    // first zero. Take the length of the text from `result`.
    const int count = Textmorph_UnicodeToAscii(Utf16(source), &text, 0, charset);
    result = TakeBytes(text);
    return count;
}

QByteArray UnicodeToAscii_2(const QString& source, std::uint8_t charset)
{
    QByteArray result;
    // The count is dropped; an empty result is all this form can tell the caller.
    UnicodeToAscii(source, result, charset);
    return result;
}

int ConvertFromUnicode(const QString& source, QByteArray& result, std::uint8_t charset)
{
    // Follows the same steps as UnicodeToAscii through a different library entry, including the
    // early clearing of `result`.
    result.clear();
    if (source.isEmpty())
        return 0;
    RequireBound();
    char* text = nullptr;
    const int count = Textmorph_ConvertFromUnicode(Utf16(source), &text, 0, charset);
    result = TakeBytes(text);
    return count;
}

QByteArray ConvertFromUnicode_2(const QString& source, std::uint8_t charset)
{
    QByteArray result;
    ConvertFromUnicode(source, result, charset);
    return result;
}

void FilterEntitiesOut(const QString& source, QString& result)
{
    // `source` and `result` may be the same string, because the conversion is complete before the
    // assignment.
    result = FilterEntitiesOut_2(source);
}

QString FilterEntitiesOut_2(const QString& source)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // A reference is longer than the character it stands for, so the text cannot grow. "a&lt;b"
    // has 6 characters, gets a buffer of 7 and comes back as "a<b".
    return IntoTextBuffer(source.size() + 1, [&](char16_t** buffer, std::uint32_t length) {
        Textmorph_FilterEntitiesOut(Utf16(source), buffer, length);
    });
}

void FilterEntitiesIn(const QString& source, QString& result, std::uint8_t entitySet)
{
    result = FilterEntitiesIn_2(source, entitySet);
}

QString FilterEntitiesIn_2(const QString& source, std::uint8_t entitySet)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    // Escaping makes the text longer, so each character gets 8 places: "&quot;" takes 6, and the
    // longest decimal reference to a single UTF-16 unit, "&#65535;", takes 8. "a<b" gets 25 places
    // and needs 6 for "a&lt;b". An entity set with longer replacements would need a larger factor.
    return IntoTextBuffer(8 * source.size() + 1, [&](char16_t** buffer, std::uint32_t length) {
        Textmorph_FilterEntitiesIn(Utf16(source), buffer, length, entitySet);
    });
}

void CSVEncodeValues(const QStringList& values, QByteArray& line, char16_t separator)
{
    if (values.isEmpty())
        return;
    RequireBound();
    // Owns the converted bytes. `pointers` holds only their addresses, so this vector has to stay
    // alive and unchanged until the library call returns.
    std::vector<QByteArray> ansi;
    ansi.reserve(values.size());
    for (const QString& value : values)
        ansi.push_back(Platform::StringToAnsi(value));
    std::vector<const char*> pointers;
    for (const QByteArray& value : ansi)
        pointers.push_back(value.constData());
    char* text = nullptr;
    Textmorph_CSVEncodeValues(pointers.data(), static_cast<std::uint32_t>(pointers.size()), &text, 0, separator);
    line = TakeBytes(text);
}

QByteArray CSVEncodeByteValues(const std::vector<QByteArray>& values, char separator)
{
    // The bytes are passed on as they are, without the conversion to ANSI that CSVEncodeValues
    // does. An empty list is not caught here: the library is called with a count of 0.
    RequireBound();
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const QByteArray& value : values)
        pointers.push_back(value.constData());
    char* text = nullptr;
    // Going through unsigned char keeps a separator above 127 from being sign-extended where char
    // is signed: 0xA7 becomes 167, not 65447.
    Textmorph_CSVEncodeValues(pointers.data(), static_cast<std::uint32_t>(pointers.size()), &text, 0,
                              static_cast<std::uint16_t>(static_cast<unsigned char>(separator)));
    return TakeBytes(text);
}

void CSVDecodeValues(const QStringList& lines, int& lineIndex, QStringList& values, char16_t separator)
{
    // The temporary lives until the end of this statement, and `lines` outlasts it, so its
    // pointers hold for the whole call.
    TCsvLines(lines).Decode(lineIndex, values, separator);
}

TCsvLines::TCsvLines(const QStringList& lines)
{
    // One address per line in the same order, so an index into FLines is also an index into
    // `lines`. No text is copied.
    FLines.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        FLines.push_back(Utf16(line));
}

void TCsvLines::Decode(int& lineIndex, QStringList& values, char16_t separator) const
{
    // With no lines at all, both lineIndex and `values` keep what they had.
    if (FLines.empty())
        return;
    RequireBound();
    char16_t** decoded = nullptr;
    std::uint32_t count = 0;
    std::int32_t index = lineIndex;
    Textmorph_CSVDecodeValues(const_cast<const char16_t**>(FLines.data()), static_cast<std::uint32_t>(FLines.size()),
                              &index, &decoded, &count, separator);
    lineIndex = index;
    values.clear();
    // Two levels are owned here: each value is a block of its own, released by TakeText, and so is
    // the array that holds them. The array must go last, since the loop still reads the pointers
    // from it.
    for (std::uint32_t i = 0; i < count; ++i)
        values.append(TakeText(decoded[i]));
    Textmorph_FreeMemory(decoded);
}

void EncodeHttpPost(const QByteArray& source, QByteArray& result)
{
    result = EncodeHttpPost_2(source);
}

QByteArray EncodeHttpPost_2(const QByteArray& source)
{
    if (source.isEmpty())
        return {};
    RequireBound();
    char* text = nullptr;
    // The entry is given no source length, so it has only the terminating zero to find the end by.
    Textmorph_EncodeHttpPost(source.constData(), &text, 0);
    return TakeBytes(text);
}

QByteArray Textmorph_Base64Encode_2(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    RequireBound();
    // The library states the size its encoder needs; zero or less is treated as failure and gives
    // an empty result. The source length is passed along, so zero bytes in `data` do not end it.
    const int size = Textmorph_GetBase64EncodeOutputSize(static_cast<std::uint32_t>(data.size()));
    if (size <= 0)
        return {};
    QByteArray text(size, '\0');
    Textmorph_Base64Encode(data.constData(), static_cast<std::uint32_t>(data.size()), text.data(),
                           static_cast<std::uint32_t>(size));
    // Drops what the encoder left unused at the end, and the search stays within `size` when there
    // is no zero.
    text.truncate(static_cast<qsizetype>(qstrnlen(text.constData(), size)));
    return text;
}

QByteArray Textmorph_Base64Decode_2(const QByteArray& base64)
{
    if (base64.isEmpty())
        return {};
    RequireBound();
    // Base64 never decodes to more bytes than it has characters.
    QByteArray data(base64.size(), '\0');
    const int count = Textmorph_Base64Decode(base64.constData(), data.data(), static_cast<std::uint32_t>(data.size()));
    // Zero or a negative count gives an empty array, so a caller cannot tell a failed decode from
    // one that produced nothing.
    if (count <= 0)
        return {};
    data.truncate(count);
    // "QUIAQw==" gets a buffer of 8 bytes and decodes to the 4 bytes A, B, zero, C. The count
    // first trims the buffer to 4, then the zero at index 2 cuts the result to "AB".
    const qsizetype zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return data;
}

} // namespace Textmorph
