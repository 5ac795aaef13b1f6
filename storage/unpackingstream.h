#pragma once
// A packed archive (a one-entry ZIP, storage/zipex.h) read while it is unpacked: a stream over
// the unpacked content whose bytes a worker thread inflates block by block beside the reader,
// which waits only where it overtakes the worker. A store's load reads every section of a large
// archive in the time its inflating alone took before, instead of after it. A damaged entry is
// refused as Zipex::UnzipData refuses it: its headers when the stream is made, its data and CRC
// where the reader meets them, and every byte's soundness before a read archive is taken in
// (WaitForAll). A small entry, or one claiming far more than its packed bytes hold, is unpacked
// whole when the stream is made, as UnzipData unpacks it.
#include "datacore/binaryio.h"

#include <QByteArray>
#include <QIODevice>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Dbstorage {

class TUnpackingStream : public QIODevice, public Datacore::TArrivingBytes {
public:
    // Finds the entry of `packed` (ECorruptedStorage as UnzipData raises it) and unpacks it into
    // `content`, whose memory is reused when it is large enough. Both must outlive the stream,
    // and neither may be touched until the stream is gone. The stream is open for reading.
    TUnpackingStream(const QByteArray& packed, QByteArray& content);
    // Stops the worker where it is and waits for it.
    ~TUnpackingStream() override;
    TUnpackingStream(const TUnpackingStream&) = delete;
    TUnpackingStream& operator=(const TUnpackingStream&) = delete;

    // The size the entry's header gives: what the content holds once unpacked whole.
    qint64 size() const override { return FSize; }
    bool isSequential() const override { return false; }

    const char* ArrivingData() const override { return FData; }
    const char* WaitFor(const char* end) override;
    void WaitForAll() override;

    // Whether a worker unpacks the entry (else it was unpacked whole when the stream was made).
    bool IsUnpackingAside() const { return FWorker.joinable(); }

protected:
    // Waits for the bytes it reads; a damaged entry reads short (-1 when nothing is left).
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // The worker's side: the bytes unpacked so far, told after each block.
    bool Arrived(qsizetype unpacked);
    // Waits until `need` bytes arrived or no more will; how many arrived.
    qint64 WaitForBytes(qint64 need);

    const char* FData = nullptr;
    qint64 FSize = 0;
    std::mutex FLock;
    std::condition_variable FChanged;
    qint64 FArrived = 0; // under FLock
    bool FFinished = false; // under FLock: the worker is done, whole, stopped or failed
    std::exception_ptr FFailure; // under FLock
    bool FStop = false; // under FLock
    std::thread FWorker;
};

} // namespace Dbstorage
