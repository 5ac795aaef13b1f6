#include "storage/crc32.h"

#include <zlib.h>

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    return bytes;
}

uint32_t ZlibCrc(uint32_t crc, const unsigned char* data, std::size_t size)
{
    return uint32_t(crc32_z(crc, data, size));
}

} // namespace

// Every length around the folding's steps (16 and 64 bytes), from every alignment, from a
// fresh start and continued from an earlier value.
TEST(Crc32Test, EqualsZlibForEveryLengthAndAlignment)
{
    const std::vector<unsigned char> bytes = RandomBytes(600, 1);
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t size = 0; size + offset <= 600; ++size)
            for (uint32_t start : {0u, 0x12345678u}) {
                ASSERT_EQ(Zipex::Crc32(start, bytes.data() + offset, size), ZlibCrc(start, bytes.data() + offset, size))
                    << "offset " << offset << " size " << size << " start " << start;
            }
}

// A large buffer whole and in uneven pieces, as an entry is unpacked block by block; and the
// known value of a standard test string.
TEST(Crc32Test, PiecesContinueToTheCrcOfTheWhole)
{
    const std::vector<unsigned char> bytes = RandomBytes(3 << 20, 2);
    const uint32_t whole = ZlibCrc(0, bytes.data(), bytes.size());
    EXPECT_EQ(Zipex::Crc32(0, bytes.data(), bytes.size()), whole);
    std::mt19937 random(3);
    uint32_t crc = 0;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, random() % 300000);
        crc = Zipex::Crc32(crc, bytes.data() + done, piece);
        done += piece;
    }
    EXPECT_EQ(crc, whole);
    const char check[] = "123456789";
    EXPECT_EQ(Zipex::Crc32(0, check, 9), 0xCBF43926u);
    std::vector<unsigned char> zeros(4096, 0);
    EXPECT_EQ(Zipex::Crc32(0, zeros.data(), zeros.size()), ZlibCrc(0, zeros.data(), zeros.size()));
}
