#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

// The folder for temporary files ($TMPDIR or /tmp).
QString TempFolder();

// Creates a new empty file only the user can read and write (mkstemp, mode 0600) in
// `folder` (the temporary folder when empty), its name starting with `prefix` and ending
// with `suffix`. Returns the path, or an empty string on failure.
QString CreatePrivateTempFile(const QString& folder = QString(), const QString& prefix = QStringLiteral("qm"),
                              const QString& suffix = QString());

// Writes a file so that a failure never leaves a broken one: the content goes to a private
// temporary file in the target's folder, is flushed and synced, and is then renamed over
// the target. On any failure the old file is left as it was and `error` says why.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& target);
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
    QString Target() const { return FTarget; }

private:
    bool Fail(const QString& what);

    QString FTarget;
    QString FTempPath;
    int FFd = -1;
    bool FFailed = false;
    QString FError;
    qint64 FWritten = 0;
};

// The mode a file written over `target` gets: 0600 under the data root, where every file is
// the user's own whatever mode an older file had; elsewhere (a folder the user chose) the
// mode of the file it replaces, and 0600 for a new one.
unsigned ReplacementFileMode(const QString& target);

// One-call form of AtomicFileWriter.
bool WriteFileAtomic(const QString& target, const QByteArray& content, QString* error = nullptr);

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
