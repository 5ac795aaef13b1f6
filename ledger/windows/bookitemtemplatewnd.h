#pragma once
// The editor of one entry template: its name and the booking it proposes (description,
// amount kept to four decimals, book column, counterparty and the VAT part), on four pages.
// "Zapisz" stores the template without writing the data file.
#include "gui/framework/objectbasewndex.h"

class TBookAccountFrame;
class TCustomerFrame;
class TValueListFrame;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Qmdataspace {
class TBookItem;
class TBookItemTemplate;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TPageControl;
class TTabSheet;
} // namespace Vcl

class TBookItemTemplateWnd : public TObjectBaseWndEx {
    VCL_CLASS(TBookItemTemplateWnd)
public:
    explicit TBookItemTemplateWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    bool ControlsToObject(bool validate) override;
    virtual void UpdateControls();
    virtual void OnVatQualificationChanged(TValueListFrame* sender);
    virtual void OnBeforeAsInBook(TVatItemsFrame* sender);
    virtual void OnAccountChanged(TValueListFrame* sender);

    void FormShow();
    void CBUndefinedCustomerClick();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    Qmdataspace::TBookItemTemplate* Template() const;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSTemplate;
    Vcl::TTabSheet* TSBooking;
    Vcl::TTabSheet* TSCustomer;
    Vcl::TTabSheet* TSVat;
    Vcl::TLabel* LTemplateName;
    Vcl::TEdit* ETemplateName;
    Vcl::TLabel* LEventDescription;
    Vcl::TEdit* EEventDescription;
    Vcl::TLabel* LAmount;
    Vcl::TEdit* EAmount;
    Vcl::TLabel* LBookAccount;
    TBookAccountFrame* BookAccountFrame;
    Vcl::TLabel* LResearchAndDevelopmentDescription;
    Vcl::TEdit* EResearchAndDevelopmentDescription;
    Vcl::TLabel* LRemarks;
    Vcl::TEdit* ERemarks;
    TCustomerFrame* CustomerFrame;
    Vcl::TCheckBox* CBUndefinedCustomer;
    Vcl::TCheckBox* CBSkipVatAccounting;
    Vcl::TLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    Vcl::TButton* BSpecialVatQualifications;
    TVatItemsFrame* VatItemsFrame;
    Vcl::TLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Qmdataspace::TBookItem* Entry() const;
    void SizeTabs();
};

// The program's one template editor, made on first use.
TBookItemTemplateWnd* BookItemTemplateWnd();
