#include "foundation/replybuffer.h"

#include "platform/os/largepages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Small replies stay small; large ones double, so a reply of n bytes is moved O(log n) times.
constexpr std::size_t ReplyBufferFirstCapacity = std::size_t(64) << 10;

// A reply of tens of megabytes goes into large pages (see platform/os/largepages.h).
constexpr std::size_t LargeReplyCapacity = 2 * Platform::LargePageSize;
// The first large block: past the size from which the C library maps a block apart instead
// of taking it from its heap (a threshold that by default never rises above 32 MiB), so that
// it grows by remapping, which moves no byte; room not yet written is neither cleared nor
// held.
constexpr std::size_t FirstLargeBlock = std::size_t(64) << 20;

} // namespace

TReplyBuffer::~TReplyBuffer()
{
    std::free(FData);
}

void TReplyBuffer::Grow(std::size_t more)
{
    if (more > SIZE_MAX / 4 - FSize)
        throw std::bad_alloc();
    // One byte more than the text is kept free for the terminating NUL of Release.
    const std::size_t doubled = std::max({FSize + more + 1, FCapacity * 2, ReplyBufferFirstCapacity});
    if (doubled < LargeReplyCapacity) {
        char* grown = static_cast<char*>(std::realloc(FData, doubled));
        if (!grown)
            throw std::bad_alloc();
        FData = grown;
        FCapacity = doubled;
        return;
    }
    if (FCapacity < LargeReplyCapacity) {
        // The first large block is asked for its large pages before the text so far is
        // copied into it (a reallocation would copy first and leave the block in small
        // pages); a system that will not promise its room gets asked for the doubled one.
        std::size_t capacity = std::max(doubled, FirstLargeBlock);
        char* grown = static_cast<char*>(std::malloc(capacity));
        if (!grown && capacity > doubled) {
            capacity = doubled;
            grown = static_cast<char*>(std::malloc(capacity));
        }
        if (!grown)
            throw std::bad_alloc();
        Platform::PreferLargePages(grown, capacity);
        if (FSize != 0)
            std::memcpy(grown, FData, FSize);
        std::free(FData);
        FData = grown;
        FCapacity = capacity;
        return;
    }
    // A mapped block is remapped larger, its pages kept; the room added asks for large pages.
    char* grown = static_cast<char*>(std::realloc(FData, doubled));
    if (!grown)
        throw std::bad_alloc();
    Platform::PreferLargePages(grown, doubled);
    FData = grown;
    FCapacity = doubled;
}

char* TReplyBuffer::Release()
{
    if (FSize == 0) {
        std::free(FData);
        FData = nullptr;
        FCapacity = 0;
        return nullptr;
    }
    if (FCapacity == FSize)
        Grow(1);
    FData[FSize] = '\0';
    char* text = FData;
    // Giving back the room never written; should the system decline, the larger block serves.
    if (char* fitted = static_cast<char*>(std::realloc(text, FSize + 1)))
        text = fitted;
    FData = nullptr;
    FSize = 0;
    FCapacity = 0;
    return text;
}
