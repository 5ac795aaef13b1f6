#pragma once
// The records and constants of pictura's C interface, for the library and its binding.
#include <cstdint>

extern "C" {
// The Windows RGBQUAD: blue, green, red, reserved.
struct PicturaRgbQuad {
    std::uint8_t rgbBlue;
    std::uint8_t rgbGreen;
    std::uint8_t rgbRed;
    std::uint8_t rgbReserved;
};
}
using PicturaHDC = void*;
using PicturaHBITMAP = void*;
using PicturaHICON = void*;
using PicturaHANDLE = void*;

enum : std::uint32_t {
    Pictura_TypeAny = 0, Pictura_TypeBmp = 1, Pictura_TypeJpeg = 2, Pictura_TypePng = 3, Pictura_TypeGif = 4,
    Pictura_TypeIco = 5,
};
