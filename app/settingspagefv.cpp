/*
 * Lets the user type, browse for, search for or verify the folder of the invoicing program. All of
 * these meet in the EFvDirectory edit: browsing and searching write to it, verifying reads it, and
 * only SaveSettings carries it to the settings. Searching and verifying share HoldsFvProgram, so
 * both accept a folder by the same test.
 */
#include "app/settingspagefv.h"

#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageFv, TAppSettingsFrame::StaticClass())

namespace {

constexpr const char* kSettingsPageFvSection = "SETTINGSPAGEFV";

// The program's name as its uninstall entries begin, and its program file in its folder.
const QString& FvProgramName()
{
    // Has to stay in lower case, because the search lowers the registry names before comparing
    // them with it.
    static const QString name = QStringLiteral("ordwell");
    return name;
}

const QString& UninstallKey()
{
    static const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
    return key;
}

// Whether the folder holds the program file: a file, as a folder of that name is none.
// The folder with a trailing delimiter, then the program's file name: an empty folder names the
// root, as an empty text with a delimiter does.
bool HoldsFvProgram(const QString& folder)
{
    // The delimiter is added only when it is not there yet: "/opt/ow" and "/opt/ow/" both become
    // "/opt/ow/" before the file name is joined on.
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return Platform::FileExists(path + Platform::LinuxFileName(QStringLiteral("ow.exe")));
}

} // namespace

TSettingsPageFv::TSettingsPageFv(Vcl::TComponent* owner, QWidget* parent) : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageFv"));
    SetCaption(QDX_LngStrW(kSettingsPageFvSection, "SettingsPageFv"));
    auto* layout = new QVBoxLayout(this);
    GBDirectory = new Vcl::TGroupBox(this, this);
    GBDirectory->SetName(QStringLiteral("GBDirectory"));
    auto* grid = new QGridLayout(GBDirectory);
    EFvDirectory = new Vcl::TEdit(this, GBDirectory);
    EFvDirectory->SetName(QStringLiteral("EFvDirectory"));
    SBFvDirectory = new Vcl::TSpeedButton(this, GBDirectory);
    SBFvDirectory->SetName(QStringLiteral("SBFvDirectory"));
    // Set here and not through ApplyControlTexts, so this caption is the same in every language.
    SBFvDirectory->SetCaption(QStringLiteral("..."));
    BAutoSearchFvDirectory = new Vcl::TButton(this, GBDirectory);
    BAutoSearchFvDirectory->SetName(QStringLiteral("BAutoSearchFvDirectory"));
    BVerifyFvDirectory = new Vcl::TButton(this, GBDirectory);
    BVerifyFvDirectory->SetName(QStringLiteral("BVerifyFvDirectory"));
    LInfo = new Vcl::TLabel(this, GBDirectory);
    LInfo->SetName(QStringLiteral("LInfo"));
    LInfo->setWordWrap(true);
    LVersions = new Vcl::TLabel(this, GBDirectory);
    LVersions->SetName(QStringLiteral("LVersions"));
    LVersions->setWordWrap(true);
    // The grid has three columns: the edit covers the first two with the browse button in the
    // third, and the verify button below covers the last two.
    grid->addWidget(EFvDirectory, 0, 0, 1, 2);
    grid->addWidget(SBFvDirectory, 0, 2);
    grid->addWidget(BAutoSearchFvDirectory, 1, 0);
    grid->addWidget(BVerifyFvDirectory, 1, 1, 1, 2);
    // The texts read from their first line down, an empty line between them.
    LInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LVersions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made without a parent; addLayout below hands it to the grid. The field is kept because
    // changeEvent has to adjust the spacing later.
    FTexts = new QVBoxLayout;
    FTexts->addWidget(LInfo);
    FTexts->addWidget(LVersions);
    // With a line spacing of 17 pixels the gap is 17 pixels too, just as high as one empty line.
    // It is a fixed number, so it has to be set again when the font changes.
    FTexts->setSpacing(LInfo->fontMetrics().lineSpacing());
    grid->addLayout(FTexts, 2, 0, 1, 3);
    layout->addWidget(GBDirectory);
    layout->addStretch();
    ApplyControlTexts(kSettingsPageFvSection, {{GBDirectory, "GBDirectory"},
                                               {BAutoSearchFvDirectory, "BAutoSearchFvDirectory"},
                                               {BVerifyFvDirectory, "BVerifyFvDirectory"},
                                               {LInfo, "LInfo"},
                                               {LVersions, "LVersions"}});

    connect(SBFvDirectory, &QToolButton::clicked, this, [this] { SBFvDirectoryClick(); });
    connect(BAutoSearchFvDirectory, &QPushButton::clicked, this, [this] { BAutoSearchFvDirectoryClick(); });
    connect(BVerifyFvDirectory, &QPushButton::clicked, this, [this] { BVerifyFvDirectoryClick(); });
}

