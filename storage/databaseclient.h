#pragma once
// The process-wide client through which data objects, lists, the CSV exchange and the
// extended actions talk to the in-process data server. A caller clears the current request,
// adds "action" and the action's fields, and executes. The client writes the request lines,
// hands them to the registered server, unpacks a zipped reply, verifies the MD5 line that
// closes every reply (upper or lower case), strips and applies a meta block, turns a
// "FAIL" reply into EDatabaseError with the server's code left in LastErrorCode, and returns
// the remaining lines.
#include "datacore/commoncontainer.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <functional>
#include <memory>

namespace Network {

class TDatabaseClient : public TNetworkClient {
public:
    TDatabaseClient();
    ~TDatabaseClient() override;

    void Execute(QIODevice& reply, const TRequest* request = nullptr) override;
    void ExecuteToStrings(QList<QByteArray>& lines, const TRequest* request = nullptr) override;
    QByteArray ExecuteToText(const TRequest* request = nullptr) override;
    // False: every request is sent at once, never collected for a whole tree. The program never
    // switches batching on; the data objects and lists keep the batch protocol all the same,
    // and their tests switch it on to check it.
    virtual bool IsBatchEnabled() const { return FBatchEnabled; }
    void SetBatchEnabled(bool enabled) { FBatchEnabled = enabled; }
    virtual void ClearLastError() {}
    // Applies a meta block ("<meta>" ... "</meta>"): "updatedicts" and "updatelists" children
    // drop the cached public dictionaries and lists. Raises the invalid-reply error when the
    // block is not well-formed XML.
    virtual void ProcessReplyMeta(const QByteArray& meta);
    virtual void AddToBatch(const TRequest* request = nullptr);
    virtual void BeginBatch();
    virtual void EndBatch();

    // Checks a reply as it came from the server (the body, CR LF and the digest line, or a ZIP
    // archive holding that) and writes its verified lines, each followed by CR LF, into
    // `reply`; raises EDatabaseError as Execute does.
    void ParseReply(const QByteArray& raw, QIODevice& reply);

    bool BatchActive() const { return FBatchActive; }
    unsigned BatchCount() const { return FBatch.Count(); }

    // What the "updatedicts" and "updatelists" meta children call: the public dictionaries'
    // and lists' FreeAll, wired in by the layer that holds them. Unset hooks do nothing.
    static void SetMetaHooks(std::function<void()> updateDicts, std::function<void()> updateLists);

private:
    bool FBatchActive = false;
    bool FBatchAllowed = true;
    CommonContainer<TRequest> FBatch; // owns copies of the collected requests
    bool FCheckReplyDigest = true;
    bool FBatchEnabled = false;
};

// Created on the first call; lives until the process ends.
TDatabaseClient& GetDatabaseClient();

} // namespace Network
