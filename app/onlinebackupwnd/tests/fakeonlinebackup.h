/*
 * Replaces the service's side of the windows under test with state held in memory. A test fills
 * the public fields first and then drives a window. ListArchives parses the listing text into the
 * inherited remote folder, and the delete, lock and description calls edit that folder's archives
 * in place. Transfers report back to the window through the inherited handlers, and Calls keeps
 * the order of those requests that log themselves.
 */
#pragma once
// A stand-in for the service object: it keeps a remote folder made from a listing and
// records what the windows asked of it, without any exchange.
#include "app/onlinebackup/onlinebackup.h"
#include "foundation/xmlutils.h"

#include <QBuffer>
#include <QStringList>

class TFakeOnlineBackup : public Onlinebackup::TOnlineBackup {
public:
    bool IsConnected() const override { return Connected; }
    bool HasPassword() const override { return Password; }
    qint32 GetMaxFileCount() const override { return 50; }
    QByteArray GetUserMessage() const override { return UserMessage; }
    void Connect() override
    {
        Calls << QStringLiteral("Connect");
        Connected = true;
    }
    void Disconnect() override
    {
        Calls << QStringLiteral("Disconnect");
        Connected = false;
    }
    void ListArchives() override
    {
        Calls << QStringLiteral("ListArchives");
        const XmlDocument document = XmlParseText(Listing);
        GetRemoteFolder().ReadXml(document.get());
        // Descriptions pair with archives by position, and the shorter of the two ends the loop,
        // so an archive beyond the list keeps what the XML gave it.
        for (int i = 0; i < GetRemoteFolder().GetArchiveCount() && i < Descriptions.size(); ++i)
            GetRemoteFolder().GetArchive(i)->FDescription = Descriptions[i];
    }
    void StoreData() override
    {
        Calls << QStringLiteral("StoreData");
        // The total is set before anything is reported, because the 100 bytes below are measured
        // against it and come out as 50%.
        FStoreTotal = 200;
        // Runs before the progress report, so a test can act in the middle of the transfer, such
        // as by pressing the abort button.
        if (OnStore)
            OnStore();
        if (OnTransferProgress)
            OnTransferProgress(Https::TWorkMode::Write, 100);
    }
    bool RetrieveArchive(Onlinebackup::TRemoteArchive* archive) override
    {
        Calls << QStringLiteral("RetrieveArchive ") + archive->FName;
        // The handler works on a buffer over this copy, so nothing it does there alters Contents.
        QByteArray bytes = Contents;
        QBuffer contents(&bytes);
        contents.open(QIODevice::ReadWrite);
        bool restore = true;
        if (OnArchiveRetrieved) {
            // The handler may clear restore. The call then ends before the "Restored" entry, so a
            // test can tell a mere download from a restore by that entry's absence.
            OnArchiveRetrieved(this, archive, restore, contents);
            if (!restore)
                return false;
        }
        Calls << QStringLiteral("Restored ") + archive->FName;
        return true;
    }
    void DeleteArchives(const QList<Onlinebackup::TRemoteArchive*>& archives) override
    {
        for (Onlinebackup::TRemoteArchive* archive : archives) {
            // The name is logged first, so the entry does not depend on the archive outliving its
            // removal.
            Calls << QStringLiteral("Delete ") + archive->FName;
            GetRemoteFolder().RemoveArchive(archive);
        }
    }
    void LockArchives(const QList<Onlinebackup::TRemoteArchive*>& archives) override
    {
        for (Onlinebackup::TRemoteArchive* archive : archives)
            archive->FLocked = true;
    }
    void UnlockArchives(const QList<Onlinebackup::TRemoteArchive*>& archives) override
    {
        for (Onlinebackup::TRemoteArchive* archive : archives)
            archive->FLocked = false;
    }
    void SetArchiveDescription(Onlinebackup::TRemoteArchive* archive, const QString& text) override
    {
        archive->FDescription = text;
    }
    void CreatePassword(const QString& password, const QString&) override
    {
        Calls << QStringLiteral("CreatePassword ") + password;
        Password = true;
    }

    bool Connected = false;
    bool Password = false;
    QByteArray UserMessage;
    QByteArray Listing;
    QStringList Descriptions;
    QByteArray Contents;
    std::function<void()> OnStore;
    QStringList Calls;
};
