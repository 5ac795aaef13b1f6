#include "datacore/binaryio.h"

#include "datacore/corruptedstorage.h"

#include <QByteArray>

#include <cstring>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Texts of two length bytes each, as a record's long text properties are stored.
QByteArray Stored(const std::vector<QByteArray>& texts)
{
    QByteArray bytes;
    for (const QByteArray& text : texts) {
        const uint16_t size = uint16_t(text.size());
        bytes += QByteArray(reinterpret_cast<const char*>(&size), 2) + text;
    }
    return bytes;
}

std::vector<QByteArray> ReadAll(const QByteArray& bytes, std::size_t count, Datacore::TTextBlocks* blocks)
{
    Datacore::TBinaryReader in(bytes.constData(), bytes.size());
    in.SetTextBlocks(blocks);
    std::vector<QByteArray> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(in.ReadText(in.ReadLE<uint16_t>()));
    return texts;
}

} // namespace

// Texts laid in shared blocks are the texts read, each ending in a zero byte, whatever block
// they fell in (many blocks' worth here, the first text longer than a first block, a text too
// long to share one), and they outlive the blocks' holder and the bytes read.
TEST(TextBlocksTest, TextsAreTheirOwnValuesAfterTheLoad)
{
    std::vector<QByteArray> expected{QByteArray(10000, 'a')};
    for (int i = 0; i < 5000; ++i)
        expected.push_back(QByteArray("Sprzeda\xc5\xbc towar\xc3\xb3w, faktura ") + QByteArray::number(i));
    expected.push_back(QByteArray());
    expected.push_back(QByteArray(20000, 'x'));
    expected.push_back(QByteArray(16383, 'y'));
    std::vector<QByteArray> texts;
    {
        auto bytes = std::make_unique<QByteArray>(Stored(expected));
        auto blocks = std::make_unique<Datacore::TTextBlocks>();
        texts = ReadAll(*bytes, expected.size(), blocks.get());
        bytes->fill('?');
    }
    ASSERT_EQ(texts, expected);
    for (const QByteArray& text : texts)
        EXPECT_EQ(std::strlen(text.constData()), std::size_t(text.size()));
    EXPECT_TRUE(texts[5001].isEmpty());
    EXPECT_FALSE(texts[5001].isNull());
}

// A text changed in place, made longer or given up leaves every other text as it was.
TEST(TextBlocksTest, ChangingOneTextLeavesTheOthers)
{
    const std::vector<QByteArray> expected{"FV/1/2019", "FV/2/2019", "FV/3/2019", "FV/4/2019"};
    const QByteArray bytes = Stored(expected);
    Datacore::TTextBlocks blocks;
    std::vector<QByteArray> texts = ReadAll(bytes, expected.size(), &blocks);
    texts[0].data()[0] = 'K';
    texts[1].append("-korekta");
    texts[2].prepend("nr ");
    texts[3].clear();
    EXPECT_EQ(texts, (std::vector<QByteArray>{"KV/1/2019", "FV/2/2019-korekta", "nr FV/3/2019", ""}));

    // The last text left of a block, after its holder went, grows as any array does.
    std::vector<QByteArray> alone;
    {
        Datacore::TTextBlocks own;
        alone = ReadAll(bytes, expected.size(), &own);
    }
    alone.resize(2);
    alone[1].append(QByteArray(100, 'y'));
    EXPECT_EQ(alone[0], "FV/1/2019");
    EXPECT_EQ(alone[1], "FV/2/2019" + QByteArray(100, 'y'));
}

// The bounds hold with blocks as without: a length past the bytes left is damage.
TEST(TextBlocksTest, TextPastTheEndIsDamage)
{
    const QByteArray bytes("\x05\x00" "abc", 5);
    for (bool withBlocks : {false, true}) {
        Datacore::TTextBlocks blocks;
        Datacore::TBinaryReader in(bytes.constData(), bytes.size());
        if (withBlocks)
            in.SetTextBlocks(&blocks);
        const uint16_t size = in.ReadLE<uint16_t>();
        EXPECT_THROW(in.ReadText(size), Dbstorage::ECorruptedStorage) << withBlocks;
    }
}

namespace {

// Bytes made a few at a time as they are reached, up to a point where they stop, whole or
// failed.
class TStepwiseBytes : public Datacore::TPendingBytes {
public:
    TStepwiseBytes(const QByteArray& bytes, qsizetype step, qsizetype stopAt, bool fail)
        : FBytes(bytes), FStep(step), FStopAt(stopAt), FFail(fail)
    {
    }
    const char* PendingData() const override { return FBytes.constData(); }
    const char* MakeTo(const char* end) override
    {
        ++Calls;
        const qsizetype need = end - FBytes.constData();
        while (FMade < need && FMade < FStopAt)
            FMade = std::min(FMade + FStep, FStopAt);
        if (FMade < need && FFail)
            throw std::runtime_error("unpacking failed");
        return FBytes.constData() + FMade;
    }
    void MakeAll() override {}

