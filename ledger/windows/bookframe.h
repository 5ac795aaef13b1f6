#pragma once
// The book's header: year, first month, whether the book was kept outside the program earlier
// in the year (with the carried-over totals and the first entry number) and whether VAT is
// settled with the book. Year, first month and that choice are fixed once the book is stored.
#include "platform/vcl/form.h"

namespace Qmdataspace {
class TBook;
}

namespace Vcl {
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioButton;
class TUpDown;
} // namespace Vcl

class TBookFrame : public Vcl::TFrame {
    VCL_CLASS(TBookFrame)
public:
    explicit TBookFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual void ObjectToControls();
    // Unreadable amounts and numbers count as 0; months before the first month become n/d.
    virtual void ControlsToObject();

    // Borrowed; set by the owner first.
    Qmdataspace::TBook* Book = nullptr;

    Vcl::TLabel* LYear;
    Vcl::TEdit* EYear;
    Vcl::TUpDown* UDYear;
    Vcl::TLabel* LFirstMonth;
    Vcl::TComboBox* CBFirstMonth;
    Vcl::TRadioButton* RBNoExternalPredecessor;
    Vcl::TRadioButton* RBExternalPredecessor;
    // The seven carried-over totals (book columns 7, 8, 10, 11, 12, 13, 16) and the first
    // entry number, in that order.
    Vcl::TLabel* LInitial[8];
    Vcl::TEdit* EInitial[8];
    Vcl::TCheckBox* CBVat;

protected:
    void RBNoExternalPredecessorClick();
};
