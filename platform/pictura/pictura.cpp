/*
 * Implements a C interface for images on top of Qt, with numeric handles in place of objects. Two
 * tables in State() own everything: context bitmaps, each with a painter that stays open for its
 * whole life, and pictures, which are plain images with a type. Pictures enter through AddPicture,
 * are altered in place through Transform and leave through Encode as file bytes. Guarded turns an
 * exception into the failure value of the function using it, so that it does not cross the C
 * boundary. Handles and pointers given out last only until the matching destroy call.
 */
#include "platform/pictura/pictura.h"

#include "platform/os/files.h"
#include "platform/os/largepages.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

namespace {

// The type of the failure value fixes the return type, which is why callers write 0u or
// std::uint8_t(0) and not a bare 0 where the width matters.
template <typename R, typename F>
R Guarded(R failure, F&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

// A new bitmap is black, as a new bitmap of a device context is. The black is written only
// when the bitmap is first read or painted on without being cleared first: the preview's page
// at 600 dpi is some 140 MB, cleared to white at once, and writing it black before would cost
// a second pass over all of it.
struct ContextBitmap {
    // Declared before the painter, which paints on it: members are destroyed in reverse order, so
    // the painter goes first.
    QImage image;
    std::unique_ptr<QPainter> painter;
    // The depth the caller asked for, which can differ from the depth of the image's real format.
    std::uint8_t bpp = 24;
    bool blackPending = true;
    ~ContextBitmap()
    {
        if (painter)
            painter->end();
    }
    // Every path that hands out the pixels or the painter goes through here first; Clear alone
    // does not. Returns the object itself so that the call can be chained.
    ContextBitmap* Written()
    {
        if (blackPending) {
            image.fill(Qt::black);
            blackPending = false;
        }
        return this;
    }
};

struct Picture {
    QImage image;
    std::uint32_t type = Pictura_TypeAny;
};

// One user-interface thread, as everywhere in the suite: the tables need no lock.
struct Tables {
    // Held by pointer because the painter keeps the address of the image: the object must not move
    // when it is put in the table.
    std::map<std::uint32_t, std::unique_ptr<ContextBitmap>> bitmaps;
    // Bitmap handles count from 0 and picture handles from 1, since 0 means failure for pictures
    // only.
    std::uint32_t nextBitmap = 0;
    std::map<std::uint32_t, Picture> pictures;
    std::uint32_t nextPicture = 1;
    std::uint32_t jpegQuality = 75;
};

Tables& State()
{
    static Tables tables;
    return tables;
}

ContextBitmap* FindBitmap(std::uint32_t index)
{
    auto it = State().bitmaps.find(index);
    return it == State().bitmaps.end() ? nullptr : it->second.get();
}

// The pointer stays good while other pictures are added or removed, as a std::map does not move
// its entries; it ends with the erasing of this one.
Picture* FindPicture(std::uint32_t index)
{
    auto it = State().pictures.find(index);
    return it == State().pictures.end() ? nullptr : &it->second;
}

// The single way into the picture table. A null image, which is what a failed decoding or copy
// yields, becomes handle 0 here, so callers need no check of their own.
std::uint32_t AddPicture(QImage image, std::uint32_t type)
{
    if (image.isNull())
        return 0;
    Tables& t = State();
    // Matters once the counter has wrapped: after 0xFFFFFFFF it stands at 0, which is skipped, and
    // then any handle still in use is passed over too.
    while (t.nextPicture == 0 || t.pictures.count(t.nextPicture))
        ++t.nextPicture;
    const std::uint32_t id = t.nextPicture++;
    t.pictures[id] = Picture{std::move(image), type};
    return id;
}

// Null for Pictura_TypeAny and for numbers outside the list; Read then lets Qt detect the format
// and Encode falls back to PNG.
const char* FormatName(std::uint32_t type)
{
    switch (type) {
    case Pictura_TypeBmp: return "BMP";
    case Pictura_TypeJpeg: return "JPEG";
    case Pictura_TypePng: return "PNG";
    case Pictura_TypeGif: return "GIF";
    case Pictura_TypeIco: return "ICO";
    default: return nullptr;
    }
}

// A format that Qt can read but this interface has no number for, such as TIFF, comes out as
// Pictura_TypeAny.
std::uint32_t TypeOfFormat(const QByteArray& format)
{
    const QByteArray f = format.toLower();
    if (f == "bmp" || f == "dib")
        return Pictura_TypeBmp;
    if (f == "jpeg" || f == "jpg")
        return Pictura_TypeJpeg;
    if (f == "png")
        return Pictura_TypePng;
    if (f == "gif")
        return Pictura_TypeGif;
    if (f == "ico")
        return Pictura_TypeIco;
    return Pictura_TypeAny;
}

Picture Read(QIODevice* device, std::uint32_t type)
{
    QImageReader reader(device, type == Pictura_TypeAny ? QByteArray() : QByteArray(FormatName(type)));
    // Applies the orientation stored in the file's metadata, so width and height are those of the
    // upright picture.
    reader.setAutoTransform(true);
    Picture p;
    // The reader names the format it found only before it has read the image.
    p.type = type != Pictura_TypeAny ? type : TypeOfFormat(reader.format());
    // Null when decoding fails; the type is filled in all the same, and AddPicture refuses the
    // image.
    p.image = reader.read();
    return p;
}

// Pictura_TypeAny means the picture's own type, and if that has no name either, PNG. An empty
// result is the only sign of failure, for example when Qt has no writer for the format, so callers
// must test for it.
QByteArray Encode(const Picture& p, std::uint32_t type)
{
    const char* format = FormatName(type == Pictura_TypeAny ? p.type : type);
    if (!format)
        format = "PNG";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only JPEG gets the shared quality setting; -1 asks Qt for the default of the other formats.
    const int quality = std::strcmp(format, "JPEG") == 0 ? int(State().jpegQuality) : -1;
    if (!p.image.save(&buffer, format, quality))
        return {};
    return bytes;
}

// Any depth not listed gets 32 bits with alpha, so an odd value still gives a usable image.
QImage::Format FormatOfBpp(std::uint8_t bpp)
{
    switch (bpp) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Grayscale8;
    case 16: return QImage::Format_RGB16;
    case 24: return QImage::Format_RGB888;
    default: return QImage::Format_ARGB32;
    }
}

// Red is in the lowest byte: 0x336699 gives red 0x99, green 0x66, blue 0x33. The top byte is
// ignored and the colour is opaque.
QColor FromColorRef(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Put together byte by byte, so the address need not be aligned and the host's byte order does not
// matter. The top byte is widened first because shifting it by 24 as an int could run into the
// sign bit.
std::uint32_t Le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

void PutLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Moves a component the given per cent of the way to the target, rounding the step towards zero:
// 100 towards 255 at 50 is 100 + 7750 / 100 = 177.
std::uint8_t Mix(std::uint8_t from, int to, std::uint32_t ratio)
{
    ratio = std::min<std::uint32_t>(ratio, 100);
    // The ratio must be signed here: towards a smaller target the difference is negative, and
    // unsigned arithmetic would wrap.
    return static_cast<std::uint8_t>(from + (to - int(from)) * int(ratio) / 100);
}

// Shared by the calls that alter a picture. The change yields a new image, which replaces the old
// one only when it is not null, so after a failure or an exception the picture is as it was.
template <typename F>
std::uint8_t Transform(std::uint32_t index, F&& change)
{
    return Guarded(std::uint8_t(0), [&]() -> std::uint8_t {
        Picture* p = FindPicture(index);
        if (!p)
            return 0;
        QImage changed = change(p->image);
        if (changed.isNull())
            return 0;
        p->image = std::move(changed);
        return 1;
    });
}

// A context bitmap's image. A page at a printer's resolution is a hundred megabytes or more,
// filled as soon as it is drawn on: such an image lies in large pages, so that filling it is
// not mostly the system's faults, a fault for every 4 KiB.
QImage NewContextImage(std::int32_t width, std::int32_t height, QImage::Format format)
{
    // 16 MiB. A bitmap of 2048 by 2048 pixels at 4 bytes each just reaches it, while one of 800 by
    // 600 (1.92 MB) takes the ordinary way.
    constexpr qsizetype LargeImageBytes = qsizetype(16) << 20;
    // Holds only for 32-bit formats, the two that Pictura_ContextBitmap_Create passes. Another
    // depth would need its own line length.
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    // A line longer than an int can count is left to the ordinary constructor, and the test comes
    // first so that the product is formed only for lines of a sane length.
    if (bytesPerLine > std::numeric_limits<int>::max() || bytesPerLine * height < LargeImageBytes)
        return QImage(width, height, format);
    void* pixels = Platform::AllocateInLargePages(std::size_t(bytesPerLine) * std::size_t(height));
    if (!pixels)
        return QImage(width, height, format);
    // QImage does not own a buffer passed to it; it calls the function given here when the last
    // image sharing the pixels goes, and that releases the memory.
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format,
                  [](void* memory) { std::free(memory); }, pixels);
}

} // namespace

