/*
 * Checks the client of the backup service at the level of form bodies and reply lines, against a
 * loopback HTTPS server and a scripted password prompt. A request is filled with fields and
 * executed; the client adds the session, checks the digest line at the end of the reply and turns
 * a FAIL reply into an error. Code 2 makes it log in and send the request again, and code 3 during
 * a log-in opens the password prompt. The session id and the code of the last FAIL live in the
 * client from one request to the next, so the order of replies and calls matters throughout.
 */
#include "onlinebackuptest.h"

#include "app/onlinebackup/onlinebackuperrors.h"
#include "foundation/strutils.h"
#include "storage/databaseerror.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include "platform/vcl/screen.h"

#include <QBuffer>

using namespace Obtest;

namespace {

// The first attempt sends an empty password and prompts for nothing; only the service's answer
// decides whether one is needed. A session, if the client still has one, is appended after these
// fields.
const QByteArray ClientFirstLogin =
    "obckfld_action=1&obckfld_login=jan.kowalski&obckfld_password=&obckfld_clientver=QM510MOR18&obckfld_clientlang=0";

QByteArray ClientSend(Network::TOnlineBackupClient& client, const char* action)
{
    // Clearing matters because the request keeps its fields after sending, the added session
    // included; without it they would travel again.
    client.Request().Clear();
    client.Request().Add("obckfld_action", QString::fromLatin1(action));
    return client.ExecuteToText();
}

// Notes the screen cursor at every write of the reply lines.
class TCursorRecordingBuffer : public QBuffer {
public:
    // One entry for each write, so a cursor that is reset too early shows even if it happens
    // between two lines.
    QList<Vcl::TCursor> Cursors;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // Noted before the data is passed on, so it is the cursor in force when the line arrives.
        Cursors.append(Vcl::Screen()->Cursor());
        return QBuffer::writeData(data, size);
    }
};

} // namespace

using OnlineBackupClient = OnlineBackupTest;

TEST_F(OnlineBackupClient, FirstLoginSendsTheFieldsInOrderWithoutSession)
{
    // The account reply carries the session, whether a password is set and the file limit; the
    // checks below find each of them in the client.
    Server->AddReply(AccountReply("S1", true, 7));
    Client->Login();
    EXPECT_EQ(Bodies(), QList<QByteArray>{ClientFirstLogin});
    const auto request = Server->Requests().first();
    EXPECT_EQ(request.Path, "/programs/onlinebackup/server.php");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Client->FSessionId, "S1");
    EXPECT_TRUE(Client->FHasPassword);
    EXPECT_EQ(Client->FMaxFileCount, 7);
    EXPECT_EQ(Client->FUserMessage, QByteArray("Witaj w usłudze"));
    EXPECT_EQ(Prompt.Shown, 0);
}

TEST_F(OnlineBackupClient, RetryAfterPasswordRequestKeepsSpecialCharactersIntact)
{
    Server->AddReply(FailReply(3, "Podaj hasło"));
    Server->AddReply(AccountReply("S1"));
    // Each of these characters has a meaning in a form body: "&" ends a field, "+" stands for a
    // space and "%" starts an escape. Sent as "%26", "%2B" and "%25" they reach the service as
    // typed.
    Prompt.Answers = {QStringLiteral("a&b+c%d")};
    Client->Login();
    ASSERT_EQ(Bodies().size(), 2);
    EXPECT_EQ(Bodies()[0], ClientFirstLogin);
    // In the retry the password stands after the client version, not after the login as in the
    // first attempt, and the empty one is gone.
    EXPECT_EQ(Bodies()[1], "obckfld_action=1&obckfld_login=jan.kowalski&obckfld_clientver=QM510MOR18"
                           "&obckfld_password=a%26b%2Bc%25d&obckfld_clientlang=0");
    EXPECT_EQ(Client->FSessionId, "S1");
    // A successful log-in does not reset the code; it stays that of the last FAIL reply.
    EXPECT_EQ(Client->LastErrorCode(), 3);
}

