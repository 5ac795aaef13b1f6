#pragma once
// A text written piece by piece straight into memory of the C heap, which a C interface then
// hands whole to its caller, who releases it with free(). A reply of a gigabyte is so held
// once: not once in the builder and again in the copy handed out. The memory doubles as it
// grows, and the part not yet written costs no memory. A reply of tens of megabytes is new
// memory every time, and taking it a 4 KiB page at a time, a fault each, costs more than
// writing it: from a few megabytes on, the text moves once into a block the system maps
// apart, in its large pages where it has them, and that block grows by remapping.
#include <QByteArrayView>

#include <cstddef>
#include <cstring>

class TReplyBuffer {
public:
    TReplyBuffer() = default;
    TReplyBuffer(const TReplyBuffer&) = delete;
    TReplyBuffer& operator=(const TReplyBuffer&) = delete;
    ~TReplyBuffer();

    // Raise std::bad_alloc when the memory cannot grow; what was written stays.
    void Append(const char* data, std::size_t size)
    {
        if (size == 0)
            return;
        if (FCapacity - FSize < size)
            Grow(size);
        std::memcpy(FData + FSize, data, size);
        FSize += size;
    }
    void Append(QByteArrayView text) { Append(text.data(), std::size_t(text.size())); }
    void Append(char c)
    {
        if (FCapacity == FSize)
            Grow(1);
        FData[FSize++] = c;
    }

    std::size_t Size() const { return FSize; }
    const char* Data() const { return FData; }

    // The text as one block of exactly Size() + 1 bytes from malloc, its last byte NUL, for
    // the caller to free(); null for the empty text. The buffer is empty afterwards.
    char* Release();

private:
    void Grow(std::size_t more);

    char* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};