// The reference context is ignored. The new bitmap's pixels are not set yet: blackPending starts
// as true and Written or Clear settles them.
PICTURA_API std::uint32_t Pictura_ContextBitmap_Create(PicturaHDC /*hRefDC*/, std::int32_t lWidth,
                                                       std::int32_t lHeight, std::uint8_t nBpp)
{
    return Guarded(0xFFFFFFFFu, [&]() -> std::uint32_t {
        if (lWidth <= 0 || lHeight <= 0)
            return 0xFFFFFFFFu;
        auto bitmap = std::make_unique<ContextBitmap>();
        // Painting needs a format the raster engine draws on; the depth asked for is kept for
        // GetBpp.
        bitmap->image = NewContextImage(lWidth, lHeight,
                                        nBpp == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (bitmap->image.isNull())
            return 0xFFFFFFFFu;
        bitmap->bpp = nBpp;
        // Opened only now that the image has its final address inside the heap object; it stays
        // active until the bitmap is destroyed.
        bitmap->painter = std::make_unique<QPainter>(&bitmap->image);
        Tables& t = State();
        // Passes over handles in use and 0xFFFFFFFF, which means failure. The counter runs on, so
        // a freed handle is not given out again until it has wrapped.
        while (t.bitmaps.count(t.nextBitmap) || t.nextBitmap == 0xFFFFFFFFu)
            ++t.nextBitmap;
        const std::uint32_t index = t.nextBitmap++;
        t.bitmaps[index] = std::move(bitmap);
        return index;
    });
}

// Erasing the entry ends the painter and then frees the image, so a handle or device context
// obtained for this bitmap must not be used afterwards.
PICTURA_API std::uint32_t Pictura_ContextBitmap_Destroy(std::uint32_t uIndex)
{
    return Guarded(0u, [&]() -> std::uint32_t { return State().bitmaps.erase(uIndex) ? 1 : 0; });
}

// The caller may read the pixels through this pointer, so a pending black is written now.
PICTURA_API PicturaHBITMAP Pictura_ContextBitmap_GetHandle(std::uint32_t uIndex)
{
    ContextBitmap* b = FindBitmap(uIndex);
    return b ? &b->Written()->image : nullptr;
}

// Gives the bitmap's one painter, not a new one: pen, transform and clipping set by a caller
// remain for the next. Calling Clear before this avoids the black fill.
PICTURA_API PicturaHDC Pictura_ContextBitmap_GetDC(std::uint32_t uIndex)
{
    ContextBitmap* b = FindBitmap(uIndex);
    return b ? b->Written()->painter.get() : nullptr;
}

PICTURA_API std::int32_t Pictura_ContextBitmap_GetWidth(std::uint32_t uIndex)
{
    ContextBitmap* b = FindBitmap(uIndex);
    return b ? b->image.width() : 0;
}

PICTURA_API std::int32_t Pictura_ContextBitmap_GetHeight(std::uint32_t uIndex)
{
    ContextBitmap* b = FindBitmap(uIndex);
    return b ? b->image.height() : 0;
}

PICTURA_API void Pictura_ContextBitmap_Clear(std::uint32_t uIndex, std::uint32_t dwColor)
{
    Guarded(0, [&] {
        if (ContextBitmap* b = FindBitmap(uIndex)) {
            QPainter& p = *b->painter;
            // The painter may carry a transform, a clip or a blending mode from earlier drawing,
            // each of which could keep the colour from some pixels. They are put aside for the
            // fill and come back with restore.
            p.save();
            p.resetTransform();
            p.setClipping(false);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(b->image.rect(), FromColorRef(dwColor));
            p.restore();
            // Every pixel is written: the black of a new bitmap never needs to be.
            b->blackPending = false;
        }
        return 0;
    });
}

// Answers the depth passed at creation: a bitmap made with 24 reports 24, although its image uses
// 32 bits per pixel.
PICTURA_API std::uint8_t Pictura_ContextBitmap_GetBpp(std::uint32_t uIndex)
{
    ContextBitmap* b = FindBitmap(uIndex);
    return b ? b->bpp : 0;
}

PICTURA_API void Pictura_ContextBitmap_Draw(std::uint32_t uIndex, PicturaHDC hDest, std::int32_t iX, std::int32_t iY,
                                            std::uint32_t uWidth, std::uint32_t uHeight)
{
    Guarded(0, [&] {
        ContextBitmap* b = FindBitmap(uIndex);
        auto* dest = static_cast<QPainter*>(hDest);
        // An inactive painter cannot draw, so a null or finished destination makes the call do
        // nothing.
        if (b && dest && dest->isActive()) {
            // Keeps the smoothing hint from staying on in the caller's painter.
            dest->save();
            dest->setRenderHint(QPainter::SmoothPixmapTransform);
            // QRect takes signed sizes, so the unsigned ones are capped at the largest int instead
            // of turning negative.
            dest->drawImage(QRect(iX, iY, int(std::min<std::uint32_t>(uWidth, 0x7FFFFFFF)),
                                  int(std::min<std::uint32_t>(uHeight, 0x7FFFFFFF))),
                            b->Written()->image);
            dest->restore();
        }
        return 0;
    });
}

// A type given by the caller is stored as it is; with Pictura_TypeAny the type comes from the
// content.
PICTURA_API std::uint32_t Pictura_CreateFromFile(const char* lpPath, std::uint32_t uImageType)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        if (!lpPath)
            return 0;
        QFile file(QString::fromUtf8(lpPath));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        Picture p = Read(&file, uImageType);
        return AddPicture(std::move(p.image), p.type);
    });
}

