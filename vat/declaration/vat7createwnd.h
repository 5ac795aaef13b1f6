#pragma once
// The dialog that starts a VAT-7 or VAT-7K declaration: the settlement period, the purpose
// (submission or correction), the tax office and the VAT books the declaration is computed
// from. It picks books only; the caller loads them and computes the declaration.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

#include <cstdint>
#include <memory>

class QLineEdit;
class TBooksFrame;
class TTaxationPeriodFrame;

namespace Vcl {
class TButton;
class TGroupBox;
class TLabel;
class TRadioButton;
} // namespace Vcl

namespace Qmdataspace {
class TBooksList;
}

class TVat7CreateWnd : public TBaseForm {
    VCL_CLASS(TVat7CreateWnd)
public:
    explicit TVat7CreateWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TVat7CreateWnd() override;

    // Trimmed.
    virtual QString GetTaxOffice();
    virtual bool IsDeclaration();
    virtual bool IsCorrection();
    virtual TDateTime GetPeriodStart();
    virtual TDateTime GetPeriodEnd();
    // The period's year is about to change: the books of that year are checked.
    virtual void PeriodYearChanging(TTaxationPeriodFrame* sender, uint16_t& year);
    // Every book of the store, the VAT books listed, those of the period's year checked.
    virtual void LoadBooks();
    virtual void BooksObjectChanged();
    virtual void BooksItemChecked();
    // Create is open exactly while a book is checked.
    virtual void UpdateCreateButton();

    void BCreateClick();
    void BCancelClick();

    // The caller's list: filled on Create with one bare book (its id only) per checked book.
    Qmdataspace::TBooksList* Books = nullptr;

    Vcl::TLabel* LInfo;
    Vcl::TGroupBox* GBPlace;
    Vcl::TLabel* LTaxOffice;
    QLineEdit* ETaxOffice;
    Vcl::TLabel* LPurpose;
    Vcl::TRadioButton* RBDeclaration;
    Vcl::TRadioButton* RBCorrection;
    Vcl::TGroupBox* GBBooks;
    TBooksFrame* BooksFrame;
    Vcl::TGroupBox* GBPeriod;
    TTaxationPeriodFrame* PeriodFrame;
    Vcl::TButton* BCreate;
    Vcl::TButton* BCancel;

protected:
    // The books are read afresh and the tax office taken from the settings on every showing.
    void DoShow() override;

private:
    std::unique_ptr<Qmdataspace::TBooksList> FAllBooks;
};

// The run's dialog, made on first use.
TVat7CreateWnd* Vat7CreateWnd();
