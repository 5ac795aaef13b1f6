#pragma once
// "ZUS i PIT": the contributions paid each month and the income-tax rules of the owner of a
// one-person business, or of each partner of a partnership. The window edits the book's
// company in memory (the book window saves after OK); only "Anuluj" puts back the company as it
// was when the window was prepared, for every partner.
#include "foundation/windows/baseform.h"

#include <memory>

class TContributionMonthsFrame;
class TPartnersListFrame;

namespace Qmdataspace {
class TBook;
class TCompany;
class TContributions;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
} // namespace Vcl

class TZUSWnd : public TBaseForm {
    VCL_CLASS(TZUSWnd)
public:
    explicit TZUSWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TZUSWnd() override;

    // The controls into the contributions; nothing without them.
    virtual void StoreContributions(Qmdataspace::TContributions* contributions);
    virtual void UpdateControls();
    virtual void LoadContributions();
    // The owner's contributions, or those of the partner chosen in the list; none when no
    // partner is chosen.
    virtual Qmdataspace::TContributions* GetContributions();
    // Keeps what was typed for the partner shown so far, then shows the chosen one's.
    virtual void OnPartnerSelected();
    // Before each showing: a copy of the book's company to go back to, the partners, the
    // contributions.
    virtual void Prepare();

    void BOKClick();
    void BCancelClick();
    void RBProgressiveClick();
    void FormActivate();

    // Borrowed; set by the caller before Prepare.
    Qmdataspace::TBook* Book = nullptr;

    Vcl::TGroupBox* GBTaxpayer;
    TPartnersListFrame* PartnersListFrame;
    Vcl::TGroupBox* GBContributions;
    Vcl::TLabel* LNote;
    TContributionMonthsFrame* ContributionMonthsFrame;
    Vcl::TGroupBox* GBRules;
    Vcl::TLabel* LMethod;
    Vcl::TRadioButton* RBProgressive;
    Vcl::TRadioButton* RBFlat;
    Vcl::TCheckBox* CBTaxFreeAmount;
    Vcl::TCheckBox* CBSettleLoss;
    Vcl::TEdit* ELoss;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoActivate() override;

private:
    // Every change undone: the book's company takes the copy's values back; the copy goes.
    void RestoreCompany();

    std::unique_ptr<Qmdataspace::TCompany> FCompanyCopy;
    Qmdataspace::TContributions* FContributions = nullptr;
};

// The program's one "ZUS i PIT" window, made on first use.
TZUSWnd* ZUSWnd();
