#pragma once
// The month selector of the book window: the twelve months of the book with their status
// drawn at the right of each row.
#include "platform/vcl/form.h"

#include <functional>

namespace Qmdataspace {
class TBookMonth;
class TBookMonthsList;
} // namespace Qmdataspace

namespace Vcl {
class TComboBox;
}

class TBookMonthsFrame : public Vcl::TFrame {
    VCL_CLASS(TBookMonthsFrame)
public:
    explicit TBookMonthsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Fills the combo with the months of the list and selects the month (1-12; else the
    // first row).
    virtual void SetMonths(int month);
    // None when no row is selected.
    virtual Qmdataspace::TBookMonth* GetSelectedMonth() const;
    // The month's row text and its status text as the rows draw them.
    static QString MonthName(int number);
    static QString StatusText(unsigned status);

    void CBMonthsSelect();

    Vcl::TComboBox* CBMonths;
    // Borrowed; set by the book window before SetMonths.
    Qmdataspace::TBookMonthsList* Months = nullptr;
    std::function<void(TBookMonthsFrame* sender)> OnMonthSelected;
};
