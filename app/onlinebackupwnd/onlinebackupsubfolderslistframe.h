#pragma once
// The subfolder filter of the remote folder window: one drop-down line per subfolder of the
// folder's structure, the all-archives entry shown as "Wszystko".
#include "platform/vcl/form.h"

#include <functional>

namespace Vcl {
class TComboBox;
} // namespace Vcl

namespace Onlinebackup {
class TOnlineBackup;
class TRemoteFolderStructure;
class TSubfolder;
} // namespace Onlinebackup

class TOnlineBackupSubfoldersListFrame : public Vcl::TFrame {
    VCL_CLASS(TOnlineBackupSubfoldersListFrame)
public:
    explicit TOnlineBackupSubfoldersListFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The entry of the chosen line; null when no line is chosen.
    virtual Onlinebackup::TSubfolder* GetSelectedSubfolder();
    // Lists the structure's entries while the online backup is connected and chooses the
    // remembered subfolder again (the first line when none was remembered).
    virtual void FillSubfolders();

    // Set by the owner: the structure shown and the object whose connection counts.
    Onlinebackup::TRemoteFolderStructure* FStructure = nullptr;
    Onlinebackup::TOnlineBackup* FOnlineBackup = nullptr;
    std::function<void(TOnlineBackupSubfoldersListFrame* sender)> FOnChange;
    // The chosen subfolder's id; -1 until one is chosen.
    int FSelectedId = -1;

    Vcl::TComboBox* CBSubfolders;

protected:
    // Enabling or disabling the frame does the same to the list, so the list is drawn grey
    // while the frame is disabled (inside a disabled container a control keeps its own look).
    void changeEvent(QEvent* event) override;

private:
    void FrameEnter();
    void SubfolderChosen(int index);
    bool FFilling = false;
};
