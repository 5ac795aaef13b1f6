#pragma once
// The settlement period of a tax declaration: a month of a year or a quarter of a year, each
// with its own year field, between 2000 and 2100.
#include "foundation/datetime.h"
#include "platform/vcl/form.h"

#include <cstdint>
#include <functional>

class QLineEdit;

namespace Vcl {
class TComboBox;
class TLabel;
class TRadioButton;
class TUpDown;
} // namespace Vcl

class TTaxationPeriodFrame : public Vcl::TFrame {
    VCL_CLASS(TTaxationPeriodFrame)
public:
    // The frame and the year the up-down control is about to move to.
    using TYearChangingEvent = std::function<void(TTaxationPeriodFrame* sender, uint16_t& year)>;

    // Starts on the current month and quarter of the current year.
    explicit TTaxationPeriodFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The month's controls are open exactly while "Miesięczny" is checked, the quarter's while
    // "Kwartalny" is.
    virtual void UpdateControls();
    // The first day of the chosen month, or of the quarter (1 January, 1 April, 1 July,
    // 1 October).
    virtual TDateTime GetPeriodStart();
    // The last day of the month or of the quarter.
    virtual TDateTime GetPeriodEnd();
    // The month (1-12) or the quarter (1-4).
    virtual int GetPeriodNumber();
    // The position of the checked kind's up-down control; a year typed into its field within
    // the range is that position.
    virtual int GetYear();
    virtual bool IsQuarterly();

    // Fired whenever either up-down control is about to change its position.
    TYearChangingEvent OnYearChanging;

    Vcl::TRadioButton* RBMonth;
    Vcl::TLabel* LMonth;
    Vcl::TComboBox* CBMonth;
    Vcl::TLabel* LYearM;
    QLineEdit* EYearM;
    Vcl::TUpDown* UDYearM;
    Vcl::TRadioButton* RBQuarter;
    Vcl::TLabel* LQuarter;
    Vcl::TComboBox* CBQuarter;
    Vcl::TLabel* LYearQ;
    QLineEdit* EYearQ;
    Vcl::TUpDown* UDYearQ;

protected:
    void RBMonthClick();
    void UDYearMChangingEx(bool& allow, int newValue);
};