TEST_F(OnlineBackupClient, LoginTextIsConvertedTwice)
{
    // "żółw" as UTF-8 bytes read in Windows-1250 ("ĹĽĂłĹ‚w"), then UTF-8 once more.
    Client->FLogin = QStringLiteral("żółw");
    Server->AddReply(AccountReply("S1"));
    Client->Login();
    // Traced: "ż" is C5 BC, read as "Ĺ" and "Ľ" and sent as C4 B9 C4 BD; "ó" is C3 B3 and becomes
    // C4 82 C5 82; "ł" is C5 82 and becomes C4 B9 E2 80 9A; "w" stays. The closing "&" makes the
    // match cover the whole value.
    EXPECT_TRUE(Bodies()[0].contains("obckfld_login=%C4%B9%C4%BD%C4%82%C5%82%C4%B9%E2%80%9Aw&"));
}

TEST_F(OnlineBackupClient, WhateverFailsTheRetryIsShownAndThePasswordAskedAgain)
{
    // Once the service has asked for the password, the retry's failure is shown in an error
    // box and the password window comes again: OK sends the new password, Cancel gives up.
    // Only a refusal under another code ends the log-in with the service's message.
    struct TCase {
        const char* Name;
        QByteArray RetryReply;
        int RetryStatus;
        const char* Message;
        bool AsksAgain;
    };
    // The damaged reply carries the digest of "beta" under the text "alpha". Where AsksAgain is
    // set, Message is expected in an error box; otherwise it is expected in the exception.
    const TCase cases[] = {
        {"wrong password", FailReply(3, "Nieprawidłowe hasło"), 200, "Nieprawidłowe hasło", true},
        {"service unreachable", "", 500, "HTTP status 500", true},
        {"damaged reply", "alpha\r\n" + MD5HexString("beta") + "\r\n", 200, "Nieprawidłowa odpowiedź serwera.", true},
        {"refused under another code", FailReply(5, "Konto zablokowane"), 200, "Konto zablokowane", false},
    };
    for (const TCase& c : cases) {
        for (bool cancel : {false, true}) {
            // A refusal under another code shows no second prompt, so there is nothing to cancel
            // and one round is enough.
            if (cancel && !c.AsksAgain)
                continue;
            SCOPED_TRACE(std::string(c.Name) + (cancel ? ", then Cancel" : ", then the right password"));
            // All rounds share one client, server and prompt, so what the previous round left
            // behind is cleared: the recorded bodies, the session, the last code and the prompt's
            // counters.
            Server->ClearRequests();
            Client->FSessionId.clear();
            Client->SetLastErrorCode(0);
            Prompt.Shown = 0;
            Prompt.Errors.clear();
            // The prompt hands out its answers in order and acts as Cancel once they run out. With
            // "zle" alone the second prompt is therefore the cancelled one.
            Prompt.Answers = {QStringLiteral("zle")};
            if (!cancel)
                Prompt.Answers.append(QStringLiteral("dobre"));
            Server->AddReply(FailReply(3, "Podaj hasło"));
            Server->AddReply(c.RetryReply, c.RetryStatus);
            if (!c.AsksAgain) {
                try {
                    Client->Login();
                    ADD_FAILURE() << "no error";
                } catch (const Network::EDatabaseError& e) {
                    EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
                }
                // The message reaches the caller through the exception, so it must not be shown in
                // an error box as well.
                EXPECT_EQ(Prompt.Shown, 1);
                EXPECT_TRUE(Prompt.Errors.isEmpty());
                EXPECT_EQ(Bodies().size(), 2);
                continue;
            }
            if (cancel) {
                // Cancel after a failed retry raises ELoginCancelled, because that failure has
                // already been shown. Cancel on the very first prompt passes the service's own
                // error on instead.
                EXPECT_THROW(Client->Login(), Network::ELoginCancelled);
                EXPECT_TRUE(Client->FSessionId.isEmpty());
            } else {
                // Queued only for the round that goes on; after Cancel no third request is sent
                // that could use it.
                Server->AddReply(AccountReply("S1"));
                Client->Login();
                EXPECT_EQ(Client->FSessionId, "S1");
                ASSERT_EQ(Bodies().size(), 3);
                EXPECT_TRUE(Bodies()[2].contains("&obckfld_password=dobre&"));
            }
            EXPECT_EQ(Prompt.Shown, 2);
            // Only the retry's failure is shown. The opening request for a password leads straight
            // to the prompt, with no error box.
            EXPECT_EQ(Prompt.Errors, QStringList{QString::fromUtf8(c.Message)});
        }
    }
}

