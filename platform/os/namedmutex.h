#pragma once
// The named mutex by which copies of a program see one another: a lock file in the user's
// runtime folder, held shared by every running copy for as long as it runs. Like the
// system object it stands in for, it exists while any copy holds it.
#include <QString>

namespace Platform {

// Opens the mutex of that name and holds it until the process ends. True when another
// process held it already (the mutex existed before this call). A mutex that cannot be
// opened at all counts as not held by anyone.
bool CreateNamedMutex(const QString& name);

// A lock file held exclusively while the object lives; whoever asks for it meanwhile waits.
// A file that cannot be opened leaves the object holding nothing.
class TFileLock {
public:
    explicit TFileLock(const QString& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int FFd;
};

} // namespace Platform
