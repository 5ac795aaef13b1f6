/*
 * Lets qm call the image library through function pointers that are filled in at run time, so a
 * call reads like an ordinary one while its target is found by name. An alias fixes the signature
 * of an entry, and the extern variable with the matching name holds its address. InitPictura has
 * to succeed before a call goes through these pointers, and FreePictura ends their use. Images and
 * context bitmaps are passed as 32-bit indexes, while painters, bitmaps and icons cross as
 * handles.
 */
#pragma once
// qm's binding of pictura, the image library: its 42 entries, resolved by name. An HDC is a
// QPainter* here, an HBITMAP a QImage* (see the library's header).
#include <QString>

#include <cstdint>
#include "platform/pictura/picturatypes.h"

namespace Pictura {

// The records and handles shared with the library, under the names qm uses.
using RGBQUAD = PicturaRgbQuad;
using HDC = PicturaHDC;
using HBITMAP = PicturaHBITMAP;
using HICON = PicturaHICON;
using HANDLE = PicturaHANDLE;

using TPictura_ContextBitmap_Create = std::uint32_t (*)(PicturaHDC hRefDC, std::int32_t lWidth, std::int32_t lHeight, std::uint8_t nBpp);
using TPictura_ContextBitmap_Destroy = std::uint32_t (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_GetHandle = PicturaHBITMAP (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_GetDC = PicturaHDC (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_GetWidth = std::int32_t (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_GetHeight = std::int32_t (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_Clear = void (*)(std::uint32_t uIndex, std::uint32_t dwColor);
using TPictura_ContextBitmap_GetBpp = std::uint8_t (*)(std::uint32_t uIndex);
using TPictura_ContextBitmap_Draw = void (*)(std::uint32_t uIndex, PicturaHDC hDest, std::int32_t iX, std::int32_t iY, std::uint32_t uWidth, std::uint32_t uHeight);
using TPictura_CreateFromFile = std::uint32_t (*)(const char* lpPath, std::uint32_t uImageType);
using TPictura_CreateFromBuffer = std::uint32_t (*)(const void* lpBuffer, std::uint32_t nBufSize, std::uint32_t uImageType);
using TPictura_CreateFromHBITMAP = std::uint32_t (*)(PicturaHBITMAP hBitmap);
using TPictura_CreateFromHICON = std::uint32_t (*)(PicturaHICON hIcon);
using TPictura_CreateFromHANDLE = std::uint32_t (*)(PicturaHANDLE hDib);
using TPictura_CreateFromImage = std::uint32_t (*)(std::uint32_t uImageIndex);
using TPictura_CopyToHandle = PicturaHANDLE (*)(std::uint32_t uImageIndex);
using TPictura_MakeBitmap = PicturaHBITMAP (*)(std::uint32_t uImageIndex);
using TPictura_GrayScale = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_Flip = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_Mirror = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_RotateLeft = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_RotateRight = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_Crop = std::uint8_t (*)(std::uint32_t uImageIndex, std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight);
using TPictura_Save = std::int32_t (*)(std::uint32_t uImageIndex, const char* lpFile, std::uint32_t uImageType);
using TPictura_Create = std::uint32_t (*)(std::int32_t nWidth, std::int32_t nHeight, std::uint8_t nBpp, std::uint32_t uImageType);
using TPictura_Destroy = std::uint32_t (*)(std::uint32_t uImageIndex);
using TPictura_GetWidth = std::int32_t (*)(std::uint32_t uImageIndex);
using TPictura_GetHeight = std::int32_t (*)(std::uint32_t uImageIndex);
using TPictura_Draw = void (*)(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY);
using TPictura_Draw2 = void (*)(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight);
using TPictura_Resample = std::uint8_t (*)(std::uint32_t uImageIndex, std::int32_t nNewWidth, std::int32_t nNewHeight);
using TPictura_LightenColor = PicturaRgbQuad (*)(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
using TPictura_DarkenColor = PicturaRgbQuad (*)(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
using TPictura_DimColor = PicturaRgbQuad (*)(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
using TPictura_GrayColor = PicturaRgbQuad (*)(PicturaRgbQuad rgbColor);
using TPictura_EncodeToBuffer = std::uint8_t (*)(std::uint32_t uImageIndex, std::uint8_t** lppBuffer, std::uint32_t* nBufSize, std::uint32_t dwImageType);
using TPictura_SetJpegQuality = void (*)(std::uint32_t uQuality);
using TPictura_GetJpegQuality = std::uint32_t (*)();
using TPictura_GetBpp = std::uint8_t (*)(std::uint32_t uImageIndex);
using TPictura_GetType = std::uint32_t (*)(std::uint32_t uImageIndex);
using TPictura_GetSize = std::uint32_t (*)(std::uint32_t uImageIndex);
using TPictura_FreeMemory = void (*)(void* lpBuffer);

// These are declarations without storage; one source file has to define the variables. Read the
// variable at each call: a copy kept elsewhere would still hold the old address after FreePictura.
// The depth is an 8-bit value, so 256 passed here would arrive as 0.
extern TPictura_ContextBitmap_Create Pictura_ContextBitmap_Create;
extern TPictura_ContextBitmap_Destroy Pictura_ContextBitmap_Destroy;
// Pictura_ContextBitmap_Create returns an index, not a bitmap, so code that needs the bitmap
// itself asks for it here with that index, and for the device context through
// Pictura_ContextBitmap_GetDC.
extern TPictura_ContextBitmap_GetHandle Pictura_ContextBitmap_GetHandle;
extern TPictura_ContextBitmap_GetDC Pictura_ContextBitmap_GetDC;
extern TPictura_ContextBitmap_GetWidth Pictura_ContextBitmap_GetWidth;
extern TPictura_ContextBitmap_GetHeight Pictura_ContextBitmap_GetHeight;
// The colour is a plain 32-bit number here, not the RGBQUAD record that the colour functions below
// take, so the two can't be exchanged without a conversion.
extern TPictura_ContextBitmap_Clear Pictura_ContextBitmap_Clear;
extern TPictura_ContextBitmap_GetBpp Pictura_ContextBitmap_GetBpp;
// Width and height are unsigned here but signed in Pictura_Draw2. A negative extent converts
// silently: -1 would arrive as 4294967295.
extern TPictura_ContextBitmap_Draw Pictura_ContextBitmap_Draw;
// The path is a NUL-terminated char string, so a QString has to be turned into bytes first, and
// those bytes must outlive the call.
extern TPictura_CreateFromFile Pictura_CreateFromFile;
// The size is 32 bits wide: a 64-bit length is cut down on the way, and 4294967296 would arrive as
// 0.
extern TPictura_CreateFromBuffer Pictura_CreateFromBuffer;
extern TPictura_CreateFromHBITMAP Pictura_CreateFromHBITMAP;
extern TPictura_CreateFromHICON Pictura_CreateFromHICON;
extern TPictura_CreateFromHANDLE Pictura_CreateFromHANDLE;
extern TPictura_CreateFromImage Pictura_CreateFromImage;
extern TPictura_CopyToHandle Pictura_CopyToHandle;
extern TPictura_MakeBitmap Pictura_MakeBitmap;
// This pointer has the same type as those for flip, mirror, both rotations and Pictura_GetBpp. The
// compiler therefore can't notice when two of them are exchanged; the name used for the lookup is
// what keeps them apart.
extern TPictura_GrayScale Pictura_GrayScale;
extern TPictura_Flip Pictura_Flip;
extern TPictura_Mirror Pictura_Mirror;
extern TPictura_RotateLeft Pictura_RotateLeft;
extern TPictura_RotateRight Pictura_RotateRight;
extern TPictura_Crop Pictura_Crop;
extern TPictura_Save Pictura_Save;
extern TPictura_Create Pictura_Create;
extern TPictura_Destroy Pictura_Destroy;
extern TPictura_GetWidth Pictura_GetWidth;
extern TPictura_GetHeight Pictura_GetHeight;
extern TPictura_Draw Pictura_Draw;
extern TPictura_Draw2 Pictura_Draw2;
extern TPictura_Resample Pictura_Resample;
// Colours go in and come back by value, so the caller's colour stays as it was and the result has
// to be taken from the return value.
extern TPictura_LightenColor Pictura_LightenColor;
extern TPictura_DarkenColor Pictura_DarkenColor;
extern TPictura_DimColor Pictura_DimColor;
extern TPictura_GrayColor Pictura_GrayColor;
// The result comes back through two out parameters: the address of a byte pointer and the address
// of a 32-bit size. The 8-bit return value is separate from both.
extern TPictura_EncodeToBuffer Pictura_EncodeToBuffer;
// No image index is passed, here or in Pictura_GetJpegQuality, so a caller can't name the image a
// quality is meant for.
extern TPictura_SetJpegQuality Pictura_SetJpegQuality;
extern TPictura_GetJpegQuality Pictura_GetJpegQuality;
extern TPictura_GetBpp Pictura_GetBpp;
extern TPictura_GetType Pictura_GetType;
extern TPictura_GetSize Pictura_GetSize;
// Pass the buffer pointer itself. Because the parameter is void*, the address of that pointer
// would also compile, although it is a different address.
extern TPictura_FreeMemory Pictura_FreeMemory;

// Loads the library from `path` (absolute: Platform::ProgramFile("pictura.dll") at start-up)
// and resolves every entry in the library's order. Raises Exception with the text
// "Cannot initialize <file>" when the library does not load, and the same text with a final
// full stop when it lacks an entry; the library is then not loaded.
void InitPictura(const QString& path);
// Unloads the library; every entry pointer becomes null.
void FreePictura();

} // namespace Pictura
