/*
 * Shows the subfolders of a structure in a drop-down list and remembers the chosen one by id, so
 * the choice survives a refill. The owner sets the structure, the backup object and the callback,
 * then calls FillSubfolders; a choice made by the user updates FSelectedId and calls FOnChange.
 */
#include "app/onlinebackupwnd/onlinebackupsubfolderslistframe.h"

#include "app/onlinebackup/onlinebackup.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "platform/vcl/stdctrls.h"

#include <QEvent>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TOnlineBackupSubfoldersListFrame, Vcl::TFrame::StaticClass())

TOnlineBackupSubfoldersListFrame::TOnlineBackupSubfoldersListFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("OnlineBackupSubfoldersListFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBSubfolders = new Vcl::TComboBox(owner, this);
    CBSubfolders->SetName(QStringLiteral("CBSubfolders"));
    layout->addWidget(CBSubfolders);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    // QComboBox emits activated only for a choice by the user, so setCurrentIndex during a fill
    // does not arrive here.
    connect(CBSubfolders, &QComboBox::activated, this, [this](int index) { SubfolderChosen(index); });
}

Onlinebackup::TSubfolder* TOnlineBackupSubfoldersListFrame::GetSelectedSubfolder()
{
    const int index = CBSubfolders->currentIndex();
    if (index < 0)
        return nullptr;
    // The line carries a plain pointer to the structure's own entry, so the list must be filled
    // again once those entries are replaced.
    return static_cast<Onlinebackup::TSubfolder*>(CBSubfolders->itemData(index).value<void*>());
}

void TOnlineBackupSubfoldersListFrame::FillSubfolders()
{
    FFilling = true;
    CBSubfolders->clear();
    // Without a connection the list stays empty, but FSelectedId is kept for the next fill.
    if (FStructure && FOnlineBackup && FOnlineBackup->IsConnected()) {
        for (int i = 0; i < FStructure->GetSubfolderCount(); ++i) {
            Onlinebackup::TSubfolder* entry = FStructure->GetSubfolder(i);
            QString text = Trim(entry->FName);
            if (text.isEmpty())
                text = QDX_LngStrW("ONLINEBACKUPSUBFOLDERSLISTFRAME", "AllFiles");
            CBSubfolders->addItem(text, QVariant::fromValue(static_cast<void*>(entry)));
        }
    }
    if (CBSubfolders->count() > 0) {
        int chosen = FSelectedId < 0 ? 0 : -1;
        for (int i = 0; chosen < 0 && i < CBSubfolders->count(); ++i)
            if (static_cast<Onlinebackup::TSubfolder*>(CBSubfolders->itemData(i).value<void*>())->FId == FSelectedId)
                chosen = i;
        CBSubfolders->setCurrentIndex(chosen);
    }
    if (Onlinebackup::TSubfolder* entry = GetSelectedSubfolder())
        FSelectedId = entry->FId;
    FFilling = false;
}

void TOnlineBackupSubfoldersListFrame::SubfolderChosen(int index)
{
    if (FFilling || index < 0)
        return;
    // The id is stored before the callback, so the handler already sees the new choice.
    if (Onlinebackup::TSubfolder* entry = GetSelectedSubfolder())
        FSelectedId = entry->FId;
    if (FOnChange)
        FOnChange(this);
}

void TOnlineBackupSubfoldersListFrame::changeEvent(QEvent* event)
{
    Vcl::TFrame::changeEvent(event);
    // Told of its own flag's change and of its window's alike; the list takes the own flag.
    if (event->type() == QEvent::EnabledChange)
        CBSubfolders->setEnabled(Enabled());
}

void TOnlineBackupSubfoldersListFrame::FrameEnter()
{
    if (CBSubfolders->isEnabled())
        CBSubfolders->setFocus();
}
