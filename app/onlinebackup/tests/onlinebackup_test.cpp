/*
 * Drives the backup operations against a loopback HTTPS server: a test queues replies with
 * AddReply, calls an operation, then checks the remote folder, the local store or the settings,
 * and the form bodies the server received. Replies are used up in the order they were queued, so
 * they have to be added before the call that needs them. A listing fills the remote folder, and
 * the archive pointers taken from it are what retrieval, deletion, locking and describing work on.
 * The restore tests tell old data from new by the store's object count or by the identity and
 * content of the Settings() object.
 */
#include "onlinebackuptest.h"

#include "app/onlinebackup/onlinebackup.h"
#include "datacore/corruptedstorage.h"
#include "foundation/mysettings.h"
#include "ledger/model/dbstorage.h"
#include "storage/databaseerror.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QBuffer>

using namespace Obtest;
using Onlinebackup::TOnlineBackup;
using Onlinebackup::TRemoteArchive;

namespace {

// The whole XML document travels as one line of the service's reply.
QByteArray ListingReply(const QByteArray& xml) { return ServiceReply({xml}); }

// Wraps the bytes the way a retrieval expects them: base64 inside "contents", so binary or packed
// data can travel in a text reply.
QByteArray ArchiveReply(const QByteArray& bytes)
{
    return ServiceReply({"<archive><contents>" + bytes.toBase64() + "</contents></archive>"});
}

// An archive entry of the folder as a listing would give it.
TRemoteArchive* BackupListOne(TOnlineBackup& backup, QmTesting::TLoopbackHttpsServer& server, int fileType)
{
    // The reply has to be queued before ListArchives asks for it. The file type is the only thing
    // that varies, because it decides what a retrieval does: 1 restores the store, 2 the settings,
    // and 3 restores nothing.
    server.AddReply(ListingReply("<remotefolder><item name=\"k1.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\""
                                 " transfersize=\"40\" creationtime=\"2024-05-06 07:08:09\" filetype=\""
                                 + QByteArray::number(fileType) + "\"/></remotefolder>"));
    backup.ListArchives();
    // The folder owns the archive. The next listing replaces the folder's archives, so the pointer
    // is good only until then.
    return backup.GetRemoteFolder().GetArchive(0);
}

QByteArray BackupStoreArchive(bool pack)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Writes the current store as it stands, so a test can keep this state, change the store and
    // later see the kept state come back. data() gives the whole buffer, wherever the write
    // position is.
    Dbstorage::GetDBStorage()->WriteArchive(buffer, pack);
    return buffer.data();
}

} // namespace

class OnlineBackupOperations : public OnlineBackupTest {
protected:
    void SetUp() override
    {
        // The base class sets up Client, Server and Prompt, which the tests here use directly next
        // to Backup.
        OnlineBackupTest::SetUp();
        Backup = Onlinebackup::GetOnlineBackup();
        // Starting from an empty store makes the object counts exact: one BackupAddCustomer gives
        // a count of 1.
        UseEmptyQmStore();
    }
    TOnlineBackup* Backup = nullptr;
    // What the restore events reported, in the order they ran; a test that runs several rounds
    // clears it for each.
    QStringList Events;
};

TEST_F(OnlineBackupOperations, ConnectCopiesTheServiceParametersAndLogsIn)
{
    // With address and login emptied, the log-in can reach the server and name the user only if
    // Connect fills both in again; the login in the body below shows that it did.
    Client->FServerAddress.clear();
    Client->FLogin.clear();
    Server->AddReply(AccountReply("S1", true, 4));
    Backup->Connect();
    EXPECT_TRUE(Backup->IsConnected());
    EXPECT_TRUE(Backup->HasPassword());
    EXPECT_EQ(Backup->GetMaxFileCount(), 4);
    Backup->Connect();  // connected: nothing is sent
    EXPECT_EQ(Bodies().size(), 1);
    EXPECT_TRUE(Bodies()[0].startsWith("obckfld_action=1&obckfld_login=jan.kowalski&"));
}

