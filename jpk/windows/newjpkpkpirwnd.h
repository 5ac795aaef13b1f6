#pragma once
// The dialog "Nowy JPK-PKPIR": the range of dates, exactly one source book, the tax office the
// file goes to and the taxpayer taken from the ticked book's company. The dates stay from one
// run to the next; the books, the taxpayer and the office remembered in the settings are read
// again at the start of each.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

#include <memory>

class TBasicDataObject;
class TBooksFrame;
class TJpkTaxOfficeFrame;
class TTDateFrame;

namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TTabSheet;
} // namespace Vcl

namespace Qmdataspace {
class TBooksList;
}

class TNewJpkPkpirWnd : public TBaseForm {
    VCL_CLASS(TNewJpkPkpirWnd)
public:
    explicit TNewJpkPkpirWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TNewJpkPkpirWnd() override;

    virtual TDateTime GetDateFrom();
    virtual TDateTime GetDateTo();
    // The code of the chosen office; empty when none is chosen.
    virtual QString GetTaxOfficeCode();
    // The texts of the page "Podatnik" trimmed; the NIP with its letters and digits only, the
    // REGON with its digits only.
    virtual QString GetFullName();
    virtual QString GetNip();
    virtual QString GetRegon();
    virtual QString GetVoivodship();
    virtual QString GetCounty();
    virtual QString GetCommune();
    virtual QString GetStreet();
    virtual QString GetHouseNo();
    virtual QString GetFlatNo();
    virtual QString GetCity();
    virtual QString GetPostalCode();
    virtual QString GetPostOffice();
    // "Dalej >>" is open while a book is ticked.
    virtual void UpdateControls();
    // Every book of the store listed, those of the begin date's year ticked.
    virtual void LoadBooks();
    // The company of the first ticked book into the page "Podatnik"; none ticked: emptied.
    virtual void BookCompanyToControls();
    virtual void ClearCompanyControls();
    // The office of the settings selected; StoreTaxOffice keeps the chosen one there.
    virtual void LoadTaxOffice();
    virtual void StoreTaxOffice();
    virtual void BooksObjectChanged();
    virtual void BooksItemChecked();
    virtual void BeginDateChanged();
    virtual void EndDateChanged();
    // At the start of every run.
    virtual void Initialize();

    void BNextClick();
    void BCancelClick();

    // The caller's list for one showing: on "Dalej >>" it gets one bare book (its id only).
    Qmdataspace::TBooksList* FSelectedBooks = nullptr;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSGeneral;
    Vcl::TGroupBox* GBPeriod;
    Vcl::TLabel* LBegin;
    TTDateFrame* BeginDateFrame;
    Vcl::TLabel* LEnd;
    TTDateFrame* EndDateFrame;
    Vcl::TGroupBox* GBTaxOffice;
    Vcl::TLabel* LTaxOffice;
    TJpkTaxOfficeFrame* JpkTaxOfficeFrame;
    Vcl::TLabel* LPurpose;
    Vcl::TRadioButton* RBDeclaration;
    Vcl::TRadioButton* RBCorrection;
    Vcl::TGroupBox* GroupBox2;
    TBooksFrame* BooksFrame;
    Vcl::TTabSheet* TSCompany;
    Vcl::TEdit* EFullName;
    Vcl::TEdit* ENIP;
    Vcl::TEdit* EREGON;
    Vcl::TEdit* EState;
    Vcl::TEdit* EVoivodship;
    Vcl::TEdit* ECounty;
    Vcl::TEdit* ECommune;
    Vcl::TEdit* EStreet;
    Vcl::TEdit* EHouse;
    Vcl::TEdit* EFlat;
    Vcl::TEdit* ECity;
    Vcl::TEdit* EZip;
    Vcl::TEdit* EPost;
    Vcl::TLabel* LNote;
    Vcl::TButton* BNext;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first ticked book in list order; none when none is ticked.
    TBasicDataObject* FirstCheckedBook();
    bool FInitialized = false;
    std::unique_ptr<Qmdataspace::TBooksList> FBooks;
};

// The run's dialog, made on first use.
TNewJpkPkpirWnd* NewJpkPkpirWnd();
