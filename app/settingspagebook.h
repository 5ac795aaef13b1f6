#pragma once
// "Księga": the defaults of a new book entry (accounts, VAT qualifications, related sales,
// VAT rate) and the page layout of the book printout.
#include "foundation/windows/appsettingsframe.h"

class TBookAccountFrame;
class TPageLayoutFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Vcl {
class TComboBox;
class TGroupBox;
class TLabel;
} // namespace Vcl

class TSettingsPageBook : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageBook)
public:
    explicit TSettingsPageBook(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    Vcl::TGroupBox* GBDefaultItem;
    Vcl::TLabel* LSalesAccount;
    TBookAccountFrame* SalesBookAccountFrame;
    Vcl::TLabel* LPurchaseAccount;
    TBookAccountFrame* PurchaseBookAccountFrame;
    Vcl::TLabel* LSalesVatQualification;
    TVatQualificationFrame* SalesVatQualificationFrame;
    Vcl::TLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    Vcl::TLabel* LPurchaseVatQualification;
    TVatQualificationFrame* PurchaseVatQualificationFrame;
    Vcl::TLabel* LTaxRate;
    Vcl::TComboBox* CBTaxRate;
    Vcl::TGroupBox* GBLayout;
    TPageLayoutFrame* BookPageLayoutFrame;
    Vcl::TLabel* LLayoutRemark;
};

TSettingsPageBook*& SettingsPageBook();
