/*
 * Shows the remote folder of an online-backup service as a sortable list and runs the user's
 * commands on it. A table of commands, matched by position with arrays of buttons, handlers and
 * actions, builds the tool row, and each handler calls the shared service object and then brings
 * the list and the buttons up to date. List lines carry plain pointers to archives held by the
 * service's folder, so lines must go or be rebuilt when archives go. Transfers run inside the
 * service call, which reports back through handlers that move a progress window, keep events
 * flowing and stop the transfer by throwing.
 */
#include "app/onlinebackupwnd/onlinebackupwnd.h"

#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"
#include "app/onlinebackupwnd/onlinebackupinfownd.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupretrieveprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupstoreprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupsubfolderslistframe.h"
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"
#include "datacore/corruptedstorage.h"
#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/os/localecompare.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "storage/databaseerror.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

VCL_DEFINE_CLASS(TOnlineBackupWnd, TBaseForm::StaticClass())

namespace {

QString OnlineBackupWndText(const char* key)
{
    return QDX_LngStrW("ONLINEBACKUPWND", key);
}

// One command of the tool row. Rows are matched by index with the buttons, handlers and actions
// arrays of the constructor and with the array in OnShellLoaded, so a row added, removed or moved
// here needs the same change in all of them. The loop that builds the row runs to this table's
// length and would read past a shorter array.
struct TOnlineBackupWndCommand {
    const char* Action;
    const char* Button;
    const char* HintKey;
    QStyle::StandardPixmap Picture;
};

// The actions in the order of the tool row, their buttons, hint keys and pictures.
const TOnlineBackupWndCommand kOnlineBackupWndCommands[] = {
    {"AConnect", "SBConnect", "AConnect", QStyle::SP_DriveNetIcon},
    {"ADisconnect", "SBDisconnect", "ADisconnect", QStyle::SP_BrowserStop},
    {"AStoreData", "SBStoreData", "AStoreData", QStyle::SP_DriveHDIcon},
    {"AStoreSettings", "SBStoreSettings", "AStoreSettings", QStyle::SP_FileDialogDetailedView},
    {"ARetrieve", "SBRetrieve", "ARetrieve", QStyle::SP_DialogSaveButton},
    {"ARestore", "SBRestore", "ARestore", QStyle::SP_BrowserReload},
    {"ADelete", "SBDelete", "ADelete", QStyle::SP_TrashIcon},
    {"ALock", "SBLock", "ALock", QStyle::SP_DialogYesButton},
    {"AUnlock", "SBUnlock", "AUnlock", QStyle::SP_DialogNoButton},
    {"ADescription", "SBDescription", "ADescription", QStyle::SP_FileDialogInfoView},
    {"ACreatePassword", "SBCreatePassword", "ACreatePassword", QStyle::SP_DialogApplyButton},
    {"AResetPassword", "SBResetPassword", "AResetPassword", QStyle::SP_DialogResetButton},
    {"AList", "SBRefresh", "AList", QStyle::SP_FileDialogContentsView},
    {"ARemindPassword", "SBRemindPassword", "ARemindPassword", QStyle::SP_MessageBoxQuestion},
    {"AHelp", "SBHelp", "AInfo", QStyle::SP_DialogHelpButton},
};

// Both roles sit on column 0 of a line: the first holds the archive pointer as void*, the second
// the picture number worked out in FillArchiveRow.
constexpr int kOnlineBackupArchiveRole = Qt::UserRole;
constexpr int kOnlineBackupStateRole = Qt::UserRole + 1;

// The text serves twice: as the cell of the type column and as the sort key of that column in
// DirectoryListingCompare. An unknown type gets a visible mark instead of an error.
QString OnlineBackupTypeText(int fileType)
{
    switch (fileType) {
    case 1:
        return OnlineBackupWndText("FileTypeData");
    case 2:
        return OnlineBackupWndText("FileTypeSettings");
    case 3:
        return OnlineBackupWndText("FileTypeCustom");
    default:
        return QStringLiteral("???");
    }
}

// The four state pictures: data or another kind, each unprotected and protected (a padlock
// drawn over the picture's corner).
QIcon OnlineBackupStateIcon(int state)
{
    // Undoes the sum made in FillArchiveRow: the remainder by 2 picks the picture, and 2 or more
    // adds the padlock. State 3 gives 3 % 2 = 1, the file picture, and 3 >= 2, the padlock.
    const QStyle* style = QApplication::style();
    QPixmap picture = style->standardIcon(state % 2 == 0 ? QStyle::SP_DriveHDIcon : QStyle::SP_FileIcon).pixmap(16, 16);
    if (state >= 2) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(160, 0, 0), 1.5));
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the half circle of the
        // padlock's shackle.
        painter.drawArc(QRectF(9.5, 6.5, 5, 6), 0, 180 * 16);
        painter.fillRect(QRectF(8.5, 9.5, 7, 6), QColor(160, 0, 0));
    }
    return QIcon(picture);
}

