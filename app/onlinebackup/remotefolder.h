#pragma once
// The remote folder as the last listing gave it: its archives in the listing's order and the
// structure of subfolders that the archives name.
#include "app/onlinebackup/remotearchive.h"
#include "datacore/commoncontainer.h"

#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace Onlinebackup {

class TRemoteFolderStructure {
public:
    TRemoteFolderStructure();
    virtual ~TRemoteFolderStructure();
    TRemoteFolderStructure(const TRemoteFolderStructure&) = delete;
    TRemoteFolderStructure& operator=(const TRemoteFolderStructure&) = delete;

    virtual int GetSubfolderCount() const;
    virtual TSubfolder* GetSubfolder(int index) const;
    // The top entry (the first with a negative parent), which stands for all archives; null
    // when there is none.
    virtual TSubfolder* GetAllArchivesEntry() const;
    // A "structure" element: its "subfolder" children replace the subfolders; one that lacks
    // an attribute is skipped.
    virtual void ReadXml(const _xmlNode* element);

private:
    CommonContainer<TSubfolder> FSubfolders;
};

class TRemoteFolder {
public:
    TRemoteFolder();
    virtual ~TRemoteFolder();
    TRemoteFolder(const TRemoteFolder&) = delete;
    TRemoteFolder& operator=(const TRemoteFolder&) = delete;

    // A "remotefolder" document (element names in any letter case). The archives are
    // replaced; a failing item ends the reading with the archives before it kept. Raises
    // EDatabaseError "Nieprawidłowa odpowiedź serwera.".
    virtual void ReadXml(const _xmlDoc* document);
    virtual int GetArchiveCount() const;
    virtual TRemoteArchive* GetArchive(int index) const;
    // Takes the archive out of the folder and frees it.
    virtual void RemoveArchive(TRemoteArchive* archive);

    TRemoteFolderStructure& Structure() const { return *FStructure; }

private:
    CommonContainer<TRemoteArchive> FArchives;
    std::unique_ptr<TRemoteFolderStructure> FStructure;
};

} // namespace Onlinebackup
