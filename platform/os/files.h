#pragma once
#include "platform/os/filekind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

// The folder for temporary files ($TMPDIR or /tmp), an absolute path, also when the folder
// does not exist: a file cannot then be made in it.
QString TempFolder();

// Creates a new empty file only the user can read and write (mkstemp, mode 0600) in
// `folder` (the temporary folder when empty), its name starting with `prefix` and ending
// with `suffix`. Returns the path, or an empty string on failure.
QString CreatePrivateTempFile(const QString& folder = QString(), const QString& prefix = QStringLiteral("qm"),
                              const QString& suffix = QString());

// True only for an existing regular file or a symbolic link that leads to one: a folder of
// the name is no file.
bool FileExists(const QString& path);
// True only for an existing folder or a symbolic link that leads to one.
bool DirectoryExists(const QString& path);

// Writes a file so that a failure never leaves a broken one: the content goes to a private
// temporary file in the folder of the file, is flushed and synced, and is then renamed over
// it. On any failure the old file is left as it was and `error` says why.
// The file keeps its nature as a plain write would: one the user may not write is refused
// with the error the system gives an open for writing; a symbolic link (a chain of them) has
// its final target written and stays a link, a dangling one gets its target created, and a
// link a stranger left in a shared sticky folder (/tmp) is not followed, as the kernel follows
// none there; the mode follows the kind.
// A folder the user may not write into takes no temporary file. There a new file is refused,
// and so is the program's own file (FileKind::Private), which is never written but whole; an
// existing file the user names and may write is written in place, as a plain save writes it:
// the content is held until Commit, which takes room for it first and then overwrites the
// file, so only a failure in the middle of that overwrite can leave it broken.
class AtomicFileWriter {
public:
    AtomicFileWriter(const QString& target, FileKind kind);
    ~AtomicFileWriter(); // an uncommitted writer removes its temporary file
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open();
    bool Write(const char* data, qint64 length);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    // Flushes, syncs and renames over the target. False when any step (or any earlier
    // write) failed; the target is then untouched.
    bool Commit();
    void Cancel();
    QString Error() const { return FError; }
    // The system's reason of the failure alone, as SystemErrorMessage words it.
    QString Reason() const { return FReason; }
    QString Target() const { return FTarget; }

private:
    bool Fail(const QString& what, const QString& reason);
    bool FailErrno(int error);
    bool FailErrno(const QString& what, int error);
    bool OpenInPlace();
    bool CommitInPlace();

    QString FTarget;
    FileKind FKind;
    QString FWritePath; // the target with its links followed: the file that is replaced
    QString FTempPath;
    int FFd = -1;
    bool FFailed = false;
    QString FError;
    QString FReason;
    qint64 FWritten = 0;
    bool FReplaces = false; // a file stood at FWritePath when the writer opened
    unsigned FMode = 0;     // ... with this mode
    unsigned FOwner = 0;    // ... and this owner and group
    unsigned FGroup = 0;
    bool FInPlace = false; // FFd is the target itself, written at Commit from FHeld
    QByteArray FHeld;
};

// One-call form of AtomicFileWriter.
bool WriteFileAtomic(const QString& target, const QByteArray& content, FileKind kind, QString* error = nullptr);

// Removes the temporary files that AtomicFileWriter leaves in the folder when its process is
// killed during a save: only regular files of this user named as the writer names them
// (".<name>.XXXXXX.tmp") and last written before the running process started, since a newer
// one may be another running copy's save in progress. Sub-folders are not looked at. Returns
// the names removed.
QStringList RemoveStaleAtomicFiles(const QString& folder);

// Test seam: called before every write of an AtomicFileWriter with the bytes written so far
// and the length about to be written; returning false makes that write fail.
void SetAtomicWriteHook(std::function<bool(qint64 written, qint64 length)> hook);

} // namespace Platform
