#pragma once
// A font's style set: bold, italic, underline and strike-out.
#include <QFlags>

namespace Vcl {

enum TFontStyle : unsigned { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)

} // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
