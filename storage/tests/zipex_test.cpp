#include "storage/zipex.h"

#include "datacore/corruptedstorage.h"
#include "platform/os/clock.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <minizip/zip.h>

#include <gtest/gtest.h>

namespace {

QByteArray Pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 13) & 0xff);
    return data;
}

// The name of the first entry and the entry count, read back with minizip.
QByteArray EntryName(const QByteArray& zip)
{
    QByteArray name;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(zip);
    f.close();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput().trimmed();
}

class ZipexTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::ResetClock(); }
};

TEST_F(ZipexTest, RecognisesOnlyTheLocalHeaderSignature)
{
    struct Case {
        const char* name;
        QByteArray data;
        bool zip;
    };
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"three bytes", QByteArray("PK\x03", 3), false},
        {"PK then other bytes", QByteArray("PK\x05\x06xx", 6), false},
        {"signature alone", QByteArray("PK\x03\x04", 4), true},
        {"plain archive", QByteArray("QM120MOR13_BCK"), false},
    };
    for (const Case& c : cases) {
        QByteArray copy = c.data;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(c.data.size() / 2);
        const qint64 before = buffer.pos();
        EXPECT_EQ(Zipex::IsZipStream(buffer), c.zip) << c.name;
        EXPECT_EQ(buffer.pos(), before) << c.name;
        EXPECT_EQ(Zipex::IsZipData(c.data), c.zip) << c.name;
    }
}

TEST_F(ZipexTest, PackingAndUnpackingGiveBackTheBytes)
{
    for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(1024), qsizetype(3 * 1024), qsizetype(70000)}) {
        const QByteArray source = Pattern(size);
        QBuffer stream;
        stream.setData(source);
        stream.open(QIODevice::ReadWrite);
        stream.seek(size / 3); // packing reads from the start whatever the position
        Zipex::ZipStreamInPlace(stream);
        EXPECT_TRUE(Zipex::IsZipStream(stream)) << size;
        Zipex::UnzipStreamInPlace(stream);
        EXPECT_EQ(stream.data(), source) << size;
        EXPECT_EQ(stream.pos(), 0) << size;
    }
}

// Megabytes that deflate to a few kilobytes: more than the memory first given to them, and
// more than one inflate call makes at a time.
TEST_F(ZipexTest, LargeEntriesOfFewDifferentBytesUnpackWhole)
{
    QByteArray source(5 * 1024 * 1024 + 17, 'a');
    for (qsizetype i = 0; i < source.size(); i += 4099)
        source[i] = char('a' + i % 23);
    const QByteArray zip = Zipex::ZipData(source);
    ASSERT_LT(zip.size() * 8 + 65536, source.size());
    QByteArray kept(100, 'x');
    Zipex::UnzipData(zip, kept);
    EXPECT_EQ(kept, source);
}

TEST_F(ZipexTest, NamesTheEntryByTheMd5OfTheTime)
{
    // The entry name is the MD5 of "ddmmyyyy hhnnsszzz" in upper-case hexadecimal.
    Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 123)));
    const QByteArray zip = Zipex::ZipData("abc");
    const QByteArray expected =
        QCryptographicHash::hash("05032024 140307123", QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(EntryName(zip), expected);

    Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 124)));
    EXPECT_NE(EntryName(Zipex::ZipData("abc")), expected);
}

TEST_F(ZipexTest, UnpacksTheFirstOfSeveralEntries)
{
    QByteArray zip;
    {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("two.zip")).toUtf8();
        zipFile z = zipOpen(path.constData(), APPEND_STATUS_CREATE);
        ASSERT_NE(z, nullptr);
        for (const char* text : {"first entry", "second entry"}) {
            zip_fileinfo info{};
            zipOpenNewFileInZip(z, text, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
            zipWriteInFileInZip(z, text, unsigned(strlen(text)));
            zipCloseFileInZip(z);
        }
        zipClose(z, nullptr);
        QFile f(QString::fromUtf8(path));
        f.open(QIODevice::ReadOnly);
        zip = f.readAll();
    }
    EXPECT_EQ(Zipex::UnzipData(zip), QByteArray("first entry"));
}

TEST_F(ZipexTest, DamagedArchivesRaiseCorruptedStorage)
{
    const QByteArray good = Zipex::ZipData(Pattern(5000));
    // Offsets into the one-entry archive: the local header is 30 bytes plus the 32-byte name.
    const qsizetype dataStart = 30 + 32;
    QByteArray badCrc = good;
    badCrc[14] = char(badCrc[14] ^ 0x55); // local header CRC
    const qsizetype central = good.lastIndexOf(QByteArray("PK\x01\x02", 4));
    badCrc[central + 16] = char(badCrc[central + 16] ^ 0x55); // central directory CRC
    QByteArray badData = good;
    badData[dataStart + 5] = char(badData[dataStart + 5] ^ 0xff);
    QByteArray hugeSize = good;
    // Claim a gigabyte in both headers: more than the compressed bytes can hold.
    for (qsizetype at : {qsizetype(22), central + 24}) {
        hugeSize[at] = 0;
        hugeSize[at + 1] = 0;
        hugeSize[at + 2] = 0;
        hugeSize[at + 3] = 0x40;
    }
    QByteArray longerSize = good;
    // 5000 bytes claimed as 5001 in both headers.
    for (qsizetype at : {qsizetype(22), central + 24}) {
        longerSize[at] = char(0x89);
        longerSize[at + 1] = char(0x13);
    }
    struct Case {
        const char* name;
        QByteArray zip;
    };
    const Case cases[] = {
        {"signature only", QByteArray("PK\x03\x04", 4)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"bad CRC", badCrc},
        {"damaged deflate data", badData},
        {"size beyond what deflate can give", hugeSize},
        {"size beyond what the data gives", longerSize},
        {"not a ZIP", QByteArray("QM120MOR13_BCK plain bytes")},
    };
    for (const Case& c : cases) {
        QBuffer stream;
        stream.setData(c.zip);
        stream.open(QIODevice::ReadWrite);
        EXPECT_THROW(Zipex::UnzipStreamInPlace(stream), Dbstorage::ECorruptedStorage) << c.name;
        EXPECT_TRUE(stream.data().isEmpty()) << c.name;
    }
}

} // namespace