TEST_F(OnlineBackupOperations, StoresAThreeByteArchiveFieldForField)
{
    Client->FSessionId = "S1";
    Server->AddReply(ServiceReply({"OK"}));
    Backup->StoreArchive("abc", QStringLiteral("1"));
    // The control sum is 97 + 98 + 99 = 294, and 294 % 255 = 39. The size is that of the raw
    // bytes, 3, while the content is their base64, "YWJj". The session comes last because it is
    // added at sending time.
    EXPECT_EQ(Bodies(), QList<QByteArray>{"obckfld_action=4&obckfld_controlsum=39&obckfld_archivesize=3"
                                          "&obckfld_archivecontent=YWJj&obckfld_appcode=QM510MOR18&obckfld_filetype=1"
                                          "&PHPSESSID=S1"});
    EXPECT_EQ(Backup->FStoreTotal, 5);
    // The request is left empty, so the fields of this archive cannot leak into the next
    // operation.
    EXPECT_EQ(Client->Request().GetCount(), 0u);
}

TEST_F(OnlineBackupOperations, ControlSumSamplesEveryStepthByte)
{
    // For three bytes the step is 1, so every byte counts: 294 % 255 = 39.
    EXPECT_EQ(Onlinebackup::ArchiveControlSum("abc"), 39u);
    EXPECT_EQ(Onlinebackup::ArchiveControlSum(QByteArray()), 0u);
    QByteArray thousand(1000, '\0');
    quint32 expected = 0;
    // For 1000 bytes the step is 3, and the loop marks the positions 0, 3, ... 999. These 334
    // bytes of 200 add up to 66800, and 66800 % 255 = 245. The value 200 also checks that bytes
    // count as unsigned: read as signed, each would add -56.
    for (int i = 0; i < 1000; i += 3) {
        thousand[i] = char(200);
        expected += 200;
    }
    EXPECT_EQ(Onlinebackup::ArchiveControlSum(thousand), expected % 255);
}

TEST_F(OnlineBackupOperations, StoringSettingsSendsTheirIniText)
{
    Server->AddReply(ServiceReply({"OK"}));
    Backup->StoreSettings();
    // File type 2 marks the archive as settings; the same number in a listing makes a retrieval
    // restore the settings instead of the store.
    EXPECT_TRUE(Bodies()[0].contains("&obckfld_filetype=2"));
}

