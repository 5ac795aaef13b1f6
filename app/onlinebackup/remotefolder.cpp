/*
 * Turns the XML of a listing into the folder's archives and its subfolder structure, and hands out
 * the entries by index. Reading the folder passes each "item" to a new archive and a "structure"
 * element to the structure object, which lives as long as the folder. A reply without that element
 * leaves the earlier structure in place.
 */
#include "app/onlinebackup/remotefolder.h"

#include "foundation/xmlutils.h"
#include "platform/os/exception.h"
#include "storage/networkclient.h"

#include <libxml/tree.h>

namespace Onlinebackup {

namespace {

QByteArray FolderElementName(const xmlNode* element) { return XmlElementName(element).toLower(); }

} // namespace

TRemoteFolderStructure::TRemoteFolderStructure() = default;

TRemoteFolderStructure::~TRemoteFolderStructure() = default;

int TRemoteFolderStructure::GetSubfolderCount() const { return int(FSubfolders.Count()); }

TSubfolder* TRemoteFolderStructure::GetSubfolder(int index) const
{
    // The sign is tested before the cast; with 3 entries, both -1 and 3 give null.
    return index >= 0 && unsigned(index) < FSubfolders.Count() ? FSubfolders[unsigned(index)] : nullptr;
}

TSubfolder* TRemoteFolderStructure::GetAllArchivesEntry() const
{
    for (unsigned i = 0; i < FSubfolders.Count(); ++i)
        if (FSubfolders[i]->FParent < 0)
            return FSubfolders[i];
    return nullptr;
}

void TRemoteFolderStructure::ReadXml(const _xmlNode* element)
{
    // Clearing comes first, so a null element leaves the structure empty, and of two "structure"
    // elements the last one counts.
    FSubfolders.Clear();
    for (const xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
        // Exactly "subfolder": unlike the listing's other names, this one is not folded.
        if (child->type != XML_ELEMENT_NODE || XmlElementName(child) != "subfolder")
            continue;
        auto subfolder = std::make_unique<TSubfolder>();
        try {
            subfolder->ReadXml(child);
        } catch (const Exception&) {
            continue;  // a subfolder the service described only in part is left out
        }
        FSubfolders.Add(subfolder.release());
    }
}

TRemoteFolder::TRemoteFolder() : FStructure(std::make_unique<TRemoteFolderStructure>()) {}

TRemoteFolder::~TRemoteFolder() = default;

void TRemoteFolder::ReadXml(const _xmlDoc* document)
{
    const xmlNode* root = document ? xmlDocGetRootElement(document) : nullptr;
    // Checked before the clearing below, so a document with another root leaves the previous
    // archives untouched.
    if (!root || FolderElementName(root) != "remotefolder")
        Network::RaiseInvalidServerReply();
    FArchives.Clear();
    for (const xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const QByteArray name = FolderElementName(child);
        if (name == "item") {
            auto archive = std::make_unique<TRemoteArchive>();
            // Unlike a partial subfolder, a partial item ends the whole reading: the exception
            // passes on, the old archives are gone and only the items before it are listed.
            archive->ReadXml(child);
            FArchives.Add(archive.release());
        } else if (name == "structure")
            FStructure->ReadXml(child);
    }
}

int TRemoteFolder::GetArchiveCount() const { return int(FArchives.Count()); }

TRemoteArchive* TRemoteFolder::GetArchive(int index) const
{
    return index >= 0 && unsigned(index) < FArchives.Count() ? FArchives[unsigned(index)] : nullptr;
}

void TRemoteFolder::RemoveArchive(TRemoteArchive* archive) { FArchives.Remove(archive); }

} // namespace Onlinebackup