// Sets the transfer handler for one transfer and clears it on every way out.
class TOnlineBackupWndTransfer {
public:
    // Borrows the service object, which must outlive the guard. It is built before the handlers
    // are set, so that a throw at any later point still clears them.
    explicit TOnlineBackupWndTransfer(Onlinebackup::TOnlineBackup* backup) : FBackup(backup) {}
    ~TOnlineBackupWndTransfer()
    {
        // Both handlers go, even when the transfer set only one. They capture the window, and one
        // left behind would be called by the next transfer that did not set its own.
        FBackup->OnTransferProgress = nullptr;
        FBackup->OnArchiveRetrieved = nullptr;
    }
    // A copy would clear the handlers a second time, perhaps in the middle of another transfer.
    TOnlineBackupWndTransfer(const TOnlineBackupWndTransfer&) = delete;
    TOnlineBackupWndTransfer& operator=(const TOnlineBackupWndTransfer&) = delete;

private:
    Onlinebackup::TOnlineBackup* FBackup;
};

// Called from inside a running transfer. Events are handled first, so that a click on the abort
// button is already seen by the check after it; without this the window would neither repaint nor
// react. An abort leaves as an exception through the service call and reaches the catch blocks of
// StoreArchive or RetrieveSelected. 512 of 2048 bytes gives 25, and a total of 0 counts as 100,
// which avoids a division by zero.
void OnlineBackupShowProgress(TProgressWnd* progress, qint64 done, qint64 total)
{
    QApplication::processEvents();
    if (progress->Aborted())
        throw Exception(OnlineBackupWndText("OperationAborted"));
    // The text says the share as it is; the bar stops at its end by itself.
    const int percent = total == 0 ? 100 : int(done * 100 / total);
    progress->SetPosition(percent);
    progress->SetMessage(QString::number(percent) + u'%');
}

} // namespace

// For 2043 bytes (204300 + 512) / 1024 is 200 hundredths and the text is 2K; for 2042 bytes it is
// 199 hundredths and the text is 1K. 500 bytes gives 49 hundredths, which cuts to 0 and is raised
// to 1K, while an empty archive stays 0K.
QString OnlineBackupSizeText(qint64 size)
{
    // Hundredths of a KiB, rounded half up, then the fraction cut off.
    const qint64 hundredths = (size * 100 + 512) / 1024;
    qint64 kib = hundredths / 100;
    if (kib == 0 && size != 0)
        kib = 1;
    return QString::number(kib) + u'K';
}

