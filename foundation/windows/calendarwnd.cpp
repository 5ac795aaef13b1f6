#include "foundation/windows/calendarwnd.h"

#include "platform/os/regionalsettings.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCalendarWnd, TBaseForm::StaticClass())

TCalendarWnd::TCalendarWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Wybierz datę..."));
    auto* layout = new QVBoxLayout(this);
    Calendar = new Vcl::TMonthCalendar(this);
    Calendar->SetName(QStringLiteral("Calendar"));
    layout->addWidget(Calendar);
    Panel = new Vcl::TPanel(this);
    Panel->SetName(QStringLiteral("Panel"));
    Panel->SetBevelOuter(Vcl::TPanel::bvNone);
    layout->addWidget(Panel);
    auto* buttons = new QHBoxLayout(Panel);
    buttons->addStretch();
    BOK = new Vcl::TButton(this, Panel);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    buttons->addWidget(BOK);
    BCancel = new Vcl::TButton(this, Panel);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    buttons->addWidget(BCancel);
    // The picker closes with its two buttons (or its close box): neither is the window's
    // default or Cancel button, and Enter or a double-click on a day only picks the day.
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

TDateTime TCalendarWnd::GetDate() const
{
    return QDateToDateTime(Calendar->selectedDate());
}

void TCalendarWnd::SetDate(TDateTime date)
{
    Calendar->setSelectedDate(DateTimeToQDate(date));
}

bool TCalendarWnd::PickDateToEditField(TDateTime& date, Vcl::TEdit* edit)
{
    SetDate(date);
    if (ShowModal() != Vcl::mrOk)
        return false;
    date = GetDate();
    if (edit)
        edit->setText(DateTimeToQDate(date).toString(Platform::Regional().ShortDateFormat));
    return true;
}
