#pragma once
// The records and constants of polyform's C interface, for the library and its binding.
#include <cstdint>

extern "C" {
// The Windows POINT and RECT.
struct PolyformPoint {
    std::int32_t x;
    std::int32_t y;
};
struct PolyformRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
struct PolyformLine {
    PolyformPoint _Begin;
    PolyformPoint _End;
};
// A rectangle that may be rotated: its four corners, clockwise from the one that was top left.
struct PolyformRotRect {
    PolyformPoint TopLeft;
    PolyformPoint TopRight;
    PolyformPoint BottomRight;
    PolyformPoint BottomLeft;
};
}

// Alignment flags of Polyform_AlignRectangleIntoRectangle: one horizontal and one vertical.
enum : std::uint32_t {
    Polyform_AlignLeft = 0x00, Polyform_AlignHCenter = 0x01, Polyform_AlignRight = 0x02,
    Polyform_AlignTop = 0x00, Polyform_AlignVCenter = 0x10, Polyform_AlignBottom = 0x20,
};
// Polyform_LineDirection: the directions the line runs in from its begin to its end (0 for a
// point). Polyform_IsOnRectBorder: the borders the point lies on (0 for none).
enum : std::uint8_t {
    Polyform_DirRight = 1, Polyform_DirLeft = 2, Polyform_DirDown = 4, Polyform_DirUp = 8,
    Polyform_BorderLeft = 1, Polyform_BorderTop = 2, Polyform_BorderRight = 4, Polyform_BorderBottom = 8,
};
