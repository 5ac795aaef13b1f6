#include "app/onlinebackup/onlinebackup.h"

#include "datacore/corruptedstorage.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "foundation/xmlutils.h"
#include "ledger/model/dbstorage.h"
#include "platform/os/ansicodec.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QBuffer>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace Onlinebackup {

namespace {

// A reply body as an XML document. A document type declaration has no place in the service's
// replies and is refused before parsing, so a reply can neither name outside entities nor
// expand its own; the size of the text is already bounded by the transport. Archives travel
// as one long Base64 text, so libxml2's limit on one text node is lifted.
XmlDocument BackupParseReply(const QByteArray& text)
{
    if (text.contains("<!DOCTYPE") || text.contains("<!ENTITY"))
        Network::RaiseInvalidServerReply();
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE;
    XmlDocument document(xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, options));
    if (!document || !xmlDocGetRootElement(document.get()))
        Network::RaiseInvalidServerReply();
    return document;
}

// The root element when it has exactly that name; a damaged reply otherwise.
const xmlNode* BackupReplyRoot(const XmlDocument& document, const char* name)
{
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (XmlElementName(root) != name)
        Network::RaiseInvalidServerReply();
    return root;
}

template <class F>
void BackupForEachChild(const xmlNode* parent, const char* name, F&& f)
{
    for (const xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && XmlElementName(child) == name)
            f(child);
}

// Hands the progress handler to the client for one transfer and takes it back on every way
// out.
class TBackupTransfer {
public:
    explicit TBackupTransfer(const Network::TTransferProgressEvent& handler)
    {
        Network::GetOnlineBackupClient()->FOnTransferProgress = handler;
    }
    ~TBackupTransfer() { Network::GetOnlineBackupClient()->FOnTransferProgress = nullptr; }
    TBackupTransfer(const TBackupTransfer&) = delete;
    TBackupTransfer& operator=(const TBackupTransfer&) = delete;
};

Network::TRequest& BackupStartRequest(const char* action)
{
    Network::TRequest& request = Network::GetOnlineBackupClient()->Request();
    request.Clear();
    request.Add("obckfld_action", QString::fromLatin1(action));
    return request;
}

} // namespace

void ReadArchiveListReply(const QByteArray& reply, TRemoteFolder& folder)
{
    const XmlDocument document = BackupParseReply(reply);
    folder.ReadXml(document.get());
}

QByteArray ReadArchiveReply(QByteArray reply)
{
    QByteArray text;
    {
        const XmlDocument document = BackupParseReply(reply);
        // The reply's text leaves memory before the archive is decoded beside the document.
        reply = QByteArray();
        BackupForEachChild(BackupReplyRoot(document, "archive"), "contents", [&](const xmlNode* element) {
            text = XmlContentText(element);
            if (text.isEmpty())
                Network::RaiseInvalidServerReply();
        });
    }
    // With no "contents" at all the archive is empty (an empty one was refused above).
    if (text.isEmpty())
        return QByteArray();
    // The archive is binary: every decoded byte counts, zero bytes too, so the library entry
    // is called itself rather than the text form that stops at the first zero byte.
    QByteArray bytes(text.size(), '\0'); // Base64 never decodes to more bytes than it has characters
    const int count = Textmorph::Textmorph_Base64Decode(text.constData(), bytes.data(), std::uint32_t(bytes.size()));
    // Text that is no Base64 would otherwise restore an empty archive over the books.
    if (count <= 0)
        Network::RaiseInvalidServerReply();
    bytes.truncate(count);
    return bytes;
}

quint32 ArchiveControlSum(const QByteArray& archive)
{
    const qsizetype length = archive.size();
    const qsizetype step = length <= 255 ? 1 : length / 255;
    quint32 sum = 0;
    for (qsizetype i = 0; i < length; i += step)
        sum += static_cast<unsigned char>(archive[i]);
    return sum % 255;
}

TOnlineBackup::TOnlineBackup() = default;

TOnlineBackup::~TOnlineBackup() = default;

TRemoteFolder& TOnlineBackup::GetRemoteFolder() { return FRemoteFolder; }

bool TOnlineBackup::IsConnected() const { return !Network::GetOnlineBackupClient()->FSessionId.isEmpty(); }

bool TOnlineBackup::HasPassword() const { return Network::GetOnlineBackupClient()->FHasPassword; }

qint32 TOnlineBackup::GetMaxFileCount() const { return Network::GetOnlineBackupClient()->FMaxFileCount; }

