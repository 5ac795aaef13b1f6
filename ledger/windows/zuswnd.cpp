#include "ledger/windows/zuswnd.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/contributionmonthsframe.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/partnerslistframe.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TZUSWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kZusWndSection = "ZUSWND";

} // namespace

TZUSWnd::TZUSWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetName(QStringLiteral("ZUSWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QDX_LngStrW(kZusWndSection, "ZUSWnd"));
    SetClientSize(640, 680);
    auto text = [](const char* key) { return QDX_LngStrW(kZusWndSection, key); };
    auto* outer = new QVBoxLayout(this);

    GBTaxpayer = new Vcl::TGroupBox(this, this);
    GBTaxpayer->SetName(QStringLiteral("GBTaxpayer"));
    GBTaxpayer->SetCaption(text("GBTaxpayer"));
    PartnersListFrame = new TPartnersListFrame(this, GBTaxpayer);
    PartnersListFrame->OwnerMode = true;
    (new QVBoxLayout(GBTaxpayer))->addWidget(PartnersListFrame);
    outer->addWidget(GBTaxpayer);

    GBContributions = new Vcl::TGroupBox(this, this);
    GBContributions->SetName(QStringLiteral("GBContributions"));
    GBContributions->SetCaption(text("GBContributions"));
    auto* contributions = new QVBoxLayout(GBContributions);
    LNote = new Vcl::TLabel(this, GBContributions);
    LNote->SetName(QStringLiteral("LNote"));
    LNote->SetCaption(text("LNote"));
    LNote->setWordWrap(true);
    ContributionMonthsFrame = new TContributionMonthsFrame(this, GBContributions);
    ContributionMonthsFrame->setMinimumHeight(300);
    contributions->addWidget(LNote);
    contributions->addWidget(ContributionMonthsFrame, 1);
    outer->addWidget(GBContributions, 1);

    GBRules = new Vcl::TGroupBox(this, this);
    GBRules->SetName(QStringLiteral("GBRules"));
    GBRules->SetCaption(text("GBRules"));
    auto* rules = new QGridLayout(GBRules);
    LMethod = new Vcl::TLabel(this, GBRules);
    LMethod->SetName(QStringLiteral("LMethod"));
    LMethod->SetCaption(text("LMethod"));
    RBProgressive = new Vcl::TRadioButton(this, GBRules);
    RBProgressive->SetName(QStringLiteral("RBProgressive"));
    RBProgressive->SetCaption(text("RBProgressive"));
    RBFlat = new Vcl::TRadioButton(this, GBRules);
    RBFlat->SetName(QStringLiteral("RBFlat"));
    RBFlat->SetCaption(text("RBFlat"));
    CBTaxFreeAmount = new Vcl::TCheckBox(this, GBRules);
    CBTaxFreeAmount->SetName(QStringLiteral("CBTaxFreeAmount"));
    CBTaxFreeAmount->setText(text("CBTaxFreeAmount"));
    CBSettleLoss = new Vcl::TCheckBox(this, GBRules);
    CBSettleLoss->SetName(QStringLiteral("CBSettleLoss"));
    CBSettleLoss->setText(text("CBSettleLoss"));
    ELoss = new Vcl::TEdit(this, GBRules);
    ELoss->SetName(QStringLiteral("ELoss"));
    ELoss->setAlignment(Qt::AlignRight);
    rules->addWidget(LMethod, 0, 0);
    rules->addWidget(RBProgressive, 0, 1);
    rules->addWidget(RBFlat, 0, 2);
    rules->addWidget(CBTaxFreeAmount, 1, 0, 1, 3);
    rules->addWidget(CBSettleLoss, 2, 0, 1, 2);
    rules->addWidget(ELoss, 2, 2);
    outer->addWidget(GBRules);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(text("BOK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(text("BCancel"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    outer->addLayout(buttons);

    PartnersListFrame->OnSelect = [this](TPartnersListFrame*) { OnPartnerSelected(); };
    for (QAbstractButton* control :
         std::initializer_list<QAbstractButton*>{RBProgressive, RBFlat, CBTaxFreeAmount, CBSettleLoss})
        connect(control, &QAbstractButton::clicked, this, [this] { RBProgressiveClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

TZUSWnd::~TZUSWnd() = default;

Qmdataspace::TContributions* TZUSWnd::GetContributions()
{
    Qmdataspace::TCompany* company = Book ? Book->GetCompany() : nullptr;
    if (!company)
        return nullptr;
    if (!company->IsPartnership.GetValue())
        return company->GetContributions();
    const uint32_t id = PartnersListFrame->GetSelectedId();
    Qmdataspace::TPartnersList* partners = company->GetPartners();
    if (id == 0 || !partners)
        return nullptr;
    for (unsigned i = 0; i < partners->GetCount(); ++i) {
        auto* partner = dynamic_cast<Qmdataspace::TPartner*>(partners->GetItem(i));
        if (partner && !partner->IsDeleted() && partner->GetId() == id)
            return partner->GetContributions();
    }
    return nullptr;
}

void TZUSWnd::Prepare()
{
    FCompanyCopy.reset();
    FContributions = nullptr;
    Qmdataspace::TCompany* company = Book ? Book->GetCompany() : nullptr;
    if (company) {
        FCompanyCopy.reset(static_cast<Qmdataspace::TCompany*>(TDataObjectFactory::CreateByType(company->GetTypeId(), false)));
        FCompanyCopy->Assign(*company, false);
    }
    PartnersListFrame->Partners = company ? company->GetPartners() : nullptr;
    PartnersListFrame->LoadPartners();
    LoadContributions();
}

void TZUSWnd::LoadContributions()
{
    Qmdataspace::TContributions* contributions = GetContributions();
    ContributionMonthsFrame->Book = Book;
    if (contributions) {
        ContributionMonthsFrame->SetObjectList(contributions->GetMonths());
        ContributionMonthsFrame->Rebuild();
        if (contributions->TaxationMethod.GetValue() == Qmdataspace::tmScale)
            RBProgressive->SetChecked(true);
        else
            RBFlat->SetChecked(true);
        CBTaxFreeAmount->SetChecked(contributions->ApplyTaxFreeAmount.GetValue());
        CBSettleLoss->SetChecked(contributions->SettleLoss.GetValue());
        ELoss->setText(CurrToDisplayStr(contributions->LossAmount.GetValue(), 2, true, false));
    } else {
        ContributionMonthsFrame->SetObjectList(nullptr);
        ContributionMonthsFrame->Rebuild();
        ELoss->clear();
    }
    UpdateControls();
    FContributions = contributions;
}

void TZUSWnd::UpdateControls()
{
    const Qmdataspace::TCompany* company = Book ? Book->GetCompany() : nullptr;
    PartnersListFrame->SetEnabled(company && company->IsPartnership.GetValue());
    const bool editable = GetContributions() != nullptr;
    ContributionMonthsFrame->SetEnabled(editable);
    for (QWidget* control : std::initializer_list<QWidget*>{LMethod, RBProgressive, RBFlat, CBSettleLoss})
        control->setEnabled(editable);
    CBTaxFreeAmount->setEnabled(editable && RBProgressive->isChecked());
    ELoss->setEnabled(editable && CBSettleLoss->isChecked());
}

void TZUSWnd::StoreContributions(Qmdataspace::TContributions* contributions)
{
    if (!contributions)
        return;
    ContributionMonthsFrame->ValidateRows(false);
    const bool scale = RBProgressive->isChecked();
    contributions->TaxationMethod.SetValue(scale ? Qmdataspace::tmScale : Qmdataspace::tmFlat);
    contributions->ApplyTaxFreeAmount.SetValue(scale && CBTaxFreeAmount->isChecked());
    contributions->SettleLoss.SetValue(CBSettleLoss->isChecked());
    contributions->LossAmount.SetValue(TextToCurr(ELoss->text()));
}

void TZUSWnd::OnPartnerSelected()
{
    if (FContributions)
        StoreContributions(FContributions);
    LoadContributions();
}

void TZUSWnd::BOKClick()
{
    StoreContributions(GetContributions());
    SetModalResult(Vcl::mrOk);
}

void TZUSWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
    RestoreCompany();
}

void TZUSWnd::RBProgressiveClick()
{
    UpdateControls();
}

void TZUSWnd::FormActivate()
{
    ContributionMonthsFrame->ArrangeView();
}

void TZUSWnd::DoActivate()
{
    TBaseForm::DoActivate();
    FormActivate();
}

void TZUSWnd::RestoreCompany()
{
    if (!FCompanyCopy)
        return;
    // The list frames let go of the objects that the copy's values replace.
    FContributions = nullptr;
    ContributionMonthsFrame->SetObjectList(nullptr);
    ContributionMonthsFrame->Rebuild();
    PartnersListFrame->Clear();
    if (Qmdataspace::TCompany* company = Book ? Book->GetCompany() : nullptr)
        company->Assign(*FCompanyCopy, false);
    FCompanyCopy.reset();
}

TZUSWnd* ZUSWnd()
{
    return WindowMadeOnFirstUse<TZUSWnd>();
}