TEST_F(OnlineBackupOperations, ListingReadsMixedCaseAndDefaults)
{
    // The first item carries all optional attributes, the second none of them, so the second shows
    // the defaults: file type 1 and not locked. The description is base64 in the listing and plain
    // text in the model.
    Server->AddReply(ListingReply(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RemoteFolder>"
        "<Item name=\"a.bck\" appname=\"Księgi\" appcode=\"QM510MOR18\" size=\"10\" transfersize=\"20\""
        " creationtime=\"2024-05-06 07:08:09\" description=\""
        + QByteArray("Kopia przed zamknięciem roku").toBase64() + "\" locked=\"1\" folder=\"3\" filetype=\"2\"/>"
        "<item name=\"b.bck\" appname=\"qm\" appcode=\"X\" size=\"1\" transfersize=\"2\" creationtime=\"2024-05-06\"/>"
        "<structure><subfolder id=\"1\" name=\"Wszystkie\" parent=\"-1\"/><subfolder id=\"3\" name=\"Firma\"/>"
        "<Subfolder id=\"4\" name=\"x\" parent=\"1\"/><subfolder id=\"5\" name=\"Rok\" parent=\"1\"/></structure>"
        "</RemoteFolder>"));
    Backup->ListArchives();
    const auto& folder = Backup->GetRemoteFolder();
    ASSERT_EQ(folder.GetArchiveCount(), 2);
    const TRemoteArchive* a = folder.GetArchive(0);
    EXPECT_EQ(a->FName, QStringLiteral("a.bck"));
    EXPECT_EQ(a->FAppName, QStringLiteral("Księgi"));
    EXPECT_EQ(a->FSize, 10);
    EXPECT_EQ(a->FTransferSize, 20);
    EXPECT_EQ(a->FDescription, QStringLiteral("Kopia przed zamknięciem roku"));
    EXPECT_TRUE(a->FLocked);
    EXPECT_EQ(a->FFolder, 3);
    EXPECT_EQ(a->FFileType, 2);
    EXPECT_GT(double(a->FCreationTime), 0.0);
    const TRemoteArchive* b = folder.GetArchive(1);
    EXPECT_EQ(b->FFileType, 1);
    EXPECT_FALSE(b->FLocked);
    // A creation time without a time of day is still read as a date.
    EXPECT_GT(double(b->FCreationTime), 0.0);
    // The subfolder without a parent is skipped, "Subfolder" is not one.
    const auto& structure = folder.Structure();
    ASSERT_EQ(structure.GetSubfolderCount(), 2);
    EXPECT_EQ(structure.GetAllArchivesEntry()->FName, QStringLiteral("Wszystkie"));
    // Of the four entries the ids 1 and 5 remain, so index 1 is id 5. An index counts the
    // subfolders kept, not the elements in the document.
    EXPECT_EQ(structure.GetSubfolder(1)->FId, 5);
}

TEST_F(OnlineBackupOperations, AnItemWithoutTransferSizeEndsTheListingKeepingEarlierItems)
{
    // Only the second item lacks "transfersize". The creation time "x" is no date, yet it does not
    // make an item fail, as the first one is kept.
    Server->AddReply(ListingReply(
        "<remotefolder><item name=\"a\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\" creationtime=\"x\"/>"
        "<item name=\"b\" appname=\"q\" appcode=\"c\" size=\"1\" creationtime=\"x\"/>"
        "<item name=\"c\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\" creationtime=\"x\"/></remotefolder>"));
    try {
        Backup->ListArchives();
        FAIL() << "no error";
    } catch (const Network::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowa odpowiedź serwera."));
    }
    // The third item is complete but is not read any more: reading stops at the failing one, so a
    // caller that catches the error may find a partly filled folder.
    ASSERT_EQ(Backup->GetRemoteFolder().GetArchiveCount(), 1);
    EXPECT_EQ(Backup->GetRemoteFolder().GetArchive(0)->FName, QStringLiteral("a"));
}

TEST_F(OnlineBackupOperations, DamagedOrHostileListingsAreInvalidReplies)
{
    // In order: XML that breaks off, a wrong root element, an entity that points to a local file,
    // and nested entity declarations. The last body has the right root and uses none of its
    // entities, and is refused all the same.
    const QByteArray bodies[] = {
        "<remotefolder><item",
        "<folder/>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><remotefolder><item name=\"&e;\"/></remotefolder>",
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><remotefolder/>",
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.constData());
        Server->AddReply(ListingReply(body));
        EXPECT_THROW(Backup->ListArchives(), Network::EDatabaseError);
    }
}

TEST_F(OnlineBackupOperations, FailTwoToAListingLogsInAgainAndReturnsTheSecondListing)
{
    Client->FSessionId = "S1";
    // The replies follow the calls: the listing is told the session is lost, the log-in with an
    // empty password is told to give one, the log-in with the prompted password succeeds, and the
    // listing is sent again. That makes four bodies and one prompt.
    Server->AddReply(FailReply(2, "Sesja wygasła"));
    Server->AddReply(FailReply(3, "Podaj hasło"));
    Server->AddReply(AccountReply("S2"));
    Server->AddReply(ListingReply("<remotefolder><item name=\"z\" appname=\"q\" appcode=\"c\" size=\"1\""
                                  " transfersize=\"1\" creationtime=\"x\"/></remotefolder>"));
    Prompt.Answers = {QStringLiteral("haslo")};
    Backup->ListArchives();
    EXPECT_EQ(Prompt.Shown, 1);
    EXPECT_EQ(Bodies().size(), 4);
    ASSERT_EQ(Backup->GetRemoteFolder().GetArchiveCount(), 1);
    EXPECT_EQ(Backup->GetRemoteFolder().GetArchive(0)->FName, QStringLiteral("z"));
}

