#pragma once
#include <QByteArray>
#include <QString>

namespace Platform {

// The system's "ANSI" code page is Windows-1250, so 8-bit files stay interchangeable with
// those written on Polish Windows. Characters the code page cannot hold become '?'.
QString AnsiToString(const QByteArray& bytes);
QString AnsiToString(const char* bytes, qsizetype length);
QByteArray StringToAnsi(const QString& text);
QChar AnsiToChar(unsigned char byte);
// The code page's byte for the character, or '?' when it has none.
char CharToAnsi(QChar ch);

// Lower-casing of 8-bit names in the code page (0xA3 'Ł' becomes 0xB3 'ł'), as the
// Windows ANSI lower-casing does; bytes without a lower-case form stay as they are.
unsigned char AnsiLowerChar(unsigned char byte);
QByteArray AnsiLower(const QByteArray& bytes);
unsigned char AnsiUpperChar(unsigned char byte);
QByteArray AnsiUpper(const QByteArray& bytes);
// The locale's comparison of two 8-bit texts, letter case ignored (WideCompareText of their
// characters): -1, 0 or 1.
int AnsiCompareText(const QByteArray& a, const QByteArray& b);

} // namespace Platform