void TSettingsPageFv::changeEvent(QEvent* event)
{
    // The base class gets every change event first; this page adds its own step for a font change
    // only.
    TAppSettingsFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FTexts->setSpacing(LInfo->fontMetrics().lineSpacing());
}

void TSettingsPageFv::LoadSettings()
{
    EFvDirectory->setText(Settings()->FvDirectory());
}

void TSettingsPageFv::SaveSettings()
{
    Settings()->SetFvDirectory(Trim(EFvDirectory->text()));
}

bool TSettingsPageFv::AutoSearchFvDirectory()
{
    Platform::TRegistry registry(QStringLiteral("HKEY_LOCAL_MACHINE"));
    if (!registry.OpenKeyReadOnly(UninstallKey()))
        return false;
    // The names are copied out before the key is closed, since the loop opens each entry with the
    // same registry object.
    const QStringList names = registry.GetKeyNames();
    registry.CloseKey();
    for (const QString& name : names) {
        // Only as many letters as the program's name has are compared: "Ordwell 5" is cut to
        // "Ordwell" and matches, "Ordnance" is cut to "Ordnanc" and does not. A shorter name such
        // as "Ord" cannot match either.
        if (name.left(FvProgramName().size()).toLower() != FvProgramName())
            continue;
        if (!registry.OpenKeyReadOnly(UninstallKey() + QLatin1Char('\\') + name)
            || !registry.ValueExists(QStringLiteral("InstallLocation")))
            continue;
        const QString location = registry.ReadString(QStringLiteral("InstallLocation"));
        registry.CloseKey();
        // The empty location is turned away first because HoldsFvProgram would look for it in the
        // root folder. An entry whose folder lacks the program file does not end the search, so a
        // later entry can still be taken.
        if (location.isEmpty() || !HoldsFvProgram(location))
            continue;
        // Only the edit changes; the setting keeps its old folder until SaveSettings.
        EFvDirectory->setText(location);
        return true;
    }
    return false;
}

void TSettingsPageFv::SBFvDirectoryClick()
{
    // The dialog answers into a variable of its own, so the edit keeps its text unless
    // BrowseForFolder returns true.
    QString folder;
    if (BrowseForFolder(window(), QDX_LngStrW(kSettingsPageFvSection, "FolderDialogTitle"), EFvDirectory->text(),
                        folder))
        EFvDirectory->setText(folder);
}

void TSettingsPageFv::BAutoSearchFvDirectoryClick()
{
    // A folder that is found replaces whatever was typed, so the question comes before the search
    // and a refusal leaves the edit as it was.
    if (!ConfirmMsg(QDX_LngStrW(kSettingsPageFvSection, "ConfirmAutoSearch")))
        return;
    if (AutoSearchFvDirectory())
        NotifyMsg(QDX_LngStrW(kSettingsPageFvSection, "NotifyDirectoryFound"));
    else
        WarnMsg(QDX_LngStrW(kSettingsPageFvSection, "WarnDirectoryNotFound"));
}

void TSettingsPageFv::BVerifyFvDirectoryClick()
{
    // Trimmed just as SaveSettings does it, so the folder tested is the one that would be stored.
    const QString folder = Trim(EFvDirectory->text());
    if (HoldsFvProgram(folder))
        NotifyMsg(QDX_LngStrW(kSettingsPageFvSection, "NotifyProgramFound"));
    else
        WarnMsg(QDX_LngStrW(kSettingsPageFvSection, "WarnProgramNotFound"));
}

TSettingsPageFv*& SettingsPageFv()
{
    // Starts as null; the reference lets the page's maker store its pointer here.
    static TSettingsPageFv* page = nullptr;
    return page;
}