// Builds the controls first, then hands the service to the subfolder frame, then connects the
// signals, and calls UpdateControls last, because that method touches the actions, the buttons,
// the labels, the list and the frame. The list stays empty here; DoShow fills it.
TOnlineBackupWnd::TOnlineBackupWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FOnlineBackup(Onlinebackup::GetOnlineBackup())
{
    SetCaption(QStringLiteral("Kopia online [NIEPODŁĄCZONY]"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    ActionList = new Vcl::TActionList(this);
    // Addresses of the member pointers, not their values: the members are still unset, and the
    // loop below fills them through these arrays.
    Vcl::TSpeedButton** buttons[] = {&SBConnect, &SBDisconnect, &SBStoreData, &SBStoreSettings, &SBRetrieve,
                                     &SBRestore, &SBDelete, &SBLock, &SBUnlock, &SBDescription,
                                     &SBCreatePassword, &SBResetPassword, &SBRefresh, &SBRemindPassword, &SBHelp};
    // Retrieve and restore share one method, as do the two stores, the two protection commands and
    // the two password commands; the argument tells them apart.
    const std::function<void()> handlers[] = {
        [this] { AConnectExecute(); },
        [this] { ADisconnectExecute(); },
        [this] { StoreArchive(1); },
        [this] { StoreArchive(2); },
        [this] { RetrieveSelected(true); },
        [this] { RetrieveSelected(false); },
        [this] { ADeleteExecute(); },
        [this] { SetDeleteProtection(true); },
        [this] { SetDeleteProtection(false); },
        [this] { ADescriptionExecute(); },
        [this] { APasswordExecute(true); },
        [this] { APasswordExecute(false); },
        [this] { RefreshList(); },
        [this] { ARemindPasswordExecute(); },
        [this] { AHelpExecute(); },
    };
    Vcl::TAction** actions[] = {&AConnect, &ADisconnect, &AStoreData, &AStoreSettings, &ARetrieve,
                                &ARestore, &ADelete, &ALock, &AUnlock, &ADescription,
                                &ACreatePassword, &AResetPassword, &AList, &ARemindPassword, &AHelp};
    for (size_t i = 0; i < std::size(kOnlineBackupWndCommands); ++i) {
        const TOnlineBackupWndCommand& command = kOnlineBackupWndCommands[i];
        *actions[i] = MakeAction(command.Action, command.Button, *buttons[i], handlers[i]);
        (*actions[i])->Action()->setIcon(style()->standardIcon(command.Picture));
        tools->addWidget(*buttons[i]);
        // A gap follows each group: connection, storing, retrieving, work on selected archives,
        // then password and refresh. The numbers are positions in the command table and must move
        // with its rows.
        if (i == 1 || i == 3 || i == 5 || i == 9 || i == 12)
            tools->addSpacing(8);
    }
    tools->addStretch();
    layout->addLayout(tools);

    LDirectory = new Vcl::TLabel(this, this);
    LDirectory->SetName(QStringLiteral("LDirectory"));
    layout->addWidget(LDirectory);
    DirectoryListing = new Vcl::TListView(this, this);
    DirectoryListing->SetName(QStringLiteral("DirectoryListing"));
    // The column positions are used again as plain numbers in FillArchiveRow, in
    // DirectoryListingCompare and in FSortColumn, so a change of order here must be made there
    // too.
    DirectoryListing->SetColumns({QStringLiteral("Aplikacja"), QStringLiteral("Utworzono"), QStringLiteral("Rozmiar"),
                                  QStringLiteral("Typ"), QStringLiteral("Opis")});
    // Several lines may be selected for deleting and protecting; the commands that need exactly
    // one line check the count themselves.
    DirectoryListing->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DirectoryListing->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are never edited in place. A description changes through its own dialog, which also
    // sends it to the service.
    DirectoryListing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DirectoryListing->setRootIsDecorated(false);
    DirectoryListing->setColumnWidth(0, 140);
    DirectoryListing->setColumnWidth(1, 150);
    DirectoryListing->setColumnWidth(2, 70);
    DirectoryListing->setColumnWidth(3, 100);
    DirectoryListing->setColumnWidth(4, 260);
    QPalette palette = DirectoryListing->palette();
    palette.setColor(QPalette::Text, QColor(64, 64, 64));
    DirectoryListing->setPalette(palette);
    layout->addWidget(DirectoryListing, 1);

    auto* subfolders = new QHBoxLayout;
    LSubDirs = new Vcl::TLabel(this, this);
    LSubDirs->SetName(QStringLiteral("LSubDirs"));
    LSubDirs->SetCaption(QStringLiteral("Podfoldery / filtry:"));
    subfolders->addWidget(LSubDirs);
    OnlineBackupSubfoldersListFrame = new TOnlineBackupSubfoldersListFrame(this, this);
    subfolders->addWidget(OnlineBackupSubfoldersListFrame, 1);
    layout->addLayout(subfolders);
    // The field is already set by the initializer list; this call is for the subfolder frame,
    // which did not exist until now.
    SetOnlineBackup(FOnlineBackup);
    OnlineBackupSubfoldersListFrame->FOnChange = [this](TOnlineBackupSubfoldersListFrame*) { SubfolderChanged(); };
    resize(760, 440);

    // The enabled state of many actions depends on how many lines are selected, so each change of
    // the selection works them out again.
    connect(DirectoryListing, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateControls(); });
    connect(DirectoryListing->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { DirectoryListingColumnClick(column); });
    UpdateControls();
}

TOnlineBackupWnd::~TOnlineBackupWnd() = default;

// The service must not be null, as its folder is read at once. Nothing is redrawn: lines already
// in the list still point to the former service's archives until FillListing runs.
void TOnlineBackupWnd::SetOnlineBackup(Onlinebackup::TOnlineBackup* backup)
{
    FOnlineBackup = backup;
    // The frame gets the address of the folder's own structure, not a copy, so it sees later
    // listings without being told, and the service must live as long as the frame uses it.
    OnlineBackupSubfoldersListFrame->FStructure = &backup->GetRemoteFolder().Structure();
    OnlineBackupSubfoldersListFrame->FOnlineBackup = backup;
}

// Makes an action with its button and returns the action; the button comes back through the
// reference, straight into the window's member. The handler is moved into the action, so button
// and action run the same code.
Vcl::TAction* TOnlineBackupWnd::MakeAction(const char* name, const char* button, Vcl::TSpeedButton*& speedButton,
                                           std::function<void()> handler)
{
    auto* action = new Vcl::TAction(this, ActionList);
    action->SetName(QString::fromLatin1(name));
    action->OnExecute = [handler = std::move(handler)](Vcl::TComponent*) { handler(); };
    speedButton = new Vcl::TSpeedButton(this, this);
    speedButton->SetName(QString::fromLatin1(button));
    // As the button's default action it supplies the picture, the hint and the enabled state,
    // which is why UpdateControls enables actions only. Visibility does not follow the action and
    // is set on the buttons.
    speedButton->setDefaultAction(action->Action());
    speedButton->setAutoRaise(true);
    speedButton->setIconSize(QSize(24, 24));
    return action;
}

// Sets the hints by index from the command table, so this array must keep the table's order. The
// captions and the folder label are then written again by UpdateControls.
void TOnlineBackupWnd::OnShellLoaded()
{
    Vcl::TAction* actions[] = {AConnect, ADisconnect, AStoreData, AStoreSettings, ARetrieve,
                               ARestore, ADelete, ALock, AUnlock, ADescription,
                               ACreatePassword, AResetPassword, AList, ARemindPassword, AHelp};
    for (size_t i = 0; i < std::size(actions); ++i) {
        // A hint only: the action's caption would stand beside its button's picture.
        actions[i]->Action()->setToolTip(OnlineBackupWndText(kOnlineBackupWndCommands[i].HintKey));
    }
    UpdateControls();
}

int TOnlineBackupWnd::SelectedCount() const
{
    return int(DirectoryListing->selectedItems().size());
}

// Works out the whole state of the window anew from three facts: connected or not, password or
// not, and the number of selected lines. It keeps nothing from the last call, so it may run at any
// time, and it must run after anything that changes one of the three.
void TOnlineBackupWnd::UpdateControls()
{
    const bool connected = FOnlineBackup->IsConnected();
    const bool password = FOnlineBackup->HasPassword();
    const int selected = SelectedCount();
    if (connected) {
        const QString count = QString::number(FOnlineBackup->GetRemoteFolder().GetArchiveCount());
        const QString most = QString::number(FOnlineBackup->GetMaxFileCount());
        LDirectory->SetCaption(
            QDX_LngStrW("ONLINEBACKUPWND", "LDirectoryConnected", Guiglossa::QDX_StrArgsW(count, most), 2));
    } else {
        LDirectory->SetCaption(OnlineBackupWndText("LDirectoryNotConnected"));
    }
    // Each pair shares one place in the tool row, with exactly one of the two shown. Visible does
    // not mean usable: without a connection a password button is still shown, but its action is
    // disabled.
    SBConnect->setVisible(!connected);
    SBDisconnect->setVisible(connected);
    SBCreatePassword->setVisible(!password);
    SBResetPassword->setVisible(password);
    OnlineBackupSubfoldersListFrame->setEnabled(connected);
    LDirectory->setEnabled(connected);
    DirectoryListing->setEnabled(connected);
    LSubDirs->setEnabled(connected);

    AConnect->SetEnabled(!connected);
    ARemindPassword->SetEnabled(!connected);
    ADisconnect->SetEnabled(connected);
    AStoreData->SetEnabled(connected);
    AStoreSettings->SetEnabled(connected);
    AList->SetEnabled(connected);
    // With three lines selected these three actions are off, while delete, lock and unlock stay
    // on; with one line all six are on.
    ARetrieve->SetEnabled(connected && selected == 1);
    ARestore->SetEnabled(connected && selected == 1);
    ADescription->SetEnabled(connected && selected == 1);
    ADelete->SetEnabled(connected && selected >= 1);
    ALock->SetEnabled(connected && selected >= 1);
    AUnlock->SetEnabled(connected && selected >= 1);
    ACreatePassword->SetEnabled(connected && !password);
    AResetPassword->SetEnabled(connected && password);
    SetCaption(OnlineBackupWndText(connected ? "OnlineBackupWndConnected" : "OnlineBackupWndNotConnected"));
}

// The pointer is borrowed from the service's folder and the line does not own it. Once the archive
// is freed the line may still be removed, but must not be passed here.
Onlinebackup::TRemoteArchive* TOnlineBackupWnd::LineArchive(const QTreeWidgetItem* line)
{
    return static_cast<Onlinebackup::TRemoteArchive*>(line->data(0, kOnlineBackupArchiveRole).value<void*>());
}

// Walks the list from the top instead of taking the widget's own selection list, so the order is
// the one on the screen. Top-level lines are enough, as no line has children.
QList<Onlinebackup::TRemoteArchive*> TOnlineBackupWnd::SelectedArchives() const
{
    QList<Onlinebackup::TRemoteArchive*> archives;
    for (int i = 0; i < DirectoryListing->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* line = DirectoryListing->topLevelItem(i);
        if (line->isSelected())
            archives.append(LineArchive(line));
    }
    return archives;
}

// Rebuilds all lines from what the service holds now, without asking it for a new listing. When
// not connected the list is left empty. The selection is lost; RefreshRows is the way to update
// lines and keep it.
void TOnlineBackupWnd::FillListing()
{
    // Painting is held back until all lines are in and sorted, so the user does not see the list
    // empty and grow.
    DirectoryListing->setUpdatesEnabled(false);
    DirectoryListing->clear();
    if (FOnlineBackup->IsConnected()) {
        Onlinebackup::TRemoteFolder& folder = FOnlineBackup->GetRemoteFolder();
        const Onlinebackup::TSubfolder* chosen = OnlineBackupSubfoldersListFrame->GetSelectedSubfolder();
        // No line chosen (the remembered subfolder is gone) lists everything, as the
        // all-archives entry does.
        const bool filter = chosen && chosen != folder.Structure().GetAllArchivesEntry();
        QList<QTreeWidgetItem*> lines;
        for (int i = 0; i < folder.GetArchiveCount(); ++i) {
            Onlinebackup::TRemoteArchive* archive = folder.GetArchive(i);
            if (filter && archive->FFolder != chosen->FId)
                continue;
            auto* line = new QTreeWidgetItem;
            // The pointer must be stored before FillArchiveRow runs, because that method takes the
            // archive from the line itself.
            line->setData(0, kOnlineBackupArchiveRole, QVariant::fromValue(static_cast<void*>(archive)));
            FillArchiveRow(line);
            lines.append(line);
        }
        DirectoryListing->addTopLevelItems(lines);
        // Lines were added in the folder's order; the column chosen earlier is applied again to
        // the new ones.
        SortListing();
    }
    DirectoryListing->setUpdatesEnabled(true);
}

// Writes every cell from the archive the line carries, so the same method serves for a new line
// and for one whose archive has changed.
void TOnlineBackupWnd::FillArchiveRow(QTreeWidgetItem* line)
{
    const Onlinebackup::TRemoteArchive* archive = LineArchive(line);
    line->setText(0, archive->FAppName);
    line->setText(1, DateTimeToStr(archive->FCreationTime));
    line->setText(2, OnlineBackupSizeText(archive->FSize));
    line->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    line->setText(3, OnlineBackupTypeText(archive->FFileType));
    line->setText(4, archive->FDescription);
    // 0 or 1 for data or another kind, plus 2 when protected: a protected settings archive (type
    // 2) gives 2 + 1 = 3, an unprotected data archive gives 0.
    const int state = (archive->FLocked ? 2 : 0) + (archive->FFileType == 1 ? 0 : 1);
    line->setData(0, kOnlineBackupStateRole, state);
    line->setIcon(0, OnlineBackupStateIcon(state));
}

// Rewrites the lines in place, so selection and order stay as they are. It does not sort again.
void TOnlineBackupWnd::RefreshRows()
{
    for (int i = 0; i < DirectoryListing->topLevelItemCount(); ++i)
        FillArchiveRow(DirectoryListing->topLevelItem(i));
}

// A strict "comes before" test, as the sort requires: equal values give false both ways. An
// unknown column makes all lines equal, which leaves their order alone.
bool TOnlineBackupWnd::DirectoryListingCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const
{
    const Onlinebackup::TRemoteArchive* first = LineArchive(a);
    const Onlinebackup::TRemoteArchive* second = LineArchive(b);
    switch (FSortColumn) {
    case 0:
        return Platform::WideCompareStr(first->FAppName, second->FAppName) < 0;
    case 1:
        // Dates and sizes are compared by value, not by the text shown. Archives of 900 and 1000
        // bytes both read 1K, yet still sort apart.
        return double(first->FCreationTime) < double(second->FCreationTime);
    case 2:
        return first->FSize < second->FSize;
    case 3:
        // Compares the names shown, not the type numbers, so the order of the types depends on the
        // texts; unknown types stand together.
        return Platform::WideCompareStr(OnlineBackupTypeText(first->FFileType),
                                        OnlineBackupTypeText(second->FFileType)) < 0;
    case 4:
        return Platform::WideCompareStr(first->FDescription, second->FDescription) < 0;
    default:
        return false;
    }
}

void TOnlineBackupWnd::SortListing()
{
    if (FSortColumn < 0)
        return;
    // Taking lines out and putting them back would otherwise report selection changes and run
    // UpdateControls on a half-empty list. The former state is kept and put back, so a caller's
    // own block survives.
    const bool signalsWere = DirectoryListing->blockSignals(true);
    QList<QTreeWidgetItem*> lines;
    QList<QTreeWidgetItem*> selected;
    while (DirectoryListing->topLevelItemCount() > 0) {
        QTreeWidgetItem* line = DirectoryListing->takeTopLevelItem(0);
        if (line->isSelected())
            selected.append(line);
        lines.append(line);
    }
    // A stable sort keeps equal lines in the order they had. After a click on the size column and
    // then on the type column, lines of one type are still in order of size.
    std::stable_sort(lines.begin(), lines.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return DirectoryListingCompare(a, b); });
    DirectoryListing->addTopLevelItems(lines);
    for (QTreeWidgetItem* line : selected)
        line->setSelected(true);
    DirectoryListing->blockSignals(signalsWere);
}

