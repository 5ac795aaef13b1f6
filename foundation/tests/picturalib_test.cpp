/*
 * Drives the picture library through its plain functions and checks the outcome by reading pixels
 * with Qt. Context bitmaps and images are both named by 32-bit numbers, but they report failure
 * differently: a refused context bitmap is negative when read as signed, while an image that could
 * not be read is 0. The bitmap tests create, optionally clear, paint through the DC, then draw or
 * read, and destroy at the end. The image test passes one picture through a buffer, a DIB and a
 * file, giving back each block of memory through the library.
 */
#include "foundation/picturalib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Pictura;

namespace {

// The library is set up once, before the first test of the suite, and shared by the tests after
// it.
class PicturaLib : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to be set first, because the next line asks for the library's path within
        // it.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        InitPictura(Platform::ProgramFile(QStringLiteral("pictura.dll")));
    }
};

// The 200 x 100 bitmap is drawn at half size. Its red left half, x 0 to 99, lands on page columns
// 0 to 49, so page x 10 (source 20) is red and page x 90 (source 180) is white.
TEST_F(PicturaLib, PreviewPaintsOnAContextBitmapAndScalesItIntoThePage)
{
    // The print preview's road: a 24-bit bitmap, cleared to white, painted through its DC,
    // then drawn scaled into the page image and destroyed.
    const std::uint32_t bitmap = Pictura_ContextBitmap_Create(nullptr, 200, 100, 24);
    // The function returns an unsigned number, in which a refusal would look like a large valid
    // one; only the signed reading shows it.
    ASSERT_GE(static_cast<std::int32_t>(bitmap), 0);
    Pictura_ContextBitmap_Clear(bitmap, 0x00FFFFFF);
    auto* dc = static_cast<QPainter*>(Pictura_ContextBitmap_GetDC(bitmap));
    ASSERT_NE(dc, nullptr);
    dc->fillRect(QRect(0, 0, 100, 100), QColor(255, 0, 0));

    QImage page(100, 50, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        // The painter lives in a block of its own so that it has finished with the page before the
        // pixels are read.
        QPainter painter(&page);
        Pictura_ContextBitmap_Draw(bitmap, &painter, 0, 0, 100, 50);
    }
    EXPECT_EQ(page.pixelColor(10, 25), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(90, 25), QColor(255, 255, 255));
    EXPECT_EQ(Pictura_ContextBitmap_Destroy(bitmap), 1u);
    // Destroying twice is harmless and answers 0 the second time, and a destroyed number no longer
    // leads to a DC.
    EXPECT_EQ(Pictura_ContextBitmap_Destroy(bitmap), 0u);
    EXPECT_EQ(Pictura_ContextBitmap_GetDC(bitmap), nullptr);
}

TEST_F(PicturaLib, ANewBitmapIsBlackHoweverItIsFirstReachedUnlessCleared)
{
    // One way of reaching a fresh bitmap. Read is a plain function pointer, so the lambdas below
    // must stay without captures.
    struct Case {
        const char* Name;
        std::uint8_t Bpp;
        bool Cleared;
        // The colour at (5, 5) read back through the bitmap's own way in.
        QColor (*Read)(std::uint32_t bitmap);
    };
    const auto throughHandle = [](std::uint32_t bitmap) {
        return static_cast<QImage*>(Pictura_ContextBitmap_GetHandle(bitmap))->pixelColor(5, 5);
    };
    const auto throughDC = [](std::uint32_t bitmap) {
        auto* dc = static_cast<QPainter*>(Pictura_ContextBitmap_GetDC(bitmap));
        // Paints only the corner from (0, 0) to (1, 1), so (5, 5) still shows the background that
        // was there when the DC was first asked for.
        dc->fillRect(QRect(0, 0, 2, 2), QColor(0, 0, 255));
        return static_cast<QImage*>(Pictura_ContextBitmap_GetHandle(bitmap))->pixelColor(5, 5);
    };
    const auto throughDraw = [](std::uint32_t bitmap) {
        QImage page(20, 10, QImage::Format_RGB32);
        // Green is neither of the expected colours, so a draw that leaves the page untouched fails
        // the test. The sizes are equal, so page (5, 5) is bitmap (5, 5).
        page.fill(QColor(0, 255, 0));
        {
            QPainter painter(&page);
            Pictura_ContextBitmap_Draw(bitmap, &painter, 0, 0, 20, 10);
        }
        return page.pixelColor(5, 5);
    };
    const Case cases[] = {
        {"handle, 24-bit", 24, false, throughHandle},
        {"handle, 32-bit", 32, false, throughHandle},
        {"painted through its DC", 24, false, throughDC},
        {"drawn", 24, false, throughDraw},
        {"cleared, then drawn", 24, true, throughDraw},
        {"cleared, then painted", 32, true, throughDC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // Memory freed just before is what a new bitmap is likely given: not black.
            QImage freed(20, 10, QImage::Format_RGB32);
            // Filled so that the pages are really written; the block ends here to give the memory
            // back before the bitmap is created.
            freed.fill(Qt::white);
        }
        const std::uint32_t bitmap = Pictura_ContextBitmap_Create(nullptr, 20, 10, c.Bpp);
        ASSERT_GE(static_cast<std::int32_t>(bitmap), 0);
        if (c.Cleared)
            Pictura_ContextBitmap_Clear(bitmap, 0x000080FF); // COLORREF: red 255, green 128
        EXPECT_EQ(c.Read(bitmap), c.Cleared ? QColor(255, 128, 0) : QColor(0, 0, 0));
        Pictura_ContextBitmap_Destroy(bitmap);
    }
}

