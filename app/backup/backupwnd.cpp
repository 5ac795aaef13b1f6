#include "app/backup/backupwnd.h"

#include "datacore/corruptedstorage.h"
#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/framework/xdi.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "storage/archiveinformation.h"
#include "storage/multistorage.h"
#include "storage/networkclient.h"

#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBackupWnd, TBaseForm::StaticClass())

namespace {

QString BackupText(const char* key)
{
    return QDX_LngStrW("BACKUPWND", key);
}

// The folder part of a name, with its trailing delimiter; empty for a bare name.
QString FolderOf(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

template <class TControl>
TControl* BackupControl(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    return control;
}

} // namespace

TBackupWnd::TBackupWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Archiwizacja lokalna"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    PGC = BackupControl<Vcl::TPageControl>(this, this, "PGC");
    layout->addWidget(PGC);

    TSBackup = new Vcl::TTabSheet(this, PGC);
    TSBackup->SetName(QStringLiteral("TSBackup"));
    TSBackup->SetCaption(QStringLiteral("Archiwizacja"));
    auto* backup = new QGridLayout(TSBackup);
    LBackup = BackupControl<Vcl::TLabel>(this, TSBackup, "LBackup");
    LBackup->SetCaption(QStringLiteral("Wybierz, co chcesz zarchiwizować, i wskaż plik docelowy."));
    LBackup->setWordWrap(true);
    backup->addWidget(LBackup, 0, 0, 1, 3);
    LTargetType = BackupControl<Vcl::TLabel>(this, TSBackup, "LTargetType");
    LTargetType->SetCaption(QStringLiteral("Typ archiwum:"));
    backup->addWidget(LTargetType, 1, 0);
    RBDatabase = BackupControl<Vcl::TRadioButton>(this, TSBackup, "RBDatabase");
    RBDatabase->setText(QStringLiteral("Baza danych"));
    RBDatabase->SetChecked(true);
    RBSettings = BackupControl<Vcl::TRadioButton>(this, TSBackup, "RBSettings");
    RBSettings->setText(QStringLiteral("Ustawienia"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RBDatabase);
    kinds->addWidget(RBSettings);
    kinds->addStretch();
    backup->addLayout(kinds, 1, 1, 1, 2);
    LDestinationFile = BackupControl<Vcl::TLabel>(this, TSBackup, "LDestinationFile");
    LDestinationFile->SetCaption(QStringLiteral("Plik docelowy:"));
    backup->addWidget(LDestinationFile, 2, 0);
    EDestinationFile = BackupControl<Vcl::TEdit>(this, TSBackup, "EDestinationFile");
    backup->addWidget(EDestinationFile, 2, 1);
    SBDestinationFile = BackupControl<Vcl::TSpeedButton>(this, TSBackup, "SBDestinationFile");
    SBDestinationFile->SetCaption(QStringLiteral("..."));
    backup->addWidget(SBDestinationFile, 2, 2);
    CBCompress = BackupControl<Vcl::TCheckBox>(this, TSBackup, "CBCompress");
    CBCompress->setText(QStringLiteral("Skompresuj plik (ZIP)"));
    backup->addWidget(CBCompress, 3, 1, 1, 2);
    BBackup = BackupControl<Vcl::TButton>(this, TSBackup, "BBackup");
    BBackup->SetCaption(QStringLiteral("Start"));
    BBackup->setAutoDefault(false);
    backup->addWidget(BBackup, 4, 2);
    backup->setRowStretch(5, 1);

    TSRestore = new Vcl::TTabSheet(this, PGC);
    TSRestore->SetName(QStringLiteral("TSRestore"));
    TSRestore->SetCaption(QStringLiteral("Odzyskiwanie"));
    auto* restore = new QGridLayout(TSRestore);
    LRestore = BackupControl<Vcl::TLabel>(this, TSRestore, "LRestore");
    LRestore->SetCaption(QStringLiteral("Wskaż plik archiwum, z którego mają zostać odzyskane dane lub ustawienia."));
    LRestore->setWordWrap(true);
    restore->addWidget(LRestore, 0, 0, 1, 3);
    LSourceFile = BackupControl<Vcl::TLabel>(this, TSRestore, "LSourceFile");
    LSourceFile->SetCaption(QStringLiteral("Plik źródłowy:"));
    restore->addWidget(LSourceFile, 1, 0);
    ESourceFile = BackupControl<Vcl::TEdit>(this, TSRestore, "ESourceFile");
    ESourceFile->setReadOnly(true);
    restore->addWidget(ESourceFile, 1, 1);
    SBSourceFile = BackupControl<Vcl::TSpeedButton>(this, TSRestore, "SBSourceFile");
    SBSourceFile->SetCaption(QStringLiteral("..."));
    restore->addWidget(SBSourceFile, 1, 2);
    LArchiveDateTime = BackupControl<Vcl::TLabel>(this, TSRestore, "LArchiveDateTime");
    LArchiveDateTime->setEnabled(false);
    restore->addWidget(LArchiveDateTime, 2, 1, 1, 2);
    LSourceType = BackupControl<Vcl::TLabel>(this, TSRestore, "LSourceType");
    LSourceType->setEnabled(false);
    restore->addWidget(LSourceType, 3, 1, 1, 2);
    BRestore = BackupControl<Vcl::TButton>(this, TSRestore, "BRestore");
    BRestore->SetCaption(QStringLiteral("Start"));
    BRestore->setAutoDefault(false);
    BRestore->setEnabled(false);
    restore->addWidget(BRestore, 4, 2);
    restore->setRowStretch(5, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BClose = BackupControl<Vcl::TButton>(this, this, "BClose");
    BClose->SetCaption(QStringLiteral("Zamknij"));
    BClose->setAutoDefault(false);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);
    SetCancelButton(BClose);
    resize(520, 300);
    // The tabs take 45 % of the page control's width and the close button's height.
    PGC->SetTabWidthShare(0.45);
    PGC->SetTabHeight(BClose->sizeHint().height());

    connect(RBDatabase, &QRadioButton::clicked, this, [this] { RBDatabaseClick(); });
    connect(RBSettings, &QRadioButton::clicked, this, [this] { RBDatabaseClick(); });
    connect(EDestinationFile, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(SBDestinationFile, &QToolButton::clicked, this, [this] { SBDestinationFileClick(); });
    connect(BBackup, &QPushButton::clicked, this, [this] { BBackupClick(); });
    connect(SBSourceFile, &QToolButton::clicked, this, [this] { SBSourceFileClick(); });
    connect(BRestore, &QPushButton::clicked, this, [this] { BRestoreClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TBackupWnd::OnBeforeShellLoad() {}

void TBackupWnd::OnShellLoaded()
{
    UpdateControls();
}

int TBackupWnd::ArchiveTypeOfFile(const QString& fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.mid(dot) == QStringLiteral(".ini") ? 2 : 1;
}

void TBackupWnd::SuggestDestinationFile()
{
    QString folder = FolderOf(Trim(EDestinationFile->text()));
    if (folder.isEmpty())
        folder = GetMultiStorage().GetDataFolder();
    const QString stamp = Platform::CurrentDateTime().toString(QStringLiteral("yyyyMMdd HHmm"));
    QString name = folder + MakeSafeFileName(MyApp()->GetProductName());
    if (RBDatabase->Checked())
        name += QStringLiteral(" - baza danych - ") + stamp + QStringLiteral(".bck");
    else
        name += QStringLiteral(" - ustawienia - ") + stamp + QStringLiteral(".ini");
    EDestinationFile->setText(name);
    EDestinationFile->setCursorPosition(int(name.size()));
    EDestinationFile->deselect();
}

TDateTime TBackupWnd::ReadArchiveCreationTime(const QString& fileName, int type)
{
    if (type == 1) {
        Dbstorage::TArchiveInformation information;
        Dbstorage::GetDBStorage()->ReadArchiveFileHeader(fileName, information);
        return information.SaveTime;
    }
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        // The lines as they stand: a blank around the name makes another name, and one around
        // the value another text.
        for (const QByteArray& bytes : Network::TextToLines(file.readAll())) {
            const QString line = QString::fromLatin1(bytes);
            if (ExtractPairName(line) != QStringLiteral("CreationDateTime"))
                continue;
            // A text that names no time gives 0, shown as unknown.
            return DBStrToDateTime(ExtractPairValue(line));
        }
    }
    return TDateTime();
}

QString TBackupWnd::ArchiveDateTimeText(TDateTime time)
{
    return double(time) == 0 ? QStringLiteral("???")
                             : DateTimeToQDateTime(time).toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

void TBackupWnd::UpdateControls()
{
    BBackup->setEnabled(!Trim(EDestinationFile->text()).isEmpty());
    CBCompress->setEnabled(RBDatabase->Checked());
    LArchiveDateTime->SetCaption(QDX_LngStrW("BACKUPWND", "ArchiveDateTime", ArchiveDateTimeText(FArchiveDateTime)));
    const char* typeKey = FArchiveType == 1 ? "LSourceTypeData"
        : FArchiveType == 2                 ? "LSourceTypeSettings"
                                            : "LSourceTypeUnknown";
    LSourceType->SetCaption(BackupText(typeKey));
    const bool chosen = FArchiveType != 0;
    LArchiveDateTime->setEnabled(chosen);
    LSourceType->setEnabled(chosen);
    BRestore->setEnabled(chosen);
}

void TBackupWnd::DoShow()
{
    SuggestDestinationFile();
    UpdateControls();
    PGC->setCurrentWidget(TSBackup);
    RBDatabase->setFocus();
}

void TBackupWnd::RBDatabaseClick()
{
    SuggestDestinationFile();
}

void TBackupWnd::SBDestinationFileClick()
{
    Vcl::TFileChoice choice;
    if (RBDatabase->Checked()) {
        choice.Filter = QStringLiteral("Kopie zapasowe danych (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("bck");
    } else {
        choice.Filter = QStringLiteral("Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("ini");
    }
    choice.PathMustExist = true;
    choice.FileName = Trim(EDestinationFile->text());
    choice.InitialDir = FolderOf(choice.FileName);
    if (Vcl::DialogService().ChooseSaveFile(choice))
        EDestinationFile->setText(choice.FileName);
}

void TBackupWnd::BBackupClick()
{
    TWaitCursor wait;
    const QString fileName = Trim(EDestinationFile->text());
    if (fileName.isEmpty())
        return;
    if (RBDatabase->Checked())
        Dbstorage::GetDBStorage()->SaveArchiveFile(fileName, CBCompress->Checked(), Platform::FileKind::UserNamed);
    else
        Settings()->SaveToFile(fileName);
    NotifyMsg(BackupText("CreatedSuccessfully"));
}

void TBackupWnd::SBSourceFileClick()
{
    TWaitCursor wait;
    Vcl::TFileChoice choice;
    choice.Filter = QStringLiteral("Kopie zapasowe bazy danych i konfiguracji (*.bck;*.ini)|*.bck;*.ini|"
                                   "Wszystkie pliki (*.*)|*.*");
    choice.DefaultExt = QStringLiteral("bck");
    const QString current = ESourceFile->text();
    if (!current.isEmpty()) {
        choice.FileName = current;
        choice.InitialDir = FolderOf(current);
    } else {
        choice.InitialDir = GetMultiStorage().GetDataFolder();
    }
    choice.PathMustExist = true;
    choice.FileMustExist = true;
    if (!Vcl::DialogService().ChooseOpenFile(choice))
        return;
    const int type = ArchiveTypeOfFile(choice.FileName);
    TDateTime created;
    try {
        created = ReadArchiveCreationTime(choice.FileName, type);
    } catch (const Dbstorage::ECorruptedStorage&) {
        // The kind is taken only with the file: a refused archive leaves the former file, its
        // labels and its kind together, so "Start" never restores the shown settings file as
        // if it were a store archive.
        ErrorMsg(BackupText("ErrorInvalidArchive"));
        return;
    }
    FArchiveType = type;
    FArchiveDateTime = created;
    ESourceFile->setText(choice.FileName);
    ESourceFile->setCursorPosition(int(choice.FileName.size()));
    UpdateControls();
}

void TBackupWnd::BRestoreClick()
{
    const QString fileName = Trim(ESourceFile->text());
    if (fileName.isEmpty())
        return;
    if (FArchiveType == 1)
        RestoreData(fileName);
    else if (FArchiveType == 2)
        RestoreSettings(fileName);
}

void TBackupWnd::RestoreData(const QString& fileName)
{
    if (!ConfirmMsg(BackupText("DataRestoreWarning")))
        return;
    TWaitCursor wait;
    if (OnBeforeDataRestore)
        OnBeforeDataRestore(this);
    try {
        Dbstorage::GetDBStorage()->LoadArchiveFile(fileName);
    } catch (const Dbstorage::ECorruptedStorage&) {
        ErrorMsg(BackupText("ErrorInvalidArchive"));
        return;
    }
    // The restored books go to the data file at once. Kept in memory until the next save, a
    // crash or a kill before it brought back the books the user restored away, though the
    // program had told him the restore succeeded. A failed save says so in its own box.
    SaveDatabaseAfterEdit(false);
    if (OnAfterDataRestore)
        OnAfterDataRestore(this);
    NotifyMsg(BackupText("DataRestoredSuccessfully"));
    GetXDI()->RefreshAll();
}

void TBackupWnd::RestoreSettings(const QString& fileName)
{
    if (!ConfirmMsg(BackupText("SettingsRestoreWarning")))
        return;
    TWaitCursor wait;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    const QByteArray stream = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(file.errorString());
    // A file that cannot be read stops here, before the running settings are touched; what
    // the file lacks or holds wrongly comes back as the default.
    if (OnBeforeSettingsRestore)
        OnBeforeSettingsRestore(this);
    RecreateSettings();
    Settings()->LoadFromStream(stream);
    if (OnAfterSettingsRestore)
        OnAfterSettingsRestore(this);
    NotifyMsg(BackupText("SettingsRestoredSuccessfully"));
    GetXDI()->RefreshAll();
}

TBackupWnd* BackupWnd()
{
    return WindowMadeOnce<TBackupWnd>();
}
