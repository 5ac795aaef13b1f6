/*
 * Lets the user pick a day, an hour and a minute in one modal window and combines them into a
 * TDateTime. PickDateTimeToEditField fills the calendar and both fields, waits for the window to
 * close and reads them back only after OK. BOKClick is the gate: it sets the OK result only when
 * both numbers are in range. Each number lives in a memo and in the up-down tied to it, so
 * SetHours and SetMinutes set both.
 */
#include "gui/framework/smartlisttimecalendarwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/smartlistcalendarwnd.h"
#include "gui/framework/smartlistviewcommons.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QDate>
#include <QEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

VCL_DEFINE_CLASS(TSmartListTimeCalendarWnd, Vcl::TForm::StaticClass())

namespace {

// The hours and the minutes are each a small memo of one line: the number centred, no word
// wrap, and Enter breaks no line.
Vcl::TMemo* TimeField(Vcl::TForm* form, const QString& name)
{
    auto* field = new Vcl::TMemo(form, form);
    field->SetName(name);
    field->SetWordWrap(false);
    field->SetWantReturns(false);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->document()->setDocumentMargin(2);
    QTextOption centred = field->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    field->document()->setDefaultTextOption(centred);
    field->SetText(QStringLiteral("0"));
    return field;
}

} // namespace

TSmartListTimeCalendarWnd::TSmartListTimeCalendarWnd(Vcl::TComponent* owner, QWidget* parent) : TForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A tool window without border icons.
    SetBorderStyle(Vcl::bsToolWindow);
    SetBorderIcons(0);
    SetCaption(QStringLiteral("Wybierz datę..."));
    // The window colour, not a dialog's face.
    setBackgroundRole(QPalette::Base);
    SetClientSize(217, 329);
    Calendar = new Vcl::TMonthCalendar(this, this);
    Calendar->SetName(QStringLiteral("Calendar"));
    Calendar->setGeometry(0, 0, 217, 183);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader); // no week numbers here
    QFont calendarFont(QStringLiteral("Arial"));
    calendarFont.setPixelSize(13);
    Calendar->setFont(calendarFont);
    QFont bold = font();
    bold.setBold(true);
    Label1 = new Vcl::TLabel(this, this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Godzina:"));
    Label1->setFont(bold);
    // It ends where the hours begin: a longer caption reaches further to the left.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(40, 200, 60, 24);
    MHours = TimeField(this, QStringLiteral("MHours"));
    // Each memo 35 pixels wide, its up-down on its right edge: the memo's room holds both.
    MHours->setGeometry(100, 200, 35 + Vcl::TUpDown::kWidth, 24);
    UDHours = new Vcl::TUpDown(this, this);
    UDHours->SetName(QStringLiteral("UDHours"));
    UDHours->SetRange(0, 23);
    UDHours->SetAssociate(MHours);
    Label2 = new Vcl::TLabel(this, this);
    Label2->SetName(QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral(":"));
    Label2->setFont(bold);
    Label2->setGeometry(153, 200, 6, 24);
    MMinutes = TimeField(this, QStringLiteral("MMinutes"));
    MMinutes->setGeometry(160, 200, 35 + Vcl::TUpDown::kWidth, 24);
    UDMinutes = new Vcl::TUpDown(this, this);
    UDMinutes->SetName(QStringLiteral("UDMinutes"));
    UDMinutes->SetRange(0, 59);
    UDMinutes->SetAssociate(MMinutes);
    // Each step writes the minutes itself, so going from 10 to 9 shows "09". The hours carry no
    // leading zero and need no such handler.
    UDMinutes->OnChangingEx = [this](bool& allow, int newValue, int) {
        allow = true;
        MMinutes->SetText(IntToStrEx(newValue));
    };
    Panel = new Vcl::TPanel(this, this);
    Panel->SetName(QStringLiteral("Panel"));
    Panel->SetBevelOuter(Vcl::TPanel::bvNone);
    Panel->setGeometry(0, 273, 217, 56);
    // Must come before the connect below, which uses BOK; the panel has to exist as well.
    SmartListPickerButtons(this, Panel, BOK, BCancel);
    // Entering a field selects all of it, so typing replaces the old number.
    for (Vcl::TMemo* field : {MHours, MMinutes})
        field->OnEnter = [field](Vcl::TComponent*) {
            QTextCursor all = field->textCursor();
            all.setPosition(0);
            // The character count includes the closing paragraph mark, so the last cursor position
            // is one less: "23" counts 3 and ends at 2. The selection reaches at most 100
            // characters.
            all.setPosition(qMin(100, field->document()->characterCount() - 1), QTextCursor::KeepAnchor);
            field->setTextCursor(all);
        };
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
}

