#pragma once
// The parameters of the annual report: the books of one year (or the book window's own book),
// the whole business or one partner of a partnership, and the options of the report.
#include "foundation/windows/baseform.h"

#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class TBooksFrame;

namespace Vcl {
class TButton;
class TCheckBox;
class TGroupBox;
class TRadioButton;
} // namespace Vcl

namespace Qmdataspace {
class TBook;
class TBooksList;
class TPartnersList;
} // namespace Qmdataspace

// The drop-down of a company's partners the dialog shows after "Dla wybranego wspólnika:":
// the ledger's partners frame, or a stand-in a test puts in its place.
class TAnnualReportPartnerPicker {
public:
    virtual ~TAnnualReportPartnerPicker() = default;
    virtual QWidget* Widget() = 0;
    // Borrowed until the next Load or Clear.
    virtual void Load(Qmdataspace::TPartnersList* partners) = 0;
    virtual void Clear() = 0;
    // 0 when none is chosen.
    virtual uint32_t SelectedId() = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

using TAnnualReportPartnerPickerMaker = std::function<std::unique_ptr<TAnnualReportPartnerPicker>(QWidget* parent)>;
// The partners frame unless replaced before the dialog is made; empty: the whole business only.
TAnnualReportPartnerPickerMaker& AnnualReportPartnerPickerMaker();

class TAnnualReportParamsWnd : public TBaseForm {
    VCL_CLASS(TAnnualReportParamsWnd)
public:
    explicit TAnnualReportParamsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TAnnualReportParamsWnd() override;

    virtual void UpdateControls();
    virtual bool IsPerPartner();
    virtual uint32_t GetPartnerId();
    // Every book of the store; the fixed book checked, otherwise the books of this year.
    virtual void LoadBooks();
    virtual void LoadPartners();
    virtual Qmdataspace::TBook* GetBook(int index);
    virtual uint32_t GetBookId(int index);
    virtual int GetBookCount();
    virtual bool IsPartnershipSelection();
    virtual void OnBooksChanged();
    virtual void OnBookChecked();
    // A fixed book, one book, or books of one year.
    virtual bool CanAccept();
    virtual bool GetShowContributions();
    virtual bool GetClosedMonthsOnly();
    virtual bool GetIncludeStockTakings();
    virtual void Prepare();

    void BOKClick();
    void BCancelClick();
    void RBTotalClick();

    // The book window's book (borrowed); none from the main window.
    Qmdataspace::TBook* FixedBook = nullptr;

    Vcl::TGroupBox* GBScope;
    Vcl::TRadioButton* RBTotal;
    Vcl::TRadioButton* RBPartner;
    Vcl::TGroupBox* GBBooks;
    TBooksFrame* BooksFrame;
    Vcl::TCheckBox* CBShowContributions;
    Vcl::TCheckBox* CBClosedMonthsOnly;
    Vcl::TCheckBox* CBIncludeStockTakings;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
    // None until the program supplies the partners frame.
    std::unique_ptr<TAnnualReportPartnerPicker> PartnerPicker;

private:
    // The book list shown or hidden, the dialog's width following it.
    void ShowBooksGroup(bool shown);

    std::unique_ptr<Qmdataspace::TBooksList> FAllBooks;
    QSize FSizeWithBooks;
    // The partners of the first book of the selection (fixed or checked).
    Qmdataspace::TPartnersList* SelectionPartners();
};

// The run's dialog, made on first use.
TAnnualReportParamsWnd* AnnualReportParamsWnd();
