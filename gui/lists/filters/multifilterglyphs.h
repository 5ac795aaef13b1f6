#pragma once
// The small pictures of the multi-value filters, drawn rather than loaded: the header
// button's two 9 x 9 images (no value hidden, some value hidden) and the panel window's
// picker and on/off glyphs, and the months/quarters glyph of the period windows.
#include <QImage>

namespace Multifilterglyphs {

// 0: every value shown (a grey arrow); 1: some value hidden (a blue funnel).
QImage HeaderImage(int index);
QImage PickerGlyph();
QImage CheckGlyph();
// A small calendar sheet.
QImage PeriodTypeGlyph();

} // namespace Multifilterglyphs
