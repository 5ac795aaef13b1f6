#pragma once
// The C interface of textmorph, the text-conversion library: UTF-8/UTF-16 and code-page
// conversions, XML entities, CSV values, HTTP form encoding and Base64.
//
// Buffers: where an entry takes a pointer to a pointer and a length, the caller's variable
// holds the address of its own buffer of that length and the entry writes a zero-terminated
// text into it, cut to fit. Where the length is 0 the entry allocates the result itself and
// stores its address there; the caller releases it with Textmorph_FreeMemory.
//
// Character-set codes: 1 ISO-8859-1, 2 ISO-8859-2, 3 windows-1258, 4 windows-1257,
// 5 windows-1256, 6 windows-1255, 7 windows-1254, 8 windows-1253, 9 windows-1252,
// 10 windows-1251, 11 windows-1250, 12 UTF-8, 13 KOI8-R, 14 KOI8-U, 15-27 ISO-8859-3, -4, -5,
// -6, -7, -8-I, -9, -10, -11, -13, -14, -15, -16. Any other code means the system code page
// (windows-1250).
#include <cstdint>

#define TEXTMORPH_API extern "C" __attribute__((visibility("default")))

TEXTMORPH_API void Textmorph_UTF8ToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen);
TEXTMORPH_API void Textmorph_UnicodeToUTF8(const char16_t* lpSource, char** lppOutput, std::uint32_t nOutputLen);
// Writes the code of a character-set name (case-insensitive, common aliases too); writes
// nothing for an unknown name.
TEXTMORPH_API void Textmorph_CharsetToCode(const char* lpCharset, std::uint8_t* lpCode);
// The name of the character set into a buffer of nBufferLen bytes (0 means 256); empty for
// an unknown code.
TEXTMORPH_API void Textmorph_CodeToCharset(std::uint8_t uCode, char* lpBuffer, std::uint32_t nBufferLen);
// Writes the code of the character set that the text names first (a MIME header, an XML
// declaration, a meta tag...); writes nothing when it names none.
TEXTMORPH_API void Textmorph_FindCharset(const char* lpText, std::uint8_t* lpCode);
TEXTMORPH_API void Textmorph_AsciiToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen,
                                            std::uint8_t uCharset);
// Returns the number of bytes of the converted text; characters the set lacks become '?'.
TEXTMORPH_API std::int32_t Textmorph_UnicodeToAscii(const char16_t* lpSource, char** lppOutput,
                                                    std::uint32_t nOutputLen, std::uint8_t uCharset);
TEXTMORPH_API void Textmorph_ConvertToUnicode(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen,
                                              std::uint8_t uCharset);
TEXTMORPH_API std::int32_t Textmorph_ConvertFromUnicode(const char16_t* lpSource, char** lppOutput,
                                                        std::uint32_t nOutputLen, std::uint8_t uCharset);
// One CSV line of the values, separated by the character wSeparator; a value holding the
// separator, a double quote, CR or LF, or starting or ending with a space, is quoted with its
// quotes doubled.
TEXTMORPH_API void Textmorph_CSVEncodeValues(const char** lpValues, std::uint32_t nCount, char** lppOutput,
                                             std::uint32_t nOutputLen, std::uint16_t wSeparator);
// Decodes the record that starts at lines[*lpLine]; a quoted value may go on over the following
// lines (joined with CR LF). *lpLine is left at the last line the record used. The values come
// back as a library-allocated array of library-allocated texts: each text and the array are
// released with Textmorph_FreeMemory. An empty line gives no values.
TEXTMORPH_API void Textmorph_CSVDecodeValues(const char16_t** lpLines, std::uint32_t nLineCount,
                                             std::int32_t* lpLine, char16_t*** lpppValues,
                                             std::uint32_t* lpValueCount, std::uint16_t wSeparator);
// Character references (&amp; &lt; &gt; &quot; &apos; &#N; &#xH;) become their characters.
TEXTMORPH_API void Textmorph_FilterEntitiesOut(const char16_t* lpSource, char16_t** lppOutput,
                                               std::uint32_t nOutputLen);
// Entity set 0: & < > " ' and TAB, LF, CR become references, so that the text stands in an
// XML attribute value and is read back unchanged.
TEXTMORPH_API void Textmorph_FilterEntitiesIn(const char16_t* lpSource, char16_t** lppOutput,
                                              std::uint32_t nOutputLen, std::uint8_t uEntitySet);
// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a space becomes "+",
// every other byte "%XX".
TEXTMORPH_API void Textmorph_EncodeHttpPost(const char* lpSource, char** lppOutput, std::uint32_t nOutputLen);
// Base64 (RFC 4648, with padding, no line breaks) followed by a zero byte; the length of the
// text, or 0 when the output area is too small.
TEXTMORPH_API std::int32_t Textmorph_Base64Encode(const void* lpSource, std::uint32_t nSourceLen, char* lpOutput,
                                                  std::uint32_t nOutputLen);
// The number of bytes decoded (every byte, zeros included); white space is skipped; 0 for a
// text that is not Base64 or does not fit the output area.
TEXTMORPH_API std::int32_t Textmorph_Base64Decode(const char* lpSource, void* lpOutput, std::uint32_t nOutputLen);
// The size of the encoded text of nSourceLen bytes plus its terminating zero.
TEXTMORPH_API std::int32_t Textmorph_GetBase64EncodeOutputSize(std::uint32_t nSourceLen);
TEXTMORPH_API void Textmorph_FreeMemory(void* lpBuffer);
