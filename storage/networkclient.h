#pragma once
// The common base of the clients that send requests (the data-access client and the
// online-backup client): the current request, the code of the latest failure, and the
// shared bodies that turn a reply stream into lines or one text.
#include <QByteArray>
#include <QList>

#include <memory>

class QIODevice;

namespace Network {

class TRequest;

class TNetworkClient {
public:
    TNetworkClient();
    TNetworkClient(const TNetworkClient&) = delete;
    TNetworkClient& operator=(const TNetworkClient&) = delete;
    virtual ~TNetworkClient();

    // Each derived client sends the request (the current one when null) and writes the reply
    // into `reply`, or the reply's lines into `lines`, or returns the lines as one text.
    virtual void Execute(QIODevice& reply, const TRequest* request = nullptr) = 0;
    virtual void ExecuteToStrings(QList<QByteArray>& lines, const TRequest* request = nullptr) = 0;
    virtual QByteArray ExecuteToText(const TRequest* request = nullptr) = 0;

    TRequest& Request() { return *FRequest; }
    // The code of the latest failed request; a successful request leaves it as it was.
    int LastErrorCode() const { return FLastErrorCode; }
    void SetLastErrorCode(int code) { FLastErrorCode = code; }

protected:
    // Execute into a memory stream, then the stream's lines replace `lines`.
    void DoExecuteToStrings(QList<QByteArray>& lines, const TRequest* request);
    // The reply's lines joined with CR LF (no line break after the last); empty for no lines.
    QByteArray DoExecuteToText(const TRequest* request);

    std::unique_ptr<TRequest> FRequest;
    int FLastErrorCode = 0;
};

// Raises EDatabaseError "Nieprawidłowa odpowiedź serwera." for a reply of an unexpected shape;
// `text` (what was read) plays no part in the message.
[[noreturn]] void RaiseInvalidServerReply(const QByteArray& text = {});

// 8-bit text as a string list reads it: a line ends at CR LF, a lone CR or a lone LF; a line
// break at the very end opens no further line.
QList<QByteArray> TextToLines(const QByteArray& text);
// The lines, each followed by CR LF.
QByteArray LinesToText(const QList<QByteArray>& lines);
// Without the bytes 0x00 to 0x20 at both ends.
QByteArray TrimControls(const QByteArray& text);

} // namespace Network