QByteArray TOnlineBackup::GetUserMessage() const { return Network::GetOnlineBackupClient()->FUserMessage; }

void TOnlineBackup::Connect()
{
    if (IsConnected())
        return;
    Network::TOnlineBackupClient* client = Network::GetOnlineBackupClient();
    client->FLogin = FLogin;
    client->FApplicationCode = FApplicationCode;
    client->FServerAddress = FServerAddress;
    client->FLanguage = FLanguage;
    client->FHttpsOptions.CAFile = FCAFile;
    client->Login();
}

void TOnlineBackup::Disconnect() { Network::GetOnlineBackupClient()->Logout(); }

void TOnlineBackup::ListArchives()
{
    BackupStartRequest("3");
    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    Network::GetOnlineBackupClient()->Execute(reply);
    ReadArchiveListReply(reply.data(), FRemoteFolder);
}

void TOnlineBackup::StoreArchive(const QByteArray& archive, const QString& fileType)
{
    const quint32 controlSum = ArchiveControlSum(archive);
    QString content;
    {
        // The Base64 text is held once, as the request's value.
        const QByteArray base64 = Textmorph::Textmorph_Base64Encode_2(archive);
        FStoreTotal = base64.size() + 1;
        content = QString::fromLatin1(base64);
    }
    Network::TRequest& request = BackupStartRequest("4");
    request.Add("obckfld_controlsum", QString::number(controlSum));
    request.Add("obckfld_archivesize", QString::number(archive.size()));
    request.Add("obckfld_archivecontent", content);
    content.clear();
    request.Add("obckfld_appcode", Platform::AnsiToString(FApplicationCode));
    request.Add("obckfld_filetype", fileType);
    TBackupTransfer transfer(OnTransferProgress);
    try {
        Network::GetOnlineBackupClient()->ExecuteToText();
    } catch (...) {
        request.Clear();
        throw;
    }
    request.Clear();  // the archive's text leaves memory with the exchange
}

void TOnlineBackup::StoreData()
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    Dbstorage::GetDBStorage()->WriteArchive(stream, true);
    StoreArchive(stream.data(), QStringLiteral("1"));
}

void TOnlineBackup::StoreSettings()
{
    QByteArray stream;
    Settings()->SaveToStream(stream);
    StoreArchive(stream, QStringLiteral("2"));
}

bool TOnlineBackup::RetrieveArchive(TRemoteArchive* archive)
{
    BackupStartRequest("5").Add("obckfld_filename", archive->FName);
    FRetrieveTotal = archive->FTransferSize;
    QByteArray bytes;
    {
        QBuffer reply;
        reply.open(QIODevice::ReadWrite);
        {
            TBackupTransfer transfer(OnTransferProgress);
            Network::GetOnlineBackupClient()->Execute(reply);
        }
        QByteArray received = reply.data();
        reply.close();
        reply.setData(QByteArray());
        bytes = ReadArchiveReply(std::move(received));
    }

    QBuffer contents(&bytes);
    contents.open(QIODevice::ReadWrite);
    bool restore = true;
    if (OnArchiveRetrieved) {
        OnArchiveRetrieved(this, archive, restore, contents);
        if (!restore)
            return false;
    }
    contents.seek(0);
    if (Zipex::IsZipStream(contents))
        Zipex::UnzipStreamInPlace(contents);
    contents.seek(0);
    if (archive->FFileType == 1)
        RestoreStore(archive, contents);
    else if (archive->FFileType == 2)
        RestoreSettings(archive, contents.data());
    return true;
}

void TOnlineBackup::RestoreStore(TRemoteArchive* archive, QBuffer& contents)
{
    // An empty store archive (a reply without contents) holds no books. The store reads an
    // empty stream as nothing to do and keeps the books, so the window would report a restore
    // that never happened: refused as an archive that cannot be read, before any of the
    // restore begins, the books left as they were.
    if (contents.size() == 0)
        throw Dbstorage::ECorruptedStorage();
    // Only the books in memory are replaced here; the window that asked for the restore writes
    // the data file once the restore has returned.
    if (OnBeforeRestore)
        OnBeforeRestore(this, archive);
    Dbstorage::GetDBStorage()->ReadArchive(contents);
    if (OnAfterRestore)
        OnAfterRestore(this, archive);
}

