#pragma once
// qm's binding of textmorph, the text-conversion library: its 18 entries, resolved by name, and
// the wrappers through which the rest of qm converts text.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Textmorph {


using TTextmorph_UTF8ToUnicode = void (*)(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen);
using TTextmorph_UnicodeToUTF8 = void (*)(const char16_t* lpSource, char** lppOutput, std::uint32_t nOutputLen);
using TTextmorph_CharsetToCode = void (*)(const char* lpCharset, std::uint8_t* lpCode);
using TTextmorph_CodeToCharset = void (*)(std::uint8_t uCode, char* lpBuffer, std::uint32_t nBufferLen);
using TTextmorph_FindCharset = void (*)(const char* lpText, std::uint8_t* lpCode);
using TTextmorph_AsciiToUnicode = void (*)(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen, std::uint8_t uCharset);
using TTextmorph_UnicodeToAscii = std::int32_t (*)(const char16_t* lpSource, char** lppOutput, std::uint32_t nOutputLen, std::uint8_t uCharset);
using TTextmorph_ConvertToUnicode = void (*)(const char* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen, std::uint8_t uCharset);
using TTextmorph_ConvertFromUnicode = std::int32_t (*)(const char16_t* lpSource, char** lppOutput, std::uint32_t nOutputLen, std::uint8_t uCharset);
using TTextmorph_CSVEncodeValues = void (*)(const char** lpValues, std::uint32_t nCount, char** lppOutput, std::uint32_t nOutputLen, std::uint16_t wSeparator);
using TTextmorph_CSVDecodeValues = void (*)(const char16_t** lpLines, std::uint32_t nLineCount, std::int32_t* lpLine, char16_t*** lpppValues, std::uint32_t* lpValueCount, std::uint16_t wSeparator);
using TTextmorph_FilterEntitiesOut = void (*)(const char16_t* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen);
using TTextmorph_FilterEntitiesIn = void (*)(const char16_t* lpSource, char16_t** lppOutput, std::uint32_t nOutputLen, std::uint8_t uEntitySet);
using TTextmorph_EncodeHttpPost = void (*)(const char* lpSource, char** lppOutput, std::uint32_t nOutputLen);
using TTextmorph_Base64Encode = std::int32_t (*)(const void* lpSource, std::uint32_t nSourceLen, char* lpOutput, std::uint32_t nOutputLen);
using TTextmorph_Base64Decode = std::int32_t (*)(const char* lpSource, void* lpOutput, std::uint32_t nOutputLen);
using TTextmorph_GetBase64EncodeOutputSize = std::int32_t (*)(std::uint32_t nSourceLen);
using TTextmorph_FreeMemory = void (*)(void* lpBuffer);

extern TTextmorph_UTF8ToUnicode Textmorph_UTF8ToUnicode;
extern TTextmorph_UnicodeToUTF8 Textmorph_UnicodeToUTF8;
extern TTextmorph_CharsetToCode Textmorph_CharsetToCode;
extern TTextmorph_CodeToCharset Textmorph_CodeToCharset;
extern TTextmorph_FindCharset Textmorph_FindCharset;
extern TTextmorph_AsciiToUnicode Textmorph_AsciiToUnicode;
extern TTextmorph_UnicodeToAscii Textmorph_UnicodeToAscii;
extern TTextmorph_ConvertToUnicode Textmorph_ConvertToUnicode;
extern TTextmorph_ConvertFromUnicode Textmorph_ConvertFromUnicode;
extern TTextmorph_CSVEncodeValues Textmorph_CSVEncodeValues;
extern TTextmorph_CSVDecodeValues Textmorph_CSVDecodeValues;
extern TTextmorph_FilterEntitiesOut Textmorph_FilterEntitiesOut;
extern TTextmorph_FilterEntitiesIn Textmorph_FilterEntitiesIn;
extern TTextmorph_EncodeHttpPost Textmorph_EncodeHttpPost;
extern TTextmorph_Base64Encode Textmorph_Base64Encode;
extern TTextmorph_Base64Decode Textmorph_Base64Decode;
extern TTextmorph_GetBase64EncodeOutputSize Textmorph_GetBase64EncodeOutputSize;
extern TTextmorph_FreeMemory Textmorph_FreeMemory;

