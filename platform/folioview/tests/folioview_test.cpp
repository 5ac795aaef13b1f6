#include "platform/folioview/folioview.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

QByteArray Encode(const QByteArray& key, const QByteArray& plain)
{
    QByteArray out(plain.size(), '\0');
    Folioview_SetKey(key.constData(), int(key.size()));
    Folioview_Encode(plain.constData(), out.data(), int(plain.size()));
    return out;
}

struct VectorCase {
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published XTEA test vectors (big-endian words, 32 cycles).
const VectorCase kVectors[] = {
    {"SequentialKey", "000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
    {"ZeroKey", "00000000000000000000000000000000", "4142434445464748", "a0390589f8b8efa5"},
};

class FolioviewVector : public ::testing::TestWithParam<VectorCase> {};

TEST_P(FolioviewVector, MatchesTheCiphersPublishedVector)
{
    const VectorCase& c = GetParam();
    const QByteArray key = QByteArray::fromHex(c.key);
    const QByteArray plain = QByteArray::fromHex(c.plain);
    EXPECT_EQ(Encode(key, plain).toHex(), QByteArray(c.cipher));
    QByteArray back(plain.size(), '\0');
    Folioview_Decode(QByteArray::fromHex(c.cipher).constData(), back.data(), int(back.size()));
    EXPECT_EQ(back, plain);
}

INSTANTIATE_TEST_SUITE_P(Xtea, FolioviewVector, ::testing::ValuesIn(kVectors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Folioview, DecodeReversesEncodeOverSeveralBlocksInPlace)
{
    const QByteArray key("k3yT3xt!");
    QByteArray data("twenty-four bytes here!!");
    ASSERT_EQ(data.size(), 24);
    const QByteArray original = data;
    Folioview_SetKey(key.constData(), 8);
    Folioview_Encode(data.constData(), data.data(), int(data.size()));
    EXPECT_NE(data, original);
    Folioview_Decode(data.constData(), data.data(), int(data.size()));
    EXPECT_EQ(data, original);
}

TEST(Folioview, TheKeyChangesTheResult)
{
    const QByteArray plain("8 bytes!");
    EXPECT_NE(Encode("aaaaaaaa", plain), Encode("aaaaaaab", plain));
}

TEST(Folioview, IgnoresEmptyAndNullBuffers)
{
    Folioview_SetKey(nullptr, 0);
    Folioview_Encode(nullptr, nullptr, 8);
    char out[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Folioview_Encode("abcdefgh", out, 0);
    EXPECT_EQ(out[0], 1);
}

} // namespace
