#pragma once
// The dialog that asks where to write a file: a path with a browse button and an option to
// open the file once written. The book export dialogs derive it and add their options. It
// neither checks nor creates the file; Save closes with mrOk, anything else with mrCancel.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TSpeedButton;
} // namespace Vcl

class TSaveFileWnd : public TBaseForm {
    VCL_CLASS(TSaveFileWnd)
public:
    explicit TSaveFileWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The path as typed, without blanks before and after it. Every character stays: paths go
    // to the system as UTF-8, and a letter outside the 8-bit code page turned into "?" would
    // name another file than the one the user typed.
    virtual QString GetPath();
    virtual void SetPath(const QString& path);
    virtual bool GetOpenAfterSave();
    // Save is enabled when the path is not blank.
    virtual void UpdateButtons();

    // For the browse chooser: the extension added to a name without one, and the file types
    // in the filter form "Description|*.ext|...". Set by the opener or a derived dialog.
    QString DefaultExt;
    QString Filter;

    Vcl::TEdit* EPath;
    Vcl::TSpeedButton* SBPath;
    Vcl::TCheckBox* CBOpen;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BCancel;
    Vcl::TButton* BSave;

protected:
    void DoShow() override;
    // FormClose: any modal result other than mrOk becomes mrCancel.
    void DoClose(Vcl::TCloseAction& action) override;
    void EPathChange();
    // Browses with the save chooser; it only picks a path, so it asks nothing about an
    // existing file.
    void SBPathClick();
    void BSaveClick();
    void BCancelClick();
};

// The program's one save-file dialog, owned by the application object, made on first use.
TSaveFileWnd* SaveFileWnd();
