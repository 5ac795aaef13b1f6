#pragma once
#include "platform/vcl/control.h"

#include <QCalendarWidget>

namespace Vcl {

// A month calendar from which the user picks one day.
class VCL_EXPORT TMonthCalendar : public QCalendarWidget, public TWinControl {
    VCL_CLASS(TMonthCalendar)
public:
    explicit TMonthCalendar(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

} // namespace Vcl