// The column is remembered and used by each later FillListing. A second click on the same column
// sorts the same way again; there is no reverse order.
void TOnlineBackupWnd::DirectoryListingColumnClick(int column)
{
    FSortColumn = column;
    SortListing();
}

// The frame made the change itself, so only the archive list is filled again.
void TOnlineBackupWnd::SubfolderChanged()
{
    FillListing();
}

// The order matters: FillListing filters by the subfolder selected in the frame, so the frame is
// filled first, and UpdateControls counts the selection of the finished list.
void TOnlineBackupWnd::RefillAll()
{
    OnlineBackupSubfoldersListFrame->FillSubfolders();
    FillListing();
    UpdateControls();
}

// Asks the service for a new listing and shows the result. On failure the window is still filled
// from what the service now holds, which may include a lost connection, and the error goes on to
// the caller.
void TOnlineBackupWnd::RefreshList()
{
    try {
        FOnlineBackup->ListArchives();
    } catch (...) {
        RefillAll();
        throw;
    }
    RefillAll();
}

void TOnlineBackupWnd::DoShow()
{
    // The windows this one asks in stand over it, also the account password's, which the
    // service's client opens.
    OnlineBackupPasswordWnd()->SetPopupParent(this);
    OnlineBackupFileDescriptionWnd()->SetPopupParent(this);
    CreateOnlineBackupPasswordWnd()->SetPopupParent(this);
    // Fills from what the service already holds: showing the window neither connects nor calls
    // ListArchives.
    OnlineBackupSubfoldersListFrame->FillSubfolders();
    FillListing();
    UpdateControls();
}

