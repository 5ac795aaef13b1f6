/*
 * Writes a file into a temporary directory and reads it back through the function under test, then
 * asks for a file that was never created and checks the exception's type and text.
 */
#include "platform/os/filestream.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(FileStream, ReadsAWholeFileAndNamesOneThatCannotBeOpenedWithTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dane.ini"));
    // Ten bytes repeated 20000 times make 200000, and the CRLF pairs would show up any newline
    // translation.
    const QByteArray bytes = QByteArray("[A]\r\nx=1\r\n").repeated(20000);
    {
        // The inner scope closes the file, flushing its buffer, before it is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(Platform::ReadFileStream(path), bytes);

    const QString missing = dir.filePath(QStringLiteral("brak.ini"));
    try {
        Platform::ReadFileStream(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const EFileStreamError& e) {
        EXPECT_NE(dynamic_cast<const EFOpenError*>(&e), nullptr);
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot open file \"%1\". %2")
                                   .arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    // The system's reason ends without a stop, whatever its language.
    for (int error : {EACCES, EISDIR, ENOSPC, EROFS})
        EXPECT_FALSE(Platform::SystemErrorMessage(error).endsWith(u'.')) << error;
}

} // namespace