TEST(OnlineBackupClientTransport, NoConnectTimeOutOfItsOwnAndThirtySecondsWithoutData)
{
    // Built directly, without the fixture, so that the values are those a new client starts with.
    const Network::TOnlineBackupClient client;
    EXPECT_EQ(client.FHttpsOptions.ConnectTimeoutSeconds, 0);
    EXPECT_EQ(client.FHttpsOptions.StallTimeoutSeconds, 30);
}

TEST_F(OnlineBackupClient, CancelOnTheFirstPromptPassesTheServiceFailureOn)
{
    // No answers are set, so the first prompt is cancelled at once and no second request is sent.
    Server->AddReply(FailReply(3, "Podaj hasło"));
    try {
        Client->Login();
        FAIL() << "no error";
    } catch (const Network::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Podaj hasło"));
    }
    EXPECT_EQ(Prompt.Shown, 1);
}

TEST_F(OnlineBackupClient, AConnectionFailureAsksForThePasswordOnlyAfterACodeThree)
{
    // The code of the last FAIL reply decides, however old: a lost connection after a
    // refusal with code 3 asks for the password, and Cancel passes the connection failure on.
    for (const int lastCode : {0, 5, 3}) {
        // The loop sets the code by hand to stand for an earlier refusal; the failing reply itself
        // is an HTTP error and has no code.
        SCOPED_TRACE(lastCode);
        Prompt.Shown = 0;
        Client->SetLastErrorCode(lastCode);
        Server->AddReply("", 500);
        try {
            Client->Login();
            ADD_FAILURE() << "no error";
        } catch (const Network::EConnectError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("HTTP status 500"));
        }
        EXPECT_EQ(Prompt.Shown, lastCode == 3 ? 1 : 0);
        // A connection failure leaves the code untouched, so after a code 3 the next lost
        // connection would prompt again.
        EXPECT_EQ(Client->LastErrorCode(), lastCode);
    }
}

TEST_F(OnlineBackupClient, SessionTravelsLastOnceLoggedIn)
{
    // Without a session the field is left out altogether instead of being sent empty.
    Server->AddReply(ServiceReply({"x"}));
    ClientSend(*Client, "6");
    Server->AddReply(AccountReply("S9"));
    Client->Login();
    Server->AddReply(ServiceReply({"x"}));
    ClientSend(*Client, "6");
    const auto bodies = Bodies();
    EXPECT_EQ(bodies[0], "obckfld_action=6");
    EXPECT_EQ(bodies[1], ClientFirstLogin);
    EXPECT_EQ(bodies[2], "obckfld_action=6&PHPSESSID=S9");
}

TEST_F(OnlineBackupClient, TheSessionFieldStaysInTheRequestAndTravelsOncePerSending)
{
    Client->FSessionId = "S1";
    Server->AddReply(ServiceReply({"a"}));
    Server->AddReply(ServiceReply({"b"}));
    Client->Request().Clear();
    Client->Request().Add("obckfld_action", QStringLiteral("3"));
    EXPECT_EQ(Client->ExecuteToText(), "a");
    // The session stays in the request as a field of its own, next to the action. Executing again
    // without clearing adds another, which is why the second body has it twice.
    EXPECT_EQ(Client->Request().GetCount(), 2u);
    EXPECT_EQ(Client->ExecuteToText(), "b");
    EXPECT_EQ(Bodies(), (QList<QByteArray>{"obckfld_action=3&PHPSESSID=S1", "obckfld_action=3&PHPSESSID=S1&PHPSESSID=S1"}));
}

