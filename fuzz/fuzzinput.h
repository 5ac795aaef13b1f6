#pragma once
// What several harnesses do with their input: the first byte chooses what the rest is, and a
// reader that takes a file is given the bytes as a whole file.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

struct TFuzzInput {
    uint8_t Selector = 0;
    QByteArray Rest;
};

// False for an empty input, which chooses nothing.
inline bool FuzzSplitInput(const uint8_t* data, size_t size, TFuzzInput& input)
{
    if (size == 0)
        return false;
    input.Selector = data[0];
    input.Rest = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    return true;
}

// The bytes as the whole file; a file that cannot be written stops the run, as the harness
// would otherwise test nothing.
inline void FuzzWriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}