PICTURA_API std::uint32_t Pictura_CreateFromBuffer(const void* lpBuffer, std::uint32_t nBufSize,
                                                   std::uint32_t uImageType)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        if (!lpBuffer || nBufSize == 0 || nBufSize > 0x7FFFFFFF)
            return 0;
        // Wraps the caller's memory without copying it. That is enough because decoding ends
        // before the call returns, after which the caller may release the buffer.
        QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(lpBuffer), qsizetype(nBufSize));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Picture p = Read(&buffer, uImageType);
        return AddPicture(std::move(p.image), p.type);
    });
}

PICTURA_API std::uint32_t Pictura_CreateFromHBITMAP(PicturaHBITMAP hBitmap)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        // A deep copy, so painting on the source bitmap or destroying it later does not touch the
        // new picture.
        return hBitmap ? AddPicture(static_cast<const QImage*>(hBitmap)->copy(), Pictura_TypeBmp) : 0;
    });
}

PICTURA_API std::uint32_t Pictura_CreateFromHICON(PicturaHICON hIcon)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        if (!hIcon)
            return 0;
        const QIcon& icon = *static_cast<const QIcon*>(hIcon);
        const QList<QSize> sizes = icon.availableSizes();
        // An icon may list no sizes, in which case 32 by 32 is requested; otherwise the last one
        // listed is taken.
        const QSize size = sizes.isEmpty() ? QSize(32, 32) : sizes.last();
        return AddPicture(icon.pixmap(size).toImage(), Pictura_TypeIco);
    });
}

