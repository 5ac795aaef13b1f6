#include "app/onlinebackup/onlinebackupclient.h"

#include "app/onlinebackup/onlinebackuperrors.h"
#include "app/onlinebackup/passwordprompt.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "foundation/windows/waitcursor.h"
#include "platform/os/ansicodec.h"
#include "storage/databaseerror.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QtEndian>

namespace Network {

EConnectError::~EConnectError() = default;

// The service's own fixed text for a log-in the user gave up.
ELoginCancelled::ELoginCancelled() : Exception(QStringLiteral("Logowanie nie powiodło się.")) {}
ELoginCancelled::~ELoginCancelled() = default;

TOnlineBackupPasswordPrompt::~TOnlineBackupPasswordPrompt() = default;

namespace {

const QByteArray ObckSessionField = QByteArrayLiteral("PHPSESSID");

// A packed reply is unpacked only when it says it fits the bound; a damaged one is a damaged
// reply, not a damaged store.
QByteArray ObckUnpackReply(const QByteArray& body)
{
    if (!Zipex::IsZipData(body))
        return body;
    if (body.size() >= 30) {
        const quint32 declared = qFromLittleEndian<quint32>(body.constData() + 22);
        if (qint64(declared) > OnlineBackupMaxInflatedReply)
            RaiseInvalidServerReply();
    }
    QByteArray inflated;
    try {
        inflated = Zipex::UnzipData(body);
    } catch (const Exception&) {
        RaiseInvalidServerReply();
    }
    if (inflated.size() > OnlineBackupMaxInflatedReply)
        RaiseInvalidServerReply();
    return inflated;
}

bool ObckIsBlank(const QByteArray& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    return true;
}

// The lines before the digest line joined with CR LF, without the bytes 0x00-0x20 at both
// ends, must give the digest the reply ends with (in either letter case).
bool ObckDigestMatches(const QList<QByteArray>& lines, const QByteArray& digestLine)
{
    qsizetype total = 0;
    for (const QByteArray& line : lines)
        total += line.size() + 2;
    QByteArray joined;
    joined.reserve(total);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += lines[i];
    }
    // Shares the joined text when there is nothing to trim, which is the usual case.
    const QByteArray trimmed = TrimControls(joined);
    return MD5HexString(trimmed).toLower() == digestLine.toLower();
}

} // namespace

TOnlineBackupClient::TOnlineBackupClient()
{
    FRequest->SetEncodeLineBreaks(false);
    // The connection takes as long as the system's connect does; once it stands, 30 seconds
    // without data end the exchange, the handshake included.
    FHttpsOptions.ConnectTimeoutSeconds = 0;
    FHttpsOptions.StallTimeoutSeconds = 30;
}

TOnlineBackupClient::~TOnlineBackupClient() = default;

QString TOnlineBackupClient::ServiceText(const QString& text)
{
    return Platform::AnsiToString(Textmorph::UnicodeToUTF8_2(text));
}

void TOnlineBackupClient::Execute(QIODevice& reply, const TRequest* request)
{
    if (!request) {
        ExecuteOnce(reply, *FRequest, true);
        return;
    }
    // A request given from outside cannot take the session field: a copy of it does, for
    // both sendings.
    TRequest given(*request);
    given.SetEncodeLineBreaks(false);
    ExecuteOnce(reply, given, true);
}

void TOnlineBackupClient::ExecuteToStrings(QList<QByteArray>& lines, const TRequest* request)
{
    DoExecuteToStrings(lines, request);
}

QByteArray TOnlineBackupClient::ExecuteToText(const TRequest* request)
{
    return DoExecuteToText(request);
}

QByteArray TOnlineBackupClient::Exchange(const QByteArray& body)
{
    if (FServerAddress.isEmpty())
        throw EConnectError(QDX_LngStrW("ONLINEBACKUP", "NoServerAddress"));
    Https::THttpsOptions options = FHttpsOptions;
    if (FOnTransferProgress)
        options.OnProgress = FOnTransferProgress;
    try {
        return Https::Post(QString::fromUtf8(FServerAddress), QByteArrayLiteral("application/x-www-form-urlencoded"),
                           body, options);
    } catch (const Exception& e) {
        throw EConnectError(e.Message());
    } catch (const std::exception& e) {
        throw EConnectError(QString::fromUtf8(e.what()));
    }
}

