#pragma once
// The dialog that chooses the VAT register to build: sales or purchases, the month or
// quarter, the books the entries come from and the kinds of transactions. The register
// window reads every choice through the accessors when its query runs, also on a refresh
// while the dialog is hidden; the dialog keeps its choices from one showing to the next.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

#include <cstdint>
#include <memory>

class TBooksFrame;
class TTaxationPeriodFrame;

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
} // namespace Vcl

namespace Qmdataspace {
class TBooksList;
}

class TNewVatRegisterWnd : public TBaseForm {
    VCL_CLASS(TNewVatRegisterWnd)
public:
    // The transaction boxes in their order, each with its bit of the transaction mask.
    static constexpr int TransactionCount = 11;

    explicit TNewVatRegisterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TNewVatRegisterWnd() override;

    // 1 sales, 2 purchases, 0 nothing chosen.
    virtual unsigned GetRegisterType();
    virtual TDateTime GetPeriodStart();
    virtual TDateTime GetPeriodEnd();
    virtual int GetBookCount();
    // The id of the i-th ticked book in the order of the dialog's list; 0 past the end.
    virtual unsigned GetBookId(int index);
    virtual unsigned GetTransactionMask();
    virtual bool IsQuarterly();
    virtual int GetPeriodNumber();
    virtual int GetPeriodYear();
    virtual bool GetShowBookItemPos();

    // Every book of the store; the VAT books listed, those of the period's year ticked.
    virtual void LoadBooks();
    // The transaction boxes of the chosen kind, the user's own ticks discarded.
    virtual void ApplyRegisterType();
    // "Utwórz" is open only with a transaction box and a book ticked.
    virtual void UpdateCreateButton();
    virtual void OnYearChanged(TTaxationPeriodFrame* sender, uint16_t& year);
    virtual void OnBookTicked();
    virtual void OnBookChanged();

    void CBTypeSelect();
    void BCreateClick();
    void BCancelClick();

    Vcl::TGroupBox* GBType;
    Vcl::TComboBox* CBType;
    Vcl::TGroupBox* GBPeriod;
    TTaxationPeriodFrame* PeriodFrame;
    Vcl::TGroupBox* GBBooks;
    TBooksFrame* BooksFrame;
    Vcl::TCheckBox* CBShowBookItemPos;
    Vcl::TGroupBox* GBTransactions;
    Vcl::TCheckBox* CBSprzedazKraj;
    Vcl::TCheckBox* CBSprzedazZagranica;
    Vcl::TCheckBox* CBWDT;
    Vcl::TCheckBox* CBEksport;
    Vcl::TCheckBox* CBWNT;
    Vcl::TCheckBox* CBImportTowarow;
    Vcl::TCheckBox* CBImportUslug;
    Vcl::TCheckBox* CBSprzedazNabywcaPodatnik;
    Vcl::TCheckBox* CBNabycieSrodkowTrwalych;
    Vcl::TCheckBox* CBNabycieNabywcaPodatnik;
    Vcl::TCheckBox* CBNabyciePozostale;
    Vcl::TButton* BCreate;
    Vcl::TButton* BCancel;

    // The boxes in the order of their bits (1, 2, 4 ... 1024).
    Vcl::TCheckBox* TransactionBox(int index) const;

protected:
    // The books are read afresh on every showing.
    void DoShow() override;

private:
    std::unique_ptr<Qmdataspace::TBooksList> FAllBooks;
};

// The run's dialog, made on first use.
TNewVatRegisterWnd* NewVatRegisterWnd();
