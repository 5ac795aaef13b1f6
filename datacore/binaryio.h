#pragma once
// Little-endian reading and writing of the stored binary forms. Every read is bounded by the
// bytes that remain in the stream, so a damaged or crafted length never leads to a huge
// allocation or a read past the end: it raises Dbstorage::ECorruptedStorage instead.
#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class QIODevice;

namespace Datacore {

// Bytes that can still be read from the stream.
qint64 BytesLeft(QIODevice& stream);

// Writes all bytes or raises Exception with the device's error text.
void WriteRaw(QIODevice& stream, const void* data, qint64 size);
// Reads exactly size bytes or raises ECorruptedStorage.
void ReadRaw(QIODevice& stream, void* data, qint64 size);
// Reads exactly size bytes into a new array; the size is checked against what remains first.
QByteArray ReadBytes(QIODevice& stream, qint64 size);

// What is left to read in the stream, without copying when it is a memory buffer; the
// stream's position does not move. Valid while the stream and its bytes are unchanged.
QByteArray PeekRest(QIODevice& stream);
// Moves the stream `count` bytes on from `start` (its position when PeekRest was taken).
void SkipRead(QIODevice& stream, qint64 start, qint64 count);

class TBinaryReader;
// A reader of what is left in the stream, as PeekRest gives it, without copying the bytes of a
// stream whose bytes are made as they are reached (TPendingBytes, where PeekRest makes them all
// and copies them): the reader has each part made as it reads it. `rest` holds the bytes' array
// and must outlive the reader.
TBinaryReader ReaderOfRest(QIODevice& stream, QByteArray& rest);

template <class T>
void WriteLE(QIODevice& stream, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // x86-64 is little-endian, the byte order of the stored forms.
    WriteRaw(stream, &value, sizeof(T));
}

template <class T>
T ReadLE(QIODevice& stream)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    ReadRaw(stream, &value, sizeof(T));
    return value;
}

// Where the texts of a load's records are laid: one after another, each followed by a zero byte,
// in blocks that every text of a block shares as its array's memory (as a copy of an array would
// share it), instead of an allocation for each. A load of a large store read hundreds of
// thousands of texts, and deleting the store freed them one by one again. A block goes when
// its last text does; a text that is changed in place is copied first, as any shared array is.
//
// The texts of the open block are counted here and added to the block's count when it closes,
// in one step: a locked addition per text, which waits for every write still pending, was a
// dear part of each record a load reads. Until then the block's count holds a bias far above
// any number of texts, so that a text given up meanwhile never takes it to zero.
class TTextBlocks {
public:
    TTextBlocks() = default;
    ~TTextBlocks();
    TTextBlocks(const TTextBlocks&) = delete;
    TTextBlocks& operator=(const TTextBlocks&) = delete;

    // The bytes as an array of their own value; an empty text is the usual empty array.
    QByteArray Take(const char* data, qsizetype size)
    {
        if (size > 0 && FEnd - FNext > size) {
            char* text = FNext;
            std::memcpy(text, data, std::size_t(size));
            text[size] = '\0';
            FNext += size + 1;
            ++FHanded;
            return QByteArray(QByteArray::DataPointer(FHeader, text, size));
        }
        if (size == 0 && !FEmpty.isNull())
            return FEmpty;
        return TakeOther(data, size);
    }

private:
    // An empty text, a text too long to share a block, or one the open block has no room for.
    QByteArray TakeOther(const char* data, qsizetype size);
    // A block of the largest size: one a load before left free, or a new one (both kept by the
    // pool of such blocks, from one load to the next).
    QByteArray TakeLargestBlock();
    // Adds the texts handed out to the open block's count in place of the bias, and lets go.
    void Close() noexcept;

    QByteArray FBlock;
    QTypedArrayData<char>* FHeader = nullptr;
    char* FNext = nullptr;
    char* FEnd = nullptr;
    int FHanded = 0;
    QByteArray FEmpty;
    // The pool's free blocks, taken when the first largest block was needed, each with its
    // place in the pool.
    struct TSpareBlock {
        QByteArray Block;
        std::size_t At;
    };
    std::vector<TSpareBlock> FSpare;
    bool FSpareAsked = false;
};

// Bytes in memory that are made as their reader reaches them (a packed archive unpacked a block
// at a time on the way through its sections, so that each block is read while it is still in
// the cache): a reader given them has the bytes it needs made before it reads them.
class TPendingBytes {
public:
    // The bytes' memory, from its start (its size is the stream's).
    virtual const char* PendingData() const = 0;
    // Makes the bytes before `end` (within the memory), and maybe some beyond; answers how far
    // they are made, short of `end` when there are no more. Damage met on the way is raised.
    virtual const char* MakeTo(const char* end) = 0;
    // Makes every byte and checks the whole; damage is raised.
    virtual void MakeAll() = 0;

protected:
    ~TPendingBytes() = default;
};

// Reads the stored forms from bytes in memory, with the same bounds as the device reads: a
// read past the end raises Dbstorage::ECorruptedStorage. The bytes must outlive the reader.
class TBinaryReader {
public:
    TBinaryReader(const char* data, qint64 size)
        : FData(data), FPosition(data), FEnd(data + size), FMade(FEnd)
    {
    }