TEST_F(OnlineBackupOperations, DeleteLockAndDescribeChangeTheModelOnlyAfterSuccess)
{
    // The name "a;1" contains the character that joins names in a request, which shows in the
    // bodies checked at the end.
    Server->AddReply(ListingReply(
        "<remotefolder><item name=\"a;1\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\" creationtime=\"x\"/>"
        "<item name=\"b\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\" creationtime=\"x\"/>"
        "<item name=\"c\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\" creationtime=\"x\"/></remotefolder>"));
    Backup->ListArchives();
    auto& folder = Backup->GetRemoteFolder();
    TRemoteArchive* a = folder.GetArchive(0);
    TRemoteArchive* b = folder.GetArchive(1);
    TRemoteArchive* c = folder.GetArchive(2);

    // The service's refusal has to leave the folder as it was: archives are taken out only after
    // an "OK", so all three are still there and the pointers stay usable for the steps below.
    Server->AddReply(FailReply(9, "Kopia jest chroniona"));
    EXPECT_THROW(Backup->DeleteArchives({a, b}), Network::EDatabaseError);
    EXPECT_EQ(folder.GetArchiveCount(), 3);

    Server->AddReply(ServiceReply({"OK"}));
    Backup->LockArchives({a, c});
    EXPECT_TRUE(a->FLocked && c->FLocked && !b->FLocked);
    Server->AddReply(ServiceReply({"OK"}));
    Backup->UnlockArchive(c);
    EXPECT_FALSE(c->FLocked);
    Server->AddReply(ServiceReply({"OK"}));
    Backup->SetArchiveDescription(b, QStringLiteral("Rok 2024 & VAT"));
    EXPECT_EQ(b->FDescription, QStringLiteral("Rok 2024 & VAT"));
    Server->AddReply(ServiceReply({"OK"}));
    // From here on a and b are out of the folder and must not be used; only c is looked at
    // afterwards.
    Backup->DeleteArchives({a, b});
    ASSERT_EQ(folder.GetArchiveCount(), 1);
    EXPECT_EQ(folder.GetArchive(0), c);

    // bodies[0] is the listing. Names are joined with ";" and the whole value is then
    // form-encoded, so "a;1" and "b" travel as "a%3B1%3Bb". A single archive uses the same field
    // with just its own name. In the description spaces become "+" and "&" becomes "%26", which
    // keeps it from ending the field.
    const auto bodies = Bodies();
    EXPECT_EQ(bodies[1], "obckfld_action=6&obckfld_filename=a%3B1%3Bb");
    EXPECT_EQ(bodies[2], "obckfld_action=13&obckfld_filename=a%3B1%3Bc");
    EXPECT_EQ(bodies[3], "obckfld_action=14&obckfld_filename=c");
    EXPECT_EQ(bodies[4], "obckfld_action=15&obckfld_filename=b&obckfld_description=Rok+2024+%26+VAT");
    EXPECT_EQ(bodies[5], "obckfld_action=6&obckfld_filename=a%3B1%3Bb");
}