// Loads the library from `path` (absolute: Platform::ProgramFile("textmorph.dll") at start-up)
// and resolves every entry in the library's order. Raises Exception with the text
// "Cannot initialize <file>" when the library does not load or lacks an entry; the library is
// then not loaded.
void InitTextmorph(const QString& path);
// Unloads the library; every entry pointer becomes null.
void FreeTextmorph();

// The wrappers. 8-bit strings are in the ANSI code page unless they hold UTF-8; an empty source
// gives an empty result without a library call. They raise Exception only when textmorph is not
// bound, which start-up never lets happen.
void UTF8ToUnicode(const QByteArray& source, QString& result);
QString UTF8ToUnicode_2(const QByteArray& source);
void UnicodeToUTF8(const QString& source, QByteArray& result);
QByteArray UnicodeToUTF8_2(const QString& source);
// Character-set codes: see platform/textmorph/textmorph.h (11 windows-1250, 12 UTF-8, ...); 0
// when the library knows none.
std::uint8_t CharsetToCode(const QByteArray& charset);
std::uint8_t FindCharset(const QByteArray& text);
QByteArray CodeToCharset(std::uint8_t code);
void AsciiToUnicode(const QByteArray& source, QString& result, std::uint8_t charset);
QString AsciiToUnicode_2(const QByteArray& source, std::uint8_t charset);
void ConvertToUnicode(const QByteArray& source, QString& result, std::uint8_t charset);
QString ConvertToUnicode_2(const QByteArray& source, std::uint8_t charset);
// The library's count of bytes is passed on (0 for an empty source).
int UnicodeToAscii(const QString& source, QByteArray& result, std::uint8_t charset);
QByteArray UnicodeToAscii_2(const QString& source, std::uint8_t charset);
int ConvertFromUnicode(const QString& source, QByteArray& result, std::uint8_t charset);
QByteArray ConvertFromUnicode_2(const QString& source, std::uint8_t charset);
// Character references become their characters.
void FilterEntitiesOut(const QString& source, QString& result);
QString FilterEntitiesOut_2(const QString& source);
// The characters that markup reserves become character references (entity set 0: fit for an
// XML attribute value).
void FilterEntitiesIn(const QString& source, QString& result, std::uint8_t entitySet = 0);
QString FilterEntitiesIn_2(const QString& source, std::uint8_t entitySet = 0);
// One CSV line of the values (each taken to the ANSI code page); an empty list leaves `line`
// as it was.
void CSVEncodeValues(const QStringList& values, QByteArray& line, char16_t separator);
// Decodes the record that starts at lines[lineIndex], which is left at the last line the record
// used (a quoted value may span lines); `values` is cleared and receives the record's values.
// Nothing happens for an empty list of lines.
void CSVDecodeValues(const QStringList& lines, int& lineIndex, QStringList& values, char16_t separator);
// The lines of a whole file handed to the library once, for decoding its records one after
// another: each decode over a plain list hands over every line again.
class TCsvLines {
public:
    // The lines must outlive this object unchanged.
    explicit TCsvLines(const QStringList& lines);
    // CSVDecodeValues over these lines.
    void Decode(int& lineIndex, QStringList& values, char16_t separator) const;

private:
    std::vector<const char16_t*> FLines;
};
// application/x-www-form-urlencoded.
void EncodeHttpPost(const QByteArray& source, QByteArray& result);
QByteArray EncodeHttpPost_2(const QByteArray& source);
// Base64 (RFC 4648) of the bytes.
QByteArray Textmorph_Base64Encode_2(const QByteArray& data);
// The bytes of a Base64 text as text: up to the first zero byte; empty when the text does
// not decode. Binary data (an archive) is decoded with the library entry itself.
QByteArray Textmorph_Base64Decode_2(const QByteArray& base64);

} // namespace Textmorph
