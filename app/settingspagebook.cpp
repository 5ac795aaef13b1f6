/*
 * Builds a settings page of two groups, the defaults of a book entry and the page layout, and
 * moves their values between the controls and the shared TMySettings object. The constructor only
 * makes, places and captions the controls. LoadSettings fills them, and SaveSettings reads them
 * back as they then stand, so LoadSettings has to run first or blank controls would be saved. The
 * layout group leaves its loading and saving to its own frame.
 */
#include "app/settingspagebook.h"

#include "app/pagelayoutframe.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "foundation/vatcalc.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/vatqualificationframe.h"
#include "ledger/windows/vatsalestypeframe.h"
#include "platform/vcl/stdctrls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageBook, TAppSettingsFrame::StaticClass())

TSettingsPageBook::TSettingsPageBook(Vcl::TComponent* owner, QWidget* parent) : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageBook"));
    SetCaption(QDX_LngStrW("SETTINGSPAGEBOOK", "SettingsPageBook"));
    auto* layout = new QVBoxLayout(this);
    GBDefaultItem = new Vcl::TGroupBox(this, this);
    GBDefaultItem->SetName(QStringLiteral("GBDefaultItem"));
    auto* grid = new QGridLayout(GBDefaultItem);
    // The page owns the label, while the group box is its parent on screen. The label gets only a
    // name here; its text comes from ApplyControlTexts at the end of the constructor.
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, GBDefaultItem);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    LSalesAccount = label("LSalesAccount");
    SalesBookAccountFrame = new TBookAccountFrame(this, GBDefaultItem);
    SalesBookAccountFrame->SetName(QStringLiteral("SalesBookAccountFrame"));
    LPurchaseAccount = label("LPurchaseAccount");
    PurchaseBookAccountFrame = new TBookAccountFrame(this, GBDefaultItem);
    PurchaseBookAccountFrame->SetName(QStringLiteral("PurchaseBookAccountFrame"));
    LSalesVatQualification = label("LSalesVatQualification");
    SalesVatQualificationFrame = new TVatQualificationFrame(this, GBDefaultItem);
    SalesVatQualificationFrame->SetName(QStringLiteral("SalesVatQualificationFrame"));
    LVatSalesType = label("LVatSalesType");
    VatSalesTypeFrame = new TVatSalesTypeFrame(this, GBDefaultItem);
    VatSalesTypeFrame->SetName(QStringLiteral("VatSalesTypeFrame"));
    LPurchaseVatQualification = label("LPurchaseVatQualification");
    PurchaseVatQualificationFrame = new TVatQualificationFrame(this, GBDefaultItem);
    PurchaseVatQualificationFrame->SetName(QStringLiteral("PurchaseVatQualificationFrame"));
    LTaxRate = label("LTaxRate");
    CBTaxRate = new Vcl::TComboBox(this, GBDefaultItem);
    CBTaxRate->SetName(QStringLiteral("CBTaxRate"));
    // Editable, so that a rate missing from the list can be typed, and shown when it is loaded.
    CBTaxRate->setEditable(true);
    CBTaxRate->addItems(ControlTextItems("SETTINGSPAGEBOOK", "CBTaxRate", 8));
    // Counts grid rows, not pairs: each pair takes two, so the first fills rows 0 and 1 and the
    // sixth rows 10 and 11.
    int row = 0;
    // Only the first pair spells out its type; the braced ones after it take the same type from
    // it.
    for (auto [caption, control] : {std::pair<QWidget*, QWidget*>{LSalesAccount, SalesBookAccountFrame},
                                    {LPurchaseAccount, PurchaseBookAccountFrame},
                                    {LSalesVatQualification, SalesVatQualificationFrame},
                                    {LVatSalesType, VatSalesTypeFrame},
                                    {LPurchaseVatQualification, PurchaseVatQualificationFrame},
                                    {LTaxRate, CBTaxRate}}) {
        // Each caption over its list: beside it, the longest caption would leave the list too
        // narrow for its choices on a page as narrow as the dialog's design leaves it.
        grid->addWidget(caption, row++, 0);
        grid->addWidget(control, row++, 0);
    }
    // The lists are as wide as the page, whatever their longest item: a choice longer than
    // that shows cut, and in full when the list drops down.
    for (QComboBox* list : GBDefaultItem->findChildren<QComboBox*>())
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(GBDefaultItem);

    GBLayout = new Vcl::TGroupBox(this, this);
    GBLayout->SetName(QStringLiteral("GBLayout"));
    auto* inner = new QVBoxLayout(GBLayout);
    BookPageLayoutFrame = new TPageLayoutFrame(this, GBLayout);
    BookPageLayoutFrame->SetName(QStringLiteral("BookPageLayoutFrame"));
    LLayoutRemark = new Vcl::TLabel(this, GBLayout);
    LLayoutRemark->SetName(QStringLiteral("LLayoutRemark"));
    LLayoutRemark->setWordWrap(true);
    inner->addWidget(BookPageLayoutFrame);
    inner->addWidget(LLayoutRemark);
    layout->addWidget(GBLayout);
    layout->addStretch();

    // Runs last because it needs every control it lists to exist already.
    ApplyControlTexts("SETTINGSPAGEBOOK",
                      {{GBDefaultItem, "GBDefaultItem"}, {LSalesAccount, "LSalesAccount"},
                       {LPurchaseAccount, "LPurchaseAccount"}, {LSalesVatQualification, "LSalesVatQualification"},
                       {LVatSalesType, "LVatSalesType"}, {LPurchaseVatQualification, "LPurchaseVatQualification"},
                       {LTaxRate, "LTaxRate"}, {GBLayout, "GBLayout"}, {LLayoutRemark, "LLayoutRemark"}});
}

