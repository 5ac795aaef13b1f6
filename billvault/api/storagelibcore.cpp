#include "billvault/api/storagelibcore.h"

#include "billvault/api/windowclasses.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectxmlwriter.h"
#include "foundation/replybuffer.h"
#include "foundation/storlib.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"
#include "storage/databaseclient.h"
#include "storage/databaseclientconst.h"
#include "storage/databaseerror.h"
#include "storage/dataobjectrequests.h"
#include "storage/dbstoragecore.h"
#include "storage/request.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Dbstorage {

namespace {

// The object XML lines as one document: CR LF after every line (nothing for a document
// without text).
void WriteStorageLibDocument(const QList<QByteArray>& lines, TReplyBuffer& reply)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i)
            reply.Append(QByteArrayView("\r\n"));
        reply.Append(lines[i]);
    }
    if (reply.Size() != 0)
        reply.Append(QByteArrayView("\r\n"));
}

std::unique_ptr<TBasicDataObject> StorageLibCreate(uint32_t type)
{
    if (type > 0xFFFF)
        return nullptr;
    return std::unique_ptr<TBasicDataObject>(TDataObjectFactory::CreateByType(uint16_t(type), false));
}

// This library's object writer is the older one: in its full form an object record names no
// link column and a list record gives only its type.
void DropLinkAttributes(QList<QByteArray>& lines)
{
    static const QByteArray names[] = {QByteArrayLiteral(" linkcolumn=\""), QByteArrayLiteral(" parenttypecolumn=\"")};
    for (QByteArray& line : lines) {
        if (!line.startsWith("<record "))
            continue;
        for (const QByteArray& name : names) {
            const qsizetype at = line.indexOf(name);
            const qsizetype end = at < 0 ? -1 : line.indexOf('"', at + name.size());
            if (end >= 0)
                line.remove(at, end + 1 - at);
        }
    }
}

} // namespace

TStorageLibCore::TStorageLibCore() = default;

TStorageLibCore::~TStorageLibCore() = default;

bool TStorageLibCore::ReturnText(const QByteArray& text, char** buffer, uint32_t* size)
{
    if (!buffer || !size)
        return false;
    *buffer = nullptr;
    *size = 0;
    if (text.isEmpty())
        return true;
    char* copy = static_cast<char*>(std::calloc(size_t(text.size()) + 1, 1));
    if (!copy)
        return false;
    std::memcpy(copy, text.constData(), size_t(text.size()));
    *buffer = copy;
    *size = uint32_t(text.size() + 1);
    return true;
}

bool TStorageLibCore::ReturnReply(TReplyBuffer& reply, char** buffer, uint32_t* size)
{
    if (!buffer || !size)
        return false;
    *buffer = nullptr;
    *size = 0;
    if (reply.Size() >= UINT32_MAX)
        return false;
    const auto length = uint32_t(reply.Size());
    char* text = reply.Release();
    if (!text)
        return true;
    *buffer = text;
    *size = length + 1;
    return true;
}

bool TStorageLibCore::IsWindowClassPresent(const QString& className)
{
    return Billvaultapi::WindowClassPresent(className);
}

uint32_t TStorageLibCore::GetXmlObjectType(const QByteArray& xml)
{
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document)
        return 0;
    uint32_t type = 0;
    const xmlNode* root = xmlDocGetRootElement(document);
    if (root && xmlStrcmp(root->name, BAD_CAST "object") == 0) {
        if (xmlChar* value = xmlGetProp(root, BAD_CAST "type")) {
            // The leading decimal digits after any blanks; no sign, and 0 beyond 32 bits.
            const QByteArray text = QByteArray(reinterpret_cast<const char*>(value)).trimmed();
            if (std::from_chars(text.constData(), text.constData() + text.size(), type).ec != std::errc())
                type = 0;
            xmlFree(value);
        }
    }
    xmlFreeDoc(document);
    return type;
}

void TStorageLibCore::RecordError(const Exception& error)
{
    FErrorMessage = error.Message().toUtf8();
    FErrorCode = uint32_t(Network::GetDatabaseClient().LastErrorCode());
}

void TStorageLibCore::ClearError()
{
    FErrorCode = 0;
    FErrorMessage.clear();
}

void TStorageLibCore::SetStoragePath(const QByteArray& path)
{
    FStoragePath = path;
}

