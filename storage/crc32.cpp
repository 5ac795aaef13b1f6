#include "storage/crc32.h"

#include <zlib.h>

#include <immintrin.h>

namespace Zipex {

namespace {

#define QM_CRC_TARGET __attribute__((target("sse4.1,pclmul")))

QM_CRC_TARGET inline __m128i Load(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// One lane carried sixteen (k3k4) or sixty-four (k1k2) bytes on and added to the next.
QM_CRC_TARGET inline __m128i Fold(__m128i lane, __m128i k, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// Folding by carry-less multiplication (as in Intel's "Fast CRC Computation for Generic
// Polynomials Using PCLMULQDQ"): four lanes of sixteen bytes folded 64 bytes ahead, then into
// one lane, then reduced to 32 bits (Barrett). The constants are the powers of x modulo the
// polynomial in the reflected domain. `size` is at least 64 and a multiple of 16; `crc` is
// the running value as the register holds it (not inverted).
QM_CRC_TARGET uint32_t FoldedCrc(const unsigned char* data, std::size_t size, uint32_t crc)
{
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = Load(data + 16);
    __m128i x3 = Load(data + 32);
    __m128i x4 = Load(data + 48);
    data += 64;
    size -= 64;
    for (; size >= 64; data += 64, size -= 64) {
        x1 = Fold(x1, k1k2, Load(data));
        x2 = Fold(x2, k1k2, Load(data + 16));
        x3 = Fold(x3, k1k2, Load(data + 32));
        x4 = Fold(x4, k1k2, Load(data + 48));
    }
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    for (; size >= 16; data += 16, size -= 16)
        x1 = Fold(x1, k3k4, Load(data));

    // 128 bits to 64, then to 32.
    __m128i x2r = _mm_clmulepi64_si128(x1, k3k4, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2r);
    x2r = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), x2r);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    x1 = _mm_xor_si128(x1, t);
    return uint32_t(_mm_extract_epi32(x1, 1));
}

bool CarrylessMultiplication()
{
    static const bool available = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return available;
}

#undef QM_CRC_TARGET

} // namespace

uint32_t Crc32(uint32_t crc, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size >= 64 && CarrylessMultiplication()) {
        const std::size_t folded = size & ~std::size_t(15);
        crc = ~FoldedCrc(bytes, folded, ~crc);
        bytes += folded;
        size -= folded;
    }
    return size != 0 ? uint32_t(crc32_z(crc, bytes, size)) : crc;
}

} // namespace Zipex