void TOnlineBackupClient::ExecuteOnce(QIODevice& reply, TRequest& request, bool mayLogInAgain)
{
    // The hourglass stays for the whole call: the check of the reply, a fresh log-in and the
    // second sending included.
    TWaitCursor waitCursor;
    // The session travels last and stays in the request; a request sent again after a fresh
    // log-in carries the old session field and then the new one.
    if (!FSessionId.isEmpty())
        request.Add(ObckSessionField, QString::fromLatin1(FSessionId));

    QByteArray body;
    {
        QList<QByteArray> fields;
        request.WriteToStrings(fields, 0);
        qsizetype total = 0;
        for (const QByteArray& field : fields)
            total += field.size() + 1;
        body.reserve(total);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                body += '&';
            body += fields[i];
            fields[i] = QByteArray();  // a stored archive is held once as a form line, not twice
        }
    }

    QList<QByteArray> lines;
    {
        QByteArray received = Exchange(body);
        body = QByteArray();
        received = ObckUnpackReply(received);
        if (ObckIsBlank(received))
            RaiseInvalidServerReply();
        lines = TextToLines(received);
    }
    if (lines.size() < 2)
        RaiseInvalidServerReply();
    const QByteArray digestLine = lines.takeLast();
    if (!ObckDigestMatches(lines, digestLine))
        RaiseInvalidServerReply();

    if (lines.size() == 3 && lines[0] == "FAIL") {
        FLastErrorCode = TextToInt(QString::fromLatin1(lines[1]));
        if ((FLastErrorCode == 1 || FLastErrorCode == 2) && mayLogInAgain && !FLoggingInAgain) {
            FLoggingInAgain = true;
            try {
                Login();
                ExecuteOnce(reply, request, false);
            } catch (...) {
                FLoggingInAgain = false;
                throw;
            }
            FLoggingInAgain = false;
            return;
        }
        throw EDatabaseError(Textmorph::UTF8ToUnicode_2(lines[2]));
    }

    for (const QByteArray& line : lines) {
        reply.write(line);
        reply.write("\r\n", 2);
    }
}

void TOnlineBackupClient::ReadAccountReply(const QList<QByteArray>& lines)
{
    FSessionId.clear();
    FHasPassword = false;
    FMaxFileCount = 0;
    FUserMessage.clear();
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (name == "obckfld_sessionid")
            FSessionId = value;
        else if (name == "obckfld_haspassword")
            FHasPassword = TextToInt(QString::fromLatin1(value)) != 0;
        else if (name == "obckfld_maxfilecount")
            FMaxFileCount = TextToInt(QString::fromLatin1(value));
        else if (name == "obckfld_usermessage")
            FUserMessage = Textmorph::Textmorph_Base64Decode_2(value);
    }
}

void TOnlineBackupClient::SendLogin(const QString& password, bool retry, QList<QByteArray>& lines)
{
    TRequest request;
    request.SetEncodeLineBreaks(false);
    const QString login = ServiceText(FLogin);
    const QString clientVersion = ServiceText(Platform::AnsiToString(FApplicationCode));
    const QString language = QString::number(FLanguage);
    request.Add("obckfld_action", QStringLiteral("1"));
    request.Add("obckfld_login", login);
    if (retry) {
        request.Add("obckfld_clientver", clientVersion);
        request.Add("obckfld_password", ServiceText(password));
    } else {
        request.Add("obckfld_password", QString());
        request.Add("obckfld_clientver", clientVersion);
    }
    request.Add("obckfld_clientlang", language);
    ExecuteToStrings(lines, &request);
}

void TOnlineBackupClient::Login()
{
    // Whatever fails the first sending asks for the password while the last FAIL reply had
    // code 3, the one the service gives for a missing or wrong password; the code stays until
    // the next FAIL reply.
    QList<QByteArray> lines;
    try {
        SendLogin(QString(), false, lines);
    } catch (const Exception&) {
        if (FLastErrorCode != 3)
            throw;
        QString password;
        if (!FPasswordPrompt || !FPasswordPrompt->Execute(password))
            throw;
        for (;;) {
            try {
                SendLogin(password, true, lines);
                break;
            } catch (const Exception& e) {
                // Once the service has asked for the password, whatever fails the retry is
                // shown and the password asked again, a lost connection or a damaged reply
                // too; only a refusal under another code ends the log-in.
                if (FLastErrorCode != 3)
                    throw;
                FPasswordPrompt->ShowError(e.Message());
                if (!FPasswordPrompt->Execute(password))
                    throw ELoginCancelled();
            }
        }
    }
    ReadAccountReply(lines);
}

void TOnlineBackupClient::Logout()
{
    TRequest request;
    request.SetEncodeLineBreaks(false);
    request.Add("obckfld_action", QStringLiteral("2"));
    QList<QByteArray> lines;
    ExecuteToStrings(lines, &request);
    FSessionId.clear();
}

void TOnlineBackupClient::SendPassword(const char* action, const QString& password, const QString& email)
{
    FRequest->Clear();
    FRequest->Add("obckfld_action", QString::fromLatin1(action));
    FRequest->Add("obckfld_password", ServiceText(password));
    FRequest->Add("obckfld_email", ServiceText(email));
    QList<QByteArray> lines;
    ExecuteToStrings(lines, nullptr);
    ReadAccountReply(lines);
}

void TOnlineBackupClient::CreatePassword(const QString& password, const QString& email)
{
    SendPassword("7", password, email);
}

void TOnlineBackupClient::ChangePassword(const QString& password, const QString& email)
{
    SendPassword("8", password, email);
}

TOnlineBackupClient* GetOnlineBackupClient()
{
    static TOnlineBackupClient client;
    return &client;
}

} // namespace Network
