/*
 * Shows a date as text in a panel, next to a button that opens the shared calendar. FDate holds
 * the value and the caption is derived from it by FormatDate, as a short date or, in continuous
 * mode, as month name and year. A date set by code and one picked in the calendar both reach the
 * owner through OnDateChange. The three free functions build, align and colour the parts, so that
 * another date frame can look the same.
 */
#include "gui/framework/smartlistdateframe.h"

#include "foundation/numbers.h"
#include "gui/framework/smartlistcalendarwnd.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"

#include <QDate>

VCL_DEFINE_CLASS(TSmartListDateFrame, Vcl::TFrame::StaticClass())

TSmartListDateFrame::TSmartListDateFrame(Vcl::TComponent* owner, QWidget* parent) : TFrame(owner, parent)
{
    setFocusPolicy(Qt::TabFocus);
    // 181 x 27 as designed at 120 pixels per inch; its cell then gives it the cell's place.
    resize(Vcl::ScaleFrom120Ppi(181), Vcl::ScaleFrom120Ppi(27));
    DatePanel = SmartListDatePanel(this);
    SBDateOfSale = new Vcl::TSpeedButton(this, this);
    SBDateOfSale->SetName(QStringLiteral("SBDateOfSale"));
    SBDateOfSale->setAutoRaise(true);
    SBDateOfSale->setText(QStringLiteral("…"));
    SBContinuous = new Vcl::TSpeedButton(this, this);
    SBContinuous->SetName(QStringLiteral("SBContinuous"));
    SBContinuous->setCheckable(true);
    SBContinuous->setAutoRaise(true);
    SBContinuous->hide();
    connect(SBDateOfSale, &QToolButton::clicked, this, [this] { SBDateOfSaleClick(); });
    connect(SBContinuous, &QToolButton::clicked, this, [this] { SBContinuousClick(); });
    // The date must be set before SetContinuous, which formats it for the first caption and places
    // the controls. Neither step calls OnDateChange.
    FDate = QDateTimeToDateTime(Platform::CurrentDateTime());
    SetContinuous(false);
    SetAlignment(0);
}

Vcl::TPanel* SmartListDatePanel(Vcl::TFrame* frame)
{
    auto* panel = new Vcl::TPanel(frame, frame);
    panel->SetName(QStringLiteral("DatePanel"));
    panel->SetBevelOuter(Vcl::TPanel::bvNone);
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPointSize(8);
    panel->setFont(panelFont);
    // The panel keeps the window colour; the frame around it takes its cell's colour.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, Vcl::clNavy);
    // Window is the role the panel fills itself with, so it is given the palette's Base colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    panel->setPalette(palette);
    panel->setBackgroundRole(QPalette::Window); // not the list's base colour it would inherit
    panel->setAutoFillBackground(true);
    panel->SetAlignment(Qt::AlignLeft);
    return panel;
}

void SmartListDatePanelAlignment(Vcl::TPanel* panel, int alignment)
{
    panel->SetAlignment(Vcl::AlignmentFlags(Vcl::TAlignment(alignment)));
}

void SmartListDateFrameBackground(Vcl::TFrame* frame, const QColor& color)
{
    // Setting a palette makes the widget update, so a frame that already fills itself with this
    // colour is left alone.
    if (frame->autoFillBackground() && frame->palette().color(QPalette::Window) == color)
        return;
    frame->setBackgroundRole(QPalette::Window); // not the list's base colour it would inherit
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

void TSmartListDateFrame::PlaceControls()
{
    // The hidden month-only button holds the right edge; the calendar button sits before it.
    // The buttons' side is 27 pixels at 120 pixels per inch, scaled with the screen.
    const int h = height();
    // In a cell lower than the designed height the buttons shrink to stay square within it. At 120
    // pixels per inch a 181 x 27 frame has continuousLeft at 154: the panel is 154 wide with the
    // calendar button at 154, or in continuous mode 127 wide with the button at 127. The max calls
    // below keep the panel's width from going negative in a very narrow cell.
    const int side = std::min(Vcl::ScaleFrom120Ppi(27), h);
    const int continuousLeft = width() - side;
    SBContinuous->setGeometry(continuousLeft, 0, side, side);
    if (FContinuous) {
        DatePanel->setGeometry(0, 0, std::max(0, continuousLeft - side), h);
        SBDateOfSale->setGeometry(continuousLeft - side, 0, side, side);
    } else {
        DatePanel->setGeometry(0, 0, std::max(0, continuousLeft), h);
        SBDateOfSale->setGeometry(continuousLeft, 0, side, side);
    }
}

void TSmartListDateFrame::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    PlaceControls();
}

QString TSmartListDateFrame::FormatDate(TDateTime date) const
{
    // Zero stands for no date and shows as empty text.
    if (date == 0)
        return QString();
    if (FContinuous) {
        const QDate d = DateTimeToQDate(date);
        const QStringList& months = Platform::Regional().LongMonthNames;
        // The regional month names are used only when there are exactly 12; otherwise the month is
        // shown as a number, so March 2024 becomes "3 2024".
        const QString month = months.size() == 12 ? months.at(d.month() - 1) : QString::number(d.month());
        return month + u' ' + QString::number(d.year());
    }
    return DateTimeToQDate(date).toString(Platform::Regional().ShortDateFormat);
}

void TSmartListDateFrame::SetDate(TDateTime date)
{
    // The value and the caption are updated before the callback, so a handler that reads Date()
    // sees the new date. The callback runs even when the date is unchanged, and a handler that
    // calls SetDate on this frame comes straight back here.
    FDate = date;
    DatePanel->SetCaption(FormatDate(date));
    // The sender travels as void* made from a QWidget*, so the receiver must cast it back to
    // QWidget* before any other type.
    if (OnDateChange)
        OnDateChange(static_cast<QWidget*>(this), date);
}

void TSmartListDateFrame::SetContinuous(bool value)
{
    FContinuous = value;
    DatePanel->SetCaption(FormatDate(FDate));
    SBContinuous->hide();
    PlaceControls();
    // setChecked does not emit clicked, so SBContinuousClick is not run from here.
    SBContinuous->setChecked(value);
}

void TSmartListDateFrame::SBContinuousClick()
{
    // Qt has already toggled a checkable button when clicked arrives, so isChecked gives the new
    // mode.
    FContinuous = SBContinuous->isChecked();
    DatePanel->SetCaption(FormatDate(FDate));
}

void TSmartListDateFrame::SetAlignment(int alignment)
{
    FAlignment = alignment;
    SmartListDatePanelAlignment(DatePanel, alignment);
}

void TSmartListDateFrame::Enable(bool flag)
{
    DatePanel->setEnabled(flag);
    SBDateOfSale->setEnabled(flag);
    SBContinuous->setEnabled(flag);
}

void TSmartListDateFrame::SBDateOfSaleClick()
{
    // This path does not go through SetDate: the calendar is handed the date and the panel, and
    // the owner is told here, only if the call returns true.
    if (SmartListCalendarWnd()->PickDateToEditField(FDate, DatePanel) && OnDateChange)
        OnDateChange(static_cast<QWidget*>(this), FDate);
    DatePanel->update();
    SBDateOfSale->update();
    SBContinuous->update();
}