TEST_F(OnlineBackupClient, TheHourglassLastsUntilTheReplyIsWritten)
{
    // Plainly, and when a lost session is replaced before the second sending.
    for (bool lostSession : {false, true}) {
        SCOPED_TRACE(lostSession ? "after a fresh log-in" : "plain");
        Client->FSessionId = "S1";
        if (lostSession) {
            // The fresh log-in in the middle is a request of its own; it must not bring the
            // default cursor back before the repeated request has its reply written.
            Server->AddReply(FailReply(2, "Sesja wygasła"));
            Server->AddReply(AccountReply("S2"));
        }
        Server->AddReply(ServiceReply({"alpha", "beta"}));
        Vcl::Screen()->SetCursor(Vcl::crDefault);
        TCursorRecordingBuffer reply;
        reply.open(QIODevice::WriteOnly);
        Client->Request().Clear();
        Client->Request().Add("obckfld_action", QStringLiteral("3"));
        Client->Execute(reply);
        // Execute writes each line with its line end, the last one too, and leaves out the digest
        // line. ExecuteToText returns the lines without the final line end.
        EXPECT_EQ(reply.data(), "alpha\r\nbeta\r\n");
        // Without any write the loop below would check nothing and pass.
        ASSERT_FALSE(reply.Cursors.isEmpty());
        for (Vcl::TCursor cursor : reply.Cursors)
            EXPECT_EQ(cursor, Vcl::crHourGlass);
        EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crDefault);
    }
}

TEST_F(OnlineBackupClient, DigestAndFailEdgesPlainAndPacked)
{
    // The digest covers the lines joined by CRLF, without a line end after the last. A reply with
    // bare LF is brought to that form first, so the same digest fits it.
    const QByteArray okDigest = MD5HexString("alpha\r\nbeta");
    struct TCase {
        const char* Name;
        QByteArray Reply;
        const char* Expected;  // the reply text, or null for "Nieprawidłowa odpowiedź serwera."
        const char* Failure;   // a FAIL message, when one is expected
    };
    // The digest may be in either letter case but must match exactly otherwise: a trailing space
    // already spoils it. A lone digest line is no reply, as text has to come before it. FAIL
    // counts only in capitals and with exactly three lines; "fail", or a fourth line, makes it
    // ordinary text that is returned to the caller.
    const TCase cases[] = {
        {"upper-case digest", "alpha\r\nbeta\r\n" + okDigest.toUpper() + "\r\n", "alpha\r\nbeta", nullptr},
        {"lower-case digest, LF lines", "alpha\nbeta\n" + okDigest.toLower(), "alpha\r\nbeta", nullptr},
        {"digest with a trailing space", "alpha\r\nbeta\r\n" + okDigest + " \r\n", nullptr, nullptr},
        {"wrong digest", "alpha\r\nbeta\r\n" + MD5HexString("gamma") + "\r\n", nullptr, nullptr},
        {"one line", okDigest + "\r\n", nullptr, nullptr},
        {"only spaces", "   \r\n  \r\n", nullptr, nullptr},
        {"empty", "", nullptr, nullptr},
        {"FAIL", FailReply(5, "Brak miejsca na serwerze"), nullptr, "Brak miejsca na serwerze"},
        {"fail in lower case", ServiceReply({"fail", "5", "x"}), "fail\r\n5\r\nx", nullptr},
        {"FAIL of four lines", ServiceReply({"FAIL", "5", "x", "y"}), "FAIL\r\n5\r\nx\r\ny", nullptr},
    };
    // Packing wraps the whole reply, digest line included, so every case must end the same way
    // once unpacked.
    for (bool packed : {false, true}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (packed ? " (packed)" : ""));
            Server->AddReply(packed ? Zipex::ZipData(c.Reply) : c.Reply);
            try {
                const QByteArray text = ClientSend(*Client, "3");
                ASSERT_NE(c.Expected, nullptr) << "accepted: " << text.constData();
                EXPECT_EQ(text, QByteArray(c.Expected));
            } catch (const Network::EDatabaseError& e) {
                // Reached with an expected text, this means a good reply was refused; the
                // assertion above covers a bad reply that was accepted.
                ASSERT_EQ(c.Expected, nullptr) << e.what();
                EXPECT_EQ(e.Message(), c.Failure ? QString::fromUtf8(c.Failure)
                                                 : QStringLiteral("Nieprawidłowa odpowiedź serwera."));
                if (c.Failure) {
                    EXPECT_EQ(Client->LastErrorCode(), 5);
                }
            }
        }
    }
}

