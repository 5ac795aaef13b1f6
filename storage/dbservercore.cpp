/*
 * Turns request lines into the call of one handler and frames what is answered. Execute loads the
 * lines into the shared field reader, keeps the reply device and dispatches on the number in
 * "action", so the handlers need no arguments. The text and XML writers here end in
 * WriteResultBytes, which adds the digest line, and then in WriteRaw, which puts the bytes on the
 * device. Error texts come from one table for both roads: WriteError sends them inside a reply,
 * RaiseDirectError throws them.
 */
#include "storage/dbservercore.h"

#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"

#include <QIODevice>

namespace Network {

namespace {

// Keys of section DBSERVER by error code; code 26 has no row.
const char* const ErrorKeys[] = {
    nullptr,
    "ERROR_USER_NOT_LOGGED",
    "ERROR_SESSION_EXPIRED",
    "ERROR_AUTH_FAILED",
    "ERROR_DBSERVER_DOWN",
    "ERROR_DBQUERY_FAILED",
    "ERROR_OBJECT_IN_USE",
    "ERROR_INVALID_REQUEST",
    "ERROR_ALREADY_LOGGED",
    "ERROR_NO_PRIVILEGES",
    "ERROR_EMPTY_QUERY_RESULT",
    "ERROR_UNKNOWN_COLUMN_IN_QUERY",
    "ERROR_UNKNOWN_OBJECT_TYPE",
    "ERROR_UNKNOWN_ACTION_TYPE",
    "ERROR_OBJECT_DOESNT_EXIST",
    "ERROR_OPERATION_FORBIDDEN",
    "ERROR_INCOMPATIBLE_CLIENT",
    "ERROR_UNDERPRIVILEGED_LOGIN",
    "ERROR_LOGIN_ALREADY_EXISTS",
    "ERROR_USER_SELF_DELETION",
    "ERROR_USER_SELF_REVOCATION",
    "ERROR_USER_SELF_DEACTIVATION",
    "ERROR_QUERY_DOESNT_EXIST",
    "ERROR_DUPLICATED_OBJECT",
    "ERROR_CSV_LACKS_REQUIRED_COLUMNS",
    "ERROR_CSV_INVALID_COLUMN_COUNT",
    nullptr,
    "ERROR_CSV_TO_MANY_IMPORT_LINES",
    "ERROR_INVALID_QUERY_PARAMS",
    "ERROR_USER_PASSWORD_EXPIRED",
    "ERROR_MISFORMATTED_USER_PASSWORD",
    "ERROR_NEW_PASSWORD_SAME_AS_PREVIOUS",
    "ERROR_USER_DOES_NOT_EXIST",
    "ERROR_EMAIL_SENDING_FAILED",
    "ERROR_OPERATION_NOT_SUPPORTED",
    "ERROR_INVALID_REQUEST_PARAM",
    "ERROR_GENERAL_CATASTROPHICAL_ERROR",
    "ERROR_UNINITIALIZED_ACCESS_RIGHTS",
    "ERROR_SIGNATURE_ALREADY_EXISTS",
    "ERROR_SESSION_DOES_NOT_EXIST",
    "ERROR_SELF_ADMIN_LOGOUT",
    "ERROR_USER_PASSWORD_DIFFER",
    "ERROR_USER_PASSWORD_EMPTY",
    "ERROR_USER_LOGIN_EMPTY",
    "ERROR_MISFORMATTED_USER_LOGIN",
    "ERROR_MISFORMATTED_USER_SIGNATURE",
};
// A code is its row's position, so rows may only be appended: one put in the middle would shift
// every later code. The 46 rows make 45 the last code with a text.
constexpr int ErrorKeyCount = int(sizeof(ErrorKeys) / sizeof(ErrorKeys[0]));

// The most CSV lines one import takes (the text of code 27 names it).
constexpr int MaxCsvImportLines = 5000;

} // namespace

TDBServerCore::TDBServerCore(Dbstorage::TDBStorageCore& storage) : FStorage(storage) {}

TDBServerCore::~TDBServerCore()
{
    // Another server may have been registered since; only this one's own registration is
    // withdrawn.
    if (RegisteredDBServer() == this)
        RegisterDBServer(nullptr);
}

QString TDBServerCore::GetErrorText(int code)
{
    // The range is tested before the row is read, and the null rows 0 and 26 take the custom road
    // too.
    if (code <= 0 || code >= ErrorKeyCount || !ErrorKeys[code])
        return GetCustomErrorText(code);
    if (code == 27)
        return QDX_LngStrW("DBSERVER", ErrorKeys[code], QString::number(MaxCsvImportLines));
    return QDX_LngStrW("DBSERVER", ErrorKeys[code]);
}

void TDBServerCore::WriteRaw(const QByteArray& bytes)
{
    // Before the first Execute there is no device, and the bytes are then dropped.
    if (!bytes.isEmpty() && FReply)
        FReply->write(bytes);
}

void TDBServerCore::WriteResultBytes(const QByteArray& body)
{
    // For "OK" that makes 2 + 2 + 32 = 36 bytes. The body itself goes out untrimmed.
    WriteRaw(body + "\r\n" + MD5HexString(TrimControls(body)));
}

void TDBServerCore::WriteResult(const QString& text, bool utf8)
{
    WriteResultBytes(utf8 ? text.toUtf8() : Platform::StringToAnsi(text));
}

void TDBServerCore::WriteXmlBytes(const QByteArray& xml)
{
    // The declaration is put in front before the digest is taken, so the digest covers it as well.
    WriteResultBytes(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + xml);
}

void TDBServerCore::WriteXmlResult(const QString& xml, bool utf8)
{
    WriteXmlBytes(utf8 ? xml.toUtf8() : Platform::StringToAnsi(xml));
}

void TDBServerCore::WriteOk() { WriteResultBytes(QByteArrayLiteral("OK")); }
void TDBServerCore::WriteYes() { WriteResultBytes(QByteArrayLiteral("YES")); }
void TDBServerCore::WriteNo() { WriteResultBytes(QByteArrayLiteral("NO")); }
void TDBServerCore::WriteNull() { WriteResultBytes(QByteArrayLiteral("NULL")); }
void TDBServerCore::WriteFail() { WriteResultBytes(QByteArrayLiteral("FAIL")); }

void TDBServerCore::WriteError(int code)
{
    // The code and its text belong to the body. If the text is empty, the body ends in CR LF,
    // which is sent but left out of the digest.
    WriteResultBytes(QByteArrayLiteral("FAIL\r\n") + QByteArray::number(code) + "\r\n" + GetErrorText(code).toUtf8());
}

bool TDBServerCore::RequireFields(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!FPostArray.HasField(name)) {
            // The reply is written here, at the first missing field, so a caller that gets false
            // must return without writing another.
            WriteError(7);
            return false;
        }
    return true;
}

