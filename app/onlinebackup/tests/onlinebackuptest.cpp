/*
 * Builds a fresh loopback HTTPS server for each test and points both the online-backup client and
 * the online-backup object at it. Replies are put together here in the service's envelope, so a
 * test queues text and then inspects the bodies the server received. Client and backup object
 * outlive a single test, which is why SetUp resets what an earlier test may have left and TearDown
 * takes back the pointers and callbacks that lead into the fixture.
 */
#include "onlinebackuptest.h"

#include "app/onlinebackup/onlinebackup.h"
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/globalcontainer.h"
#include "storage/request.h"

#include <memory>

namespace Obtest {

QByteArray ServiceReply(const QList<QByteArray>& lines)
{
    // The digest is taken over the trimmed text while the text itself is sent untrimmed, so blank
    // lines at either end do not change it. {"FAIL", "5", "x"} gives FAIL, 5 and x on lines of
    // their own, then the lower-case MD5 of those three lines without the last CR LF.
    const QByteArray text = lines.join("\r\n");
    return text + "\r\n" + MD5HexString(text.trimmed()).toLower() + "\r\n";
}

QByteArray FailReply(int code, const QByteArray& message)
{
    return ServiceReply({"FAIL", QByteArray::number(code), message});
}

QByteArray AccountReply(const QByteArray& session, bool hasPassword, int maxFiles)
{
    return ServiceReply({"obckfld_sessionid=" + session, hasPassword ? "obckfld_haspassword=1" : "obckfld_haspassword=0",
                         "obckfld_maxfilecount=" + QByteArray::number(maxFiles),
                         "obckfld_usermessage=" + QByteArray("Witaj w usłudze").toBase64()});
}

void UseEmptyQmStore()
{
    auto* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    store->SetDataSign("QM510MOR18");
    store->SetArchiveSign("QM120MOR13_BCK");
    store->ClearAll();
}

void BackupAddCustomer()
{
    // ASSERT_GE returns from this helper on failure, and the object is then freed by its
    // unique_ptr. After a successful Insert it must be released, or it would be destroyed while
    // the container still holds it.
    std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(BackupCustomerType, true));
    ASSERT_GE(Dbstorage::GetDBStorage()->FindContainer(BackupCustomerType)->Insert(made.get()), 0);
    made.release();
}

bool TScriptedPrompt::Execute(QString& password)
{
    // A cancelled showing is counted too: with one answer queued, two calls leave Shown at 2, and
    // the second returns false without touching the password.
    ++Shown;
    if (Answers.isEmpty())
        return false;
    password = Answers.takeFirst();
    return true;
}

void TScriptedPrompt::ShowError(const QString& message) { Errors.append(message); }

void OnlineBackupTest::SetUpTestSuite()
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
}

void OnlineBackupTest::SetUp()
{
    // The server comes first because the address and the CA file set below are asked of it.
    Server = std::make_unique<QmTesting::TLoopbackHttpsServer>();
    Client = Network::GetOnlineBackupClient();
    Client->FSessionId.clear();
    Client->FHasPassword = false;
    Client->FMaxFileCount = 0;
    Client->FUserMessage.clear();
    Client->SetLastErrorCode(0);
    Client->Request().Clear();
    Client->FPasswordPrompt = &Prompt;
    Client->FServerAddress = Server->Url(QStringLiteral("/programs/onlinebackup/server.php")).toUtf8();
    Client->FLogin = QStringLiteral("jan.kowalski");
    Client->FApplicationCode = "QM510MOR18";
    Client->FLanguage = 0;
    Client->FHttpsOptions.CAFile = Server->CAFile();
    Client->FHttpsOptions.ConnectTimeoutSeconds = 5;
    Client->FHttpsOptions.StallTimeoutSeconds = 2;

    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    backup->FServerAddress = Client->FServerAddress;
    backup->FLogin = Client->FLogin;
    backup->FApplicationCode = Client->FApplicationCode;
    backup->FLanguage = 0;
    backup->FCAFile = Server->CAFile();
}

void OnlineBackupTest::TearDown()
{
    // Prompt is a member of the fixture and dies with it, while the client lives on, so the
    // pointer must not stay behind.
    Client->FPasswordPrompt = nullptr;
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    backup->OnArchiveRetrieved = nullptr;
    backup->OnBeforeRestore = nullptr;
    backup->OnAfterRestore = nullptr;
    backup->OnTransferProgress = nullptr;
    Server.reset();
}

QList<QByteArray> OnlineBackupTest::Bodies() const
{
    QList<QByteArray> bodies;
    for (const auto& request : Server->Requests())
        bodies.append(request.Body);
    return bodies;
}

} // namespace Obtest