// An archive's name is the listing's bytes read in the ANSI code page, and goes back to the
// service as it was read: a name with a Polish letter comes back as the UTF-8 of that reading.
TEST_F(OnlineBackupOperations, AnArchiveNameIsReadInTheAnsiCodePageAndSentBackAsRead)
{
    // The second case traced: "ó" is the bytes C3 B3, which Windows-1250 reads as "Ă" and "ł"; as
    // UTF-8 these are C4 82 and C5 82, sent as "%C4%82%C5%82". In the third case the XML reader
    // first turns the entity into "ł", the bytes C5 82, which read as "Ĺ" and "‚". Plain ASCII
    // passes through unchanged.
    const struct {
        const char* listed;  // UTF-8, as the listing carries it
        const char* read;    // UTF-8 of the name as the folder holds it
        const char* sent;    // the request's obckfld_filename
    } cases[] = {
        {"k1.bck", "k1.bck", "k1.bck"},
        {"kopia\xc3\xb3.bck", "kopia\xc4\x82\xc5\x82.bck", "kopia%C4%82%C5%82.bck"},
        {"&#x142;", "\xc4\xb9\xe2\x80\x9a", "%C4%B9%E2%80%9A"},  // an entity for "ł"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        Server->AddReply(ListingReply(QByteArray("<remotefolder><item name=\"") + c.listed
                                      + "\" appname=\"q\" appcode=\"c\" size=\"1\" transfersize=\"1\""
                                        " creationtime=\"x\"/></remotefolder>"));
        Backup->ListArchives();
        // The archive has to be fetched again in each round, because the new listing has replaced
        // the one before.
        TRemoteArchive* archive = Backup->GetRemoteFolder().GetArchive(0);
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(archive->FName, QString::fromUtf8(c.read));
        // Locking is used here only because it sends the name back; the name in the body must
        // match what the folder holds, not what was listed.
        Server->AddReply(ServiceReply({"OK"}));
        Backup->LockArchive(archive);
        EXPECT_EQ(Bodies().last(), QByteArray("obckfld_action=13&obckfld_filename=") + c.sent);
    }
}

TEST_F(OnlineBackupOperations, RemindPasswordTakesTheLastMessage)
{
    // With two messages the later one wins.
    Server->AddReply(ServiceReply({"<remindpassword><message>pierwsza</message><message>Hasło wysłano.</message>"
                                   "</remindpassword>"}));
    QString message = QStringLiteral("bez zmian");
    Backup->RemindPassword(message);
    EXPECT_EQ(message, QStringLiteral("Hasło wysłano."));
    EXPECT_EQ(Bodies()[0], "obckfld_action=10&obckfld_login=jan.kowalski&obckfld_clientver=QM510MOR18&obckfld_clientlang=0");
    // A reply without a message is accepted and leaves the caller's string alone, so it still
    // holds the text of the call before. A caller therefore has to preset it to something
    // meaningful.
    Server->AddReply(ServiceReply({"<remindpassword/>"}));
    Backup->RemindPassword(message);
    EXPECT_EQ(message, QStringLiteral("Hasło wysłano."));
    Server->AddReply(ServiceReply({"<other/>"}));
    EXPECT_THROW(Backup->RemindPassword(message), Network::EDatabaseError);
}

// The message is 8-bit text of the ANSI code page: a character the code page has no place for
// comes out as "?".
TEST_F(OnlineBackupOperations, TheResetMessageIsTextOfTheAnsiCodePage)
{
    // The dash "–" and the Polish letters exist in Windows-1250 and survive; the arrow and the
    // check mark do not, and each becomes a single "?".
    const std::pair<const char*, const char*> cases[] = {
        {"Hasło wysłano – sprawdź pocztę.", "Hasło wysłano – sprawdź pocztę."},
        {"Hasło → poczta ✓", "Hasło ? poczta ?"},
    };
    for (const auto& [sent, shown] : cases) {
        Server->AddReply(ServiceReply({QByteArray("<remindpassword><message>") + sent + "</message></remindpassword>"}));
        QString message;
        Backup->RemindPassword(message);
        EXPECT_EQ(message, QString::fromUtf8(shown)) << sent;
    }
}

