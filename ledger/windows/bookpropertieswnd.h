#pragma once
// The book header dialog: the book's header (TBookFrame), its company and, for a partnership,
// its partners. It serves a new or cloned book before it is stored and a stored book from the
// book window. The caller sets Book, calls LoadBook and shows the dialog modally; OK means the
// book object holds the new header. Nothing is stored here.
#include "foundation/windows/baseform.h"

#include <memory>

class TBookFrame;
class TCompanyFrame;
class TObjectsFrame;

namespace Qmdataspace {
class TBook;
class TCompany;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TPageControl;
class TTabSheet;
} // namespace Vcl

class TBookPropertiesWnd : public TBaseForm {
    VCL_CLASS(TBookPropertiesWnd)
public:
    explicit TBookPropertiesWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TBookPropertiesWnd() override;

    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    virtual void UpdateControls();
    virtual void OnCompanyChanged();
    virtual void LoadBook();

    void BOKClick();
    void BCancelClick();

    // Borrowed.
    Qmdataspace::TBook* Book = nullptr;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSBook;
    Vcl::TTabSheet* TSCompany;
    Vcl::TTabSheet* TSPartners;
    TBookFrame* BookFrame;
    TCompanyFrame* CompanyFrame;
    Vcl::TCheckBox* CBSaveCompany;
    // Made by the partners' module; none while it is not in the program.
    TObjectsFrame* PartnersFrame = nullptr;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    // Closed by the title bar or Esc: the company's edits are undone as by "Anuluj".
    void DoClose(Vcl::TCloseAction& action) override;

private:
    void RestoreCompany();

    std::unique_ptr<Qmdataspace::TCompany> FCompanyBackup;
};

// The program's one dialog, made on first use.
TBookPropertiesWnd* BookPropertiesWnd();
