#pragma once
// What every print script uses: escaping of text for the page markup, HTML colour texts, the
// size of the current printer's sheet, the paper tests and a text replacement.
#include "foundation/windows/picturacolor.h"

#include <QByteArray>
#include <QString>

namespace Folioviewscript {

// The text escaped for the markup (the characters XML reserves become references) and
// encoded in UTF-8. Characters that XML 1.0 cannot carry at all (control characters other
// than tab, line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF) are left
// out, so whatever the data holds the document stays well-formed.
QByteArray StrForRender(const QString& text);
QByteArray StrForRenderW(const QString& text);
// Appends StrForRender of the text to `out`. A plain ASCII text that holds nothing to escape
// is copied as it is, which is what the escaping gives for it.
void AppendForRender(QByteArray& out, const QString& text);
// The same for a text in the ANSI code page.
QByteArray StrForRender(const QByteArray& ansiText);
QByteArray StrForRenderA(const QByteArray& ansiText);

// "#rrggbb" in lower case from the colour's low three bytes; a system colour is not resolved.
QByteArray VCLColorToHTMLColorStr(Pictura::TColor color);

// The whole physical sheet of the application's printer in its current orientation: in
// device pixels, and in whole inches and whole millimetres (each side rounded down, so an A4
// sheet often measures 209 x 297 mm). A printer reporting no resolution gives 0.
void GetPrintablePageDimensionsPx(unsigned& width, unsigned& height);
void GetPrintablePageDimensionsIn(double& width, double& height);
void GetPrintablePageDimensionsMm(double& width, double& height);

// "left", "center" or "right" for 0, 1 and 2; empty for any other value.
QByteArray HorzAlignWord(quint32 align);

// Whether the printer's sheet is at least A4 (A5), in either orientation, with 2 mm of
// tolerance. A square sheet counts only when both sides reach the longer side's minimum.
bool IsPaperA4();
bool IsPaperA5();

// The text with no occurrence of `search` left: the first occurrence is replaced and the
// text searched again, also where a replacement meets its neighbours ("aabb", "ab", "" gives
// ""). A replacement that contains the search text replaces each occurrence of the original
// text once, left to right, instead of never ending. An empty search text leaves the text as
// it is.
QByteArray FilterInserts(const QByteArray& text, const QByteArray& search, const QByteArray& replacement);

} // namespace Folioviewscript
