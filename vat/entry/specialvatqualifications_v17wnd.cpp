/*
 * Wraps the marker frame in a tool window with two buttons and runs it as one modal question.
 * EditSpecialVatQualifications puts the given bits into the frame's controls, shows the window and
 * reads them back if the result is mrOk. The window holds no copy of the bits: both flag methods
 * go straight to the frame, whose controls are the state that lasts from one use to the next.
 */
#include "vat/entry/specialvatqualifications_v17wnd.h"

#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/specialvatqualifications_v17frame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSpecialVatQualifications_v17Wnd, TBaseForm::StaticClass())

TSpecialVatQualifications_v17Wnd::TSpecialVatQualifications_v17Wnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("SpecialVatQualifications_v17Wnd"));
    SetCaption(QDX_LngStrW("SPECIALVATQUALIFICATIONS_V17WND", "SpecialVatQualifications_v17Wnd"));
    SetBorderStyle(Vcl::bsToolWindow);
    SetClientSize(582, 577);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Frame = new TSpecialVatQualifications_v17Frame(this, this);
    // The list keeps the upper 508 pixels and the buttons the bottom 66; what the client area
    // has beyond that stays empty between them.
    Frame->setFixedHeight(508);
    outer->addWidget(Frame);
    outer->addStretch(1);
    PButtons = new Vcl::TPanel(this, this);
    PButtons->SetName(QStringLiteral("PButtons"));
    PButtons->SetBevelOuter(Vcl::TPanel::bvNone);
    PButtons->setFixedHeight(66);
    auto* buttons = new QHBoxLayout(PButtons);
    buttons->addStretch();
    BOK = new Vcl::TButton(this, PButtons);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QDX_LngStrW("SPECIALVATQUALIFICATIONS_V17WND", "BOK"));
    BCancel = new Vcl::TButton(this, PButtons);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW("SPECIALVATQUALIFICATIONS_V17WND", "BCancel"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    outer->addWidget(PButtons);
    // Names the button that stands for leaving the window without OK; its click ends in mrCancel.
    SetCancelButton(BCancel);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

unsigned TSpecialVatQualifications_v17Wnd::GetFlags() const
{
    return Frame->GetFlags();
}

void TSpecialVatQualifications_v17Wnd::SetFlags(unsigned flags)
{
    // A set without a bit of a radio group keeps that group's former choice: 0 given after 521 (1
    // + 8 + 512) reads back as 520.
    Frame->SetFlags(flags);
}

void TSpecialVatQualifications_v17Wnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TSpecialVatQualifications_v17Wnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TSpecialVatQualifications_v17Wnd::FormShow()
{
    Frame->ScrollToTop();
}

void TSpecialVatQualifications_v17Wnd::showEvent(QShowEvent* event)
{
    // The base handles the event first. The scroll back to the top is needed because the shared
    // window would otherwise open where the last user left the list.
    TBaseForm::showEvent(event);
    FormShow();
}

TSpecialVatQualifications_v17Wnd* SpecialVatQualifications_v17Wnd()
{
    return WindowMadeOnFirstUse<TSpecialVatQualifications_v17Wnd>();
}

unsigned EditSpecialVatQualifications(unsigned flags, QWidget* owner)
{
    TSpecialVatQualifications_v17Wnd* window = SpecialVatQualifications_v17Wnd();
    window->SetFlags(flags);
    // On Cancel the edited controls are not read: a caller that gave 521 gets 521, whatever was
    // ticked meanwhile.
    return Vcl::ShowModalOver(*window, owner) == Vcl::mrOk ? window->GetFlags() : flags;
}