// Escape ends the window with the cancel result and is not passed on to the base form; other keys
// are.
void TOnlineBackupWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        SetModalResult(Vcl::mrCancel);
        return;
    }
    TBaseForm::keyPressEvent(event);
}

// Connecting, the first listing and the log-in message share one try block, so a failure in any of
// them still redraws the window to match the connection as it now stands.
void TOnlineBackupWnd::AConnectExecute()
{
    try {
        TWaitCursor wait;
        FOnlineBackup->Connect();
        FOnlineBackup->ListArchives();
        // An empty message means there is nothing to show. Otherwise the message window is modal,
        // and the list behind it is filled only after the user closes it.
        const QByteArray message = FOnlineBackup->GetUserMessage();
        if (!message.isEmpty()) {
            TOnlineBackupUserMessageWnd* messageWnd = OnlineBackupUserMessageWnd();
            if (!messageWnd->PopupParent())
                messageWnd->SetPopupParent(Vcl::Application()->MainForm());
            messageWnd->ShowMessageText(Platform::AnsiToString(message));
            messageWnd->ShowModal();
        }
    } catch (...) {
        RefillAll();
        throw;
    }
    RefillAll();
}

void TOnlineBackupWnd::ADisconnectExecute()
{
    try {
        TWaitCursor wait;
        FOnlineBackup->Disconnect();
    } catch (...) {
        RefillAll();
        throw;
    }
    RefillAll();
}

