#pragma once
// The dialog "Nowy JPK-VAT": the settlement period, the VAT books the file is built from, the
// purpose (first submission or correction) and the taxpayer. One dialog serves the whole run:
// the period and the purpose stay from one run to the next, the books and the taxpayer are
// read afresh at the start of each.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

#include <cstdint>
#include <memory>

class TBooksFrame;
class TTaxationPeriodFrame;

namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TTabSheet;
} // namespace Vcl

namespace Qmdataspace {
class TBooksList;
class TCompany;
} // namespace Qmdataspace

class TNewJpkVatWnd : public TBaseForm {
    VCL_CLASS(TNewJpkVatWnd)
public:
    explicit TNewJpkVatWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TNewJpkVatWnd() override;

    // "Utwórz" is open while a book is ticked; the names of a person while "Osoba fizyczna"
    // is chosen; the correction number while "Korekta" is.
    virtual void UpdateControls();
    // Every book of the store, the VAT books listed, those of the period's year ticked.
    virtual void LoadBooks();
    virtual void BooksObjectChanged();
    virtual void BooksItemChecked();
    virtual void PeriodYearChanging(uint16_t& year);
    virtual TDateTime GetDateFrom();
    virtual TDateTime GetDateTo();
    // The month (1-12) or the quarter (1-4).
    virtual int GetPeriodNo();
    virtual int GetYear();
    virtual bool IsQuarterly();
    virtual Qmdataspace::TCompany* GetCompany();
    virtual bool IsCorrection();
    virtual void CompanyToControls();
    // The edits trimmed into the dialog's taxpayer; never written back to the settings.
    virtual void ControlsToCompany();
    // The number typed or chosen; 0 for a text that is no number.
    virtual int GetCorrectionNo();
    // At the start of every run: the books and the taxpayer of the settings read again.
    virtual void Initialize();

    void BCreateClick();
    void BCancelClick();

    // The caller's list for one showing: on "Utwórz" it gets one bare book (its id only) per
    // ticked book, in list order.
    Qmdataspace::TBooksList* FSelectedBooks = nullptr;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSGeneral;
    Vcl::TGroupBox* GBPeriod;
    TTaxationPeriodFrame* TaxationPeriodFrame;
    Vcl::TGroupBox* GroupBox2;
    TBooksFrame* BooksFrame;
    Vcl::TGroupBox* GroupBox1;
    Vcl::TLabel* LPurpose;
    Vcl::TRadioButton* RBDeclaration;
    Vcl::TRadioButton* RBCorrection;
    Vcl::TLabel* LCorrectionNo;
    Vcl::TComboBox* CBCorrectionNo;
    Vcl::TTabSheet* TSCompany;
    Vcl::TLabel* LKind;
    Vcl::TRadioButton* RBPerson;
    Vcl::TRadioButton* RBPartnership;
    Vcl::TEdit* EFullName;
    Vcl::TEdit* EFirstName;
    Vcl::TEdit* ELastName;
    Vcl::TEdit* EVatid;
    Vcl::TEdit* EEmail;
    Vcl::TLabel* LNote1;
    Vcl::TLabel* LNote2;
    Vcl::TButton* BCancel;
    Vcl::TButton* BCreate;

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FInitialized = false;
    std::unique_ptr<Qmdataspace::TBooksList> FBooks;
    std::unique_ptr<Qmdataspace::TCompany> FCompany;
};

// The run's dialog, made on first use.
TNewJpkVatWnd* NewJpkVatWnd();
