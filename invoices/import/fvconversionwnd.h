#pragma once
// "Import danych z programu Ordwell": what an import of Ordwell documents into the book
// needs: the Ordwell company and the month, whether the documents go into the book (one
// entry each or one summary entry per group) and into the VAT register, the kinds of
// documents, and the book accounts and VAT qualifications each group of documents gets.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"
#include "invoices/import/fvtoqmconverter.h"

class TBookAccountFrame;
class TFvCompaniesFrame;
class TValueListFrame;
class TVatQualificationFrame;

namespace Qmdataspace {
class TBookMonth;
}

namespace Vcl {
class TBevel;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TPageControl;
class TTabSheet;
class TUpDown;
} // namespace Vcl

class TFvConversionWnd : public TBaseForm {
    VCL_CLASS(TFvConversionWnd)
public:
    explicit TFvConversionWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The first and the last day of the chosen month.
    virtual TDateTime GetBeginDate() const;
    virtual TDateTime GetEndDate() const;
    virtual TFvDocumentKinds GetDocumentKinds() const;
    virtual unsigned GetGeneralSalesAccount() const;
    virtual unsigned GetDomesticVatQualification() const;
    virtual unsigned GetICVatQualification() const;
    virtual unsigned GetExportVatQualification() const;
    virtual unsigned GetInternalAccount() const;
    virtual unsigned GetInternalVatQualification() const;
    virtual unsigned GetRRAccount() const;
    virtual unsigned GetRRVatQualification() const;
    virtual void UpdateControls();
    virtual QString GetCompanyFolder() const;
    virtual bool GetBookIntoPkpir() const;
    // 1 one entry per document, 2 one summary entry per group.
    virtual unsigned GetPkpirBookingMethod() const;
    virtual bool GetBookIntoVat() const;
    virtual void ReloadCompanies();

    void BNextClick();
    void BCancelClick();
    void BSettingsClick();

    // The default accounts and qualifications go into the frames once a run: later showings
    // keep what the user left there.
    static bool FDefaultsApplied;
    // The month being edited, set by the import command before each showing.
    Qmdataspace::TBookMonth* FBookMonth = nullptr;

    Vcl::TButton* BNext;
    Vcl::TButton* BCancel;
    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSSource;
    Vcl::TTabSheet* TSConversion;
    Vcl::TGroupBox* GroupBox1;
    Vcl::TLabel* Label1;
    Vcl::TLabel* LMonth;
    Vcl::TLabel* LYearM;
    TFvCompaniesFrame* FvCompaniesFrame;
    Vcl::TButton* BSettings;
    Vcl::TComboBox* CBMonth;
    Vcl::TEdit* EYearM;
    Vcl::TUpDown* UDYear;
    Vcl::TGroupBox* GroupBox4;
    Vcl::TCheckBox* CBBookIntoPkpir;
    Vcl::TComboBox* CBPkpirBookingMethod;
    Vcl::TCheckBox* CBBookIntoVat;
    Vcl::TComboBox* CBVatBookingMethod;
    Vcl::TImage* NoticeImage;
    Vcl::TLabel* LNotice;
    Vcl::TGroupBox* GroupBox3;
    Vcl::TCheckBox* CBVat;
    Vcl::TCheckBox* CBVatMP;
    Vcl::TCheckBox* CBMargin;
    Vcl::TCheckBox* CBCrt;
    Vcl::TCheckBox* CBReceipt;
    Vcl::TCheckBox* CBDaily;
    Vcl::TLabel* LGeneralSalesAccount;
    TBookAccountFrame* GeneralSalesAccountFrame;
    Vcl::TLabel* LGeneralSalesVatQualification;
    Vcl::TLabel* LDomesticVatQualification;
    TVatQualificationFrame* DomesticVatQualificationFrame;
    Vcl::TLabel* LICVatQualification;
    TVatQualificationFrame* ICVatQualificationFrame;
    Vcl::TLabel* LExportVatQualification;
    TVatQualificationFrame* ExportVatQualificationFrame;
    Vcl::TBevel* Bevel1;
    Vcl::TCheckBox* CBInternal;
    Vcl::TLabel* LInternalAccount;
    TBookAccountFrame* InternalAccountFrame;
    Vcl::TLabel* LInternalVatQualification;
    TVatQualificationFrame* InternalVatQualificationFrame;
    Vcl::TBevel* Bevel2;
    Vcl::TCheckBox* CBRR;
    Vcl::TLabel* LRRAccount;
    TBookAccountFrame* RRAccountFrame;
    Vcl::TLabel* LRRVatQualification;
    TVatQualificationFrame* RRVatQualificationFrame;

protected:
    void DoShow() override;

private:
    void BuildSourcePage();
    void BuildConversionPage();
    // Whether the book of the month keeps VAT.
    bool BookVatTaxable() const;
};

// The program's one dialog, made on first use; its choices stay for the whole run.
TFvConversionWnd* FvConversionWnd();
