#pragma once
#include <QtGlobal>

namespace Vcl {

// The class library's abstract byte stream: a position, a size, reads and writes. Errors are
// reported through the results (a short read or write), never thrown. Defined in the header,
// as its memory stream is, so that a headless library can hand a stream to glossa's entries
// without linking the widget layer.
class TStream {
public:
    virtual ~TStream() = default;

    virtual qint64 Read(void* buffer, qint64 count) = 0;
    virtual qint64 Write(const void* buffer, qint64 count) = 0;
    virtual qint64 Size() const = 0;
    // False when the stream cannot take that size.
    virtual bool SetSize(qint64 size) = 0;
    qint64 Position() const { return FPosition; }
    void SetPosition(qint64 position) { FPosition = position < 0 ? 0 : position; }

protected:
    qint64 FPosition = 0;
};

} // namespace Vcl