// The total is read from the service on every call, so the transfer may set it at any time before
// its first report.
void TOnlineBackupWnd::StoreProgress(qint64 done)
{
    OnlineBackupShowProgress(OnlineBackupStoreProgressWnd(), done, FOnlineBackup->FStoreTotal);
}

void TOnlineBackupWnd::RetrieveProgress(qint64 done)
{
    OnlineBackupShowProgress(OnlineBackupRetrieveProgressWnd(), done, FOnlineBackup->FRetrieveTotal);
}

void TOnlineBackupWnd::ShowStoreProgress()
{
    TOnlineBackupStoreProgressWnd* progress = OnlineBackupStoreProgressWnd();
    progress->Reset();
    // The progress handler lets events through during the transfer. Were this window left enabled,
    // a click in it could start a second command while the first one is still inside the service.
    setEnabled(false);
    progress->SetPopupParent(Vcl::Application()->MainForm());
    // Shown without a modal loop, so the call returns and the transfer can start.
    progress->show();
}

void TOnlineBackupWnd::HideRetrieveProgress()
{
    // Enabled before the progress window is hidden, so that this window can take the focus back
    // when the other goes.
    setEnabled(true);
    OnlineBackupRetrieveProgressWnd()->hide();
}

// Any kind other than 1 sends the settings. The inner block ends the wait cursor and clears the
// handlers before the list is asked for again, so that request does not move the progress window.
void TOnlineBackupWnd::StoreArchive(int kind)
{
    {
        TWaitCursor wait;
        TOnlineBackupWndTransfer transfer(FOnlineBackup);
        FOnlineBackup->OnTransferProgress = [this](Https::TWorkMode, std::int64_t done) { StoreProgress(done); };
        ShowStoreProgress();
        // Lets the progress window paint before the transfer begins, as the first report may take
        // a while.
        QApplication::processEvents();
        try {
            if (kind == 1)
                FOnlineBackup->StoreData();
            else
                FOnlineBackup->StoreSettings();
        } catch (...) {
            // The window must be usable again on every way out. After a failure or an abort the
            // error goes on and the list is not refreshed.
            setEnabled(true);
            OnlineBackupStoreProgressWnd()->hide();
            throw;
        }
        setEnabled(true);
        OnlineBackupStoreProgressWnd()->hide();
    }
    // The new archive appears through a new listing, which also brings the count in the folder
    // label up to date.
    RefreshList();
}

