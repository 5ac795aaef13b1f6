#pragma once
// Colour conversions of the image binding: VCL colours, the library's RGBQUAD and HTML colour
// texts ("#RRGGBB").
#include <QString>

#include <cstdint>

#include "platform/pictura/picturatypes.h"

namespace Pictura {

using RGBQUAD = PicturaRgbQuad;
// A VCL colour: red in bits 0-7, green 8-15, blue 16-23; a negative value names a system
// colour (its low byte is the Windows colour index), resolved through the application's
// palette.
using TColor = std::int32_t;

// VCL's ColorToRGB: a system colour becomes its current value, any other stays as it is.
TColor ColorToRGB(TColor color);

TColor RGBQUADToColor(RGBQUAD quad);
RGBQUAD ColorToRGBQUAD(TColor color);
QString RGBQUADToHTMLColor(RGBQUAD quad);
// Only a text of exactly 7 characters counts: characters 2-3, 4-5 and 6-7 give red, green and
// blue, a pair that is no hexadecimal number giving 0 alone; any other text is black.
RGBQUAD HTMLColorToRGBQUAD(const QString& text);
QString ColorToHTMLColor(TColor color);
TColor HTMLColorToColor(const QString& text);

} // namespace Pictura