TEST_F(OnlineBackupClient, DamagedOrOversizedPackedRepliesAreInvalidReplies)
{
    // A damaged packed reply is the service's fault, not a damaged store; one that claims to
    // unpack beyond the bound is refused before it is unpacked.
    QByteArray oversized = Zipex::ZipData(ServiceReply({"alpha"}));
    // The fixed part of a ZIP local header is 30 bytes long, and the unpacked size is the four
    // bytes at offset 22. Filling them with FF claims nearly 4 GB for a few bytes of text.
    ASSERT_GE(oversized.size(), 30);
    oversized.replace(22, 4, QByteArray(4, '\xFF'));
    // The first reply has the ZIP signature, so it is taken as packed, but nothing valid follows.
    const QByteArray cases[] = {QByteArray("PK\x03\x04") + QByteArray(60, 'x'), oversized};
    for (const QByteArray& reply : cases) {
        Server->AddReply(reply);
        try {
            ClientSend(*Client, "3");
            FAIL() << "accepted";
        } catch (const Network::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowa odpowiedź serwera."));
        }
    }
}

TEST_F(OnlineBackupClient, LostSessionLogsInOnceAndRepeatsTheRequest)
{
    Client->FSessionId = "S1";
    Server->AddReply(FailReply(2, "Sesja wygasła"));
    Server->AddReply(AccountReply("S2"));
    Server->AddReply(ServiceReply({"second"}));
    EXPECT_EQ(ClientSend(*Client, "3"), "second");
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(bodies[0], "obckfld_action=3&PHPSESSID=S1");
    // The old session is kept until an account reply replaces it, so it still travels with the
    // log-in.
    EXPECT_EQ(bodies[1], ClientFirstLogin + "&PHPSESSID=S1");
    // The log-in leaves the interrupted request's fields intact. They are sent again with S1 still
    // among them and the new session added behind it.
    EXPECT_EQ(bodies[2], "obckfld_action=3&PHPSESSID=S1&PHPSESSID=S2");
}

TEST_F(OnlineBackupClient, ASecondLostSessionEndsTheRequestWithTheMessage)
{
    Client->FSessionId = "S1";
    Server->AddReply(FailReply(2, "Sesja wygasła"));
    Server->AddReply(AccountReply("S2"));
    // Only one log-in is made per request: another FAIL after the repeat goes to the caller, and
    // no fourth body is sent.
    Server->AddReply(FailReply(1, "Sesja znowu wygasła"));
    try {
        ClientSend(*Client, "3");
        FAIL() << "no error";
    } catch (const Network::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sesja znowu wygasła"));
    }
    EXPECT_EQ(Bodies().size(), 3);
    // The next request may log in again.
    Server->AddReply(FailReply(2, "Sesja wygasła"));
    Server->AddReply(AccountReply("S4"));
    Server->AddReply(ServiceReply({"ok"}));
    EXPECT_EQ(ClientSend(*Client, "3"), "ok");
}

