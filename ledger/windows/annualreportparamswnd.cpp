#include "ledger/windows/annualreportparamswnd.h"

#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/partnerslistframe.h"
#include "platform/os/clock.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

VCL_DEFINE_CLASS(TAnnualReportParamsWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kAnnualParamsSection = "ANNUALREPORTPARAMSWND";

bool AnnualParamsIsPartnership(const Qmdataspace::TBook* book)
{
    return book && book->GetCompany() && book->GetCompany()->IsPartnership.GetValue();
}

// The partners drop-down of the ledger's windows as the dialog's partner picker.
class TAnnualReportPartnersFramePicker : public TAnnualReportPartnerPicker {
public:
    explicit TAnnualReportPartnersFramePicker(QWidget* parent) : FFrame(new TPartnersListFrame(nullptr, parent)) {}
    QWidget* Widget() override { return FFrame; }
    void Load(Qmdataspace::TPartnersList* partners) override
    {
        FFrame->Partners = partners;
        FFrame->LoadPartners();
    }
    void Clear() override
    {
        FFrame->Partners = nullptr;
        FFrame->Clear();
    }
    uint32_t SelectedId() override { return FFrame->GetSelectedId(); }
    void SetEnabled(bool enabled) override { FFrame->SetEnabled(enabled); }

private:
    TPartnersListFrame* FFrame; // owned by its parent widget
};

} // namespace

TAnnualReportPartnerPickerMaker& AnnualReportPartnerPickerMaker()
{
    static TAnnualReportPartnerPickerMaker maker = [](QWidget* parent) -> std::unique_ptr<TAnnualReportPartnerPicker> {
        return std::make_unique<TAnnualReportPartnersFramePicker>(parent);
    };
    return maker;
}

