/*
 * Lets qm call the geometry library through function pointers that are filled in at run time. The
 * aliases fix the signatures, and the extern variables of the same base name carry the addresses
 * once InitPolyformLib has succeeded. Data moves in caller-owned records: a const pointer marks
 * input, and a pointer without const marks a record that the function may change or fill. After
 * FreePolyform the pointers can't be used until the library is bound again.
 */
#pragma once
// qm's binding of polyform, the plane-geometry library: its 48 entries, resolved by name.
#include <QString>

#include <cstdint>
#include "platform/polyform/polyformtypes.h"

namespace Polyformlib {

// The records shared with the library, under the names qm uses.
using TPoint = PolyformPoint;
using RECT = PolyformRect;
using TLine = PolyformLine;
using PLine = TLine*;
using TRotRect = PolyformRotRect;
using PRotRect = TRotRect*;

using TPolyform_CenterRectangle = void (*)(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PolyformRect* lpRect);
using TPolyform_CenterRectangleIntoRectangle = void (*)(const PolyformRect* lpArea, PolyformRect* lpRect);
using TPolyform_FitRectangleIntoArea = void (*)(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PolyformRect* lpRect, std::uint8_t bCenter);
using TPolyform_FitRectangleIntoRectangle = void (*)(const PolyformRect* lpArea, PolyformRect* lpRect, std::uint8_t bCenter);
using TPolyform_StretchRectangleIntoArea = void (*)(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PolyformRect* lpRect);
using TPolyform_StretchRectangleIntoRectangle = void (*)(const PolyformRect* lpArea, PolyformRect* lpRect);
using TPolyform_AlignRectangleIntoRectangle = void (*)(const PolyformRect* lpArea, PolyformRect* lpRect, std::uint32_t uAlignment);
using TPolyform_NormalizeRect = void (*)(PolyformRect* lpRect);
using TPolyform_RectWidth = std::int32_t (*)(const PolyformRect* lpRect);
using TPolyform_RectHeight = std::int32_t (*)(const PolyformRect* lpRect);
using TPolyform_DiffRectWidth = std::int32_t (*)(const PolyformRect* lpRect1, const PolyformRect* lpRect2);
using TPolyform_DiffRectHeight = std::int32_t (*)(const PolyformRect* lpRect1, const PolyformRect* lpRect2);
using TPolyform_LineLength = double (*)(const PolyformLine* lpLine);
using TPolyform_LineAngle = double (*)(const PolyformLine* lpLine);
using TPolyform_LineDirection = std::uint8_t (*)(const PolyformLine* lpLine);
using TPolyform_LineMidPoint = void (*)(const PolyformLine* lpLine, PolyformPoint* lpMidPoint);
using TPolyform_RectMidPoint = void (*)(const PolyformRect* lpRect, PolyformPoint* lpMidPoint);
using TPolyform_RotRectMidPoint = void (*)(const PolyformRotRect* lpRotRect, PolyformPoint* lpMidPoint);
using TPolyform_PtInRotRect = std::uint8_t (*)(const PolyformRotRect* lpRotRect, const PolyformPoint* lpPoint);
using TPolyform_RotatePoint = void (*)(PolyformPoint* lpPoint, const PolyformPoint* lpCenter, double fpAngle);
using TPolyform_RotateLine = void (*)(PolyformLine* lpLine, const PolyformPoint* lpCenter, double fpAngle);
using TPolyform_RotateRect = void (*)(const PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle, PolyformRotRect* lpRotRect);
using TPolyform_RotateLineByMidPoint = void (*)(PolyformLine* lpLine, double fpAngle);
using TPolyform_RotateRectByMidPoint = void (*)(const PolyformRect* lpRect, double fpAngle, PolyformRotRect* lpRotRect);
using TPolyform_RectToRotable = void (*)(const PolyformRect* lpRect, PolyformRotRect* lpRotRect);
using TPolyform_RotableToRect = void (*)(const PolyformRotRect* lpRotRect, PolyformRect* lpRect);
using TPolyform_FitRotRectIntoBounds = void (*)(PolyformRotRect* lpRotRect, const PolyformRect* lpBounds);
using TPolyform_DiagonalToRect = void (*)(const PolyformLine* lpDiagonal, PolyformRect* lpRect);
using TPolyform_RadToDeg = double (*)(double fpRad);
using TPolyform_DegToRad = double (*)(double fpDeg);
using TPolyform_RotateRect2 = void (*)(PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle);
using TPolyform_IsOnRectBorder = std::uint8_t (*)(const PolyformRect* lpRect, const PolyformPoint* lpPoint, std::uint32_t uMargin);
using TPolyform_FitIn = void (*)(const PolyformRect* lpArea, PolyformRect* lpRect);
using TPolyform_ScaleRect = void (*)(PolyformRect* lpRect, double fpScale);
using TPolyform_ScaleAreaByPerCent = void (*)(PolyformRect* lpRect, double fpNewAreaPerCent);
using TPolyform_MoveRect = void (*)(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY);
using TPolyform_MovePoint = void (*)(PolyformPoint* lpPoint, std::int32_t dX, std::int32_t dY);
using TPolyform_MoveRotRect = void (*)(PolyformRotRect* lpRotRect, std::int32_t dX, std::int32_t dY);
using TPolyform_MoveRectTo = void (*)(PolyformRect* lpRect, std::int32_t x, std::int32_t y);
using TPolyform_MoveLine = void (*)(PolyformLine* lpLine, std::int32_t dX, std::int32_t dY);
using TPolyform_MoveRectByMidPoint = void (*)(PolyformRect* lpRect, const PolyformPoint* lpMidPoint);
using TPolyform_MoveRotRectByMidPoint = void (*)(PolyformRotRect* lpRotRect, const PolyformPoint* lpMidPoint);
using TPolyform_MoveLineByMidPoint = void (*)(PolyformLine* lpLine, const PolyformPoint* lpMidPoint);
using TPolyform_RectArea = std::uint32_t (*)(const PolyformRect* lpRect);
using TPolyform_RotRectArea = double (*)(const PolyformRotRect* lpRotRect);
using TPolyform_InflateRect = void (*)(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY);
using TPolyform_RectEnsureNoOutsides = void (*)(PolyformRect* lpRect, const PolyformRect* lpBounds);
using TPolyform_NormalizeDoublePrecisionSet = void (*)(double* lpSet, std::uint32_t nCount, double fpTotal);

// The area is given as an unsigned width and height, so a negative size converts silently: -1
// would arrive as 4294967295. The rectangle is passed without const and serves as both input and
// result; keep a copy if the old one is still needed.
extern TPolyform_CenterRectangle Polyform_CenterRectangle;
// The area comes first and the rectangle to change second. Both are PolyformRect pointers, so
// exchanging them compiles whenever the area variable is not const.
extern TPolyform_CenterRectangleIntoRectangle Polyform_CenterRectangleIntoRectangle;
extern TPolyform_FitRectangleIntoArea Polyform_FitRectangleIntoArea;
// Takes a centring flag as an 8-bit number, which Polyform_FitIn lacks although its other
// parameters are the same. The flag can't be left out, since a call through a function pointer has
// no default arguments.
extern TPolyform_FitRectangleIntoRectangle Polyform_FitRectangleIntoRectangle;
extern TPolyform_StretchRectangleIntoArea Polyform_StretchRectangleIntoArea;
extern TPolyform_StretchRectangleIntoRectangle Polyform_StretchRectangleIntoRectangle;
extern TPolyform_AlignRectangleIntoRectangle Polyform_AlignRectangleIntoRectangle;
extern TPolyform_NormalizeRect Polyform_NormalizeRect;
// The result is signed, so it can carry a negative value; check the sign before turning it into an
// unsigned area size for the functions above.
extern TPolyform_RectWidth Polyform_RectWidth;
extern TPolyform_RectHeight Polyform_RectHeight;
extern TPolyform_DiffRectWidth Polyform_DiffRectWidth;
extern TPolyform_DiffRectHeight Polyform_DiffRectHeight;
extern TPolyform_LineLength Polyform_LineLength;
extern TPolyform_LineAngle Polyform_LineAngle;
extern TPolyform_LineDirection Polyform_LineDirection;
// The midpoint is written to a record that the caller supplies, and the line stays const. The
// function returns nothing, so a failure can't be reported through a return value.
extern TPolyform_LineMidPoint Polyform_LineMidPoint;
extern TPolyform_RectMidPoint Polyform_RectMidPoint;
extern TPolyform_RotRectMidPoint Polyform_RotRectMidPoint;
// The answer is an 8-bit number, not a bool. Test it against zero rather than comparing it with 1,
// as the type allows other non-zero values.
extern TPolyform_PtInRotRect Polyform_PtInRotRect;
// The point is changed in place around a const centre. Turning the same point repeatedly therefore
// starts from the previous result; PolyformPoint's own precision decides how much each step loses.
extern TPolyform_RotatePoint Polyform_RotatePoint;
extern TPolyform_RotateLine Polyform_RotateLine;
// Reads a const rectangle and fills a separate PolyformRotRect, so the original stays available
// for another angle.
extern TPolyform_RotateRect Polyform_RotateRect;
extern TPolyform_RotateLineByMidPoint Polyform_RotateLineByMidPoint;
extern TPolyform_RotateRectByMidPoint Polyform_RotateRectByMidPoint;
extern TPolyform_RectToRotable Polyform_RectToRotable;
extern TPolyform_RotableToRect Polyform_RotableToRect;
// The record to change comes first and the bounds second, the reverse of the fitting functions
// above that take an area. Here the types differ, so a wrong order does not compile.
extern TPolyform_FitRotRectIntoBounds Polyform_FitRotRectIntoBounds;
extern TPolyform_DiagonalToRect Polyform_DiagonalToRect;
extern TPolyform_RadToDeg Polyform_RadToDeg;
extern TPolyform_DegToRad Polyform_DegToRad;
// Unlike Polyform_RotateRect, this one has no rotated record to fill: the PolyformRect itself is
// input and output.
extern TPolyform_RotateRect2 Polyform_RotateRect2;
extern TPolyform_IsOnRectBorder Polyform_IsOnRectBorder;
extern TPolyform_FitIn Polyform_FitIn;
extern TPolyform_ScaleRect Polyform_ScaleRect;
extern TPolyform_ScaleAreaByPerCent Polyform_ScaleAreaByPerCent;
// The two numbers are called dX and dY here but x and y in Polyform_MoveRectTo. Both pointers have
// the same type, so a mix-up compiles and simply puts the rectangle elsewhere.
extern TPolyform_MoveRect Polyform_MoveRect;
extern TPolyform_MovePoint Polyform_MovePoint;
extern TPolyform_MoveRotRect Polyform_MoveRotRect;
extern TPolyform_MoveRectTo Polyform_MoveRectTo;
extern TPolyform_MoveLine Polyform_MoveLine;
extern TPolyform_MoveRectByMidPoint Polyform_MoveRectByMidPoint;
extern TPolyform_MoveRotRectByMidPoint Polyform_MoveRotRectByMidPoint;
extern TPolyform_MoveLineByMidPoint Polyform_MoveLineByMidPoint;
// The result has 32 unsigned bits and ends at 4294967295. A rectangle of 65536 by 65536 has an
// area of 4294967296, one more than fits. Polyform_RotRectArea returns a double instead.
extern TPolyform_RectArea Polyform_RectArea;
extern TPolyform_RotRectArea Polyform_RotRectArea;
extern TPolyform_InflateRect Polyform_InflateRect;
// The rectangle to change comes first and the bounds second, against the area-first order of
// Polyform_FitIn. Both are PolyformRect pointers, so with two non-const rectangles a wrong order
// compiles and the bounds would be changed.
extern TPolyform_RectEnsureNoOutsides Polyform_RectEnsureNoOutsides;
// The array is changed in place and its length travels separately, so nCount must not exceed the
// number of doubles that lpSet really points to.
extern TPolyform_NormalizeDoublePrecisionSet Polyform_NormalizeDoublePrecisionSet;

// Loads the library from `path` (absolute: Platform::ProgramFile("polyform.dll") at start-up)
// and resolves every entry in the library's order. Raises Exception with the text
// "Cannot initialize <file>" when the library does not load, and the same text with a final
// full stop when it lacks an entry; the library is then not loaded.
void InitPolyformLib(const QString& path);
// Unloads the library; every entry pointer becomes null.
void FreePolyform();

} // namespace Polyformlib
