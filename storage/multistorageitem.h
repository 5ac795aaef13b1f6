#pragma once
// One company folder under the root of the company folders: its three-digit name and the
// description kept in its "info" file. It also copies the company's data files between
// folders when the user switches between single- and multi-company mode.
#include <QString>

class TMultiStorage;

class TMultiStorageItem {
public:
    TMultiStorageItem(TMultiStorage* owner, const QString& folder);
    TMultiStorageItem(const TMultiStorageItem&) = delete;
    TMultiStorageItem& operator=(const TMultiStorageItem&) = delete;

    // Copies the owner's data files from one folder into another and renews the company's
    // sub-folders there. Every file is first copied and synced under a temporary name beside
    // its target, and the targets are replaced only when every copy succeeded and every
    // target is a file or absent; the old targets are set aside until every new file is in
    // place and put back when one fails, so a failure never leaves a company with half of
    // its files. A file missing in the source is skipped and its target is left as it was.
    // Each source is held with an exclusive lock while it is read.
    virtual bool CopyDataFiles(const QString& sourceFolder, const QString& destFolder);
    // The same, failing at once when any source is locked by another program, and with a file
    // missing in the source becoming an empty file in the destination.
    virtual bool CopyDataFilesLocked(const QString& sourceFolder, const QString& destFolder);
    virtual ~TMultiStorageItem();
    virtual bool Select();
    virtual bool Remove();
    virtual bool LoadDescription();
    // Creates the company folder (private) when it is missing, then writes the "info" file.
    virtual bool SaveDescription();
    virtual bool ImportFromFolder(const QString& sourceFolder);
    virtual bool ImportFromSingleFolder();
    virtual bool ExportToSingleFolder();

    TMultiStorage* GetOwner() const { return FOwner; }
    const QString& GetFolder() const { return FFolder; }
    const QString& GetDescription() const { return FDescription; }
    void SetDescription(const QString& description) { FDescription = description; }
    // The company folder's full path without a trailing "/" (empty without an owner).
    QString FolderPath() const;

private:
    bool CopyFiles(const QString& sourceFolder, const QString& destFolder, bool lockedAtOnce);

    TMultiStorage* FOwner;
    QString FFolder;
    QString FDescription;
};
