#pragma once
// The CRC-32 of ZIP entries (zlib's crc32: the reflected polynomial 0xEDB88320, the value
// inverted before and after), continuing from `crc` as zlib's does. Where the processor
// multiplies without carries it folds sixteen bytes a step: zlib's tables took a load of
// a large archive longer than anything but inflating it.
#include <cstddef>
#include <cstdint>

namespace Zipex {

uint32_t Crc32(uint32_t crc, const void* data, std::size_t size);

} // namespace Zipex