TEST_F(OnlineBackupOperations, RetrievalRestoresTheStoreBetweenTheRestoreEvents)
{
    BackupAddCustomer();
    // The archive is taken while the store holds one customer. Each round below adds another, so a
    // count of 2 means the old store and 1 the restored one.
    const QByteArray oneCustomer = BackupStoreArchive(false);
    TRemoteArchive* archive = BackupListOne(*Backup, *Server, 1);

    // The event runs while the old data is still in place, which is why it counts 2;
    // OnAfterRestore runs once the archive has been loaded and counts 1.
    Backup->OnBeforeRestore = [this](TOnlineBackup*, TRemoteArchive*) {
        Events << QStringLiteral("before %1").arg(Dbstorage::GetDBStorage()->ObjectCount(BackupCustomerType));
    };
    Backup->OnAfterRestore = [this](TOnlineBackup*, TRemoteArchive*) {
        Events << QStringLiteral("after %1").arg(Dbstorage::GetDBStorage()->ObjectCount(BackupCustomerType));
    };
    // The second round starts from the restored store with one customer, so adding one gives 2
    // again and both rounds expect the same events. A packed archive is recognised by the
    // retrieval itself; the listing says nothing about packing.
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        Events.clear();
        BackupAddCustomer();
        Server->AddReply(ArchiveReply(packed ? Zipex::ZipData(oneCustomer) : oneCustomer));
        EXPECT_TRUE(Backup->RetrieveArchive(archive));
        EXPECT_EQ(Events, (QStringList{"before 2", "after 1"}));
        EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(BackupCustomerType), 1u);
    }
    EXPECT_EQ(Bodies().last(), "obckfld_action=5&obckfld_filename=k1.bck");
    // The total is the "transfersize" of 40 from the listing, not the length of the reply.
    EXPECT_EQ(Backup->FRetrieveTotal, 40);
}

TEST_F(OnlineBackupOperations, NoRestoreFromADamagedArchive)
{
    BackupAddCustomer();
    TRemoteArchive* archive = BackupListOne(*Backup, *Server, 1);
    bool after = false;
    Backup->OnAfterRestore = [&](TOnlineBackup*, TRemoteArchive*) { after = true; };

    // Three kinds of damage with two kinds of error. Contents that decode but are no sound store
    // archive raise ECorruptedStorage; contents that are not base64, or a "contents" element that
    // is there but empty, are faults of the reply and raise EDatabaseError. An absent element is a
    // different case and counts as an empty archive.
    Server->AddReply(ArchiveReply("QM120MOR13_BCK and then nothing sound"));
    EXPECT_THROW(Backup->RetrieveArchive(archive), Dbstorage::ECorruptedStorage);
    Server->AddReply(ServiceReply({"<archive><contents>!!!</contents></archive>"}));
    EXPECT_THROW(Backup->RetrieveArchive(archive), Network::EDatabaseError);
    Server->AddReply(ServiceReply({"<archive><contents></contents></archive>"}));
    EXPECT_THROW(Backup->RetrieveArchive(archive), Network::EDatabaseError);

    // No failure may reach the after-restore event or touch the customer already in the store.
    EXPECT_FALSE(after);
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(BackupCustomerType), 1u);
}

TEST_F(OnlineBackupOperations, HandlerMayDeclineAndUserFilesRestoreNothing)
{
    TRemoteArchive* archive = BackupListOne(*Backup, *Server, 1);
    int restores = 0;
    Backup->OnBeforeRestore = [&](TOnlineBackup*, TRemoteArchive*) { ++restores; };
    QByteArray seen;
    // The handler sees the decoded contents before anything is restored. Setting restore to false
    // ends the retrieval, which then returns false without raising OnBeforeRestore.
    Backup->OnArchiveRetrieved = [&](TOnlineBackup*, TRemoteArchive*, bool& restore, QBuffer& contents) {
        seen = contents.data();
        restore = false;
    };
    Server->AddReply(ArchiveReply("abc"));
    EXPECT_FALSE(Backup->RetrieveArchive(archive));
    EXPECT_EQ(seen, "abc");

    Backup->OnArchiveRetrieved = nullptr;
    // Changing the type in the model is enough, since the retrieval goes by the archive's own
    // type. For type 3 it returns true although nothing is restored: the result tells that the
    // retrieval was not declined, not that data changed.
    archive->FFileType = 3;
    Server->AddReply(ArchiveReply("abc"));
    EXPECT_TRUE(Backup->RetrieveArchive(archive));
    EXPECT_EQ(restores, 0);
}