TEST_F(PicturaLib, APageAtPrinterResolutionBehavesAsASmallBitmap)
{
    // The precise preview's A4 page at 600 dpi, held in memory of its own (large pages): new,
    // it reads black; cleared and painted, it keeps what was painted, also in a copy of its
    // image that outlives the bitmap.
    for (const std::uint8_t bpp : {std::uint8_t(24), std::uint8_t(32)}) {
        // Converted to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int(bpp));
        // At four bytes a pixel, 4960 x 7016 comes to about 139 million bytes, far beyond the
        // other bitmaps here.
        const std::uint32_t bitmap = Pictura_ContextBitmap_Create(nullptr, 4960, 7016, bpp);
        ASSERT_GE(static_cast<std::int32_t>(bitmap), 0);
        EXPECT_EQ(Pictura_ContextBitmap_GetBpp(bitmap), bpp);
        // The last pixel of the last row, so the black has to reach the very end of the memory.
        EXPECT_EQ(static_cast<QImage*>(Pictura_ContextBitmap_GetHandle(bitmap))->pixelColor(4959, 7015),
                  QColor(0, 0, 0));
        Pictura_ContextBitmap_Clear(bitmap, 0x00FFFFFF);
        static_cast<QPainter*>(Pictura_ContextBitmap_GetDC(bitmap))->fillRect(QRect(0, 0, 100, 100), QColor(255, 0, 0));
        // Copying a QImage shares the pixels instead of duplicating them. The memory must
        // therefore outlive the destroyed bitmap for as long as this copy refers to it.
        const QImage kept = *static_cast<QImage*>(Pictura_ContextBitmap_GetHandle(bitmap));
        EXPECT_EQ(Pictura_ContextBitmap_Destroy(bitmap), 1u);
        EXPECT_EQ(kept.pixelColor(10, 10), QColor(255, 0, 0));
        EXPECT_EQ(kept.pixelColor(4959, 7015), QColor(255, 255, 255));
    }
}

TEST_F(PicturaLib, ARefusedBitmapIsNegative)
{
    // A width of zero is refused. Without the cast the comparison would be unsigned and could not
    // be true.
    EXPECT_LT(static_cast<std::int32_t>(Pictura_ContextBitmap_Create(nullptr, 0, 10, 24)), 0);
}

