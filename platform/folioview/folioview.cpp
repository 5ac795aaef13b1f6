#include "platform/folioview/folioview.h"

#include <cstdint>
#include <cstring>

// The block transformation is XTEA (64-bit blocks, 128-bit key, 32 cycles), applied to each
// 8-byte block on its own. Words are read big-endian, as the cipher's published test vectors
// use them, so a test can check the cipher against them.
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr unsigned kCycles = 32;

// The key of the following Encode and Decode calls. The library serves one user-interface
// thread, as the program that loads it does.
std::uint32_t gKey[4] = {0, 0, 0, 0};

std::uint32_t LoadWord(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void StoreWord(std::uint32_t w, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(w >> 24);
    p[1] = static_cast<unsigned char>(w >> 16);
    p[2] = static_cast<unsigned char>(w >> 8);
    p[3] = static_cast<unsigned char>(w);
}

void EncipherBlock(const unsigned char* in, unsigned char* out)
{
    std::uint32_t v0 = LoadWord(in), v1 = LoadWord(in + 4), sum = 0;
    for (unsigned i = 0; i < kCycles; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + gKey[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + gKey[(sum >> 11) & 3]);
    }
    StoreWord(v0, out);
    StoreWord(v1, out + 4);
}

void DecipherBlock(const unsigned char* in, unsigned char* out)
{
    std::uint32_t v0 = LoadWord(in), v1 = LoadWord(in + 4), sum = kDelta * kCycles;
    for (unsigned i = 0; i < kCycles; ++i) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + gKey[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + gKey[sum & 3]);
    }
    StoreWord(v0, out);
    StoreWord(v1, out + 4);
}

template <typename Block>
void Transform(const void* input, void* output, int length, Block block)
{
    if (!input || !output || length <= 0)
        return;
    const auto* in = static_cast<const unsigned char*>(input);
    auto* out = static_cast<unsigned char*>(output);
    // Only whole blocks: callers pass multiples of 8, and a stray tail is left untouched
    // rather than read past the buffer.
    for (int at = 0; at + 8 <= length; at += 8) {
        unsigned char copy[8];
        std::memcpy(copy, in + at, 8); // input and output may overlap
        block(copy, out + at);
    }
}

} // namespace

extern "C" {

// The key text is taken as up to 16 bytes of key material, zero-filled to the cipher's 128 bits.
__attribute__((visibility("default"))) void Folioview_SetKey(const char* key, int length)
{
    unsigned char material[16] = {};
    if (key && length > 0)
        std::memcpy(material, key, static_cast<std::size_t>(length < 16 ? length : 16));
    for (int i = 0; i < 4; ++i)
        gKey[i] = LoadWord(material + 4 * i);
}

__attribute__((visibility("default"))) void Folioview_Encode(const void* input, void* output, int length)
{
    Transform(input, output, length, EncipherBlock);
}

__attribute__((visibility("default"))) void Folioview_Decode(const void* input, void* output, int length)
{
    Transform(input, output, length, DecipherBlock);
}

} // extern "C"