// Runs inside RetrieveArchive, once the archive is there. For a type other than 1 and 2 nothing is
// asked and the caller's value of the flag stands.
void TOnlineBackupWnd::ConfirmRestore(Onlinebackup::TRemoteArchive* archive, bool& restore)
{
    if (archive->FFileType == 1)
        restore = ConfirmMsg(OnlineBackupWndText("DataRestoreWarning"));
    else if (archive->FFileType == 2)
        restore = ConfirmMsg(OnlineBackupWndText("SettingsRestoreWarning"));
}

void TOnlineBackupWnd::SaveRetrievedArchive(Onlinebackup::TRemoteArchive* archive, bool& restore, QBuffer& contents)
{
    // Cleared before anything else, so that neither a cancelled dialog, an unknown type nor a
    // failed write can end in a restore.
    restore = false;
    if (archive->FFileType != 1 && archive->FFileType != 2)
        return;
    const bool data = archive->FFileType == 1;
    Vcl::TFileChoice choice;
    choice.Filter = data ? QStringLiteral("Kopie zapasowe (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*")
                         : QStringLiteral("Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*");
    // Only the product name needs cleaning, as the other parts are fixed text and digits. The time
    // is written without a colon, which Windows does not allow in file names.
    choice.FileName = MakeSafeFileName(MyApp()->GetProductName())
        + (data ? QStringLiteral(" - baza danych - ") : QStringLiteral(" - ustawienia - "))
        + DateTimeToQDateTime(archive->FCreationTime).toString(QStringLiteral("yyyyMMdd HHmm"))
        + (data ? QStringLiteral(".bck") : QStringLiteral(".ini"));
    if (!Vcl::DialogService().ChooseSaveFile(choice))
        return;
    // Written whole or not at all: a failed write never leaves half an archive behind. The
    // settings hold the mail password and stay the user's alone, as the settings file does.
    QString error;
    const Platform::FileKind kind = data ? Platform::FileKind::UserNamed : Platform::FileKind::Private;
    if (!Platform::WriteFileAtomic(choice.FileName, contents.data(), kind, &error))
        throw Exception(error);
    NotifyMsg(OnlineBackupWndText("SavedSuccessfully"));
}

// One path for both commands: the handler set below decides whether the downloaded bytes go to a
// file or the user is asked about a restore. The count is checked again here, so the method does
// not rely on its action being disabled.
void TOnlineBackupWnd::RetrieveSelected(bool toDisk)
{
    const QList<Onlinebackup::TRemoteArchive*> selected = SelectedArchives();
    if (selected.size() != 1) {
        UpdateControls();
        return;
    }
    Onlinebackup::TRemoteArchive* archive = selected.first();
    // Copied before the transfer, so that nothing after it has to read the archive object again.
    const int fileType = archive->FFileType;
    bool restored = false;
    {
        TWaitCursor wait;
        TOnlineBackupWndTransfer transfer(FOnlineBackup);
        if (toDisk) {
            FOnlineBackup->OnArchiveRetrieved = [this](Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive* a,
                                                       bool& restore, QBuffer& contents) {
                SaveRetrievedArchive(a, restore, contents);
            };
        } else {
            FOnlineBackup->OnArchiveRetrieved = [this](Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive* a,
                                                       bool& restore, QBuffer&) { ConfirmRestore(a, restore); };
        }
        FOnlineBackup->OnTransferProgress = [this](Https::TWorkMode, std::int64_t done) { RetrieveProgress(done); };
        TOnlineBackupRetrieveProgressWnd* progress = OnlineBackupRetrieveProgressWnd();
        progress->Reset();
        setEnabled(false);
        progress->SetPopupParent(Vcl::Application()->MainForm());
        progress->show();
        try {
            restored = FOnlineBackup->RetrieveArchive(archive);
        } catch (const Dbstorage::ECorruptedStorage&) {
            // A damaged archive is reported here in its own words and the command ends. Other
            // errors, an abort among them, are passed on after the same tidying up.
            HideRetrieveProgress();
            UpdateControls();
            ErrorMsg(OnlineBackupWndText("ErrorInvalidArchive"));
            return;
        } catch (...) {
            HideRetrieveProgress();
            UpdateControls();
            throw;
        }
        // The progress window goes and the block ends first, so that the save and the messages
        // below run with the handlers cleared and the window enabled.
        HideRetrieveProgress();
    }
    // Skipped after a save to disk, which gives its own message, and after a restore that was
    // refused.
    if (!toDisk && restored && (fileType == 1 || fileType == 2)) {
        // The restored books go to the data file at once. Kept in memory until the next save, a
        // crash or a kill before it brought back the books the user restored away, though the
        // program had told him the restore succeeded. A failed save says so in its own box.
        if (fileType == 1)
            SaveDatabaseAfterEdit(false);
        NotifyMsg(OnlineBackupWndText(fileType == 1 ? "DataRestoredSuccessfully" : "SettingsRestoredSuccessfully"));
        GetXDI()->RefreshAll();
    }
    UpdateControls();
}

