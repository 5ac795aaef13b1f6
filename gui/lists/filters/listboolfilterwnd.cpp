/*
 * Offers a fixed choice of NIE or TAK with an on/off button, and hands the choice to TListFilter
 * as a single number text. Both user actions, a click on the button and a pick in the list, end in
 * DoChange, as does SetValue. SetActive only moves the button and reports nothing.
 */
#include "gui/lists/filters/listboolfilterwnd.h"

#include "foundation/numbers.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TListBoolFilterWnd, TListFilterBaseFrame::StaticClass())

TListBoolFilterWnd::TListBoolFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterBaseFrame(owner, parent)
{
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(141, 51);
    LDescription = Filterwndparts::NewDescription(this, 133, 17);
    Vcl::SetAnchors(LDescription, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    SBCheck = Filterwndparts::NewCheckButton(this, 112, 19, 27);
    CBOptions = new Vcl::TComboBox(this);
    CBOptions->SetName(QStringLiteral("CBOptions"));
    CBOptions->setGeometry(0, 19, 111, 24);
    // The item's index is the filter value itself, so NIE must stay at 0 and TAK at 1.
    CBOptions->addItems({QStringLiteral("NIE"), QStringLiteral("TAK")});
    CBOptions->setCurrentIndex(1);
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
    // The activated signal comes only from a choice by the user, so setCurrentIndex in SetValue
    // does not lead here and reports just once.
    connect(CBOptions, &QComboBox::activated, this, [this] { CBOptionsSelect(); });
}

bool TListBoolFilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListBoolFilterWnd::SetActive(bool active)
{
    SBCheck->setChecked(active);
}

int TListBoolFilterWnd::GetValueCount()
{
    return 1;
}

QString TListBoolFilterWnd::GetValue(int index)
{
    // With the yes/no kind, TListFilter compares only zero against non-zero, so "1" also matches a
    // stored 5.
    return index == 0 ? QString::number(CBOptions->currentIndex()) : QString();
}

int TListBoolFilterWnd::GetSelectedCount()
{
    return 1;
}

QString TListBoolFilterWnd::GetSelectedValue(int index)
{
    if (index != 0)
        return QString();
    return CBOptions->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

void TListBoolFilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    Filterwndparts::SetEnabled({LDescription, CBOptions, SBCheck}, !locked);
}

QString TListBoolFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListBoolFilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
}

void TListBoolFilterWnd::LoadValues(TSelectResult*, int)
{
}

void TListBoolFilterWnd::SetValue(const QString& value)
{
    CBOptions->setCurrentIndex(TextToInt(value) != 0 ? 1 : 0);
    DoChange();
}

void TListBoolFilterWnd::ClearValue()
{
}

void TListBoolFilterWnd::SBCheckClick()
{
    DoChange();
}

void TListBoolFilterWnd::CBOptionsSelect()
{
    // Reported even while the button is up; IsActive tells the receiver whether the choice counts.
    DoChange();
}
