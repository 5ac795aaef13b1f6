/*
 * Shows a date with its time as text in a panel, next to a button that opens the shared
 * date-and-time picker. It builds and aligns its panel with the helpers of the plain date frame.
 * SetDate and a successful pick both report through OnDateChange.
 */
#include "gui/framework/smartlistdatetimeframe.h"

#include "gui/framework/smartlisttimecalendarwnd.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>

VCL_DEFINE_CLASS(TSmartListDateTimeFrame, Vcl::TFrame::StaticClass())

TSmartListDateTimeFrame::TSmartListDateTimeFrame(Vcl::TComponent* owner, QWidget* parent) : TFrame(owner, parent)
{
    setFocusPolicy(Qt::TabFocus);
    DatePanel = SmartListDatePanel(this);
    SBDate = new Vcl::TSpeedButton(this, this);
    SBDate->SetName(QStringLiteral("SBDate"));
    SBDate->setAutoRaise(true);
    SBDate->setText(QStringLiteral("…"));
    connect(SBDate, &QToolButton::clicked, this, [this] { SBDateClick(); });
    FDate = QDateTimeToDateTime(Platform::CurrentDateTime());
    SetAlignment(0);
    // The resize comes last, when the panel and the button that resizeEvent places exist.
    const int s = Vcl::ScaleFrom120Ppi(27);
    resize(Vcl::ScaleFrom120Ppi(181), s);
}

void TSmartListDateTimeFrame::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    const int s = Vcl::ScaleFrom120Ppi(27);
    // The button keeps its scaled side whatever the frame's height. At 120 pixels per inch a width
    // of 181 puts it at 154 and leaves the panel 153, one pixel short of it.
    SBDate->setGeometry(width() - s, 0, s, s);
    DatePanel->setGeometry(0, 0, std::max(0, width() - s - 1), s);
}

QString TSmartListDateTimeFrame::Format(TDateTime value)
{
    if (value == 0)
        return QString();
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    // The text starts with a space, and seconds are dropped, not rounded: 9:07:45 ends as "09:07".
    return u' ' + DateTimeToQDate(value).toString(Platform::Regional().ShortDateFormat) + u' '
           + QStringLiteral("%1:%2").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0'));
}

void TSmartListDateTimeFrame::SetDate(TDateTime value)
{
    FDate = value;
    DatePanel->SetCaption(Format(value));
    if (OnDateChange)
        OnDateChange(static_cast<QWidget*>(this), value);
}

void TSmartListDateTimeFrame::SetAlignment(int alignment)
{
    FAlignment = alignment;
    SmartListDatePanelAlignment(DatePanel, alignment);
}

void TSmartListDateTimeFrame::Enable(bool flag)
{
    DatePanel->setEnabled(flag);
    SBDate->setEnabled(flag);
}

void TSmartListDateTimeFrame::SBDateClick()
{
    // The owner is told only when the picker returns true; SetDate is not involved.
    if (SmartListTimeCalendarWnd()->PickDateTimeToEditField(FDate, DatePanel) && OnDateChange)
        OnDateChange(static_cast<QWidget*>(this), FDate);
    update();
}
