#pragma once
// The operations of the online-backup service as the windows use them: connect, list the
// remote folder, store the books or the settings as a new archive, retrieve an archive and
// restore from it, delete, protect and describe archives, and the account password. Each
// fills the client's request with one action, sends it and reads the reply into the folder.
#include "app/onlinebackup/onlinebackupclient.h"
#include "app/onlinebackup/remotefolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QBuffer;

namespace Onlinebackup {

using TArchiveRetrievedEvent =
    std::function<void(class TOnlineBackup* sender, TRemoteArchive* archive, bool& restore, QBuffer& contents)>;
using TRestoreEvent = std::function<void(class TOnlineBackup* sender, TRemoteArchive* archive)>;

class TOnlineBackup {
public:
    TOnlineBackup();
    virtual ~TOnlineBackup();
    TOnlineBackup(const TOnlineBackup&) = delete;
    TOnlineBackup& operator=(const TOnlineBackup&) = delete;

    virtual TRemoteFolder& GetRemoteFolder();
    virtual bool IsConnected() const;
    virtual bool HasPassword() const;
    virtual qint32 GetMaxFileCount() const;
    virtual QByteArray GetUserMessage() const;
    // Sends the archive with its file type ("1" store archive, "2" settings).
    virtual void StoreArchive(const QByteArray& archive, const QString& fileType);
    // Logs in unless connected (may ask for the account password).
    virtual void Connect();
    virtual void Disconnect();
    // Replaces the folder's archives (and, when the reply has one, its structure).
    virtual void ListArchives();
    virtual void StoreData();
    virtual void StoreSettings();
    // Retrieves the archive and restores the store (file type 1) or the settings (2) from it;
    // false when OnArchiveRetrieved declined the restore.
    virtual bool RetrieveArchive(TRemoteArchive* archive);
    virtual void DeleteArchive(TRemoteArchive* archive);
    virtual void DeleteArchives(const QList<TRemoteArchive*>& archives);
    virtual void LockArchive(TRemoteArchive* archive);
    virtual void UnlockArchive(TRemoteArchive* archive);
    virtual void LockArchives(const QList<TRemoteArchive*>& archives);
    virtual void UnlockArchives(const QList<TRemoteArchive*>& archives);
    virtual void SetArchiveDescription(TRemoteArchive* archive, const QString& text);
    virtual void CreatePassword(const QString& password, const QString& email);
    virtual void ChangePassword(const QString& password, const QString& email);
    // The service's message about the reset; `message` stays as passed when there is none.
    virtual void RemindPassword(QString& message);

    QByteArray FServerAddress;
    QString FLogin;
    QByteArray FApplicationCode;
    qint32 FLanguage = -1;
    // A further trusted CA file for the service's certificate (empty: the system's store).
    QString FCAFile;

    TArchiveRetrievedEvent OnArchiveRetrieved;
    TRestoreEvent OnBeforeRestore;
    TRestoreEvent OnAfterRestore;
    Network::TTransferProgressEvent OnTransferProgress;
    qint64 FRetrieveTotal = 0;
    qint64 FStoreTotal = 0;

private:
    void SendArchiveList(const char* action, const QList<TRemoteArchive*>& archives);
    void RestoreStore(TRemoteArchive* archive, QBuffer& contents);
    void RestoreSettings(TRemoteArchive* archive, const QByteArray& contents);

    TRemoteFolder FRemoteFolder;
};

// The program's one online-backup object.
TOnlineBackup* GetOnlineBackup();

// The service's reply to a listing, read into the folder as ListArchives reads it. Raises
// EDatabaseError "Nieprawidłowa odpowiedź serwera." for a reply that is no listing.
void ReadArchiveListReply(const QByteArray& reply, TRemoteFolder& folder);
// The archive's bytes in the service's reply to a retrieval: the Base64 text of the "contents"
// of its "archive" element, decoded. Raises the same error for a reply that is not one, an
// empty "contents" or text that is no Base64; empty when the reply has no "contents".
QByteArray ReadArchiveReply(QByteArray reply);

// The sample checksum the service checks a stored archive with: the bytes at every step-th
// offset (step 1 up to 255 bytes, else length / 255) summed as an unsigned 32-bit number,
// modulo 255.
quint32 ArchiveControlSum(const QByteArray& archive);

// The service's rule for a new account password, tested on the password as it is sent, in
// the ANSI code page (a character the page lacks is "?"): at least 8 characters, each a
// letter a-z or A-Z, a digit, or one of the special characters of codes 33-47, 58-64, 91-95
// and 123-125 (no space, backquote, tilde or letter outside a-z), with at least one
// lower-case letter, one upper-case letter and one digit.
bool IsValidOnlineBackupPassword(const QString& password);

} // namespace Onlinebackup
