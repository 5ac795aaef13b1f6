// textmorph's decoders on arbitrary bytes: code-page and UTF-8 text to UTF-16 (the first
// byte picks the character set), the search for a named character set, XML entities, CSV
// records and Base64, each once into a buffer the library allocates and once into a small
// buffer of the caller's, which a result must never overrun. Decoded Base64 encodes back to
// a text that decodes to the same bytes; a text with its entities filtered in reads back
// unchanged.
#include "platform/textmorph/textmorph.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::u16string TextmorphFuzzUtf16(const uint8_t* data, size_t size)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (c != 0)
            text.push_back(c);
    }
    return text;
}

void TextmorphFuzzCodePages(uint8_t charset, const std::string& text)
{
    char16_t* allocated = nullptr;
    Textmorph_ConvertToUnicode(text.c_str(), &allocated, 0, charset);
    if (allocated) {
        char* back = nullptr;
        Textmorph_ConvertFromUnicode(allocated, &back, 0, charset);
        Textmorph_FreeMemory(back);
        Textmorph_FreeMemory(allocated);
    }
    char16_t small[8];
    char16_t* into = small;
    Textmorph_ConvertToUnicode(text.c_str(), &into, 8, charset);
    Textmorph_UTF8ToUnicode(text.c_str(), &into, 8);
    char16_t* utf16 = nullptr;
    Textmorph_UTF8ToUnicode(text.c_str(), &utf16, 0);
    Textmorph_FreeMemory(utf16);
    uint8_t code = 0;
    Textmorph_FindCharset(text.c_str(), &code);
    Textmorph_CharsetToCode(text.c_str(), &code);
}

void TextmorphFuzzEntities(const std::u16string& text)
{
    char16_t* out = nullptr;
    Textmorph_FilterEntitiesOut(text.c_str(), &out, 0);
    char16_t small[8];
    char16_t* into = small;
    Textmorph_FilterEntitiesOut(text.c_str(), &into, 8);
    if (!out)
        return;
    // What was filtered out goes in and out again unchanged.
    char16_t* in = nullptr;
    Textmorph_FilterEntitiesIn(out, &in, 0, 0);
    char16_t* again = nullptr;
    if (in)
        Textmorph_FilterEntitiesOut(in, &again, 0);
    if (!in || !again || std::u16string(again) != std::u16string(out))
        std::abort();
    Textmorph_FreeMemory(again);
    Textmorph_FreeMemory(in);
    Textmorph_FreeMemory(out);
}

void TextmorphFuzzCsv(const std::u16string& text, char16_t separator)
{
    // The text's lines, as the import splits the file.
    std::vector<std::u16string> lines;
    std::u16string line;
    for (char16_t c : text) {
        if (c == u'\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    lines.push_back(line);
    std::vector<const char16_t*> pointers;
    for (const std::u16string& l : lines)
        pointers.push_back(l.c_str());
    for (int32_t at = 0; at < int32_t(pointers.size()); ++at) {
        char16_t** values = nullptr;
        uint32_t count = 0;
        const int32_t start = at;
        Textmorph_CSVDecodeValues(pointers.data(), uint32_t(pointers.size()), &at, &values, &count, separator);
        if (at < start || at >= int32_t(pointers.size()))
            std::abort(); // the record must end within the lines, at or after its start
        for (uint32_t i = 0; i < count; ++i)
            Textmorph_FreeMemory(values[i]);
        Textmorph_FreeMemory(values);
    }
}

void TextmorphFuzzBase64(const std::string& text)
{
    std::vector<uint8_t> decoded(text.size() + 4);
    const int32_t n = Textmorph_Base64Decode(text.c_str(), decoded.data(), uint32_t(decoded.size()));
    uint8_t small[4];
    Textmorph_Base64Decode(text.c_str(), small, sizeof small);
    if (n <= 0)
        return;
    if (size_t(n) > decoded.size())
        std::abort();
    std::vector<char> encoded(static_cast<size_t>(Textmorph_GetBase64EncodeOutputSize(uint32_t(n))));
    if (Textmorph_Base64Encode(decoded.data(), uint32_t(n), encoded.data(), uint32_t(encoded.size())) <= 0)
        std::abort();
    std::vector<uint8_t> again(size_t(n) + 4);
    if (Textmorph_Base64Decode(encoded.data(), again.data(), uint32_t(again.size())) != n
        || std::memcmp(again.data(), decoded.data(), size_t(n)) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t selector = data[0];
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    const std::string bytes(reinterpret_cast<const char*>(rest), strnlen(reinterpret_cast<const char*>(rest), restSize));
    switch (selector & 3) {
    case 0: TextmorphFuzzCodePages(uint8_t(selector >> 2), bytes); break;
    case 1: TextmorphFuzzEntities(TextmorphFuzzUtf16(rest, restSize)); break;
    case 2: TextmorphFuzzCsv(TextmorphFuzzUtf16(rest, restSize), (selector & 4) ? u',' : u';'); break;
    default: TextmorphFuzzBase64(bytes); break;
    }
    return 0;
}
