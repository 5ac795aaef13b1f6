/*
 * Holds the function pointers through which qm calls the geometry library, and fills or clears
 * them as one set. InitPolyformLib hands the library object, the path and a table of names and
 * pointer addresses to the shared binding code; FreePolyform hands over the same object and table
 * to undo it. Compile-time checks compare each pointer type with the library's own declaration,
 * since the table erases the types and could not reveal a mismatch. A new entry needs an alias and
 * an extern in the header, and a definition, a check and a table row here.
 */
#include "foundation/polyformlib.h"

#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"
#include "platform/polyform/polyform.h"

#include <type_traits>

namespace Polyformlib {

// The null values are constant initialisation, done before any constructor of a global object
// runs. Code that runs that early therefore finds null rather than an undefined address, but it
// still can't call through the pointer until InitPolyformLib has succeeded.
TPolyform_CenterRectangle Polyform_CenterRectangle = nullptr;
TPolyform_CenterRectangleIntoRectangle Polyform_CenterRectangleIntoRectangle = nullptr;
TPolyform_FitRectangleIntoArea Polyform_FitRectangleIntoArea = nullptr;
TPolyform_FitRectangleIntoRectangle Polyform_FitRectangleIntoRectangle = nullptr;
TPolyform_StretchRectangleIntoArea Polyform_StretchRectangleIntoArea = nullptr;
TPolyform_StretchRectangleIntoRectangle Polyform_StretchRectangleIntoRectangle = nullptr;
TPolyform_AlignRectangleIntoRectangle Polyform_AlignRectangleIntoRectangle = nullptr;
// Inside this namespace the plain name means this variable, not the library function of the same
// name declared in the global namespace. The function needs a leading :: to be reached, as the
// checks below write it.
TPolyform_NormalizeRect Polyform_NormalizeRect = nullptr;
TPolyform_RectWidth Polyform_RectWidth = nullptr;
TPolyform_RectHeight Polyform_RectHeight = nullptr;
TPolyform_DiffRectWidth Polyform_DiffRectWidth = nullptr;
TPolyform_DiffRectHeight Polyform_DiffRectHeight = nullptr;
TPolyform_LineLength Polyform_LineLength = nullptr;
TPolyform_LineAngle Polyform_LineAngle = nullptr;
TPolyform_LineDirection Polyform_LineDirection = nullptr;
TPolyform_LineMidPoint Polyform_LineMidPoint = nullptr;
TPolyform_RectMidPoint Polyform_RectMidPoint = nullptr;
TPolyform_RotRectMidPoint Polyform_RotRectMidPoint = nullptr;
TPolyform_PtInRotRect Polyform_PtInRotRect = nullptr;
TPolyform_RotatePoint Polyform_RotatePoint = nullptr;
// The definition has to use the alias from the header. A different type would contradict the
// extern declaration included above and stop the build.
TPolyform_RotateLine Polyform_RotateLine = nullptr;
TPolyform_RotateRect Polyform_RotateRect = nullptr;
TPolyform_RotateLineByMidPoint Polyform_RotateLineByMidPoint = nullptr;
TPolyform_RotateRectByMidPoint Polyform_RotateRectByMidPoint = nullptr;
TPolyform_RectToRotable Polyform_RectToRotable = nullptr;
TPolyform_RotableToRect Polyform_RotableToRect = nullptr;
TPolyform_FitRotRectIntoBounds Polyform_FitRotRectIntoBounds = nullptr;
TPolyform_DiagonalToRect Polyform_DiagonalToRect = nullptr;
// This variable and Polyform_DegToRad have the same type, double in and double out, so assigning
// one to the other compiles. Only the name string in the table row decides which function each of
// them receives.
TPolyform_RadToDeg Polyform_RadToDeg = nullptr;
TPolyform_DegToRad Polyform_DegToRad = nullptr;
TPolyform_RotateRect2 Polyform_RotateRect2 = nullptr;
TPolyform_IsOnRectBorder Polyform_IsOnRectBorder = nullptr;
TPolyform_FitIn Polyform_FitIn = nullptr;
TPolyform_ScaleRect Polyform_ScaleRect = nullptr;
TPolyform_ScaleAreaByPerCent Polyform_ScaleAreaByPerCent = nullptr;
// Polyform_MoveRect, Polyform_MoveRectTo and Polyform_InflateRect also share one type: a rectangle
// and two signed 32-bit numbers. When adding or moving rows in the table, compare the string with
// the variable by eye, for the compiler accepts any pairing.
TPolyform_MoveRect Polyform_MoveRect = nullptr;
TPolyform_MovePoint Polyform_MovePoint = nullptr;
TPolyform_MoveRotRect Polyform_MoveRotRect = nullptr;
TPolyform_MoveRectTo Polyform_MoveRectTo = nullptr;
TPolyform_MoveLine Polyform_MoveLine = nullptr;
TPolyform_MoveRectByMidPoint Polyform_MoveRectByMidPoint = nullptr;
TPolyform_MoveRotRectByMidPoint Polyform_MoveRotRectByMidPoint = nullptr;
TPolyform_MoveLineByMidPoint Polyform_MoveLineByMidPoint = nullptr;
TPolyform_RectArea Polyform_RectArea = nullptr;
TPolyform_RotRectArea Polyform_RotRectArea = nullptr;
TPolyform_InflateRect Polyform_InflateRect = nullptr;
TPolyform_RectEnsureNoOutsides Polyform_RectEnsureNoOutsides = nullptr;
// The last pointer of the set. A pointer defined here but left out of the table would stay null
// even after a successful InitPolyformLib, and the first call through it would fail.
TPolyform_NormalizeDoublePrecisionSet Polyform_NormalizeDoublePrecisionSet = nullptr;

namespace {

// The binding's types are the library's own.
static_assert(std::is_same_v<TPolyform_CenterRectangle, decltype(&::Polyform_CenterRectangle)>);
// The leading :: picks the library's declaration, and decltype looks only at its type. The
// function is not called or referenced, so these checks add no link-time dependence on the
// library, which is still loaded at run time.
static_assert(std::is_same_v<TPolyform_CenterRectangleIntoRectangle, decltype(&::Polyform_CenterRectangleIntoRectangle)>);
static_assert(std::is_same_v<TPolyform_FitRectangleIntoArea, decltype(&::Polyform_FitRectangleIntoArea)>);
static_assert(std::is_same_v<TPolyform_FitRectangleIntoRectangle, decltype(&::Polyform_FitRectangleIntoRectangle)>);
static_assert(std::is_same_v<TPolyform_StretchRectangleIntoArea, decltype(&::Polyform_StretchRectangleIntoArea)>);
// The comparison is exact: a missing const on the area pointer, or another integer width, stops
// the build. Without it the call would go through a pointer of the wrong type, which is undefined
// behaviour and may show up only as wrong numbers.
static_assert(std::is_same_v<TPolyform_StretchRectangleIntoRectangle, decltype(&::Polyform_StretchRectangleIntoRectangle)>);
static_assert(std::is_same_v<TPolyform_AlignRectangleIntoRectangle, decltype(&::Polyform_AlignRectangleIntoRectangle)>);
static_assert(std::is_same_v<TPolyform_NormalizeRect, decltype(&::Polyform_NormalizeRect)>);
static_assert(std::is_same_v<TPolyform_RectWidth, decltype(&::Polyform_RectWidth)>);
static_assert(std::is_same_v<TPolyform_RectHeight, decltype(&::Polyform_RectHeight)>);
static_assert(std::is_same_v<TPolyform_DiffRectWidth, decltype(&::Polyform_DiffRectWidth)>);
static_assert(std::is_same_v<TPolyform_DiffRectHeight, decltype(&::Polyform_DiffRectHeight)>);
static_assert(std::is_same_v<TPolyform_LineLength, decltype(&::Polyform_LineLength)>);
static_assert(std::is_same_v<TPolyform_LineAngle, decltype(&::Polyform_LineAngle)>);
// Even types of equal size count as different here. If one side returned bool and the other
// std::uint8_t, the check would fail, although both usually take one byte.
static_assert(std::is_same_v<TPolyform_LineDirection, decltype(&::Polyform_LineDirection)>);
static_assert(std::is_same_v<TPolyform_LineMidPoint, decltype(&::Polyform_LineMidPoint)>);
static_assert(std::is_same_v<TPolyform_RectMidPoint, decltype(&::Polyform_RectMidPoint)>);
static_assert(std::is_same_v<TPolyform_RotRectMidPoint, decltype(&::Polyform_RotRectMidPoint)>);
static_assert(std::is_same_v<TPolyform_PtInRotRect, decltype(&::Polyform_PtInRotRect)>);
static_assert(std::is_same_v<TPolyform_RotatePoint, decltype(&::Polyform_RotatePoint)>);
static_assert(std::is_same_v<TPolyform_RotateLine, decltype(&::Polyform_RotateLine)>);
// The rectangle is const here and the result goes to a separate record, while Polyform_RotateRect2
// changes its rectangle in place. The check keeps the two signatures from being mixed up, as their
// parameter lists differ.
static_assert(std::is_same_v<TPolyform_RotateRect, decltype(&::Polyform_RotateRect)>);
static_assert(std::is_same_v<TPolyform_RotateLineByMidPoint, decltype(&::Polyform_RotateLineByMidPoint)>);
static_assert(std::is_same_v<TPolyform_RotateRectByMidPoint, decltype(&::Polyform_RotateRectByMidPoint)>);
static_assert(std::is_same_v<TPolyform_RectToRotable, decltype(&::Polyform_RectToRotable)>);
static_assert(std::is_same_v<TPolyform_RotableToRect, decltype(&::Polyform_RotableToRect)>);
static_assert(std::is_same_v<TPolyform_FitRotRectIntoBounds, decltype(&::Polyform_FitRotRectIntoBounds)>);
static_assert(std::is_same_v<TPolyform_DiagonalToRect, decltype(&::Polyform_DiagonalToRect)>);
// For pairs with one common signature, such as this one and the next, the check proves the shape
// of the call but not which function is meant: exchanging the two aliases would still pass.
static_assert(std::is_same_v<TPolyform_RadToDeg, decltype(&::Polyform_RadToDeg)>);
static_assert(std::is_same_v<TPolyform_DegToRad, decltype(&::Polyform_DegToRad)>);
static_assert(std::is_same_v<TPolyform_RotateRect2, decltype(&::Polyform_RotateRect2)>);
static_assert(std::is_same_v<TPolyform_IsOnRectBorder, decltype(&::Polyform_IsOnRectBorder)>);
static_assert(std::is_same_v<TPolyform_FitIn, decltype(&::Polyform_FitIn)>);
static_assert(std::is_same_v<TPolyform_ScaleRect, decltype(&::Polyform_ScaleRect)>);
static_assert(std::is_same_v<TPolyform_ScaleAreaByPerCent, decltype(&::Polyform_ScaleAreaByPerCent)>);
static_assert(std::is_same_v<TPolyform_MoveRect, decltype(&::Polyform_MoveRect)>);
static_assert(std::is_same_v<TPolyform_MovePoint, decltype(&::Polyform_MovePoint)>);
static_assert(std::is_same_v<TPolyform_MoveRotRect, decltype(&::Polyform_MoveRotRect)>);
// This type equals that of Polyform_MoveRect, so the meaning of the two numbers, an offset there
// and a position here going by the parameter names, is not something the check can protect.
static_assert(std::is_same_v<TPolyform_MoveRectTo, decltype(&::Polyform_MoveRectTo)>);
static_assert(std::is_same_v<TPolyform_MoveLine, decltype(&::Polyform_MoveLine)>);
static_assert(std::is_same_v<TPolyform_MoveRectByMidPoint, decltype(&::Polyform_MoveRectByMidPoint)>);
static_assert(std::is_same_v<TPolyform_MoveRotRectByMidPoint, decltype(&::Polyform_MoveRotRectByMidPoint)>);
static_assert(std::is_same_v<TPolyform_MoveLineByMidPoint, decltype(&::Polyform_MoveLineByMidPoint)>);
static_assert(std::is_same_v<TPolyform_RectArea, decltype(&::Polyform_RectArea)>);
static_assert(std::is_same_v<TPolyform_RotRectArea, decltype(&::Polyform_RotRectArea)>);
static_assert(std::is_same_v<TPolyform_InflateRect, decltype(&::Polyform_InflateRect)>);
static_assert(std::is_same_v<TPolyform_RectEnsureNoOutsides, decltype(&::Polyform_RectEnsureNoOutsides)>);
// The last check matches the last definition and the last table row. Keeping the three lists in
// the same order makes a forgotten entry easy to find.
static_assert(std::is_same_v<TPolyform_NormalizeDoublePrecisionSet, decltype(&::Polyform_NormalizeDoublePrecisionSet)>);

// Creates the library object on the first call and returns the same one afterwards, so binding and
// unbinding work on one shared state. The language makes the creation of a local static happen
// once even when several threads arrive together; it does not order later use of the object.
Platform::DynamicLibrary& Module()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* module = new Platform::DynamicLibrary;
    // Callers get a reference and must not delete the object: the static pointer keeps the address
    // and would hand out a dead object on the next call.
    return *module;
}

// In the library's order.
const Librarybinding::Entry kEntries[] = {
    {"Polyform_CenterRectangle", reinterpret_cast<void**>(&Polyform_CenterRectangle)},
    {"Polyform_CenterRectangleIntoRectangle", reinterpret_cast<void**>(&Polyform_CenterRectangleIntoRectangle)},
    {"Polyform_FitRectangleIntoArea", reinterpret_cast<void**>(&Polyform_FitRectangleIntoArea)},
    {"Polyform_FitRectangleIntoRectangle", reinterpret_cast<void**>(&Polyform_FitRectangleIntoRectangle)},
    {"Polyform_StretchRectangleIntoArea", reinterpret_cast<void**>(&Polyform_StretchRectangleIntoArea)},
    {"Polyform_StretchRectangleIntoRectangle", reinterpret_cast<void**>(&Polyform_StretchRectangleIntoRectangle)},
    {"Polyform_AlignRectangleIntoRectangle", reinterpret_cast<void**>(&Polyform_AlignRectangleIntoRectangle)},
    {"Polyform_NormalizeRect", reinterpret_cast<void**>(&Polyform_NormalizeRect)},
    {"Polyform_RectWidth", reinterpret_cast<void**>(&Polyform_RectWidth)},
    {"Polyform_RectHeight", reinterpret_cast<void**>(&Polyform_RectHeight)},
    {"Polyform_DiffRectWidth", reinterpret_cast<void**>(&Polyform_DiffRectWidth)},
    {"Polyform_DiffRectHeight", reinterpret_cast<void**>(&Polyform_DiffRectHeight)},
    {"Polyform_LineLength", reinterpret_cast<void**>(&Polyform_LineLength)},
    {"Polyform_LineAngle", reinterpret_cast<void**>(&Polyform_LineAngle)},
    {"Polyform_LineDirection", reinterpret_cast<void**>(&Polyform_LineDirection)},
    {"Polyform_LineMidPoint", reinterpret_cast<void**>(&Polyform_LineMidPoint)},
    {"Polyform_RectMidPoint", reinterpret_cast<void**>(&Polyform_RectMidPoint)},
    {"Polyform_RotRectMidPoint", reinterpret_cast<void**>(&Polyform_RotRectMidPoint)},
    {"Polyform_PtInRotRect", reinterpret_cast<void**>(&Polyform_PtInRotRect)},
    {"Polyform_RotatePoint", reinterpret_cast<void**>(&Polyform_RotatePoint)},
    {"Polyform_RotateLine", reinterpret_cast<void**>(&Polyform_RotateLine)},
    {"Polyform_RotateRect", reinterpret_cast<void**>(&Polyform_RotateRect)},
    {"Polyform_RotateLineByMidPoint", reinterpret_cast<void**>(&Polyform_RotateLineByMidPoint)},
    {"Polyform_RotateRectByMidPoint", reinterpret_cast<void**>(&Polyform_RotateRectByMidPoint)},
    {"Polyform_RectToRotable", reinterpret_cast<void**>(&Polyform_RectToRotable)},
    {"Polyform_RotableToRect", reinterpret_cast<void**>(&Polyform_RotableToRect)},
    {"Polyform_FitRotRectIntoBounds", reinterpret_cast<void**>(&Polyform_FitRotRectIntoBounds)},
    {"Polyform_DiagonalToRect", reinterpret_cast<void**>(&Polyform_DiagonalToRect)},
    {"Polyform_RadToDeg", reinterpret_cast<void**>(&Polyform_RadToDeg)},
    {"Polyform_DegToRad", reinterpret_cast<void**>(&Polyform_DegToRad)},
    {"Polyform_RotateRect2", reinterpret_cast<void**>(&Polyform_RotateRect2)},
    {"Polyform_IsOnRectBorder", reinterpret_cast<void**>(&Polyform_IsOnRectBorder)},
    {"Polyform_FitIn", reinterpret_cast<void**>(&Polyform_FitIn)},
    {"Polyform_ScaleRect", reinterpret_cast<void**>(&Polyform_ScaleRect)},
    {"Polyform_ScaleAreaByPerCent", reinterpret_cast<void**>(&Polyform_ScaleAreaByPerCent)},
    {"Polyform_MoveRect", reinterpret_cast<void**>(&Polyform_MoveRect)},
    {"Polyform_MovePoint", reinterpret_cast<void**>(&Polyform_MovePoint)},
    {"Polyform_MoveRotRect", reinterpret_cast<void**>(&Polyform_MoveRotRect)},
    {"Polyform_MoveRectTo", reinterpret_cast<void**>(&Polyform_MoveRectTo)},
    {"Polyform_MoveLine", reinterpret_cast<void**>(&Polyform_MoveLine)},
    {"Polyform_MoveRectByMidPoint", reinterpret_cast<void**>(&Polyform_MoveRectByMidPoint)},
    {"Polyform_MoveRotRectByMidPoint", reinterpret_cast<void**>(&Polyform_MoveRotRectByMidPoint)},
    {"Polyform_MoveLineByMidPoint", reinterpret_cast<void**>(&Polyform_MoveLineByMidPoint)},
    {"Polyform_RectArea", reinterpret_cast<void**>(&Polyform_RectArea)},
    {"Polyform_RotRectArea", reinterpret_cast<void**>(&Polyform_RotRectArea)},
    {"Polyform_InflateRect", reinterpret_cast<void**>(&Polyform_InflateRect)},
    {"Polyform_RectEnsureNoOutsides", reinterpret_cast<void**>(&Polyform_RectEnsureNoOutsides)},
    {"Polyform_NormalizeDoublePrecisionSet", reinterpret_cast<void**>(&Polyform_NormalizeDoublePrecisionSet)},
};

} // namespace

// Run this before the first geometry call. An Exception from the binding passes straight through,
// as nothing here catches it, so the caller decides whether the program can go on without the
// library.
void InitPolyformLib(const QString& path)
{
    // The table is passed without a count, so a new row needs no change here. Its void** addresses
    // let one routine fill pointers of many types, which relies on function and data pointers
    // having the same size and form on the platform.
    Librarybinding::Bind(Module(), path, kEntries, true);
}

// No geometry call may be running or follow once this starts, because the code behind the pointers
// goes away. Nothing here waits for other threads, so the caller has to arrange that.
void FreePolyform()
{
    // Module and table must be the ones used for binding: with another table, pointers missing
    // from it would keep addresses into an unloaded library.
    Librarybinding::Unbind(Module(), kEntries);
}

} // namespace Polyformlib
