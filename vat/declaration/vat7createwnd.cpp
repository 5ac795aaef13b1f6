#include "vat/declaration/vat7createwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "vat/declaration/taxationperiodframe.h"
#include "gui/framework/windowmadeonce.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TVat7CreateWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kVat7CreateSection = "VAT7CREATEWND";

} // namespace

TVat7CreateWnd::TVat7CreateWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FAllBooks(std::make_unique<Qmdataspace::TBooksList>())
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("Vat7CreateWnd"));
    SetCaption(QDX_LngStrW(kVat7CreateSection, "Vat7CreateWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(560, 600);
    auto* column = new QVBoxLayout(this);

    LInfo = new Vcl::TLabel(this, this);
    LInfo->SetName(QStringLiteral("LInfo"));
    LInfo->setWordWrap(true);
    column->addWidget(LInfo);

    GBPlace = new Vcl::TGroupBox(this, this);
    GBPlace->SetName(QStringLiteral("GBPlace"));
    auto* place = new QVBoxLayout(GBPlace);
    LTaxOffice = new Vcl::TLabel(this, GBPlace);
    LTaxOffice->SetName(QStringLiteral("LTaxOffice"));
    auto* taxOffice = new Vcl::TEdit(this, GBPlace);
    taxOffice->SetName(QStringLiteral("ETaxOffice"));
    taxOffice->setObjectName(QStringLiteral("ETaxOffice"));
    ETaxOffice = taxOffice;
    LPurpose = new Vcl::TLabel(this, GBPlace);
    LPurpose->SetName(QStringLiteral("LPurpose"));
    RBDeclaration = new Vcl::TRadioButton(this, GBPlace);
    RBDeclaration->SetName(QStringLiteral("RBDeclaration"));
    RBCorrection = new Vcl::TRadioButton(this, GBPlace);
    RBCorrection->SetName(QStringLiteral("RBCorrection"));
    RBDeclaration->SetChecked(true);
    auto* purposes = new QHBoxLayout;
    purposes->addWidget(RBDeclaration);
    purposes->addWidget(RBCorrection);
    purposes->addStretch();
    place->addWidget(LTaxOffice);
    place->addWidget(ETaxOffice);
    place->addWidget(LPurpose);
    place->addLayout(purposes);
    column->addWidget(GBPlace);

    GBBooks = new Vcl::TGroupBox(this, this);
    GBBooks->SetName(QStringLiteral("GBBooks"));
    auto* books = new QVBoxLayout(GBBooks);
    BooksFrame = new TBooksFrame(this, GBBooks);
    BooksFrame->SetName(QStringLiteral("BooksFrame"));
    BooksFrame->VatBooksOnly = true;
    books->addWidget(BooksFrame);
    column->addWidget(GBBooks, 1);

    GBPeriod = new Vcl::TGroupBox(this, this);
    GBPeriod->SetName(QStringLiteral("GBPeriod"));
    auto* period = new QVBoxLayout(GBPeriod);
    PeriodFrame = new TTaxationPeriodFrame(this, GBPeriod);
    PeriodFrame->SetName(QStringLiteral("PeriodFrame"));
    period->addWidget(PeriodFrame);
    column->addWidget(GBPeriod);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BCreate = new Vcl::TButton(this, this);
    BCreate->SetName(QStringLiteral("BCreate"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addWidget(BCreate);
    buttons->addWidget(BCancel);
    column->addLayout(buttons);
    SetCancelButton(BCancel);

    ApplyControlTexts(kVat7CreateSection,
                      {{LInfo, "LInfo"}, {GBPlace, "GBPlace"}, {LTaxOffice, "LTaxOffice"}, {LPurpose, "LPurpose"},
                       {RBDeclaration, "RBDeclaration"}, {RBCorrection, "RBCorrection"}, {GBBooks, "GBBooks"},
                       {GBPeriod, "GBPeriod"}, {BCreate, "BCreate"}, {BCancel, "BCancel"}});

    PeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame* sender, uint16_t& year) {
        PeriodYearChanging(sender, year);
    };
    BooksFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { BooksObjectChanged(); };
    BooksFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { BooksItemChecked(); };
    connect(BCreate, &QPushButton::clicked, this, [this] { BCreateClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateCreateButton();
}

TVat7CreateWnd::~TVat7CreateWnd()
{
    // The frame shows the list: it lets go of it before the list goes.
    BooksFrame->SetObjectList(nullptr);
}

QString TVat7CreateWnd::GetTaxOffice()
{
    return Trim(ETaxOffice->text());
}

bool TVat7CreateWnd::IsDeclaration()
{
    return RBDeclaration->isChecked();
}

bool TVat7CreateWnd::IsCorrection()
{
    return RBCorrection->isChecked();
}

TDateTime TVat7CreateWnd::GetPeriodStart()
{
    return PeriodFrame->GetPeriodStart();
}

TDateTime TVat7CreateWnd::GetPeriodEnd()
{
    return PeriodFrame->GetPeriodEnd();
}

void TVat7CreateWnd::PeriodYearChanging(TTaxationPeriodFrame*, uint16_t& year)
{
    BooksFrame->CheckBooksOfYear(year);
    UpdateCreateButton();
}

void TVat7CreateWnd::LoadBooks()
{
    BooksFrame->SetObjectList(nullptr);
    FAllBooks->Load(0);
    BooksFrame->VatBooksOnly = true;
    BooksFrame->SetObjectList(FAllBooks.get());
    BooksFrame->Rebuild();
    BooksFrame->CheckBooksOfYear(YearOf(GetPeriodStart()));
    BooksFrame->updateGeometry();
}

void TVat7CreateWnd::BooksObjectChanged()
{
    UpdateCreateButton();
}

void TVat7CreateWnd::BooksItemChecked()
{
    UpdateCreateButton();
}

void TVat7CreateWnd::UpdateCreateButton()
{
    BCreate->setEnabled(BooksFrame->GetCheckedCount() > 0);
}

void TVat7CreateWnd::DoShow()
{
    TBaseForm::DoShow();
    LoadBooks();
    ETaxOffice->setText(Settings()->Vat7TaxOffice());
    UpdateCreateButton();
}

void TVat7CreateWnd::BCreateClick()
{
    const int checked = BooksFrame->GetCheckedCount();
    if (checked == 0 || !Books)
        return;
    Books->Clear();
    for (int i = 0; i < checked; ++i) {
        TBasicDataObject* book = BooksFrame->GetCheckedObject(i);
        if (!book)
            continue;
        Books->AddNewTyped()->SetId(book->GetId());
    }
    SetModalResult(Vcl::mrOk);
}

void TVat7CreateWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TVat7CreateWnd* Vat7CreateWnd()
{
    return WindowMadeOnFirstUse<TVat7CreateWnd>();
}
