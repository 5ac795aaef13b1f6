#pragma once
// A packed archive (a one-entry ZIP, storage/zipex.h) read while it is unpacked: a stream over
// the unpacked content whose bytes are inflated a block at a time as its reader reaches them,
// on the reader's own thread. Each block is read while it is still in the cache, where a
// content inflated whole first (a hundred megabytes for a large store) went out to memory and
// was read back from there. A damaged entry is refused as Zipex::UnzipData refuses it: its
// headers when the stream is made, its data where the reader meets it, and its size and CRC
// when the whole is asked for (MakeAll), which a load does before a read archive is taken in.
// An entry claiming far more than its packed bytes can hold, or one stored unpacked, is
// unpacked whole when the stream is made, as UnzipData unpacks it.
#include "datacore/binaryio.h"
#include "storage/zipex.h"

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace Dbstorage {

class TUnpackingStream : public QIODevice, public Datacore::TPendingBytes {
public:
    // Finds the entry of `packed` (ECorruptedStorage as UnzipData raises it); its content is
    // unpacked into `content`, whose memory is reused when it is large enough. Both must outlive
    // the stream, and neither may be touched until the stream is gone. The stream is open for
    // reading.
    TUnpackingStream(const QByteArray& packed, QByteArray& content);
    TUnpackingStream(const TUnpackingStream&) = delete;
    TUnpackingStream& operator=(const TUnpackingStream&) = delete;

    // The size the entry's header gives: what the content holds once unpacked whole.
    qint64 size() const override { return FSize; }

    const char* PendingData() const override { return FData; }
    const char* MakeTo(const char* end) override;
    void MakeAll() override;

    // How many bytes are unpacked so far.
    qint64 Unpacked() const { return FMade; }

protected:
    // Unpacks what it reads; a damaged entry reads short (-1 when nothing is left).
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::optional<Zipex::TEntryUnpacker> FUnpacker;
    const char* FData = nullptr;
    qint64 FSize = 0;
    qint64 FMade = 0;
};

} // namespace Dbstorage