// The reverse of Pictura_CopyToHandle. The block stays the caller's: its bytes are copied and it
// is not released here.
PICTURA_API std::uint32_t Pictura_CreateFromHANDLE(PicturaHANDLE hDib)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        if (!hDib)
            return 0;
        // Rebuild the BMP file header in front of the packed bitmap, which says its own size.
        const auto* h = static_cast<const unsigned char*>(hDib);
        const std::uint32_t headerSize = Le32(h);
        // 40 bytes is the plain BITMAPINFOHEADER and 124 the longest, version 5; the field offsets
        // read below are the same across that range.
        if (headerSize < 40 || headerSize > 124)
            return 0;
        const std::int32_t width = std::int32_t(Le32(h + 4));
        const std::int32_t height = std::int32_t(Le32(h + 8));
        const std::uint16_t bitCount = std::uint16_t(h[14] | (h[15] << 8));
        const std::uint32_t compression = Le32(h + 16);
        std::uint32_t imageSize = Le32(h + 20);
        std::uint32_t colours = Le32(h + 32);
        // A negative height is allowed, as it marks a bitmap stored from the top line down; the
        // size is then worked out from its absolute value.
        if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32 || colours > 256)
            return 0;
        // Zero means a full palette for the depth, so 8 bits give 256 entries and 1 bit gives 2.
        if (colours == 0 && bitCount <= 8)
            colours = 1u << bitCount;
        // Lines are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
        // words, 32 bytes. In 64 bits so that a large width does not overflow.
        const std::uint64_t stride = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
        // The header may leave the size at 0. A computed size that reaches the cap is turned down
        // by the check of the total below, since the offset is added to it.
        if (imageSize == 0)
            imageSize = std::uint32_t(std::min<std::uint64_t>(stride * std::uint64_t(std::abs(height)), 0x7FFFFFFF));
        // With bit-field compression a 40-byte header is followed by three 4-byte colour masks;
        // longer headers hold the masks themselves.
        const std::uint32_t masks = (compression == 3 && headerSize == 40) ? 12 : 0;
        // Where the pixels start, counted from the file header: 14 + 40 = 54 for plain 24 bits,
        // and 14 + 40 + 256 * 4 = 1078 for 8 bits with a full palette.
        const std::uint64_t offset = 14 + std::uint64_t(headerSize) + masks + colours * 4ull;
        const std::uint64_t total = offset + imageSize;
        if (total > 0x7FFFFFFF)
            return 0;
        // Zero-filled, so the reserved bytes 6 to 9 of the file header are already right.
        QByteArray file(qsizetype(total), '\0');
        file[0] = 'B';
        file[1] = 'M';
        PutLe32(file, 2, std::uint32_t(total));
        PutLe32(file, 10, std::uint32_t(offset));
        std::memcpy(file.data() + 14, h, std::size_t(total - 14));
        return AddPicture(QImage::fromData(file, "BMP"), Pictura_TypeBmp);
    });
}

