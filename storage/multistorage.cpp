/*
 * Keeps the list of company folders, the mode and the selected company, and turns them into the
 * path of the data folder in use. The disk decides what is listed: a scan takes the three-digit
 * folders that hold an "info" file, and loading the settings scans first, so that the stored
 * selection can be matched against the list. FSelected points to an entry of FItems, so selecting
 * accepts only listed items and removing refuses the selected one. The folder paths must be set
 * before scanning, loading or saving.
 */
#include "storage/multistorage.h"

#include "foundation/guiglossa.h"
#include "foundation/meminifile.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "storage/multistorageitem.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kInfoSection = QStringLiteral("INFO");
const QString kModeKey = QStringLiteral("Mode");
const QString kSelectedKey = QStringLiteral("SelectedItem");
const QString kInfoFile = QStringLiteral("info");

// A company folder's name: exactly three decimal digits.
bool IsCompanyFolderName(const QString& name)
{
    if (name.size() != 3)
        return false;
    // Compared with the ASCII digits because QChar::isDigit would also accept digits of other
    // scripts: "007" passes, "0a7" does not.
    for (QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The largest number a company folder can carry and still be listed by the scan.
constexpr int kLastCompanyNumber = 999;

} // namespace

bool IsWindowsXPOrLater() { return true; }

TMultiStorage::TMultiStorage() = default;

TMultiStorage::~TMultiStorage() = default;

QString TMultiStorage::CompanyFolder(const QString& folderName) const
{
    QString root = FRootFolder;
    // A root of "/srv/data//" and the folder "007" give "/srv/data/007", however many slashes the
    // root ends with; the size test stops the loop before the root becomes empty.
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root + QLatin1Char('/') + folderName;
}

QString TMultiStorage::GetDataFolder() const
{
    if (FMode == 1) {
        QString folder = FSingleFolder;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }
    if (FMode == 2 && FSelected)
        return CompanyFolder(FSelected->GetFolder()) + QLatin1Char('/');
    return QString();
}

int TMultiStorage::ModeFromByte(uint8_t mode) const { return mode == 1 || mode == 2 ? mode : 0; }

uint8_t TMultiStorage::ModeToByte(int mode) const { return mode == 1 || mode == 2 ? uint8_t(mode) : 0; }

TMultiStorageItem* TMultiStorage::GetItem(unsigned position) const { return FItems[position]; }

unsigned TMultiStorage::Count() const { return FItems.Count(); }

bool TMultiStorage::Select(TMultiStorageItem* item)
{
    if (!item || const_cast<CommonContainer<TMultiStorageItem>&>(FItems).IndexOf(item) < 0)
        return false;
    FSelected = item;
    return true;
}

void TMultiStorage::ScanFolders()
{
    QStringList names = QDir(FRootFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    // With names of equal length the plain text order is also the numeric order, 002 before 010,
    // whatever order the directory gives.
    std::sort(names.begin(), names.end());
    // The selection points into the list that is about to go: it follows its folder into the
    // new list, or is dropped when the folder is no company any more.
    const QString selected = FSelected ? FSelected->GetFolder() : QString();
    FSelected = nullptr;
    FItems.Clear();
    for (const QString& name : names) {
        if (!IsCompanyFolderName(name))
            continue;
        if (!Platform::FileExists(CompanyFolder(name) + QLatin1Char('/') + kInfoFile))
            continue;
        auto* item = new TMultiStorageItem(this, name);
        FItems.Add(item);
        // The result is not checked: a company whose description cannot be read stays listed.
        item->LoadDescription();
        if (item->GetFolder() == selected)
            FSelected = item;
    }
}

void TMultiStorage::LoadSettings()
{
    ScanFolders();
    if (!IsWindowsXPOrLater() || !Platform::FileExists(FSettingsFile) || QFileInfo(FSettingsFile).size() == 0 ||
        FItems.Count() == 0) {
        FMode = 1;
        return;
    }
    try {
        TMemIniFile ini(FSettingsFile);
        FMode = ModeToByte(ini.ReadInteger(kInfoSection, kModeKey, 0));
        TMultiStorageItem* item = FindByFolder(ini.ReadString(kInfoSection, kSelectedKey, QString()));
        // The early return above on an empty list guarantees that FItems[0] exists here; it is
        // taken when the stored folder is gone or was never written.
        Select(item ? item : FItems[0]);
    } catch (const Exception&) {
        // An unreadable settings file is treated like a missing one.
        FMode = 1;
        return;
    }
    // A stored 0, or a value such as 7 that ModeToByte turned into 0, ends as single-company mode.
    if (FMode == 0)
        FMode = 1;
}

void TMultiStorage::SetSingleMode() { FMode = 1; }

bool TMultiStorage::SaveSettings(bool saveDescriptions)
{
    if (saveDescriptions) {
        // Stops at the first failure, before the settings file is touched; descriptions saved
        // until then stay saved.
        for (unsigned i = 0; i < FItems.Count(); ++i)
            if (!FItems[i]->SaveDescription())
                return false;
    }
    try {
        TMemIniFile ini(FSettingsFile);
        ini.WriteInteger(kInfoSection, kModeKey, ModeFromByte(FMode));
        if (FSelected)
            ini.WriteString(kInfoSection, kSelectedKey, FSelected->GetFolder());
        ini.UpdateFile();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

TMultiStorageItem* TMultiStorage::AddFolder()
{
    for (int n = 1; n <= kLastCompanyNumber; ++n) {
        const QString candidate = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        // Any entry of the name takes the number, a plain file too: no company folder could be
        // made under it, and every later company would be refused on the same number.
        bool taken = QFileInfo::exists(CompanyFolder(candidate));
        // A new item has no folder on disk until its description is saved, so the list is checked
        // too: two calls in a row under an empty root give 001 and 002, not 001 twice.
        for (unsigned i = 0; !taken && i < FItems.Count(); ++i)
            taken = FItems[i]->GetFolder() == candidate;
        if (taken)
            continue;
        auto* item = new TMultiStorageItem(this, candidate);
        FItems.Add(item);
        return item;
    }
    return nullptr;
}

bool TMultiStorage::RemoveFolder(TMultiStorageItem* item)
{
    if (!item || item == FSelected || FItems.IndexOf(item) < 0)
        return false;
    // The file goes before the item: if it cannot be deleted the company stays listed, as the next
    // scan would bring it back anyway. The folder that remains keeps its number taken for
    // AddFolder.
    const QString info = CompanyFolder(item->GetFolder()) + QLatin1Char('/') + kInfoFile;
    if (Platform::FileExists(info) && !QFile::remove(info))
        return false;
    FItems.Remove(item);
    return true;
}

TMultiStorageItem* TMultiStorage::FindByDescription(const QString& text) const
{
    const QString wanted = text.toLower();
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->GetDescription().toLower() == wanted)
            return FItems[i];
    return nullptr;
}

TMultiStorageItem* TMultiStorage::FindByFolder(const QString& text) const
{
    const QString wanted = text.toLower();
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->GetFolder().toLower() == wanted)
            return FItems[i];
    return nullptr;
}

bool TMultiStorage::SetDefaultFolders()
{
    const QString root = Platform::DataRoot();
    FSingleFolder = root;
    FRootFolder = root + QStringLiteral("/companies");
    FSettingsFile = root + QStringLiteral("/multistorage.info");
    return Platform::CreatePrivateFolder(FRootFolder);
}

QString TMultiStorage::TooManyCompaniesText() { return QDX_LngStrW("MULTISTORAGE", "ERROR_TOO_MANY_COMPANIES"); }

TMultiStorage& GetMultiStorage()
{
    // Held by a pointer that is never deleted, so no destructor runs at exit and other static
    // objects may still use it then.
    static TMultiStorage* storage = new TMultiStorage;
    return *storage;
}