TAnnualReportParamsWnd::TAnnualReportParamsWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FAllBooks(std::make_unique<Qmdataspace::TBooksList>())
{
    SetName(QStringLiteral("AnnualReportParamsWnd"));
    SetCaption(QDX_LngStrW(kAnnualParamsSection, "AnnualReportParamsWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(700, 400);
    auto* column = new QVBoxLayout(this);
    // The books at the left, the scope beside them.
    auto* groups = new QHBoxLayout;
    column->addLayout(groups, 1);

    GBBooks = new Vcl::TGroupBox(this, this);
    GBBooks->SetName(QStringLiteral("GBBooks"));
    auto* books = new QVBoxLayout(GBBooks);
    BooksFrame = new TBooksFrame(this, GBBooks);
    BooksFrame->SetName(QStringLiteral("BooksFrame"));
    books->addWidget(BooksFrame);
    groups->addWidget(GBBooks, 1);

    GBScope = new Vcl::TGroupBox(this, this);
    GBScope->SetName(QStringLiteral("GBScope"));
    auto* scope = new QVBoxLayout(GBScope);
    RBTotal = new Vcl::TRadioButton(this, GBScope);
    RBTotal->SetName(QStringLiteral("RBTotal"));
    RBTotal->SetChecked(true);
    RBPartner = new Vcl::TRadioButton(this, GBScope);
    RBPartner->SetName(QStringLiteral("RBPartner"));
    scope->addWidget(RBTotal);
    auto* partner = new QHBoxLayout;
    partner->addWidget(RBPartner);
    if (const TAnnualReportPartnerPickerMaker& make = AnnualReportPartnerPickerMaker())
        PartnerPicker = make(GBScope);
    if (PartnerPicker)
        partner->addWidget(PartnerPicker->Widget(), 1);
    scope->addLayout(partner);
    scope->addStretch();
    groups->addWidget(GBScope);

    CBShowContributions = new Vcl::TCheckBox(this, this);
    CBShowContributions->SetName(QStringLiteral("CBShowContributions"));
    CBClosedMonthsOnly = new Vcl::TCheckBox(this, this);
    CBClosedMonthsOnly->SetName(QStringLiteral("CBClosedMonthsOnly"));
    CBClosedMonthsOnly->SetChecked(true);
    CBIncludeStockTakings = new Vcl::TCheckBox(this, this);
    CBIncludeStockTakings->SetName(QStringLiteral("CBIncludeStockTakings"));
    column->addWidget(CBShowContributions);
    column->addWidget(CBClosedMonthsOnly);
    column->addWidget(CBIncludeStockTakings);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    column->addLayout(buttons);
    SetCancelButton(BCancel);

    ApplyControlTexts(kAnnualParamsSection,
                      {{GBScope, "GBScope"}, {RBTotal, "RBTotal"}, {RBPartner, "RBPartner"}, {GBBooks, "GBBooks"},
                       {CBShowContributions, "CBShowContributions"}, {CBClosedMonthsOnly, "CBClosedMonthsOnly"},
                       {CBIncludeStockTakings, "CBIncludeStockTakings"}, {BOK, "BOK"}, {BCancel, "BCancel"}});

    BooksFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { OnBooksChanged(); };
    BooksFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { OnBookChecked(); };
    connect(RBTotal, &QRadioButton::clicked, this, [this] { RBTotalClick(); });
    connect(RBPartner, &QRadioButton::clicked, this, [this] { RBTotalClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateControls();
}

TAnnualReportParamsWnd::~TAnnualReportParamsWnd()
{
    if (PartnerPicker)
        PartnerPicker->Clear();
    BooksFrame->SetObjectList(nullptr);
}

Qmdataspace::TPartnersList* TAnnualReportParamsWnd::SelectionPartners()
{
    Qmdataspace::TBook* book = FixedBook ? FixedBook : GetBook(0);
    return book && book->GetCompany() ? book->GetCompany()->GetPartners() : nullptr;
}

void TAnnualReportParamsWnd::ShowBooksGroup(bool shown)
{
    if (shown) {
        if (!GBBooks->isVisibleTo(this)) {
            GBBooks->show();
            SetClientSize(FSizeWithBooks.width(), FSizeWithBooks.height());
        }
        return;
    }
    // Without the book list the scope group stands in its place and the dialog keeps no room
    // for the list: it is as wide as what it still shows needs (the partners it now lists
    // included), as high as before, and gets its size back when the list returns.
    if (GBBooks->isVisibleTo(this)) {
        FSizeWithBooks = size();
        GBBooks->hide();
    }
    layout()->invalidate();
    layout()->activate();
    SetClientSize(std::max(sizeHint().width(), minimumSizeHint().width()), height());
}

void TAnnualReportParamsWnd::UpdateControls()
{
    ShowBooksGroup(!FixedBook);
    const bool partnership = IsPartnershipSelection();
    // Without the partners frame there is no partner to choose: the whole business only.
    const bool scope = partnership && PartnerPicker;
    GBScope->setEnabled(scope);
    RBTotal->setEnabled(scope);
    RBPartner->setEnabled(scope);
    if (PartnerPicker)
        PartnerPicker->SetEnabled(RBPartner->isChecked() && partnership);
    const bool anyBook = FixedBook || GetBookCount() > 0;
    CBShowContributions->setEnabled(anyBook && (!partnership || RBPartner->isChecked()));
    BOK->setEnabled(CanAccept());
}

bool TAnnualReportParamsWnd::IsPerPartner()
{
    return RBPartner->isChecked() && IsPartnershipSelection();
}

uint32_t TAnnualReportParamsWnd::GetPartnerId()
{
    return PartnerPicker ? PartnerPicker->SelectedId() : 0;
}

void TAnnualReportParamsWnd::LoadBooks()
{
    BooksFrame->SetObjectList(nullptr);
    FAllBooks->Load(0);
    BooksFrame->SetObjectList(FAllBooks.get());
    BooksFrame->Rebuild();
    if (FixedBook)
        BooksFrame->CheckBook(FixedBook->GetId());
    else
        BooksFrame->CheckBooksOfYear(Platform::CurrentDate().year());
}

void TAnnualReportParamsWnd::LoadPartners()
{
    if (!IsPartnershipSelection()) {
        if (PartnerPicker)
            PartnerPicker->Clear();
        RBTotal->SetChecked(true);
        return;
    }
    if (PartnerPicker)
        PartnerPicker->Load(SelectionPartners());
}

Qmdataspace::TBook* TAnnualReportParamsWnd::GetBook(int index)
{
    if (index < 0 || index >= BooksFrame->GetCheckedCount())
        return nullptr;
    return dynamic_cast<Qmdataspace::TBook*>(BooksFrame->GetCheckedObject(index));
}

uint32_t TAnnualReportParamsWnd::GetBookId(int index)
{
    Qmdataspace::TBook* book = GetBook(index);
    return book ? book->GetId() : 0;
}

int TAnnualReportParamsWnd::GetBookCount()
{
    return BooksFrame->GetCheckedCount();
}

bool TAnnualReportParamsWnd::IsPartnershipSelection()
{
    if (FixedBook)
        return AnnualParamsIsPartnership(FixedBook);
    const int count = GetBookCount();
    if (count == 0)
        return false;
    Qmdataspace::TBook* first = GetBook(0);
    for (int i = 0; i < count; ++i)
        if (!AnnualParamsIsPartnership(GetBook(i)))
            return false;
    const Qmdataspace::TPartnersList* partners = first->GetCompany()->GetPartners();
    for (int i = 1; i < count; ++i) {
        const Qmdataspace::TPartnersList* other = GetBook(i)->GetCompany()->GetPartners();
        if (!partners || !other || !partners->IsSameAs(*other))
            return false;
    }
    return true;
}

void TAnnualReportParamsWnd::OnBooksChanged()
{
    LoadPartners();
    UpdateControls();
}

void TAnnualReportParamsWnd::OnBookChecked()
{
    LoadPartners();
    UpdateControls();
}

bool TAnnualReportParamsWnd::CanAccept()
{
    if (FixedBook)
        return true;
    const int count = GetBookCount();
    if (count == 0)
        return false;
    const int year = GetBook(0)->Year.GetValue();
    for (int i = 1; i < count; ++i)
        if (GetBook(i)->Year.GetValue() != year)
            return false;
    return true;
}

bool TAnnualReportParamsWnd::GetShowContributions()
{
    return CBShowContributions->isChecked() && (!IsPartnershipSelection() || RBPartner->isChecked());
}

bool TAnnualReportParamsWnd::GetClosedMonthsOnly()
{
    return CBClosedMonthsOnly->isChecked();
}

bool TAnnualReportParamsWnd::GetIncludeStockTakings()
{
    return CBIncludeStockTakings->isChecked();
}

void TAnnualReportParamsWnd::Prepare()
{
    LoadBooks();
    LoadPartners();
    UpdateControls();
}

void TAnnualReportParamsWnd::BOKClick()
{
    if (!CanAccept())
        return;
    SetModalResult(Vcl::mrOk);
}

void TAnnualReportParamsWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TAnnualReportParamsWnd::RBTotalClick()
{
    UpdateControls();
}

TAnnualReportParamsWnd* AnnualReportParamsWnd()
{
    return WindowMadeOnFirstUse<TAnnualReportParamsWnd>();
}