void TDBServerCore::RaiseDirectError(uint32_t code)
{
    // The code is set before the throw, so whoever catches the exception can already read it.
    GetDatabaseClient().SetLastErrorCode(int(code));
    // The message goes through the ANSI code page, as every server message does; the error
    // texts are Polish and all of their letters are in it.
    throw EDatabaseError(Platform::StringToAnsi(GetErrorText(int(code))));
}

void TDBServerCore::Execute(const QList<QByteArray>& lines, QIODevice& reply)
{
    FPostArray.LoadFromStrings(lines);
    FReply = &reply;
    if (!FPostArray.HasField("action")) {
        WriteError(7);
        return;
    }
    // Numbers without a case, such as 9 or 12, get failure reply 13, while a request without the
    // field was answered with 7 above.
    switch (FPostArray.GetInt("action")) {
    case 3: DoSelectQuery(); break;
    case 4: DoInsertObject(); break;
    case 5: DoUpdateObject(); break;
    case 6: DoRetrieveObject(); break;
    case 7: DoReleaseObject(); break;
    case 8: DoDeleteObject(); break;
    case 10: DoIsObjectInUse(); break;
    case 11: DoObjectExists(); break;
    case 14: DoObjectCount(); break;
    case 15: DoCsvImport(); break;
    case 16: DoGetUniqueColumns(); break;
    case 51: DoExtendedAction(); break;
    default: WriteError(13); break;
    }
}

} // namespace Network
