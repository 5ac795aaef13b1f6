#pragma once
// One entry of the service's listing: an archive of the remote folder, and a subfolder of the
// folder's structure. Each reads itself from its element of the listing's XML.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

struct _xmlNode;

namespace Onlinebackup {

class TRemoteArchive {
public:
    TRemoteArchive() = default;
    virtual ~TRemoteArchive();
    // An "item" element. Raises EDatabaseError "Nieprawidłowa odpowiedź serwera." when one of
    // name, appname, appcode, size, transfersize and creationtime is missing.
    virtual void ReadXml(const _xmlNode* element);

    QString FAppName;
    QString FName;
    QByteArray FAppCode;
    qint32 FFileType = 1;  // 1 store archive, 2 settings, 3 a user's file
    TDateTime FCreationTime;
    qint32 FSize = 0;
    qint32 FTransferSize = 0;
    QString FDescription;
    bool FLocked = false;
    qint32 FFolder = 0;
};

class TSubfolder {
public:
    TSubfolder() = default;
    virtual ~TSubfolder();
    // A "subfolder" element; raises EDatabaseError when id, name or parent is missing.
    virtual void ReadXml(const _xmlNode* element);

    qint32 FId = 0;
    QString FName;
    qint32 FParent = 0;  // negative for the top entry, which stands for all archives
};

} // namespace Onlinebackup