PICTURA_API std::uint32_t Pictura_CreateFromImage(std::uint32_t uImageIndex)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        const Picture* p = FindPicture(uImageIndex);
        return p ? AddPicture(p->image.copy(), p->type) : 0;
    });
}

// Encodes as BMP whatever the picture's type and drops the 14-byte file header, which leaves the
// packed bitmap.
PICTURA_API PicturaHANDLE Pictura_CopyToHandle(std::uint32_t uImageIndex)
{
    return Guarded(PicturaHANDLE(nullptr), [&]() -> PicturaHANDLE {
        const Picture* p = FindPicture(uImageIndex);
        if (!p)
            return nullptr;
        const QByteArray file = Encode(*p, Pictura_TypeBmp);
        if (file.size() <= 14)
            return nullptr;
        // Allocated with malloc because Pictura_FreeMemory releases it with free.
        void* dib = std::malloc(std::size_t(file.size() - 14));
        if (dib)
            std::memcpy(dib, file.constData() + 14, std::size_t(file.size() - 14));
        return dib;
    });
}

// Points at the stored image itself, with no copy made: painting on it changes the picture, and
// the caller must not free it.
PICTURA_API PicturaHBITMAP Pictura_MakeBitmap(std::uint32_t uImageIndex)
{
    Picture* p = FindPicture(uImageIndex);
    return p ? &p->image : nullptr;
}

// The picture keeps the 8-bit format afterwards, so Pictura_GetBpp then answers 8.
PICTURA_API std::uint8_t Pictura_GrayScale(std::uint32_t uImageIndex)
{
    return Transform(uImageIndex, [](const QImage& i) { return i.convertToFormat(QImage::Format_Grayscale8); });
}

PICTURA_API std::uint8_t Pictura_Flip(std::uint32_t uImageIndex)
{
    return Transform(uImageIndex, [](const QImage& i) { return i.mirrored(false, true); });
}

PICTURA_API std::uint8_t Pictura_Mirror(std::uint32_t uImageIndex)
{
    return Transform(uImageIndex, [](const QImage& i) { return i.mirrored(true, false); });
}

// Qt's positive angles turn clockwise on an image, as y runs downwards, so left is -90. Width and
// height change places.
PICTURA_API std::uint8_t Pictura_RotateLeft(std::uint32_t uImageIndex)
{
    return Transform(uImageIndex, [](const QImage& i) { return i.transformed(QTransform().rotate(-90)); });
}

PICTURA_API std::uint8_t Pictura_RotateRight(std::uint32_t uImageIndex)
{
    return Transform(uImageIndex, [](const QImage& i) { return i.transformed(QTransform().rotate(90)); });
}

