/*
 * Puts the numbering mode, the numbering templates and the internal receipt layout on one settings
 * page. The mode and the layout are edited in embedded frames, the templates in a separate window
 * that this page fills on load and reads on save. Loading and picking a mode both end in
 * UpdateTemplatesButton, which keeps the button in step with the mode. LoadSettings has to come
 * before SaveSettings, as it gives the layout frame the parameters it works on.
 */
#include "app/settingspagedocuments.h"

#include "app/pagelayoutframe.h"
#include "app/runwindows.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/hints.h"
#include "foundation/windows/seqnomodeframe.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageDocuments, TAppSettingsFrame::StaticClass())

TSettingsPageDocuments::TSettingsPageDocuments(Vcl::TComponent* owner, QWidget* parent)
    : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageDocuments"));
    SetCaption(QDX_LngStrW("SETTINGSPAGEDOCUMENTS", "SettingsPageDocuments"));
    auto* layout = new QVBoxLayout(this);
    GBNumbering = new Vcl::TGroupBox(this, this);
    GBNumbering->SetName(QStringLiteral("GBNumbering"));
    auto* numbering = new QHBoxLayout(GBNumbering);
    SeqNoModeFrame = new TSeqNoModeFrame(this, GBNumbering);
    BSerialNoTemplates = new Vcl::TButton(this, GBNumbering);
    BSerialNoTemplates->SetName(QStringLiteral("BSerialNoTemplates"));
    // The stretch factor 1 gives the frame the spare width, so the button beside it does not grow
    // with the page.
    numbering->addWidget(SeqNoModeFrame, 1);
    numbering->addWidget(BSerialNoTemplates);
    layout->addWidget(GBNumbering);
    GBLayout = new Vcl::TGroupBox(this, this);
    GBLayout->SetName(QStringLiteral("GBLayout"));
    InternalReceiptPageLayoutFrame = new TPageLayoutFrame(this, GBLayout);
    InternalReceiptPageLayoutFrame->SetName(QStringLiteral("InternalReceiptPageLayoutFrame"));
    (new QVBoxLayout(GBLayout))->addWidget(InternalReceiptPageLayoutFrame);
    layout->addWidget(GBLayout);
    layout->addStretch();
    ApplyControlTexts("SETTINGSPAGEDOCUMENTS", {{GBNumbering, "GBNumbering"},
                                                {BSerialNoTemplates, "BSerialNoTemplates"},
                                                {GBLayout, "GBLayout"}});

    // Hooked up after both controls exist, since the handler reads the mode from the frame and
    // switches the button.
    SeqNoModeFrame->OnModeSelect = [this](TSeqNoModeFrame*) { SeqNoModeChanged(); };
    connect(BSerialNoTemplates, &QPushButton::clicked, this, [this] { BSerialNoTemplatesClick(); });
}

void TSettingsPageDocuments::LoadSettings()
{
    TMySettings* settings = Settings();
    SeqNoModeFrame->SetMode(settings->SeqNoMode());
    SeqNoTemplatesWnd()->SetTemplates(*settings->SeqNoTemplates());
    // Params has to be set before LoadParams, which takes no argument and so has only the frame's
    // own state to show.
    InternalReceiptPageLayoutFrame->Params = settings->InternalReceiptLayout();
    InternalReceiptPageLayoutFrame->LoadParams();
    // Refreshes the button directly, without the hint that SeqNoModeChanged may bring up.
    UpdateTemplatesButton();
}

void TSettingsPageDocuments::SaveSettings()
{
    TMySettings* settings = Settings();
    settings->SetSeqNoMode(SeqNoModeFrame->GetMode());
    // The settings' own template object is passed in to be filled, so no setter follows as it does
    // for the mode.
    SeqNoTemplatesWnd()->GetTemplates(*settings->SeqNoTemplates());
    InternalReceiptPageLayoutFrame->SaveParams();
}

void TSettingsPageDocuments::SeqNoModeChanged()
{
    UpdateTemplatesButton();
    // Mode 2 is automatic numbering: picking it enables the button and asks for the hint, while
    // any other mode disables the button and ends here.
    if (SeqNoModeFrame->GetMode() == 2)
        ShowAutonumberingHint(*HTMLTipWnd(), *Settings());
}

void TSettingsPageDocuments::UpdateTemplatesButton()
{
    BSerialNoTemplates->setEnabled(SeqNoModeFrame->GetMode() == 2);
}

void TSettingsPageDocuments::BSerialNoTemplatesClick()
{
    // Templates edited in this window reach the settings only when SaveSettings fetches them from
    // it.
    Vcl::ShowModalOver(*SeqNoTemplatesWnd(), this);
}

TSettingsPageDocuments*& SettingsPageDocuments()
{
    static TSettingsPageDocuments* page = nullptr;
    return page;
}
