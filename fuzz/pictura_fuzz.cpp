// Pictures loaded through pictura from arbitrary bytes (a logo or a scanned document in the
// data): the first byte gives the type the caller expects (0 any, 1 BMP, 2 JPEG, 3 PNG, 4 GIF,
// 5 ICO). A picture that loads answers its size, survives the edits the logo windows make and
// encodes to PNG that loads again at the same size.
#include "platform/pictura/pictura.h"

#include <QImageReader>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A few header bytes can declare a picture of hundreds of megabytes, which Qt then
    // allocates and fills (up to its own limit of 256 MB) at a fraction of a second each:
    // pictures of up to 16 MB decode, larger ones take Qt's refusal at once, so the run
    // spends its time on the decoders rather than on filling memory.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(16);
        return true;
    }();
    (void)limited;
    if (size < 2)
        return 0;
    const uint32_t image = Pictura_CreateFromBuffer(data + 1, uint32_t(size - 1), data[0] % 6);
    if (image == 0)
        return 0;
    const int32_t width = Pictura_GetWidth(image);
    const int32_t height = Pictura_GetHeight(image);
    if (width <= 0 || height <= 0)
        std::abort();
    (void)Pictura_GetBpp(image);
    (void)Pictura_GetSize(image);
    // Edits cost time in proportion to the pixels: only on pictures of a sensible size.
    if (int64_t(width) * height <= 512 * 512) {
        Pictura_Mirror(image);
        Pictura_Crop(image, 1, 1, width - 1, height - 1);
        Pictura_Resample(image, 17, 9);
        uint8_t* encoded = nullptr;
        uint32_t encodedSize = 0;
        if (!Pictura_EncodeToBuffer(image, &encoded, &encodedSize, Pictura_TypePng) || !encoded)
            std::abort();
        const uint32_t again = Pictura_CreateFromBuffer(encoded, encodedSize, Pictura_TypePng);
        if (again == 0 || Pictura_GetWidth(again) != Pictura_GetWidth(image) || Pictura_GetHeight(again) != Pictura_GetHeight(image))
            std::abort();
        Pictura_Destroy(again);
        Pictura_FreeMemory(encoded);
    }
    Pictura_Destroy(image);
    return 0;
}