TEST_F(OnlineBackupClient, LogoutEmptiesTheSessionOnlyOnSuccess)
{
    Client->FSessionId = "S1";
    // A failed log-out keeps the session, so it can be tried again; the body checked at the end
    // shows the second attempt still carrying S1.
    Server->AddReply("", 500);
    EXPECT_THROW(Client->Logout(), Network::EConnectError);
    EXPECT_EQ(Client->FSessionId, "S1");
    Server->AddReply(ServiceReply({"bye"}));
    Client->Logout();
    EXPECT_TRUE(Client->FSessionId.isEmpty());
    EXPECT_EQ(Bodies().last(), "obckfld_action=2&PHPSESSID=S1");
}

TEST_F(OnlineBackupClient, PasswordRequestsReadTheAccountReply)
{
    Client->FSessionId = "S1";
    Server->AddReply(AccountReply("S5", true, 3));
    // The empty address is sent as an empty field instead of being left out, and "+" is encoded as
    // "%2B".
    Client->CreatePassword(QStringLiteral("tajne+1"), QString());
    EXPECT_EQ(Bodies().last(), "obckfld_action=7&obckfld_password=tajne%2B1&obckfld_email=&PHPSESSID=S1");
    EXPECT_EQ(Client->FSessionId, "S5");
    EXPECT_TRUE(Client->FHasPassword);
    // This reply has no session line. The request still goes out with S5, and the session is
    // emptied when the reply is read.
    Server->AddReply(ServiceReply({"obckfld_haspassword=1"}));
    Client->ChangePassword(QStringLiteral("nowe"), QString());
    EXPECT_EQ(Bodies().last(), "obckfld_action=8&obckfld_password=nowe&obckfld_email=&PHPSESSID=S5");
    // An account reply without a session leaves the client disconnected.
    EXPECT_TRUE(Client->FSessionId.isEmpty());
}

TEST_F(OnlineBackupClient, CertificatesThatDoNotVerifyAreConnectErrors)
{
    for (auto certificate : {QmTesting::TServerCertificate::OtherCA, QmTesting::TServerCertificate::OtherHost}) {
        QmTesting::TLoopbackHttpsServer other(certificate);
        other.AddReply(AccountReply("S1"));
        Client->FServerAddress = other.Url(QStringLiteral("/programs/onlinebackup/server.php")).toUtf8();
        EXPECT_THROW(Client->Login(), Network::EConnectError);
        // The handshake fails before any form is sent, so neither login nor password leaves the
        // client.
        EXPECT_TRUE(other.Requests().isEmpty());
    }
}

TEST_F(OnlineBackupClient, NoAnswerAndAbortsAreConnectErrors)
{
    Server->SetNeverAnswer(true);
    EXPECT_THROW(ClientSend(*Client, "3"), Network::EConnectError);

    QmTesting::TLoopbackHttpsServer other;
    other.AddReply(ServiceReply({"x"}));
    Client->FServerAddress = other.Url(QStringLiteral("/")).toUtf8();
    // The second server's certificate has to verify; otherwise the connection would fail before
    // the progress handler could throw.
    Client->FHttpsOptions.CAFile = other.CAFile();
    Client->FOnTransferProgress = [](Https::TWorkMode, std::int64_t) { throw Exception(QStringLiteral("Przerwano")); };
    try {
        ClientSend(*Client, "3");
        FAIL() << "no error";
    } catch (const Network::EConnectError& e) {
        // Whatever the handler throws comes out as a connection error that keeps the handler's
        // message.
        EXPECT_EQ(e.Message(), QStringLiteral("Przerwano"));
    }
    Client->FOnTransferProgress = nullptr;
}

TEST_F(OnlineBackupClient, NoServerAddressIsAConnectError)
{
    Client->FServerAddress.clear();
    EXPECT_THROW(ClientSend(*Client, "3"), Network::EConnectError);
}