void TOnlineBackupWnd::ADeleteExecute()
{
    const QList<Onlinebackup::TRemoteArchive*> archives = SelectedArchives();
    if (archives.isEmpty())
        return;
    if (MsgBox(OnlineBackupWndText("DeletePrompt"), Vcl::MB_YESNO | Vcl::MB_ICONQUESTION) != Vcl::IDYES)
        return;
    TWaitCursor wait;
    // The folder frees the archives it deletes: their lines are only taken away afterwards,
    // never read again.
    try {
        FOnlineBackup->DeleteArchives(archives);
    } catch (const Network::EDatabaseError& e) {
        // Some of the archives may be gone already when the error comes, so the lines are rebuilt
        // from a new listing instead of being kept.
        Vcl::Application()->ShowException(e);
        RefreshList();
        return;
    }
    // Deleting a line also takes it out of the list. The selection is handed over as a separate
    // list, so it is not disturbed while its lines disappear.
    qDeleteAll(DirectoryListing->selectedItems());
    UpdateControls();
}

// Only switching the protection off asks first; switching it on cannot lose anything.
void TOnlineBackupWnd::SetDeleteProtection(bool protect)
{
    const QList<Onlinebackup::TRemoteArchive*> archives = SelectedArchives();
    if (archives.isEmpty())
        return;
    if (!protect && !ConfirmMsg(OnlineBackupWndText("SwitchOffDeleteProtectionPrompt")))
        return;
    TWaitCursor wait;
    try {
        if (protect)
            FOnlineBackup->LockArchives(archives);
        else
            FOnlineBackup->UnlockArchives(archives);
    } catch (const Network::EDatabaseError& e) {
        Vcl::Application()->ShowException(e);
        RefreshList();
        return;
    }
    // Only the padlocks change, so the lines are rewritten in place and stay selected for a
    // further command.
    RefreshRows();
    UpdateControls();
}

// Keeps the line and not just its archive, because the line is rewritten at the end.
void TOnlineBackupWnd::ADescriptionExecute()
{
    const QList<QTreeWidgetItem*> selected = DirectoryListing->selectedItems();
    if (selected.size() != 1)
        return;
    QTreeWidgetItem* line = selected.first();
    TOnlineBackupFileDescriptionWnd* descriptionWnd = OnlineBackupFileDescriptionWnd();
    descriptionWnd->SetDescription(LineArchive(line)->FDescription);
    if (descriptionWnd->ShowModal() != Vcl::mrOk)
        return;
    // The row is read back from the archive after the service call. If that call throws, the line
    // keeps its old text. The list is not sorted again, even when it is sorted by description.
    FOnlineBackup->SetArchiveDescription(LineArchive(line), descriptionWnd->GetDescription());
    FillArchiveRow(line);
}

// The same dialog serves for a first password and for a new one; only the service call and the
// closing message differ.
void TOnlineBackupWnd::APasswordExecute(bool create)
{
    TCreateOnlineBackupPasswordWnd* passwordWnd = CreateOnlineBackupPasswordWnd();
    if (passwordWnd->ShowModal() != Vcl::mrOk)
        return;
    if (create)
        FOnlineBackup->CreatePassword(passwordWnd->GetPassword(), passwordWnd->GetEmail());
    else
        FOnlineBackup->ChangePassword(passwordWnd->GetPassword(), passwordWnd->GetEmail());
    // Runs before the message, so the create and reset buttons have already changed places behind
    // it if the service now reports a password.
    UpdateControls();
    NotifyMsg(OnlineBackupWndText(create ? "NotifyPasswordCreated" : "NotifyPasswordChanged"));
}

void TOnlineBackupWnd::ARemindPasswordExecute()
{
    if (MsgBox(OnlineBackupWndText("RemindPasswordPrompt"), Vcl::MB_YESNO | Vcl::MB_ICONQUESTION) != Vcl::IDYES)
        return;
    // Filled in by the service through the reference; if it stays empty, no message is shown.
    QString message;
    FOnlineBackup->RemindPassword(message);
    UpdateControls();
    if (!message.isEmpty())
        NotifyMsg(message);
}

void TOnlineBackupWnd::AHelpExecute()
{
    TOnlineBackupInfoWnd* infoWnd = OnlineBackupInfoWnd();
    infoWnd->SetURL(QStringLiteral("file://") + QDir(MyApp()->GetDirectory()).filePath(QStringLiteral("OnlineBackup/info.html")));
    infoWnd->ShowModal();
}

TOnlineBackupWnd* OnlineBackupWnd()
{
    return WindowMadeOnce<TOnlineBackupWnd>();
}
