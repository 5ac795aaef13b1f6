#include "foundation/replybuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Small replies stay small; large ones double, so a reply of n bytes is moved O(log n) times.
constexpr std::size_t ReplyBufferFirstCapacity = std::size_t(64) << 10;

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
    const std::size_t capacity = std::max({FSize + more + 1, FCapacity * 2, ReplyBufferFirstCapacity});
    char* grown = static_cast<char*>(std::realloc(FData, capacity));
    if (!grown)
        throw std::bad_alloc();
    FData = grown;
    FCapacity = capacity;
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