bool TStorageLibCore::LoadDatabase()
{
    if (FStoragePath.isEmpty())
        return false;
    try {
        TDBStorageCore& storage = CurrentStorage();
        storage.SetDataSign(DataVersionSign());
        storage.SetArchiveSign(ArchiveVersionSign());
        // The path's bytes name the file as given: Linux file names are UTF-8 bytes.
        storage.LoadArchiveFile(QString::fromUtf8(FStoragePath));
        return true;
    } catch (...) {
        return false;
    }
}

bool TStorageLibCore::StoreDatabase()
{
    return false;
}

bool TStorageLibCore::RetrieveObject(uint32_t type, uint32_t id, char** buffer, uint32_t* size, uint32_t mode)
{
    try {
        std::unique_ptr<TBasicDataObject> object = StorageLibCreate(type);
        if (!object)
            return false;
        object->SetId(id);
        return RunRecorded([&] {
            Network::TDataObjectRequests::Load(*object, mode);
            QList<QByteArray> lines;
            object->WriteXml(lines, true, false);
            TReplyBuffer reply;
            WriteStorageLibDocument(lines, reply);
            return ReturnReply(reply, buffer, size);
        });
    } catch (...) {
        return false;
    }
}

bool TStorageLibCore::DiscardObject(uint32_t type, uint32_t id)
{
    try {
        std::unique_ptr<TBasicDataObject> object = StorageLibCreate(type);
        if (!object)
            return false;
        object->SetId(id);
        return RunRecorded([&] {
            Network::TDataObjectRequests::Release(*object);
            return true;
        });
    } catch (...) {
        return false;
    }
}

uint32_t TStorageLibCore::InsertObject(const char*, const STORLIB_DUPLICATIONINFO*, const STORLIB_DICTSAVEINFO*)
{
    return 0;
}

bool TStorageLibCore::UpdateObject(const char*, bool, const STORLIB_DUPLICATIONINFO*)
{
    return false;
}

bool TStorageLibCore::DeleteObject(uint32_t, uint32_t)
{
    return false;
}

bool TStorageLibCore::ObjectExists(uint32_t type, uint32_t id)
{
    return RunRecorded([&] {
        return type <= 0xFFFF && Network::TDataObjectRequests::ObjectExists(uint16_t(type), id);
    });
}

bool TStorageLibCore::GetObjectTemplate(uint32_t type, char** buffer, uint32_t* size)
{
    try {
        std::unique_ptr<TBasicDataObject> object = StorageLibCreate(type);
        if (!object)
            return false;
        QList<QByteArray> lines;
        object->WriteXml(lines, true, true);
        DropLinkAttributes(lines);
        TReplyBuffer reply;
        WriteStorageLibDocument(lines, reply);
        return ReturnReply(reply, buffer, size);
    } catch (...) {
        return false;
    }
}

bool TStorageLibCore::ExecuteQuery(uint32_t queryId, const STORLIB_QUERYPARAMS* params, char** buffer,
                                   uint32_t* size)
{
    try {
        TSelectQuery query;
        query.SetQueryId(queryId);
        if (params && params->nOptionsCount > 0 && params->lpszOptions) {
            QStringList options;
            for (uint32_t i = 0; i < params->nOptionsCount; ++i) {
                const char* option = params->lpszOptions[i];
                options << (option ? Platform::AnsiToString(QByteArray(option)) : QString());
            }
            query.SetParameters(&options);
        }
        return RunRecorded([&] {
            // The rows go into the reply as the engine makes them: a reply of a million rows
            // is held once, in the buffer the caller gets.
            TReplyBuffer reply;
            Datacore::TSelectXmlWriter writer(reply);
            query.ExecuteInto(writer);
            return ReturnReply(reply, buffer, size);
        });
    } catch (...) {
        return false;
    }
}

bool TStorageLibCore::RunRecorded(const std::function<bool()>& work)
{
    ClearError();
    try {
        return work();
    } catch (const Network::EDatabaseError& error) {
        RecordError(error);
        return false;
    } catch (...) {
        return false;
    }
}

uint32_t TStorageLibCore::GetLastError() const
{
    return FErrorCode;
}

bool TStorageLibCore::GetLastErrorMsg(char** buffer, uint32_t* size)
{
    if (FErrorCode == 0)
        return false;
    ReturnText(FErrorMessage, buffer, size);
    return true;
}

void TStorageLibCore::FreeMem(char* buffer)
{
    std::free(buffer);
}

} // namespace Dbstorage
