#pragma once
// The C interface of pictura, the image library: images and off-screen "context bitmaps"
// handed out as numeric handles, on Qt's QImage and QPainter.
//
// The Windows handle types stand for Qt objects here:
//   HDC      a QPainter* (the painter of a context bitmap, or one the caller paints with),
//   HBITMAP  a QImage*,
//   HICON    a QIcon*,
//   HANDLE   a packed device-independent bitmap (a BMP file without its 14-byte file header)
//            in memory that pictura allocated; release it with Pictura_FreeMemory.
// Colours: a dwColor is a COLORREF (red in bits 0-7, green 8-15, blue 16-23).
// Image types: 0 any (by content), 1 BMP, 2 JPEG, 3 PNG, 4 GIF, 5 ICO.
// Image handles start at 1; 0 means failure. Context-bitmap handles are indexes from 0;
// Pictura_ContextBitmap_Create gives 0xFFFFFFFF (negative when read as signed) on failure.
#include <cstdint>

#define PICTURA_API extern "C" __attribute__((visibility("default")))

#include "platform/pictura/picturatypes.h"

// A bitmap of the size and colour depth (1, 8, 16, 24 or 32 bits) to paint on off screen;
// hRefDC may be null.
PICTURA_API std::uint32_t Pictura_ContextBitmap_Create(PicturaHDC hRefDC, std::int32_t lWidth, std::int32_t lHeight,
                                                       std::uint8_t nBpp);
// 1 when the bitmap was destroyed, 0 for an unknown handle.
PICTURA_API std::uint32_t Pictura_ContextBitmap_Destroy(std::uint32_t uIndex);
PICTURA_API PicturaHBITMAP Pictura_ContextBitmap_GetHandle(std::uint32_t uIndex);
PICTURA_API PicturaHDC Pictura_ContextBitmap_GetDC(std::uint32_t uIndex);
PICTURA_API std::int32_t Pictura_ContextBitmap_GetWidth(std::uint32_t uIndex);
PICTURA_API std::int32_t Pictura_ContextBitmap_GetHeight(std::uint32_t uIndex);
PICTURA_API void Pictura_ContextBitmap_Clear(std::uint32_t uIndex, std::uint32_t dwColor);
PICTURA_API std::uint8_t Pictura_ContextBitmap_GetBpp(std::uint32_t uIndex);
// Draws the whole bitmap scaled into the rectangle (iX, iY, uWidth, uHeight) of hDest.
PICTURA_API void Pictura_ContextBitmap_Draw(std::uint32_t uIndex, PicturaHDC hDest, std::int32_t iX, std::int32_t iY,
                                            std::uint32_t uWidth, std::uint32_t uHeight);

// lpPath is UTF-8.
PICTURA_API std::uint32_t Pictura_CreateFromFile(const char* lpPath, std::uint32_t uImageType);
PICTURA_API std::uint32_t Pictura_CreateFromBuffer(const void* lpBuffer, std::uint32_t nBufSize,
                                                   std::uint32_t uImageType);
PICTURA_API std::uint32_t Pictura_CreateFromHBITMAP(PicturaHBITMAP hBitmap);
PICTURA_API std::uint32_t Pictura_CreateFromHICON(PicturaHICON hIcon);
PICTURA_API std::uint32_t Pictura_CreateFromHANDLE(PicturaHANDLE hDib);
// A copy of another image.
PICTURA_API std::uint32_t Pictura_CreateFromImage(std::uint32_t uImageIndex);
PICTURA_API PicturaHANDLE Pictura_CopyToHandle(std::uint32_t uImageIndex);
// The image's own bitmap, valid until the image changes or is destroyed.
PICTURA_API PicturaHBITMAP Pictura_MakeBitmap(std::uint32_t uImageIndex);
// The transformations answer 1, or 0 for an unknown handle or bad arguments.
PICTURA_API std::uint8_t Pictura_GrayScale(std::uint32_t uImageIndex);
PICTURA_API std::uint8_t Pictura_Flip(std::uint32_t uImageIndex);    // upside down
PICTURA_API std::uint8_t Pictura_Mirror(std::uint32_t uImageIndex);  // left to right
PICTURA_API std::uint8_t Pictura_RotateLeft(std::uint32_t uImageIndex);
PICTURA_API std::uint8_t Pictura_RotateRight(std::uint32_t uImageIndex);
PICTURA_API std::uint8_t Pictura_Crop(std::uint32_t uImageIndex, std::int32_t iX, std::int32_t iY,
                                      std::int32_t iWidth, std::int32_t iHeight);
// lpFile is UTF-8; the file is written whole or not at all.
PICTURA_API std::int32_t Pictura_Save(std::uint32_t uImageIndex, const char* lpFile, std::uint32_t uImageType);
// A new image filled with white.
PICTURA_API std::uint32_t Pictura_Create(std::int32_t nWidth, std::int32_t nHeight, std::uint8_t nBpp,
                                         std::uint32_t uImageType);
PICTURA_API std::uint32_t Pictura_Destroy(std::uint32_t uImageIndex);
PICTURA_API std::int32_t Pictura_GetWidth(std::uint32_t uImageIndex);
PICTURA_API std::int32_t Pictura_GetHeight(std::uint32_t uImageIndex);
// Draws the image in its own size at (iX, iY) of hDC.
PICTURA_API void Pictura_Draw(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY);
// Draws the image scaled into the rectangle (iX, iY, iWidth, iHeight) of hDC.
PICTURA_API void Pictura_Draw2(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY,
                               std::int32_t iWidth, std::int32_t iHeight);
PICTURA_API std::uint8_t Pictura_Resample(std::uint32_t uImageIndex, std::int32_t nNewWidth, std::int32_t nNewHeight);
// Colours: uRatio is a per cent (above 100 counts as 100). Lighten moves each component that
// far towards white, Darken towards black, Dim towards the middle grey; Gray gives the grey of
// the same brightness. The reserved byte is kept.
PICTURA_API PicturaRgbQuad Pictura_LightenColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
PICTURA_API PicturaRgbQuad Pictura_DarkenColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
PICTURA_API PicturaRgbQuad Pictura_DimColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio);
PICTURA_API PicturaRgbQuad Pictura_GrayColor(PicturaRgbQuad rgbColor);
// The image encoded in a buffer that Pictura_FreeMemory releases.
PICTURA_API std::uint8_t Pictura_EncodeToBuffer(std::uint32_t uImageIndex, std::uint8_t** lppBuffer,
                                                std::uint32_t* nBufSize, std::uint32_t dwImageType);
// The JPEG quality (0-100, 75 at first) for saving and encoding.
PICTURA_API void Pictura_SetJpegQuality(std::uint32_t uQuality);
PICTURA_API std::uint32_t Pictura_GetJpegQuality();
PICTURA_API std::uint8_t Pictura_GetBpp(std::uint32_t uImageIndex);
// The type the image was read as or created with.
PICTURA_API std::uint32_t Pictura_GetType(std::uint32_t uImageIndex);
// The size of the image's pixel data in bytes.
PICTURA_API std::uint32_t Pictura_GetSize(std::uint32_t uImageIndex);
PICTURA_API void Pictura_FreeMemory(void* lpBuffer);
