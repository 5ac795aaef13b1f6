#pragma once
// The editor of one entry of the revenue-and-expense book: document, description, amount and
// book column, counterparty, partner, stock-taking and investment flags, and the VAT part. It
// edits the month's entry in place; a backup taken by LoadItem is put back when the user
// cancels, and a month that is not open shows the entry read-only. It also saves the entry as
// a template and turns it into an equipment item.
//
// Callers: set Item, LoadItem(true), ShowModal; on mrOk the entry holds the confirmed values.
#include "foundation/windows/baseform.h"

class TBookAccountFrame;
class TCustomerFrame;
class TPartnersListFrame;
class TStockTakingTypeFrame;
class TTDateFrame;
class TValueListFrame;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Qmdataspace {
class TBook;
class TBookItem;
class TCompany;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
} // namespace Vcl

class TBookItemWnd : public TBaseForm {
    VCL_CLASS(TBookItemWnd)
public:
    explicit TBookItemWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TBookItemWnd() override;

    virtual bool ControlsToObject(bool validate);
    virtual void UpdateControls();
    virtual void OnVatQualificationChanged(TValueListFrame* sender);
    virtual void OnEventDateChanged(TTDateFrame* sender);
    virtual void OnBeforeAsInBook(TVatItemsFrame* sender);
    virtual void OnAccountChanged(TValueListFrame* sender);
    virtual void LoadItem(bool makeBackup);

    void BSaveClick();
    void BCancelClick();
    void CBSelectedPartnerOnlyClick();
    void CBStockTakingClick();
    void CBInvestmentClick();
    void CBUndefinedCustomerClick();
    void BSpecialVatQualificationsClick();
    void BSaveAsTemplateClick();
    void BAddToEquipmentClick();
    void FormShow();
    void FormCloseQuery(Vcl::TComponent* sender, bool& canClose);
    void FormDestroy();

    // The month's entry, set by the caller; owned by the month's list.
    Qmdataspace::TBookItem* Item = nullptr;
    // Owned; made by LoadItem, put back and freed on cancel.
    Qmdataspace::TBookItem* Backup = nullptr;
    bool ReadOnly() const { return FReadOnly; }

    Vcl::TGroupBox* GBDocument;
    Vcl::TLabel* LItemPos;
    Vcl::TEdit* EItemPos;
    Vcl::TLabel* LEventDate;
    TTDateFrame* EventDateFrame;
    Vcl::TLabel* LDocumentSeqno;
    Vcl::TEdit* EDocumentSeqno;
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
    Vcl::TLabel* LFreeColumn;
    Vcl::TEdit* EFreeColumn;
    Vcl::TCheckBox* CBInvestment;
    Vcl::TCheckBox* CBStockTaking;
    TStockTakingTypeFrame* StockTakingTypeFrame;
    Vcl::TCheckBox* CBSelectedPartnerOnly;
    TPartnersListFrame* PartnersFrame;
    Vcl::TGroupBox* GBActions;
    Vcl::TButton* BSaveAsTemplate;
    Vcl::TButton* BAddToEquipment;
    Vcl::TGroupBox* GBCustomer;
    TCustomerFrame* CustomerFrame;
    Vcl::TCheckBox* CBUndefinedCustomer;
    Vcl::TGroupBox* GBVat;
    Vcl::TCheckBox* CBSkipVatAccounting;
    Vcl::TLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    Vcl::TButton* BSpecialVatQualifications;
    TVatItemsFrame* VatItemsFrame;
    Vcl::TLabel* LVatDate;
    TTDateFrame* VatDateFrame;
    Vcl::TLabel* LInvoiceDate;
    TTDateFrame* InvoiceDateFrame;
    Vcl::TLabel* LReceptionDate;
    TTDateFrame* ReceptionDateFrame;
    Vcl::TLabel* LDateOfSale;
    TTDateFrame* DateOfSaleFrame;
    Vcl::TLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    Vcl::TPanel* PButtons;
    Vcl::TButton* BSave;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;

private:
    Qmdataspace::TBook* Book() const;
    Qmdataspace::TCompany* Company() const;
    bool IsPartnership() const;
    void FreeBackup();
    bool FReadOnly = false;
    bool FUpdating = false;
};

// The program's one entry editor, made on first use.
TBookItemWnd* BookItemWnd();
