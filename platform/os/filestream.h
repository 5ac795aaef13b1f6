#pragma once
// The file stream's failures as the run time raises them: a file that cannot be created or
// opened is named with the system's reason, "Cannot create file "<name>". <reason>", the
// reason without a closing stop, so that a message quoting it goes on after it as one sentence.
#include "platform/os/exception.h"
#include "platform/os/filekind.h"

#include <QByteArray>
#include <QString>

class EStreamError : public Exception {
public:
    using Exception::Exception;
    ~EStreamError() override;
};

class EFileStreamError : public EStreamError {
public:
    using EStreamError::EStreamError;
    ~EFileStreamError() override;
};

// The file could not be created or written over.
class EFCreateError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
    ~EFCreateError() override;
};

// The file could not be opened or read.
class EFOpenError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
    ~EFOpenError() override;
};

namespace Platform {

// The system's reason for an error number (strerror's text in the messages' language), with
// any closing stop and blanks taken off.
QString SystemErrorMessage(int error);

[[noreturn]] void RaiseFileCreateError(const QString& fileName, const QString& reason);
[[noreturn]] void RaiseFileOpenError(const QString& fileName, const QString& reason);

// The whole content of a file, read as a file stream opened for reading reads it; a file that
// cannot be opened or read raises EFOpenError.
QByteArray ReadFileStream(const QString& fileName);

// Writes the content as a file stream created for writing writes it, through the writer of
// files.h (whole or not at all wherever the folder allows it); a file that cannot be written
// raises EFCreateError with the system's reason.
void WriteFileStream(const QString& fileName, const QByteArray& content, FileKind kind);

} // namespace Platform