// A reply without "contents" is an empty archive: an empty settings archive puts every setting
// back to its default, as the restore question warns; a store archive restores nothing and is
// refused as damaged before the restore begins; a user's file is handed on empty.
TEST_F(OnlineBackupOperations, AReplyWithoutContentsIsAnEmptyArchive)
{
    BackupAddCustomer();
    // Defaults tells whether the settings object must have been replaced by a new one with default
    // values. The refused store archive has no "before", as the check comes ahead of that event.
    const struct {
        int FileType;
        bool Refused;
        QStringList Events;
        bool Defaults;
    } cases[] = {
        {1, true, {"retrieved 0"}, false},
        {2, false, {"retrieved 0", "before", "after"}, true},
        {3, false, {"retrieved 0"}, false},
    };
    Backup->OnArchiveRetrieved = [this](TOnlineBackup*, TRemoteArchive*, bool&, QBuffer& contents) {
        Events << QStringLiteral("retrieved %1").arg(contents.size());
    };
    Backup->OnBeforeRestore = [this](TOnlineBackup*, TRemoteArchive*) { Events << QStringLiteral("before"); };
    Backup->OnAfterRestore = [this](TOnlineBackup*, TRemoteArchive*) { Events << QStringLiteral("after"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileType);
        // Each round starts with fresh settings whose hint flag is switched off. The default is
        // on, so a restored default can be told from settings left alone.
        RecreateSettings();
        Settings()->SetShowOnlineBackupHint(false);
        const TMySettings* settings = Settings();
        Events.clear();
        TRemoteArchive* archive = BackupListOne(*Backup, *Server, c.FileType);
        Server->AddReply(ServiceReply({"<archive/>"}));
        if (c.Refused)
            EXPECT_THROW(Backup->RetrieveArchive(archive), Dbstorage::ECorruptedStorage);
        else
            EXPECT_TRUE(Backup->RetrieveArchive(archive));
        EXPECT_EQ(Events, c.Events);
        EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(BackupCustomerType), 1u);
        // Compares object identity: a settings restore puts a new object in place, so a pointer
        // from before it must not be used afterwards.
        EXPECT_EQ(Settings() != settings, c.Defaults);
        EXPECT_EQ(Settings()->ShowOnlineBackupHint(), c.Defaults);
    }
    // Leaves default settings behind, because the last round ends with the hint switched off.
    RecreateSettings();
}

TEST_F(OnlineBackupOperations, SettingsRestoreReplacesTheSettings)
{
    TRemoteArchive* archive = BackupListOne(*Backup, *Server, 2);
    RecreateSettings();
    Settings()->SetShowOnlineBackupHint(false);
    QByteArray stored;
    // Saves the settings with the hint off, then goes back to defaults. The assertion that the
    // hint is on again makes sure that the final "off" can only come from the archive.
    Settings()->SaveToStream(stored);
    RecreateSettings();
    ASSERT_TRUE(Settings()->ShowOnlineBackupHint());
    TMySettings* before = Settings();
    Server->AddReply(ArchiveReply(stored));
    EXPECT_TRUE(Backup->RetrieveArchive(archive));
    // Code that keeps the result of Settings() across a restore would hold the replaced object.
    EXPECT_NE(Settings(), before);
    EXPECT_FALSE(Settings()->ShowOnlineBackupHint());
    RecreateSettings();
}