TEST_F(PicturaLib, ColourFunctions)
{
    // The amounts are percentages. Darkening by 50 halves each colour, 100 to 50, 50 to 25 and 200
    // to 100, and leaves the reserved byte alone; darkening by 0 changes nothing, and lightening
    // by 100 ends at 255.
    const RGBQUAD c{100, 50, 200, 7};  // blue, green, red, reserved
    const RGBQUAD dark = Pictura_DarkenColor(c, 50);
    EXPECT_EQ(dark.rgbBlue, 50);
    EXPECT_EQ(dark.rgbGreen, 25);
    EXPECT_EQ(dark.rgbRed, 100);
    EXPECT_EQ(dark.rgbReserved, 7);
    const RGBQUAD light = Pictura_LightenColor(c, 100);
    EXPECT_EQ(light.rgbBlue, 255);
    EXPECT_EQ(light.rgbRed, 255);
    const RGBQUAD same = Pictura_DarkenColor(c, 0);
    EXPECT_EQ(same.rgbRed, 200);
    const RGBQUAD gray = Pictura_GrayColor(c);
    EXPECT_EQ(gray.rgbRed, gray.rgbGreen);
    EXPECT_EQ(gray.rgbGreen, gray.rgbBlue);
    // The weighted sum is 59800 + 29350 + 11400 = 100550. The added 500 makes the integer division
    // round to nearest, so the gray is 101 and not 100.
    EXPECT_EQ(gray.rgbRed, (299 * 200 + 587 * 50 + 114 * 100 + 500) / 1000);
    // Dimming pulls a colour towards the middle from both ends: at 100, blue 0 rises to 128 and
    // green 255 falls to 128.
    const RGBQUAD dim = Pictura_DimColor(RGBQUAD{0, 255, 128, 0}, 100);
    EXPECT_EQ(dim.rgbBlue, 128);
    EXPECT_EQ(dim.rgbGreen, 128);
}

TEST_F(PicturaLib, ImagesEncodeSaveAndReadBack)
{
    const std::uint32_t image = Pictura_Create(30, 20, 24, 3);
    ASSERT_NE(image, 0u);
    EXPECT_EQ(Pictura_GetWidth(image), 30);
    // A quarter turn swaps the sides in place under the same number: 30 x 20 becomes 20 x 30,
    // which the later sizes rely on.
    EXPECT_EQ(Pictura_RotateRight(image), 1);
    EXPECT_EQ(Pictura_GetWidth(image), 20);
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    ASSERT_EQ(Pictura_EncodeToBuffer(image, &buffer, &size, 3), 1);
    // The buffer is freed straight after this, and the image is used until the end of the test, so
    // it must not refer to the buffer's bytes. The same holds for the DIB below.
    const std::uint32_t copy = Pictura_CreateFromBuffer(buffer, size, 0);
    Pictura_FreeMemory(buffer);
    EXPECT_EQ(Pictura_GetType(copy), 3u);
    EXPECT_EQ(Pictura_GetHeight(copy), 30);

    void* dib = Pictura_CopyToHandle(copy);
    ASSERT_NE(dib, nullptr);
    const std::uint32_t fromDib = Pictura_CreateFromHANDLE(dib);
    Pictura_FreeMemory(dib);
    EXPECT_EQ(Pictura_GetWidth(fromDib), 20);

    QTemporaryDir dir;
    const QByteArray file = (dir.path() + QStringLiteral("/obraz ż.png")).toUtf8();
    // A fixed umask makes the expected mode independent of the environment: 0666 without 022 is
    // 0644, readable by group and others. It is process-wide, so it is put back right after the
    // save.
    const mode_t mask = ::umask(022);
    EXPECT_NE(Pictura_Save(copy, file.constData(), 3), 0);
    ::umask(mask);
    // Written as a plain write writes the file its caller names: the mode the umask leaves,
    // and no temporary file left beside it.
    EXPECT_EQ(QFileInfo(QString::fromUtf8(file)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Hidden files are counted too, since a temporary file may carry a leading dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Saving into a folder that does not exist fails with 0 and does not create the folder's file.
    EXPECT_EQ(Pictura_Save(copy, (dir.path() + QStringLiteral("/missing/x.png")).toUtf8().constData(), 3), 0);
    const std::uint32_t read = Pictura_CreateFromFile(file.constData(), 0);
    EXPECT_EQ(Pictura_GetHeight(read), 30);
    EXPECT_EQ(Pictura_CreateFromFile("/nonexistent/file.png", 0), 0u);
    for (std::uint32_t i : {image, copy, fromDib, read})
        EXPECT_EQ(Pictura_Destroy(i), 1u);
}

} // namespace
