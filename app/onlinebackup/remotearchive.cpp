#include "app/onlinebackup/remotearchive.h"

#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "foundation/xmlutils.h"
#include "platform/os/ansicodec.h"
#include "storage/networkclient.h"

#include <libxml/tree.h>

namespace Onlinebackup {

namespace {

// The attribute's value with the entities decoded; false when the element lacks it.
bool RemoteAttribute(const _xmlNode* element, const char* name, QByteArray& value)
{
    const xmlAttr* attribute = xmlHasProp(element, reinterpret_cast<const xmlChar*>(name));
    if (!attribute)
        return false;
    value = XmlVariableValue(attribute);
    return true;
}

int RemoteInt(const QByteArray& value) { return TextToInt(QString::fromLatin1(value)); }

} // namespace

TRemoteArchive::~TRemoteArchive() = default;

void TRemoteArchive::ReadXml(const _xmlNode* element)
{
    QByteArray name, appName, appCode, size, transferSize, creationTime;
    if (!RemoteAttribute(element, "name", name) || !RemoteAttribute(element, "appname", appName)
        || !RemoteAttribute(element, "appcode", appCode) || !RemoteAttribute(element, "size", size)
        || !RemoteAttribute(element, "transfersize", transferSize)
        || !RemoteAttribute(element, "creationtime", creationTime))
        Network::RaiseInvalidServerReply();
    // The name is the service's own key for the archive and only ever goes back to it: read as
    // 8-bit text of the ANSI code page, it travels back in the bytes the service expects.
    FName = Platform::AnsiToString(name);
    FAppName = QString::fromUtf8(appName);
    FAppCode = appCode;
    FSize = RemoteInt(size);
    FTransferSize = RemoteInt(transferSize);
    FCreationTime = DBStrToDateTime(QString::fromLatin1(creationTime));
    QByteArray value;
    if (RemoteAttribute(element, "filetype", value))
        FFileType = RemoteInt(value);
    if (RemoteAttribute(element, "description", value))
        FDescription = Textmorph::UTF8ToUnicode_2(Textmorph::Textmorph_Base64Decode_2(value));
    if (RemoteAttribute(element, "locked", value))
        FLocked = RemoteInt(value) != 0;
    if (RemoteAttribute(element, "folder", value))
        FFolder = RemoteInt(value);
}

TSubfolder::~TSubfolder() = default;

void TSubfolder::ReadXml(const _xmlNode* element)
{
    QByteArray id, name, parent;
    if (!RemoteAttribute(element, "id", id) || !RemoteAttribute(element, "name", name)
        || !RemoteAttribute(element, "parent", parent))
        Network::RaiseInvalidServerReply();
    FId = RemoteInt(id);
    FParent = RemoteInt(parent);
    FName = QString::fromUtf8(name);
}

} // namespace Onlinebackup