    // Texts read by ReadText go into these blocks (which must outlive the reader); without
    // them each is an array of its own, as ReadBytes makes.
    void SetTextBlocks(TTextBlocks* blocks) { FTextBlocks = blocks; }
    // The bytes are made by `pending` as they are reached: a read has those it needs made.
    void SetPending(TPendingBytes* pending)
    {
        FPending = pending;
        FMade = FData;
    }

    qint64 Position() const { return FPosition - FData; }
    qint64 BytesLeft() const { return FEnd - FPosition; }

    void ReadRaw(void* data, qint64 size)
    {
        if (size <= 0)
            return;
        if (size > FMade - FPosition)
            Make(size);
        std::memcpy(data, FPosition, size_t(size));
        FPosition += size;
    }
    QByteArray ReadBytes(qint64 size)
    {
        if (size < 0 || size > FMade - FPosition)
            Make(size);
        QByteArray bytes(FPosition, size);
        FPosition += size;
        return bytes;
    }
    // The same bytes as ReadBytes, for a text value that a record keeps.
    QByteArray ReadText(qint64 size)
    {
        if (!FTextBlocks)
            return ReadBytes(size);
        if (size < 0 || size > FMade - FPosition)
            Make(size);
        QByteArray text = FTextBlocks->Take(FPosition, size);
        FPosition += size;
        return text;
    }
    template <class T>
    T ReadLE()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        ReadRaw(&value, sizeof(T));
        return value;
    }

private:
    friend class TReadCursor;

    // `size` bytes from the position, which are not all made: made when they are pending;
    // beyond the end, or beyond what can be made at all, the read is short.
    void Make(qint64 size);
    [[noreturn]] static void RaiseShort();

    const char* FData;
    const char* FPosition;
    const char* FEnd;
    // How far the bytes are made: the end, unless they are pending.
    const char* FMade;
    TTextBlocks* FTextBlocks = nullptr;
    TPendingBytes* FPending = nullptr;
};

// A reader's position taken for a run of reads (the values of one record): it reads exactly as
// the reader reads, holding the position itself for the run, so a record's values are read
// without each read loading and storing the reader's position. The position goes back to the
// reader when the cursor goes, and for a read of the reader itself in between (Lend, then Take).
// Only bytes that are not made yet take a call.
class TReadCursor {
public:
    explicit TReadCursor(TBinaryReader& in) : FIn(in), FPosition(in.FPosition), FMade(in.FMade) {}
    ~TReadCursor() { FIn.FPosition = FPosition; }
    TReadCursor(const TReadCursor&) = delete;
    TReadCursor& operator=(const TReadCursor&) = delete;

    template <class T>
    T ReadLE()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Need(sizeof(T));
        T value;
        std::memcpy(&value, FPosition, sizeof(T));
        FPosition += sizeof(T);
        return value;
    }
    // As TBinaryReader::ReadText, for a size read from the record (never negative).
    QByteArray ReadText(qint64 size)
    {
        Need(size);
        const char* text = FPosition;
        FPosition += size;
        return FIn.FTextBlocks ? FIn.FTextBlocks->Take(text, size) : QByteArray(text, size);
    }

    // The reader, at the cursor's position, for a read of its own; Take resumes after it.
    TBinaryReader& Lend()
    {
        FIn.FPosition = FPosition;
        return FIn;
    }
    void Take()
    {
        FPosition = FIn.FPosition;
        FMade = FIn.FMade;
    }

private:
    void Need(qint64 size)
    {
        if (size > FMade - FPosition)
            FMade = MakeFrom(FIn, FPosition, size);
    }
    // The reader's Make from the position; how far the bytes are made then.
    [[gnu::noinline]] static const char* MakeFrom(TBinaryReader& in, const char* position, qint64 size)
    {
        in.FPosition = position;
        in.Make(size);
        return in.FMade;
    }

    TBinaryReader& FIn;
    const char* FPosition;
    const char* FMade;
};

// Writes the stored forms into memory sized beforehand (the records' BinarySize); writing
// past the end is a fault of the sizing and raises Exception rather than overrunning.
class TBinaryWriter {
public:
    // Writes into memory of a fixed size; writing past its end raises Exception.
    TBinaryWriter(char* data, qint64 size) : FData(data), FPosition(data), FEnd(data + size) {}
    // Writes into the byte array from its start, enlarging it as needed (from `capacity`
    // bytes, doubling); Finish() cuts it to what was written. One pass over what is written
    // instead of one to size it and one to fill it.
    TBinaryWriter(QByteArray& target, qint64 capacity);

    qint64 Position() const { return FPosition - FData; }

    // A growing writer's array is cut to the bytes written.
    void Finish();

    void WriteRaw(const void* data, qint64 size)
    {
        if (size <= 0)
            return;
        if (size > FEnd - FPosition)
            Grow(size);
        std::memcpy(FPosition, data, size_t(size));
        FPosition += size;
    }
    template <class T>
    void WriteLE(T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteRaw(&value, sizeof(T));
    }

private:
    // Makes room for `size` more bytes in a growing writer; a fixed one raises Exception.
    void Grow(qint64 size);

    QByteArray* FTarget = nullptr;
    char* FData;
    char* FPosition;
    char* FEnd;
};

} // namespace Datacore