PICTURA_API std::uint8_t Pictura_Crop(std::uint32_t uImageIndex, std::int32_t iX, std::int32_t iY,
                                      std::int32_t iWidth, std::int32_t iHeight)
{
    return Transform(uImageIndex, [&](const QImage& i) {
        // The rectangle is cut to the picture: 20 by 20 at (90, 70) of a 100 by 80 picture leaves
        // 10 by 10. If nothing is left, the null image makes Transform answer 0 and keep the
        // picture.
        const QRect r = QRect(iX, iY, iWidth, iHeight).intersected(i.rect());
        return r.isEmpty() ? QImage() : i.copy(r);
    });
}

PICTURA_API std::int32_t Pictura_Save(std::uint32_t uImageIndex, const char* lpFile, std::uint32_t uImageType)
{
    return Guarded(std::int32_t(0), [&]() -> std::int32_t {
        const Picture* p = FindPicture(uImageIndex);
        if (!p || !lpFile)
            return 0;
        // Encoded in memory before the file is touched, so a failure here leaves an existing file
        // as it was.
        const QByteArray bytes = Encode(*p, uImageType);
        if (bytes.isEmpty())
            return 0;
        // Through the atomic writer like every other file: never left half written.
        return Platform::WriteFileAtomic(QString::fromUtf8(lpFile), bytes, Platform::FileKind::UserNamed) ? 1 : 0;
    });
}

// The type is only noted for later saving and does not affect the pixel format, which follows from
// the depth.
PICTURA_API std::uint32_t Pictura_Create(std::int32_t nWidth, std::int32_t nHeight, std::uint8_t nBpp,
                                         std::uint32_t uImageType)
{
    return Guarded(0u, [&]() -> std::uint32_t {
        if (nWidth <= 0 || nHeight <= 0)
            return 0;
        QImage image(nWidth, nHeight, FormatOfBpp(nBpp));
        if (image.isNull())
            return 0;
        image.fill(Qt::white);
        return AddPicture(std::move(image), uImageType);
    });
}

PICTURA_API std::uint32_t Pictura_Destroy(std::uint32_t uImageIndex)
{
    return Guarded(0u, [&]() -> std::uint32_t { return State().pictures.erase(uImageIndex) ? 1 : 0; });
}

PICTURA_API std::int32_t Pictura_GetWidth(std::uint32_t uImageIndex)
{
    const Picture* p = FindPicture(uImageIndex);
    return p ? p->image.width() : 0;
}

PICTURA_API std::int32_t Pictura_GetHeight(std::uint32_t uImageIndex)
{
    const Picture* p = FindPicture(uImageIndex);
    return p ? p->image.height() : 0;
}

// The painter's settings are not changed, so unlike the scaling version this needs no save and
// restore.
PICTURA_API void Pictura_Draw(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY)
{
    Guarded(0, [&] {
        const Picture* p = FindPicture(uImageIndex);
        auto* dest = static_cast<QPainter*>(hDC);
        if (p && dest && dest->isActive())
            dest->drawImage(QPoint(iX, iY), p->image);
        return 0;
    });
}

PICTURA_API void Pictura_Draw2(std::uint32_t uImageIndex, PicturaHDC hDC, std::int32_t iX, std::int32_t iY,
                               std::int32_t iWidth, std::int32_t iHeight)
{
    Guarded(0, [&] {
        const Picture* p = FindPicture(uImageIndex);
        auto* dest = static_cast<QPainter*>(hDC);
        if (p && dest && dest->isActive()) {
            dest->save();
            dest->setRenderHint(QPainter::SmoothPixmapTransform);
            dest->drawImage(QRect(iX, iY, iWidth, iHeight), p->image);
            dest->restore();
        }
        return 0;
    });
}

