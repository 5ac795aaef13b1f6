/*
 * Lets the user pick two days and hands them to TListFilter as an ordered pair of store date
 * texts. The date frames keep the days as entered, and GetValue sorts them on each read. A changed
 * date is reported only while the button is down, whereas a click on the button is reported in
 * both directions, so that switching off reaches the list too.
 */
#include "gui/lists/filters/listdaterangefilterwnd.h"

#include "foundation/numbers.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/tdateframe.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/os/clock.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>

VCL_DEFINE_CLASS(TListDateRangeFilterWnd, TListFilterBaseFrame::StaticClass())

TListDateRangeFilterWnd::TListDateRangeFilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    ExclusionTest = false;
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(281, 48);
    LDescription = Filterwndparts::NewDescription(this, 273, 17);
    Vcl::SetAnchors(LDescription, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    SBCheck = Filterwndparts::NewCheckButton(this, 252, 19, 27);
    Label1 = new Vcl::TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("::"));
    // Made before the end date, which thus lies over the part of the label that reaches it.
    Label1->setGeometry(120, 21, 37, 16);
    StartDate = new TTDateFrame(this, this);
    StartDate->SetName(QStringLiteral("StartDate"));
    StartDate->setGeometry(0, 18, 116, 30);
    EndDate = new TTDateFrame(this, this);
    EndDate->SetName(QStringLiteral("EndDate"));
    EndDate->setGeometry(135, 18, 116, 30);
    // One reading of the clock serves both frames, so they cannot start on different days around
    // midnight.
    const TDateTime now = QDateTimeToDateTime(Platform::CurrentDateTime());
    StartDate->SetDate(now);
    EndDate->SetDate(now);
    // Hooked up only after the first dates are set, so filling them in cannot call DateChanged on
    // a window still under construction.
    StartDate->OnChange = [this](TTDateFrame*) { DateChanged(); };
    EndDate->OnChange = [this](TTDateFrame*) { DateChanged(); };
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
}

bool TListDateRangeFilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListDateRangeFilterWnd::SetActive(bool active)
{
    SBCheck->setChecked(active);
}

int TListDateRangeFilterWnd::GetValueCount()
{
    return 2;
}

QString TListDateRangeFilterWnd::GetValue(int index)
{
    const TDateTime start = StartDate->GetDate();
    const TDateTime end = EndDate->GetDate();
    // With 10 May in the first frame and 1 May in the second, index 0 gives 1 May and index 1
    // gives 10 May; the frames themselves stay as they are.
    if (index == 0)
        return DateToDBStr(std::min(start, end));
    if (index == 1)
        return DateToDBStr(std::max(start, end));
    return QString();
}

int TListDateRangeFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TListDateRangeFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TListDateRangeFilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    Filterwndparts::SetEnabled({LDescription, SBCheck}, !locked);
    StartDate->SetEnabled(!locked);
    EndDate->SetEnabled(!locked);
}

QString TListDateRangeFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListDateRangeFilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
}

void TListDateRangeFilterWnd::LoadValues(TSelectResult*, int)
{
}

void TListDateRangeFilterWnd::SetValue(const QString& value)
{
    const QStringList parts = value.split(u';');
    // Parts after the second are ignored. "first;" still counts as two parts, the second being
    // empty.
    if (parts.size() < 2)
        return;
    StartDate->SetDate(DBStrToDate(parts[0]));
    EndDate->SetDate(DBStrToDate(parts[1]));
    // Unlike DateChanged, this reports whether or not the button is down.
    DoChange();
}

void TListDateRangeFilterWnd::ClearValue()
{
}

void TListDateRangeFilterWnd::DateChanged()
{
    if (IsActive())
        DoChange();
}

void TListDateRangeFilterWnd::SBCheckClick()
{
    // Qt toggles a checkable button before it emits clicked, so IsActive already gives the new
    // state here.
    DoChange();
}
