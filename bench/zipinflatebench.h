#pragma once
// The floor a packed load is measured against: zlib's own inflate of a one-entry ZIP archive's
// deflated bytes, in one call, the ZIP headers around them left unread.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <zlib.h>

// The entry's uncompressed size, as its local header gives it (the store's packer writes it there).
inline qsizetype ZipBenchEntrySize(const QByteArray& packed)
{
    if (packed.size() < 30)
        return 0;
    quint32 size = 0;
    for (int k = 3; k >= 0; --k)
        size = size << 8 | uchar(packed[22 + k]);
    return qsizetype(size);
}

// Inflates the entry into `content`, which holds exactly room for it; false when the bytes do
// not inflate to that many.
inline bool ZipBenchInflate(const QByteArray& packed, QByteArray& content)
{
    // The one entry's local header: 30 bytes, the name and the extra field, then its data.
    auto u16 = [&packed](int at) { return unsigned(uchar(packed[at])) | unsigned(uchar(packed[at + 1])) << 8; };
    if (packed.size() < 30)
        return false;
    const qsizetype dataStart = 30 + u16(26) + u16(28);
    if (dataStart > packed.size())
        return false;
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData() + dataStart));
    z.avail_in = uInt(packed.size() - dataStart);
    z.next_out = reinterpret_cast<Bytef*>(content.data());
    z.avail_out = uInt(content.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return result == Z_STREAM_END && z.total_out == uLong(content.size());
}

// The packed file at `path` read whole into `packed`, as the load reads it, and its entry
// inflated into `content`; both keep their memory from one call to the next, as the load keeps
// its own. Null when done, else what failed.
inline const char* ZipBenchInflateFile(const QString& path, QByteArray& packed, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "the packed file did not open";
    packed.resize(file.size());
    if (file.read(packed.data(), packed.size()) != packed.size())
        return "the packed file did not read";
    content.resize(ZipBenchEntrySize(packed));
    if (!ZipBenchInflate(packed, content))
        return "the packed file did not inflate to its archive";
    return nullptr;
}

// The floor of a packed load from a file: each round one ZipBenchInflateFile of `path`.
inline void ZipBenchInflateFileRounds(benchmark::State& state, const QString& path)
{
    QByteArray packed;
    QByteArray content;
    for (auto _ : state) {
        if (const char* failure = ZipBenchInflateFile(path, packed, content)) {
            state.SkipWithError(failure);
            break;
        }
        benchmark::DoNotOptimize(content.data());
    }
    state.counters["bytes"] = double(QFile(path).size());
}
