#pragma once
// The class library's named colours with their values. The toolkit's named colours are not
// these: its gray is RGB(160, 160, 164), its green the library's lime, its cyan and magenta the
// library's aqua and fuchsia; code outside this layer uses the names below (the build refuses
// the toolkit's names that differ).
#include <QColor>

namespace Vcl {

inline constexpr QColor clBlack{0x00, 0x00, 0x00};
inline constexpr QColor clMaroon{0x80, 0x00, 0x00};
inline constexpr QColor clGreen{0x00, 0x80, 0x00};
inline constexpr QColor clOlive{0x80, 0x80, 0x00};
inline constexpr QColor clNavy{0x00, 0x00, 0x80};
inline constexpr QColor clPurple{0x80, 0x00, 0x80};
inline constexpr QColor clTeal{0x00, 0x80, 0x80};
inline constexpr QColor clGray{0x80, 0x80, 0x80};
inline constexpr QColor clSilver{0xC0, 0xC0, 0xC0};
inline constexpr QColor clRed{0xFF, 0x00, 0x00};
inline constexpr QColor clLime{0x00, 0xFF, 0x00};
inline constexpr QColor clYellow{0xFF, 0xFF, 0x00};
inline constexpr QColor clBlue{0x00, 0x00, 0xFF};
inline constexpr QColor clFuchsia{0xFF, 0x00, 0xFF};
inline constexpr QColor clAqua{0x00, 0xFF, 0xFF};
inline constexpr QColor clWhite{0xFF, 0xFF, 0xFF};

} // namespace Vcl