void TOnlineBackup::RestoreSettings(TRemoteArchive* archive, const QByteArray& contents)
{
    // An empty archive (a reply without contents) holds no settings: every setting goes back
    // to its default, as the question before the restore warned.
    // Read into a fresh object first: the program's settings are replaced only once the
    // archive was read whole, never left half reset.
    {
        TMySettings trial;
        trial.LoadFromStream(contents);
    }
    if (OnBeforeRestore)
        OnBeforeRestore(this, archive);
    RecreateSettings();
    Settings()->LoadFromStream(contents);
    if (OnAfterRestore)
        OnAfterRestore(this, archive);
}

void TOnlineBackup::SendArchiveList(const char* action, const QList<TRemoteArchive*>& archives)
{
    std::vector<QString> names;
    names.reserve(size_t(archives.size()));
    for (const TRemoteArchive* archive : archives)
        names.push_back(archive->FName);
    BackupStartRequest(action).Add("obckfld_filename", JoinText(names, u';'));
    Network::GetOnlineBackupClient()->ExecuteToText();
}

void TOnlineBackup::DeleteArchive(TRemoteArchive* archive) { DeleteArchives({archive}); }

void TOnlineBackup::DeleteArchives(const QList<TRemoteArchive*>& archives)
{
    SendArchiveList("6", archives);
    for (TRemoteArchive* archive : archives)
        FRemoteFolder.RemoveArchive(archive);
}

void TOnlineBackup::LockArchive(TRemoteArchive* archive) { LockArchives({archive}); }

void TOnlineBackup::UnlockArchive(TRemoteArchive* archive) { UnlockArchives({archive}); }

void TOnlineBackup::LockArchives(const QList<TRemoteArchive*>& archives)
{
    SendArchiveList("13", archives);
    for (TRemoteArchive* archive : archives)
        archive->FLocked = true;
}

void TOnlineBackup::UnlockArchives(const QList<TRemoteArchive*>& archives)
{
    SendArchiveList("14", archives);
    for (TRemoteArchive* archive : archives)
        archive->FLocked = false;
}

void TOnlineBackup::SetArchiveDescription(TRemoteArchive* archive, const QString& text)
{
    Network::TRequest& request = BackupStartRequest("15");
    request.Add("obckfld_filename", archive->FName);
    request.Add("obckfld_description", text);
    Network::GetOnlineBackupClient()->ExecuteToText();
    archive->FDescription = text;
}

void TOnlineBackup::CreatePassword(const QString& password, const QString& email)
{
    Network::GetOnlineBackupClient()->CreatePassword(password, email);
}

void TOnlineBackup::ChangePassword(const QString& password, const QString& email)
{
    Network::GetOnlineBackupClient()->ChangePassword(password, email);
}

void TOnlineBackup::RemindPassword(QString& message)
{
    Network::TOnlineBackupClient* client = Network::GetOnlineBackupClient();
    client->FLogin = FLogin;
    client->FApplicationCode = FApplicationCode;
    client->FServerAddress = FServerAddress;
    client->FHttpsOptions.CAFile = FCAFile;
    Network::TRequest& request = BackupStartRequest("10");
    request.Add("obckfld_login", Network::TOnlineBackupClient::ServiceText(FLogin));
    request.Add("obckfld_clientver", Platform::AnsiToString(FApplicationCode));
    request.Add("obckfld_clientlang", QString::number(FLanguage));
    const XmlDocument document = BackupParseReply(client->ExecuteToText());
    BackupForEachChild(BackupReplyRoot(document, "remindpassword"), "message", [&](const xmlNode* element) {
        // The message is 8-bit text: what the ANSI code page cannot hold is shown as "?".
        message = Platform::AnsiToString(Platform::StringToAnsi(Textmorph::UTF8ToUnicode_2(XmlContentText(element))));
    });
}

TOnlineBackup* GetOnlineBackup()
{
    static TOnlineBackup backup;
    return &backup;
}

bool IsValidOnlineBackupPassword(const QString& password)
{
    const QByteArray ansi = Platform::StringToAnsi(password);
    if (ansi.size() < 8)
        return false;
    bool lower = false;
    bool upper = false;
    bool digit = false;
    for (const char c : ansi) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (code >= 'a' && code <= 'z')
            lower = true;
        else if (code >= 'A' && code <= 'Z')
            upper = true;
        else if (code >= '0' && code <= '9')
            digit = true;
        else if (!((code >= 33 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 95)
                   || (code >= 123 && code <= 125)))
            return false;
    }
    return lower && upper && digit;
}

} // namespace Onlinebackup