PICTURA_API std::uint8_t Pictura_Resample(std::uint32_t uImageIndex, std::int32_t nNewWidth, std::int32_t nNewHeight)
{
    if (nNewWidth <= 0 || nNewHeight <= 0)
        return 0;
    return Transform(uImageIndex, [&](const QImage& i) {
        // The ratio is not kept: a picture of 200 by 100 resampled to 50 by 50 becomes exactly
        // that.
        return i.scaled(nNewWidth, nNewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

PICTURA_API PicturaRgbQuad Pictura_LightenColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio)
{
    return {Mix(rgbColor.rgbBlue, 255, uRatio), Mix(rgbColor.rgbGreen, 255, uRatio), Mix(rgbColor.rgbRed, 255, uRatio),
            rgbColor.rgbReserved};
}

PICTURA_API PicturaRgbQuad Pictura_DarkenColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio)
{
    return {Mix(rgbColor.rgbBlue, 0, uRatio), Mix(rgbColor.rgbGreen, 0, uRatio), Mix(rgbColor.rgbRed, 0, uRatio),
            rgbColor.rgbReserved};
}

// Bright and dark components both approach 128: at 50 per cent, 200 becomes 164 and 50 becomes 89.
PICTURA_API PicturaRgbQuad Pictura_DimColor(PicturaRgbQuad rgbColor, std::uint32_t uRatio)
{
    return {Mix(rgbColor.rgbBlue, 128, uRatio), Mix(rgbColor.rgbGreen, 128, uRatio),
            Mix(rgbColor.rgbRed, 128, uRatio), rgbColor.rgbReserved};
}

// The weights add up to 1000 and the added 500 rounds to the nearest, so white stays 255 and pure
// red gives (76245 + 500) / 1000 = 76.
PICTURA_API PicturaRgbQuad Pictura_GrayColor(PicturaRgbQuad rgbColor)
{
    // ITU-R BT.601 luma, in integers.
    const std::uint8_t y = static_cast<std::uint8_t>(
        (299 * rgbColor.rgbRed + 587 * rgbColor.rgbGreen + 114 * rgbColor.rgbBlue + 500) / 1000);
    return {y, y, y, rgbColor.rgbReserved};
}

PICTURA_API std::uint8_t Pictura_EncodeToBuffer(std::uint32_t uImageIndex, std::uint8_t** lppBuffer,
                                                std::uint32_t* nBufSize, std::uint32_t dwImageType)
{
    // Cleared before anything can fail, so a caller that gets 0 finds a null buffer and size 0
    // instead of old values.
    if (lppBuffer)
        *lppBuffer = nullptr;
    if (nBufSize)
        *nBufSize = 0;
    return Guarded(std::uint8_t(0), [&]() -> std::uint8_t {
        const Picture* p = FindPicture(uImageIndex);
        if (!p || !lppBuffer || !nBufSize)
            return 0;
        const QByteArray bytes = Encode(*p, dwImageType);
        if (bytes.isEmpty())
            return 0;
        // The encoded bytes live in a local array, so they are copied to memory the caller can
        // keep and later pass to Pictura_FreeMemory.
        auto* buffer = static_cast<std::uint8_t*>(std::malloc(std::size_t(bytes.size())));
        if (!buffer)
            return 0;
        std::memcpy(buffer, bytes.constData(), std::size_t(bytes.size()));
        *lppBuffer = buffer;
        *nBufSize = std::uint32_t(bytes.size());
        return 1;
    });
}

// One setting for all pictures, read when a JPEG is encoded; pictures already in the table are not
// changed by it.
PICTURA_API void Pictura_SetJpegQuality(std::uint32_t uQuality)
{
    State().jpegQuality = std::min<std::uint32_t>(uQuality, 100);
}

PICTURA_API std::uint32_t Pictura_GetJpegQuality()
{
    return State().jpegQuality;
}

// The depth of the pixels in memory, which depends on how the image was decoded or last
// transformed, not on its type.
PICTURA_API std::uint8_t Pictura_GetBpp(std::uint32_t uImageIndex)
{
    const Picture* p = FindPicture(uImageIndex);
    return p ? static_cast<std::uint8_t>(p->image.depth()) : 0;
}

// 0 can mean an unknown handle or a picture whose type is Pictura_TypeAny.
PICTURA_API std::uint32_t Pictura_GetType(std::uint32_t uImageIndex)
{
    const Picture* p = FindPicture(uImageIndex);
    return p ? p->type : 0;
}

PICTURA_API std::uint32_t Pictura_GetSize(std::uint32_t uImageIndex)
{
    const Picture* p = FindPicture(uImageIndex);
    // Counts the padding of the lines: 10 by 10 pixels of 24 bits take 32 bytes a line, 320 in
    // all. Sizes past 32 bits are reported as 0xFFFFFFFF.
    return p ? std::uint32_t(std::min<qsizetype>(p->image.sizeInBytes(), 0xFFFFFFFF)) : 0;
}

// Pairs with the malloc in Pictura_CopyToHandle and Pictura_EncodeToBuffer; null is allowed, as
// free ignores it.
PICTURA_API void Pictura_FreeMemory(void* lpBuffer)
{
    std::free(lpBuffer);
}