    int Calls = 0;

private:
    QByteArray FBytes;
    qsizetype FStep;
    qsizetype FStopAt;
    bool FFail;
    qsizetype FMade = 0;
};

} // namespace

// A reader of bytes made as they are reached reads what a reader of the whole bytes reads,
// asking for more only when it reaches bytes not made yet; bytes that are never made read as
// the end does, and a failure of their making reaches the reader.
TEST(PendingBytesTest, ReadsAsTheWholeBytesMakingThemWhereTheyAreReached)
{
    std::vector<QByteArray> expected;
    for (int i = 0; i < 300; ++i)
        expected.push_back(QByteArray("tekst ") + QByteArray::number(i * 7919));
    const QByteArray bytes = Stored(expected);
    for (const bool blocks : {false, true}) {
        Datacore::TTextBlocks textBlocks;
        TStepwiseBytes pending(bytes, 100, bytes.size(), false);
        Datacore::TBinaryReader in(bytes.constData(), bytes.size());
        in.SetPending(&pending);
        if (blocks)
            in.SetTextBlocks(&textBlocks);
        std::vector<QByteArray> texts;
        for (std::size_t i = 0; i < expected.size(); ++i)
            texts.push_back(in.ReadText(in.ReadLE<uint16_t>()));
        EXPECT_EQ(texts, expected) << blocks;
        EXPECT_EQ(in.BytesLeft(), 0) << blocks;
        EXPECT_LE(pending.Calls, bytes.size() / 100 + 1) << blocks;
    }
    {
        // The second text's length is made, its bytes never are.
        TStepwiseBytes pending(bytes, 64, 12, false);
        Datacore::TBinaryReader in(bytes.constData(), bytes.size());
        in.SetPending(&pending);
        EXPECT_EQ(in.ReadText(in.ReadLE<uint16_t>()), expected[0]);
        EXPECT_THROW(in.ReadText(in.ReadLE<uint16_t>()), Dbstorage::ECorruptedStorage);
    }
    {
        TStepwiseBytes pending(bytes, 64, 40, true);
        Datacore::TBinaryReader in(bytes.constData(), bytes.size());
        in.SetPending(&pending);
        char head[10];
        in.ReadRaw(head, sizeof(head));
        EXPECT_THROW(in.ReadRaw(head, 40), std::runtime_error);
    }
}

// Once the blocks' holder is gone, the last text of a block holds the block alone: the texts
// handed out of a block were counted on it, however many of them went meanwhile.
TEST(TextBlocksTest, TheLastTextOfABlockHoldsItAlone)
{
    std::vector<QByteArray> expected;
    for (int i = 0; i < 3000; ++i)
        expected.push_back(QByteArray("FV/") + QByteArray::number(i) + "/2019");
    const QByteArray bytes = Stored(expected);
    std::vector<QByteArray> texts;
    {
        Datacore::TTextBlocks blocks;
        texts = ReadAll(bytes, expected.size(), &blocks);
        texts.erase(texts.begin() + 1, texts.end() - 1); // given up while their blocks are open
        EXPECT_FALSE(texts.back().isDetached()); // its block is still open
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.front(), expected.front());
    EXPECT_EQ(texts.back(), expected.back());
    // Each is the only holder of its block: changed in place, not copied.
    for (QByteArray& text : texts) {
        EXPECT_TRUE(text.isDetached());
        const char* before = text.constData();
        text.data()[0] = 'K';
        EXPECT_EQ(text.constData(), before);
    }
}

// The largest blocks a load leaves free are taken by the next: its texts are its own, and a
// text still held from the earlier load, in a block it keeps, keeps its value.
TEST(TextBlocksTest, ALaterLoadTakesOnlyTheBlocksLeftFree)
{
    const auto texts = [](const char* prefix) {
        std::vector<QByteArray> made;
        for (int i = 0; i < 20000; ++i)
            made.push_back(QByteArray(prefix) + QByteArray::number(i) + "/2019 Sprzeda\xc5\xbc towar\xc3\xb3w");
        return made;
    };
    const std::vector<QByteArray> first = texts("FV/");
    const std::vector<QByteArray> second = texts("KOR/");
    QByteArray kept;
    {
        auto blocks = std::make_unique<Datacore::TTextBlocks>();
        std::vector<QByteArray> read = ReadAll(Stored(first), first.size(), blocks.get());
        kept = read[first.size() / 2];
    }
    for (int round = 0; round < 2; ++round) {
        Datacore::TTextBlocks blocks;
        EXPECT_EQ(ReadAll(Stored(second), second.size(), &blocks), second) << round;
        EXPECT_EQ(kept, first[first.size() / 2]) << round;
    }
}
