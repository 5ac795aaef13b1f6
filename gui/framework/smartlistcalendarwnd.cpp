/*
 * Builds a small modal calendar dialog and hands the chosen day back to the caller. The
 * constructor creates the calendar and a panel below it, and a free function fills that panel with
 * the two buttons. Each button closes the form by setting its modal result, and the picking method
 * reads that result to decide whether to write anything back. Callers share one window, so the
 * selection is set again before each showing.
 */
#include "gui/framework/smartlistcalendarwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>

VCL_DEFINE_CLASS(TSmartListCalendarWnd, Vcl::TForm::StaticClass())

TSmartListCalendarWnd::TSmartListCalendarWnd(Vcl::TComponent* owner, QWidget* parent) : TForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A tool window without border icons.
    SetBorderStyle(Vcl::bsToolWindow);
    SetBorderIcons(0);
    SetCaption(QStringLiteral("Wybierz datę..."));
    // The window colour, not a dialog's face.
    setBackgroundRole(QPalette::Base);
    SetClientSize(217, 264);
    Calendar = new Vcl::TMonthCalendar(this, this);
    Calendar->SetName(QStringLiteral("Calendar"));
    Calendar->setGeometry(0, 0, 217, 203);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    QFont calendarFont(QStringLiteral("Arial"));
    calendarFont.setPixelSize(15);
    Calendar->setFont(calendarFont);
    Panel = new Vcl::TPanel(this, this);
    Panel->SetName(QStringLiteral("Panel"));
    Panel->SetBevelOuter(Vcl::TPanel::bvNone);
    // The panel starts where the calendar ends: 203 + 61 gives the client height of 264.
    Panel->setGeometry(0, 203, 217, 61);
    SmartListPickerButtons(this, Panel, BOK, BCancel);
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
}

void SmartListPickerButtons(Vcl::TForm* form, Vcl::TPanel* panel, Vcl::TButton*& ok, Vcl::TButton*& cancel)
{
    ok = new Vcl::TButton(form, panel);
    ok->SetName(QStringLiteral("BOK"));
    ok->SetCaption(QStringLiteral("OK"));
    ok->setGeometry(8, 16, 89, 30);
    cancel = new Vcl::TButton(form, panel);
    cancel->SetName(QStringLiteral("BCancel"));
    cancel->SetCaption(QStringLiteral("Anuluj"));
    // The right edge is 120 + 89 = 209, leaving the same 8 pixel margin in the 217 wide panel as
    // OK has on the left.
    cancel->setGeometry(120, 16, 89, 30);
    form->SetCancelButton(cancel);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(Vcl::mrCancel); });
}

void TSmartListCalendarWnd::DoShow()
{
    BOK->setFocus();
}

bool TSmartListCalendarWnd::PickDateToEditField(TDateTime& date, Vcl::TPanel* panel)
{
    Calendar->setSelectedDate(DateTimeToQDate(date));
    if (ShowModal() != Vcl::mrOk)
        return false;
    date = QDateToDateTime(Calendar->selectedDate());
    // The panel is optional. 5 March 2024 gives the caption " 05-03-2024", with a leading space.
    if (panel)
        panel->SetCaption(u' ' + Calendar->selectedDate().toString(QStringLiteral("dd-MM-yyyy")));
    return true;
}

TSmartListCalendarWnd* SmartListCalendarWnd()
{
    return WindowMadeOnce<TSmartListCalendarWnd>([] { return new TSmartListCalendarWnd(); });
}
