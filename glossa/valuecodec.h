#pragma once
// The escapes of values in language texts: "##" for '#', a single '#' starting a comment,
// "||" for a line break, "\t" for a TAB, and lone '%' doubled so the formatter shows one.
#include <QString>

namespace Guiglossa {

// File form -> stored form: comments cut, "##" -> '#', "||" -> CR LF, "\t" -> TAB, then
// DoubleLonePercents. Done once, when a value enters a shell.
void DecodeValue(QString& text);
// The first two passes of DecodeValue: comments cut ("##" keeps one '#', a single '#' cuts the
// rest; true when it cut), then "||" -> CR LF and "\t" -> TAB.
bool CutValueComment(QString& text);
void DecodeValueEscapes(QString& text);
// Every '%' that is not part of "%%" or "%s" gets a second '%'.
void DoubleLonePercents(QString& text);
// Stored form -> file form: CR LF -> "||", TAB -> "\t", '#' -> "##"; '%' untouched.
void EncodeValue(QString& text);

} // namespace Guiglossa
