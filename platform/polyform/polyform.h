#pragma once
// The C interface of polyform, the plane-geometry library: rectangles, lines and rotated
// rectangles in integer device coordinates (y grows downwards).
//
// A rectangle is the Windows RECT: its width is right - left and its height bottom - top.
// Angles are degrees, counter-clockwise as seen on the screen.
#include <cstdint>

#define POLYFORM_API extern "C" __attribute__((visibility("default")))

#include "platform/polyform/polyformtypes.h"

// Moves the rectangle, its size kept, to the middle of the area (0, 0, width, height).
POLYFORM_API void Polyform_CenterRectangle(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PolyformRect* lpRect);
POLYFORM_API void Polyform_CenterRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect);
// Scales the rectangle, its proportions kept, to the largest size that fits the area (larger or
// smaller than before); it then starts at the area's top left, or stands in its middle when
// bCenter is set.
POLYFORM_API void Polyform_FitRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                                PolyformRect* lpRect, std::uint8_t bCenter);
POLYFORM_API void Polyform_FitRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect,
                                                     std::uint8_t bCenter);
// Makes the rectangle the whole area, proportions not kept.
POLYFORM_API void Polyform_StretchRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                                    PolyformRect* lpRect);
POLYFORM_API void Polyform_StretchRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect);
// Moves the rectangle, size kept, to the place in the area that the alignment flags name.
POLYFORM_API void Polyform_AlignRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect,
                                                       std::uint32_t uAlignment);
// Swaps the sides of a rectangle given the wrong way round.
POLYFORM_API void Polyform_NormalizeRect(PolyformRect* lpRect);
POLYFORM_API std::int32_t Polyform_RectWidth(const PolyformRect* lpRect);
POLYFORM_API std::int32_t Polyform_RectHeight(const PolyformRect* lpRect);
// The first rectangle's width (height) less the second's.
POLYFORM_API std::int32_t Polyform_DiffRectWidth(const PolyformRect* lpRect1, const PolyformRect* lpRect2);
POLYFORM_API std::int32_t Polyform_DiffRectHeight(const PolyformRect* lpRect1, const PolyformRect* lpRect2);
POLYFORM_API double Polyform_LineLength(const PolyformLine* lpLine);
// The angle of the line from its begin to its end, in [0, 360).
POLYFORM_API double Polyform_LineAngle(const PolyformLine* lpLine);
POLYFORM_API std::uint8_t Polyform_LineDirection(const PolyformLine* lpLine);
POLYFORM_API void Polyform_LineMidPoint(const PolyformLine* lpLine, PolyformPoint* lpMidPoint);
POLYFORM_API void Polyform_RectMidPoint(const PolyformRect* lpRect, PolyformPoint* lpMidPoint);
POLYFORM_API void Polyform_RotRectMidPoint(const PolyformRotRect* lpRotRect, PolyformPoint* lpMidPoint);
// Whether the point lies in the rotated rectangle, its border included.
POLYFORM_API std::uint8_t Polyform_PtInRotRect(const PolyformRotRect* lpRotRect, const PolyformPoint* lpPoint);
POLYFORM_API void Polyform_RotatePoint(PolyformPoint* lpPoint, const PolyformPoint* lpCenter, double fpAngle);
POLYFORM_API void Polyform_RotateLine(PolyformLine* lpLine, const PolyformPoint* lpCenter, double fpAngle);
POLYFORM_API void Polyform_RotateRect(const PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle,
                                      PolyformRotRect* lpRotRect);
POLYFORM_API void Polyform_RotateLineByMidPoint(PolyformLine* lpLine, double fpAngle);
POLYFORM_API void Polyform_RotateRectByMidPoint(const PolyformRect* lpRect, double fpAngle,
                                                PolyformRotRect* lpRotRect);
POLYFORM_API void Polyform_RectToRotable(const PolyformRect* lpRect, PolyformRotRect* lpRotRect);
// The smallest rectangle that holds the rotated one.
POLYFORM_API void Polyform_RotableToRect(const PolyformRotRect* lpRotRect, PolyformRect* lpRect);
// Moves the rotated rectangle so that it lies within the bounds (its top left in them when it
// is larger).
POLYFORM_API void Polyform_FitRotRectIntoBounds(PolyformRotRect* lpRotRect, const PolyformRect* lpBounds);
POLYFORM_API void Polyform_DiagonalToRect(const PolyformLine* lpDiagonal, PolyformRect* lpRect);
POLYFORM_API double Polyform_RadToDeg(double fpRad);
POLYFORM_API double Polyform_DegToRad(double fpDeg);
// Rotates the rectangle about the centre and puts the rectangle that holds the result in its place.
POLYFORM_API void Polyform_RotateRect2(PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle);
// The borders the point lies on, within uMargin device units.
POLYFORM_API std::uint8_t Polyform_IsOnRectBorder(const PolyformRect* lpRect, const PolyformPoint* lpPoint,
                                                  std::uint32_t uMargin);
// Shrinks the rectangle, proportions kept, only when it is larger than the area, and moves it
// into the area.
POLYFORM_API void Polyform_FitIn(const PolyformRect* lpArea, PolyformRect* lpRect);
// Multiplies every coordinate by the scale.
POLYFORM_API void Polyform_ScaleRect(PolyformRect* lpRect, double fpScale);
// Scales width and height about the middle so that the area becomes that per cent of it.
POLYFORM_API void Polyform_ScaleAreaByPerCent(PolyformRect* lpRect, double fpNewAreaPerCent);
POLYFORM_API void Polyform_MoveRect(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY);
POLYFORM_API void Polyform_MovePoint(PolyformPoint* lpPoint, std::int32_t dX, std::int32_t dY);
POLYFORM_API void Polyform_MoveRotRect(PolyformRotRect* lpRotRect, std::int32_t dX, std::int32_t dY);
// Moves the rectangle's top left to (x, y).
POLYFORM_API void Polyform_MoveRectTo(PolyformRect* lpRect, std::int32_t x, std::int32_t y);
POLYFORM_API void Polyform_MoveLine(PolyformLine* lpLine, std::int32_t dX, std::int32_t dY);
POLYFORM_API void Polyform_MoveRectByMidPoint(PolyformRect* lpRect, const PolyformPoint* lpMidPoint);
POLYFORM_API void Polyform_MoveRotRectByMidPoint(PolyformRotRect* lpRotRect, const PolyformPoint* lpMidPoint);
POLYFORM_API void Polyform_MoveLineByMidPoint(PolyformLine* lpLine, const PolyformPoint* lpMidPoint);
POLYFORM_API std::uint32_t Polyform_RectArea(const PolyformRect* lpRect);
POLYFORM_API double Polyform_RotRectArea(const PolyformRotRect* lpRotRect);
// Moves the left and right sides dX outwards and the top and bottom dY (inwards when negative).
POLYFORM_API void Polyform_InflateRect(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY);
// Moves the rectangle into the bounds, and cuts what still lies outside.
POLYFORM_API void Polyform_RectEnsureNoOutsides(PolyformRect* lpRect, const PolyformRect* lpBounds);
// Scales the values in place so that they add up to the total exactly (the rounding rest goes
// to the largest value). A set adding up to 0 gets equal shares.
POLYFORM_API void Polyform_NormalizeDoublePrecisionSet(double* lpSet, std::uint32_t nCount, double fpTotal);
