/*
 * Reaches the Pictura library through function pointers that are filled at run time instead of
 * through direct calls. Each function appears three times, in the same order: as a pointer
 * variable, in a compile-time check of its type, and as a row of kEntries that ties the exported
 * name to the variable. InitPictura and FreePictura pass the same module object and the same table
 * to Librarybinding, so binding and unbinding cover the same set of pointers. InitPictura has to
 * run before a pointer is called. All of this is process-wide state without any locking here.
 */
#include "foundation/picturalib.h"

#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"
#include "platform/pictura/pictura.h"

#include <type_traits>

namespace Pictura {

// The pointers start as null, and calling one before InitPictura has bound it is a call through a
// null pointer. They carry the names of the library's own global functions and are kept apart from
// them only by the namespace: inside Pictura the plain name means the variable, while "::" in
// front means the library's declaration. Code that sees both through a using directive gets an
// ambiguous name.
TPictura_ContextBitmap_Create Pictura_ContextBitmap_Create = nullptr;
TPictura_ContextBitmap_Destroy Pictura_ContextBitmap_Destroy = nullptr;
TPictura_ContextBitmap_GetHandle Pictura_ContextBitmap_GetHandle = nullptr;
TPictura_ContextBitmap_GetDC Pictura_ContextBitmap_GetDC = nullptr;
TPictura_ContextBitmap_GetWidth Pictura_ContextBitmap_GetWidth = nullptr;
TPictura_ContextBitmap_GetHeight Pictura_ContextBitmap_GetHeight = nullptr;
TPictura_ContextBitmap_Clear Pictura_ContextBitmap_Clear = nullptr;
TPictura_ContextBitmap_GetBpp Pictura_ContextBitmap_GetBpp = nullptr;
TPictura_ContextBitmap_Draw Pictura_ContextBitmap_Draw = nullptr;
TPictura_CreateFromFile Pictura_CreateFromFile = nullptr;
TPictura_CreateFromBuffer Pictura_CreateFromBuffer = nullptr;
TPictura_CreateFromHBITMAP Pictura_CreateFromHBITMAP = nullptr;
TPictura_CreateFromHICON Pictura_CreateFromHICON = nullptr;
TPictura_CreateFromHANDLE Pictura_CreateFromHANDLE = nullptr;
TPictura_CreateFromImage Pictura_CreateFromImage = nullptr;
TPictura_CopyToHandle Pictura_CopyToHandle = nullptr;
TPictura_MakeBitmap Pictura_MakeBitmap = nullptr;
TPictura_GrayScale Pictura_GrayScale = nullptr;
TPictura_Flip Pictura_Flip = nullptr;
TPictura_Mirror Pictura_Mirror = nullptr;
TPictura_RotateLeft Pictura_RotateLeft = nullptr;
TPictura_RotateRight Pictura_RotateRight = nullptr;
TPictura_Crop Pictura_Crop = nullptr;
TPictura_Save Pictura_Save = nullptr;
TPictura_Create Pictura_Create = nullptr;
TPictura_Destroy Pictura_Destroy = nullptr;
TPictura_GetWidth Pictura_GetWidth = nullptr;
TPictura_GetHeight Pictura_GetHeight = nullptr;
TPictura_Draw Pictura_Draw = nullptr;
// A separate export with its own pointer, not an overload: the binding goes by name, so each name
// needs its own variable and row.
TPictura_Draw2 Pictura_Draw2 = nullptr;
TPictura_Resample Pictura_Resample = nullptr;
TPictura_LightenColor Pictura_LightenColor = nullptr;
TPictura_DarkenColor Pictura_DarkenColor = nullptr;
TPictura_DimColor Pictura_DimColor = nullptr;
TPictura_GrayColor Pictura_GrayColor = nullptr;
TPictura_EncodeToBuffer Pictura_EncodeToBuffer = nullptr;
TPictura_SetJpegQuality Pictura_SetJpegQuality = nullptr;
TPictura_GetJpegQuality Pictura_GetJpegQuality = nullptr;
TPictura_GetBpp Pictura_GetBpp = nullptr;
TPictura_GetType Pictura_GetType = nullptr;
TPictura_GetSize Pictura_GetSize = nullptr;
TPictura_FreeMemory Pictura_FreeMemory = nullptr;

namespace {

// The binding's types are the library's own.
static_assert(std::is_same_v<TPictura_ContextBitmap_Create, decltype(&::Pictura_ContextBitmap_Create)>);
// The casts to void** in kEntries remove all type information, so these checks are what ties a
// pointer's type to the library's header. If a parameter or return type changes there, the build
// stops here; without the check the call would compile and pass its arguments wrongly. The "::" is
// needed, since the plain name would find the variable and compare the type with a pointer to
// itself.
static_assert(std::is_same_v<TPictura_ContextBitmap_Destroy, decltype(&::Pictura_ContextBitmap_Destroy)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_GetHandle, decltype(&::Pictura_ContextBitmap_GetHandle)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_GetDC, decltype(&::Pictura_ContextBitmap_GetDC)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_GetWidth, decltype(&::Pictura_ContextBitmap_GetWidth)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_GetHeight, decltype(&::Pictura_ContextBitmap_GetHeight)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_Clear, decltype(&::Pictura_ContextBitmap_Clear)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_GetBpp, decltype(&::Pictura_ContextBitmap_GetBpp)>);
static_assert(std::is_same_v<TPictura_ContextBitmap_Draw, decltype(&::Pictura_ContextBitmap_Draw)>);
// The operand of decltype is not evaluated, so naming the library's function here makes no call
// and needs no symbol at link time; the program can still be built without linking to the library.
static_assert(std::is_same_v<TPictura_CreateFromFile, decltype(&::Pictura_CreateFromFile)>);
static_assert(std::is_same_v<TPictura_CreateFromBuffer, decltype(&::Pictura_CreateFromBuffer)>);
static_assert(std::is_same_v<TPictura_CreateFromHBITMAP, decltype(&::Pictura_CreateFromHBITMAP)>);
static_assert(std::is_same_v<TPictura_CreateFromHICON, decltype(&::Pictura_CreateFromHICON)>);
static_assert(std::is_same_v<TPictura_CreateFromHANDLE, decltype(&::Pictura_CreateFromHANDLE)>);
static_assert(std::is_same_v<TPictura_CreateFromImage, decltype(&::Pictura_CreateFromImage)>);
static_assert(std::is_same_v<TPictura_CopyToHandle, decltype(&::Pictura_CopyToHandle)>);
static_assert(std::is_same_v<TPictura_MakeBitmap, decltype(&::Pictura_MakeBitmap)>);
static_assert(std::is_same_v<TPictura_GrayScale, decltype(&::Pictura_GrayScale)>);
static_assert(std::is_same_v<TPictura_Flip, decltype(&::Pictura_Flip)>);
static_assert(std::is_same_v<TPictura_Mirror, decltype(&::Pictura_Mirror)>);
static_assert(std::is_same_v<TPictura_RotateLeft, decltype(&::Pictura_RotateLeft)>);
static_assert(std::is_same_v<TPictura_RotateRight, decltype(&::Pictura_RotateRight)>);
static_assert(std::is_same_v<TPictura_Crop, decltype(&::Pictura_Crop)>);
static_assert(std::is_same_v<TPictura_Save, decltype(&::Pictura_Save)>);
static_assert(std::is_same_v<TPictura_Create, decltype(&::Pictura_Create)>);
static_assert(std::is_same_v<TPictura_Destroy, decltype(&::Pictura_Destroy)>);
static_assert(std::is_same_v<TPictura_GetWidth, decltype(&::Pictura_GetWidth)>);
static_assert(std::is_same_v<TPictura_GetHeight, decltype(&::Pictura_GetHeight)>);
static_assert(std::is_same_v<TPictura_Draw, decltype(&::Pictura_Draw)>);
static_assert(std::is_same_v<TPictura_Draw2, decltype(&::Pictura_Draw2)>);
static_assert(std::is_same_v<TPictura_Resample, decltype(&::Pictura_Resample)>);
static_assert(std::is_same_v<TPictura_LightenColor, decltype(&::Pictura_LightenColor)>);
static_assert(std::is_same_v<TPictura_DarkenColor, decltype(&::Pictura_DarkenColor)>);
static_assert(std::is_same_v<TPictura_DimColor, decltype(&::Pictura_DimColor)>);
static_assert(std::is_same_v<TPictura_GrayColor, decltype(&::Pictura_GrayColor)>);
static_assert(std::is_same_v<TPictura_EncodeToBuffer, decltype(&::Pictura_EncodeToBuffer)>);
static_assert(std::is_same_v<TPictura_SetJpegQuality, decltype(&::Pictura_SetJpegQuality)>);
static_assert(std::is_same_v<TPictura_GetJpegQuality, decltype(&::Pictura_GetJpegQuality)>);
static_assert(std::is_same_v<TPictura_GetBpp, decltype(&::Pictura_GetBpp)>);
static_assert(std::is_same_v<TPictura_GetType, decltype(&::Pictura_GetType)>);
static_assert(std::is_same_v<TPictura_GetSize, decltype(&::Pictura_GetSize)>);
// These checks cover the variables' types, not the table below. A row that paired
// "Pictura_GetWidth" with &Pictura_GetHeight would still compile, and so would a misspelled name.
// A new function needs its pointer type, variable, check and row; if the row is forgotten,
// everything builds but the pointer stays null.
static_assert(std::is_same_v<TPictura_FreeMemory, decltype(&::Pictura_FreeMemory)>);

// The one module object that InitPictura and FreePictura share. It is created on the first call,
// whichever of the two makes it, and the language guarantees that this happens once even if two
// threads arrive together. That guarantee covers the creation only, not the binding done with the
// object afterwards.
Platform::DynamicLibrary& Module()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* module = new Platform::DynamicLibrary;
    // Returned by reference, so that an unbinding acts on the very object the binding used.
    return *module;
}

// In the library's order.
const Librarybinding::Entry kEntries[] = {
    {"Pictura_ContextBitmap_Create", reinterpret_cast<void**>(&Pictura_ContextBitmap_Create)},
    {"Pictura_ContextBitmap_Destroy", reinterpret_cast<void**>(&Pictura_ContextBitmap_Destroy)},
    {"Pictura_ContextBitmap_GetHandle", reinterpret_cast<void**>(&Pictura_ContextBitmap_GetHandle)},
    {"Pictura_ContextBitmap_GetDC", reinterpret_cast<void**>(&Pictura_ContextBitmap_GetDC)},
    {"Pictura_ContextBitmap_GetWidth", reinterpret_cast<void**>(&Pictura_ContextBitmap_GetWidth)},
    {"Pictura_ContextBitmap_GetHeight", reinterpret_cast<void**>(&Pictura_ContextBitmap_GetHeight)},
    {"Pictura_ContextBitmap_Clear", reinterpret_cast<void**>(&Pictura_ContextBitmap_Clear)},
    {"Pictura_ContextBitmap_GetBpp", reinterpret_cast<void**>(&Pictura_ContextBitmap_GetBpp)},
    {"Pictura_ContextBitmap_Draw", reinterpret_cast<void**>(&Pictura_ContextBitmap_Draw)},
    {"Pictura_CreateFromFile", reinterpret_cast<void**>(&Pictura_CreateFromFile)},
    {"Pictura_CreateFromBuffer", reinterpret_cast<void**>(&Pictura_CreateFromBuffer)},
    {"Pictura_CreateFromHBITMAP", reinterpret_cast<void**>(&Pictura_CreateFromHBITMAP)},
    {"Pictura_CreateFromHICON", reinterpret_cast<void**>(&Pictura_CreateFromHICON)},
    {"Pictura_CreateFromHANDLE", reinterpret_cast<void**>(&Pictura_CreateFromHANDLE)},
    {"Pictura_CreateFromImage", reinterpret_cast<void**>(&Pictura_CreateFromImage)},
    {"Pictura_CopyToHandle", reinterpret_cast<void**>(&Pictura_CopyToHandle)},
    {"Pictura_MakeBitmap", reinterpret_cast<void**>(&Pictura_MakeBitmap)},
    {"Pictura_GrayScale", reinterpret_cast<void**>(&Pictura_GrayScale)},
    {"Pictura_Flip", reinterpret_cast<void**>(&Pictura_Flip)},
    {"Pictura_Mirror", reinterpret_cast<void**>(&Pictura_Mirror)},
    {"Pictura_RotateLeft", reinterpret_cast<void**>(&Pictura_RotateLeft)},
    {"Pictura_RotateRight", reinterpret_cast<void**>(&Pictura_RotateRight)},
    {"Pictura_Crop", reinterpret_cast<void**>(&Pictura_Crop)},
    {"Pictura_Save", reinterpret_cast<void**>(&Pictura_Save)},
    {"Pictura_Create", reinterpret_cast<void**>(&Pictura_Create)},
    {"Pictura_Destroy", reinterpret_cast<void**>(&Pictura_Destroy)},
    {"Pictura_GetWidth", reinterpret_cast<void**>(&Pictura_GetWidth)},
    {"Pictura_GetHeight", reinterpret_cast<void**>(&Pictura_GetHeight)},
    {"Pictura_Draw", reinterpret_cast<void**>(&Pictura_Draw)},
    {"Pictura_Draw2", reinterpret_cast<void**>(&Pictura_Draw2)},
    {"Pictura_Resample", reinterpret_cast<void**>(&Pictura_Resample)},
    {"Pictura_LightenColor", reinterpret_cast<void**>(&Pictura_LightenColor)},
    {"Pictura_DarkenColor", reinterpret_cast<void**>(&Pictura_DarkenColor)},
    {"Pictura_DimColor", reinterpret_cast<void**>(&Pictura_DimColor)},
    {"Pictura_GrayColor", reinterpret_cast<void**>(&Pictura_GrayColor)},
    {"Pictura_EncodeToBuffer", reinterpret_cast<void**>(&Pictura_EncodeToBuffer)},
    {"Pictura_SetJpegQuality", reinterpret_cast<void**>(&Pictura_SetJpegQuality)},
    {"Pictura_GetJpegQuality", reinterpret_cast<void**>(&Pictura_GetJpegQuality)},
    {"Pictura_GetBpp", reinterpret_cast<void**>(&Pictura_GetBpp)},
    {"Pictura_GetType", reinterpret_cast<void**>(&Pictura_GetType)},
    {"Pictura_GetSize", reinterpret_cast<void**>(&Pictura_GetSize)},
    {"Pictura_FreeMemory", reinterpret_cast<void**>(&Pictura_FreeMemory)},
};

} // namespace

// Call this before the first use of a pointer and let it finish before other threads use them, as
// the pointers are plain variables with no synchronisation. The function itself returns no result.
void InitPictura(const QString& path)
{
    // The rows hold the addresses of the pointer variables, not their values, which is what lets
    // the binding write into them. The table is passed whole and without a count, so an added row
    // needs no change here.
    Librarybinding::Bind(Module(), path, kEntries, true);
}

// Ends the use of the library. Whatever has to be released through the library's own functions
// must be released before this, and no other thread may be inside one of them. A copy of a pointer
// taken earlier isn't in the table, so it is out of reach here and must not be called once the
// library is unloaded.
void FreePictura()
{
    // Takes the same table as the binding, so the variables reached here are exactly those that
    // InitPictura handed over.
    Librarybinding::Unbind(Module(), kEntries);
}

} // namespace Pictura