void TSettingsPageBook::LoadSettings()
{
    TMySettings* settings = Settings();
    SalesBookAccountFrame->SetAccount(int(settings->BookItemSalesAccount()));
    PurchaseBookAccountFrame->SetAccount(int(settings->BookItemPurchaseAccount()));
    SalesVatQualificationFrame->SetQualification(int(settings->BookItemSalesVatQualification()));
    VatSalesTypeFrame->SetSalesType(int(settings->BookItemVatSalesType()));
    PurchaseVatQualificationFrame->SetQualification(int(settings->BookItemPurchaseVatQualification()));
    // Deselecting comes before setting the text: in Qt, clearing the index of an editable combo
    // box also empties its edit field, so the other order would lose the rate.
    CBTaxRate->SetItemIndex(-1);
    CBTaxRate->setEditText(VatRateToStr(settings->BookItemVatRate(), true, false));
    // LoadParams takes no argument, so the layout to show has to be in Params before the call.
    BookPageLayoutFrame->Params = settings->BookLayout();
    BookPageLayoutFrame->LoadParams();
}

void TSettingsPageBook::SaveSettings()
{
    TMySettings* settings = Settings();
    // The frames work in int and the settings calls in quint32. The casts here and in LoadSettings
    // undo each other: -1 would go out as 4294967295 and come back as -1.
    settings->SetBookItemSalesAccount(quint32(SalesBookAccountFrame->GetAccount()));
    settings->SetBookItemPurchaseAccount(quint32(PurchaseBookAccountFrame->GetAccount()));
    settings->SetBookItemSalesVatQualification(quint32(SalesVatQualificationFrame->GetQualification()));
    settings->SetBookItemVatSalesType(quint32(VatSalesTypeFrame->GetSalesType()));
    settings->SetBookItemPurchaseVatQualification(quint32(PurchaseVatQualificationFrame->GetQualification()));
    // Takes the text and not the selected index, so a typed rate is read just like a chosen one.
    settings->SetBookItemVatRate(StrToVatRate(CBTaxRate->currentText()));
    BookPageLayoutFrame->SaveParams();
}

// Returns the pointer by reference so that whoever makes the page can store it here. The
// constructor does not do so itself, and until someone does the value is null, so callers have to
// check it.
TSettingsPageBook*& SettingsPageBook()
{
    static TSettingsPageBook* page = nullptr;
    return page;
}