void TSmartListTimeCalendarWnd::DoShow()
{
    // The focus starts on OK, so the values filled in beforehand can be accepted at once.
    BOK->setFocus();
}

QString TSmartListTimeCalendarWnd::IntToStrEx(int value)
{
    return value > 9 ? QString::number(value) : QStringLiteral("0") + QString::number(value);
}

void TSmartListTimeCalendarWnd::SetHours(int hours)
{
    UDHours->SetPosition(hours);
    MHours->SetText(QString::number(hours));
}

void TSmartListTimeCalendarWnd::SetMinutes(int minutes)
{
    UDMinutes->SetPosition(minutes);
    // The text is written after the position, so whatever the up-down puts in the memo, the
    // two-digit form stays: 5 reads "05".
    MMinutes->SetText(IntToStrEx(minutes));
}

// Works on the memos' text, since a typed number is what counts, not the up-down's position. Both
// fields are rewritten with the numbers as read before the checks, so the user sees what was
// judged.
void TSmartListTimeCalendarWnd::BOKClick()
{
    const int hours = TSmartListViewCommons::StrToIntEx(Platform::StringToAnsi(MHours->Text()));
    const int minutes = TSmartListViewCommons::StrToIntEx(Platform::StringToAnsi(MMinutes->Text()));
    MHours->SetText(QString::number(hours));
    MMinutes->SetText(IntToStrEx(minutes));
    // Without a modal result the window stays open after the message. The hours are checked first,
    // so 24:60 reports only the hours.
    if (hours < 0 || hours >= 24) {
        ErrorMsg(QDX_LngStrW("SMARTLISTTIMECALENDARWND", "ErrorHoursRange"));
        return;
    }
    if (minutes < 0 || minutes >= 60) {
        ErrorMsg(QDX_LngStrW("SMARTLISTTIMECALENDARWND", "ErrorMinutesRange"));
        return;
    }
    SetModalResult(Vcl::mrOk);
}

// The caller's value changes only on OK; cancelling returns false and leaves value and panel
// untouched. Seconds and milliseconds are dropped even if nothing was edited: 14:35:50 comes back
// as 14:35:00.
bool TSmartListTimeCalendarWnd::PickDateTimeToEditField(TDateTime& value, Vcl::TPanel* panel)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    Calendar->setSelectedDate(DateTimeToQDate(DateOf(value)));
    SetHours(h);
    SetMinutes(m);
    if (ShowModal() != Vcl::mrOk)
        return false;
    const int hours = TSmartListViewCommons::StrToIntEx(Platform::StringToAnsi(MHours->Text()));
    const int minutes = TSmartListViewCommons::StrToIntEx(Platform::StringToAnsi(MMinutes->Text()));
    // A TDateTime counts days, with the time as a fraction: 18:00 adds 0.75 to the date.
    value = TDateTime(QDateToDateTime(Calendar->selectedDate()) + EncodeTime(hours, minutes, 0, 0));
    if (panel)
        panel->SetCaption(u' ' + Calendar->selectedDate().toString(Platform::Regional().ShortDateFormat) + u' '
                          + IntToStrEx(hours) + u':' + IntToStrEx(minutes));
    return true;
}

// One window serves all callers, made without owner or parent. That works because each pick
// refills the calendar and both fields before showing it.
TSmartListTimeCalendarWnd* SmartListTimeCalendarWnd()
{
    return WindowMadeOnce<TSmartListTimeCalendarWnd>([] { return new TSmartListTimeCalendarWnd(); });
}
