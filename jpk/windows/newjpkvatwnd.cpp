/*
 * Builds the dialog in code, lets the user pick the period, books, purpose and taxpayer, and hands
 * the choices back to the caller. The constructor makes the controls and wires their events; the
 * book, year and radio button handlers all end in UpdateControls, which works out afresh what is
 * enabled. DoShow fills the dialog through Initialize if that has not been done yet. BCreateClick
 * copies the edits into FCompany, asks about missing data, fills the caller's FSelectedBooks and
 * closes with mrOk. The caller then reads the rest through the getters, so it has to call
 * Initialize first, set FSelectedBooks next and show the dialog last.
 */
#include "jpk/windows/newjpkvatwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "jpk/windows/jpkdialogparts.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "vat/declaration/taxationperiodframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TNewJpkVatWnd, TBaseForm::StaticClass())

namespace {

// Section of the language texts for this dialog's captions; the question about an incomplete
// taxpayer comes from kJpkGuiSection instead.
constexpr const char* kNewJpkVatSection = "NEWJPKVATWND";

} // namespace

TNewJpkVatWnd::TNewJpkVatWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FBooks(std::make_unique<Qmdataspace::TBooksList>()),
      FCompany(std::make_unique<Qmdataspace::TCompany>())
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("NewJpkVatWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(Vcl::ScaleFrom120Ppi(807), Vcl::ScaleFrom120Ppi(575));
    auto* column = new QVBoxLayout(this);

    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    column->addWidget(PageControl, 1);

    TSGeneral = new Vcl::TTabSheet(this, PageControl);
    TSGeneral->SetName(QStringLiteral("TSGeneral"));
    auto* general = new QVBoxLayout(TSGeneral);
    GBPeriod = new Vcl::TGroupBox(this, TSGeneral);
    GBPeriod->SetName(QStringLiteral("GBPeriod"));
    auto* period = new QVBoxLayout(GBPeriod);
    TaxationPeriodFrame = new TTaxationPeriodFrame(this, GBPeriod);
    TaxationPeriodFrame->SetName(QStringLiteral("TaxationPeriodFrame"));
    period->addWidget(TaxationPeriodFrame);
    general->addWidget(GBPeriod);
    GroupBox2 = new Vcl::TGroupBox(this, TSGeneral);
    GroupBox2->SetName(QStringLiteral("GroupBox2"));
    auto* books = new QVBoxLayout(GroupBox2);
    BooksFrame = new TBooksFrame(this, GroupBox2);
    BooksFrame->SetName(QStringLiteral("BooksFrame"));
    BooksFrame->VatBooksOnly = true;
    books->addWidget(BooksFrame);
    general->addWidget(GroupBox2, 1);
    GroupBox1 = new Vcl::TGroupBox(this, TSGeneral);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    auto* purpose = new QHBoxLayout(GroupBox1);
    LPurpose = new Vcl::TLabel(this, GroupBox1);
    LPurpose->SetName(QStringLiteral("LPurpose"));
    // Qt makes radio buttons of one parent exclusive. The purpose pair sits in GroupBox1 and the
    // taxpayer pair on TSCompany, so choosing in one pair leaves the other alone.
    RBDeclaration = new Vcl::TRadioButton(this, GroupBox1);
    RBDeclaration->SetName(QStringLiteral("RBDeclaration"));
    RBCorrection = new Vcl::TRadioButton(this, GroupBox1);
    RBCorrection->SetName(QStringLiteral("RBCorrection"));
    RBDeclaration->SetChecked(true);
    LCorrectionNo = new Vcl::TLabel(this, GroupBox1);
    LCorrectionNo->SetName(QStringLiteral("LCorrectionNo"));
    CBCorrectionNo = new Vcl::TComboBox(this, GroupBox1);
    CBCorrectionNo->SetName(QStringLiteral("CBCorrectionNo"));
    // The list offers 1 to 8, but the box is editable, so another number can be typed;
    // GetCorrectionNo therefore reads the text and not the index.
    CBCorrectionNo->setEditable(true);
    for (int i = 1; i <= 8; ++i)
        CBCorrectionNo->addItem(QString::number(i));
    CBCorrectionNo->setCurrentIndex(0);
    purpose->addWidget(LPurpose);
    purpose->addWidget(RBDeclaration);
    purpose->addWidget(RBCorrection);
    purpose->addStretch();
    purpose->addWidget(LCorrectionNo);
    purpose->addWidget(CBCorrectionNo);
    general->addWidget(GroupBox1);

    TSCompany = new Vcl::TTabSheet(this, PageControl);
    TSCompany->SetName(QStringLiteral("TSCompany"));
    auto* company = new QGridLayout(TSCompany);
    LKind = new Vcl::TLabel(this, TSCompany);
    LKind->SetName(QStringLiteral("LKind"));
    RBPerson = new Vcl::TRadioButton(this, TSCompany);
    RBPerson->SetName(QStringLiteral("RBPerson"));
    RBPartnership = new Vcl::TRadioButton(this, TSCompany);
    RBPartnership->SetName(QStringLiteral("RBPartnership"));
    RBPerson->SetChecked(true);
    company->addWidget(LKind, 0, 0);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RBPerson);
    kinds->addWidget(RBPartnership);
    kinds->addStretch();
    company->addLayout(kinds, 0, 1);
    // Row 0 is taken by the taxpayer's kind, so the edits begin at row 1.
    int row = 1;
    EFullName = AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkVatSection, "LFullName", "EFullName", 240);
    EFirstName = AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkVatSection, "LFirstName", "EFirstName", 0);
    ELastName = AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkVatSection, "LLastName", "ELastName", 0);
    EVatid = AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkVatSection, "LVatid", "EVatid", 10);
    EEmail = AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkVatSection, "LEmail", "EEmail", 50);
    LNote1 = new Vcl::TLabel(this, TSCompany);
    LNote1->SetName(QStringLiteral("LNote1"));
    LNote2 = new Vcl::TLabel(this, TSCompany);
    LNote2->SetName(QStringLiteral("LNote2"));
    company->addWidget(LNote1, row++, 0, 1, 2);
    company->addWidget(LNote2, row++, 0, 1, 2);
    // By now row is one past the second note: this empty row takes the spare height and keeps the
    // fields together at the top.
    company->setRowStretch(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCreate = new Vcl::TButton(this, this);
    BCreate->SetName(QStringLiteral("BCreate"));
    buttons->addWidget(BCancel);
    buttons->addWidget(BCreate);
    column->addLayout(buttons);
    SetCancelButton(BCancel);

    SetCaption(QDX_LngStrW(kNewJpkVatSection, "NewJpkVatWnd"));
    TSGeneral->SetCaption(QDX_LngStrW(kNewJpkVatSection, "TSGeneral"));
    TSCompany->SetCaption(QDX_LngStrW(kNewJpkVatSection, "TSCompany"));
    // The labels of the five edits are missing here because their names went to AddJpkLabelledEdit
    // together with the section.
    ApplyControlTexts(kNewJpkVatSection,
                      {{GBPeriod, "GBPeriod"},
                       {GroupBox2, "GroupBox2"},
                       {GroupBox1, "GroupBox1"},
                       {LPurpose, "LPurpose"},
                       {RBDeclaration, "RBDeclaration"},
                       {RBCorrection, "RBCorrection"},
                       {LCorrectionNo, "LCorrectionNo"},
                       {LKind, "LKind"},
                       {RBPerson, "RBPerson"},
                       {RBPartnership, "RBPartnership"},
                       {LNote1, "LNote1"},
                       {LNote2, "LNote2"},
                       {BCancel, "BCancel"},
                       {BCreate, "BCreate"}});

    // Handlers are attached only now because they lead to UpdateControls, which uses BCreate and
    // the edits; those pointers have no initial value before the code above sets them.
    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, uint16_t& year) { PeriodYearChanging(year); };
    BooksFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { BooksObjectChanged(); };
    BooksFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { BooksItemChecked(); };
    // Qt does not emit clicked when code merely calls setChecked, so a state set in code needs its
    // own UpdateControls, as at the end of this constructor and in DoShow.
    for (Vcl::TRadioButton* radio : {RBPerson, RBPartnership, RBDeclaration, RBCorrection})
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(BCreate, &QPushButton::clicked, this, [this] { BCreateClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateControls();
}

// FBooks is destroyed right after this body, while the child widgets live on until the base class
// is destroyed; without the call the frame would hold a dangling pointer in between.
TNewJpkVatWnd::~TNewJpkVatWnd()
{
    // The frame shows the list: it lets go of it before the list goes.
    BooksFrame->SetObjectList(nullptr);
}

// Keeps no state of its own, so it can be called at any time. Disabling an edit does not clear it:
// a first name "Jan" stays when a partnership is chosen, and ControlsToCompany still copies it.
void TNewJpkVatWnd::UpdateControls()
{
    BCreate->setEnabled(BooksFrame->GetCheckedCount() > 0);
    const bool person = RBPerson->isChecked();
    EFirstName->setEnabled(person);
    ELastName->setEnabled(person);
    const bool correction = RBCorrection->isChecked();
    CBCorrectionNo->setEnabled(correction);
    LCorrectionNo->setEnabled(correction);
}

// FBooks stays owned by the dialog; the frame gets a plain pointer. A month or a quarter lies
// within one year, so the period's first day is enough to tell which books to tick.
void TNewJpkVatWnd::LoadBooks()
{
    LoadJpkBooks(BooksFrame, FBooks.get(), true, YearOf(GetDateFrom()));
}

void TNewJpkVatWnd::BooksObjectChanged()
{
    UpdateControls();
}

void TNewJpkVatWnd::BooksItemChecked()
{
    UpdateControls();
}

// Works with the year passed in rather than asking GetYear, and leaves the reference unchanged.
// The new ticks may come to none, hence the update of BCreate afterwards.
void TNewJpkVatWnd::PeriodYearChanging(uint16_t& year)
{
    BooksFrame->CheckBooksOfYear(year);
    UpdateControls();
}

// Like the other period getters, it asks the frame at each call; nothing is cached here.
TDateTime TNewJpkVatWnd::GetDateFrom()
{
    return TaxationPeriodFrame->GetPeriodStart();
}

TDateTime TNewJpkVatWnd::GetDateTo()
{
    return TaxationPeriodFrame->GetPeriodEnd();
}

// Has a meaning only together with IsQuarterly: 2 is February or the second quarter.
int TNewJpkVatWnd::GetPeriodNo()
{
    return TaxationPeriodFrame->GetPeriodNumber();
}

int TNewJpkVatWnd::GetYear()
{
    return TaxationPeriodFrame->GetYear();
}

bool TNewJpkVatWnd::IsQuarterly()
{
    return TaxationPeriodFrame->IsQuarterly();
}

// The dialog keeps ownership. What the user types gets into this object only when BCreateClick
// runs ControlsToCompany.
Qmdataspace::TCompany* TNewJpkVatWnd::GetCompany()
{
    return FCompany.get();
}

bool TNewJpkVatWnd::IsCorrection()
{
    return RBCorrection->isChecked();
}

void TNewJpkVatWnd::CompanyToControls()
{
    EFirstName->setText(FCompany->FirstName.GetValue());
    ELastName->setText(FCompany->LastName.GetValue());
    EFullName->setText(FCompany->FullName.GetValue());
    EVatid->setText(FCompany->Nip.GetValue());
    EEmail->setText(FCompany->Email.GetValue());
    // Both cases are set explicitly, since the buttons may still show the kind left by the
    // previous run.
    if (FCompany->IsPartnership.GetValue())
        RBPartnership->SetChecked(true);
    else
        RBPerson->SetChecked(true);
}

void TNewJpkVatWnd::ControlsToCompany()
{
    FCompany->FullName.SetValue(Trim(EFullName->text()));
    FCompany->FirstName.SetValue(Trim(EFirstName->text()));
    FCompany->LastName.SetValue(Trim(ELastName->text()));
    FCompany->Nip.SetValue(Trim(EVatid->text()));
    FCompany->Email.SetValue(Trim(EEmail->text()));
    FCompany->IsPartnership.SetValue(RBPartnership->isChecked());
}

// Gives the number even when RBDeclaration is chosen, 1 if the box was left as built, so ask
// IsCorrection first.
int TNewJpkVatWnd::GetCorrectionNo()
{
    return TextToInt(CBCorrectionNo->currentText());
}

// Drops the caller's list, so FSelectedBooks must be assigned after this call. The period and the
// purpose are not touched.
void TNewJpkVatWnd::Initialize()
{
    FSelectedBooks = nullptr;
    LoadBooks();
    SettingsToCompany(Settings(), FCompany.get());
    CompanyToControls();
    FInitialized = true;
}

void TNewJpkVatWnd::DoShow()
{
    TBaseForm::DoShow();
    // On a dialog not yet initialized this also clears an FSelectedBooks set before the showing.
    if (!FInitialized)
        Initialize();
    // The last showing may have ended on TSCompany, where BCreateClick sends the user when data is
    // missing.
    PageControl->setCurrentWidget(TSGeneral);
    FitJpkDialogTabs(PageControl, BCreate);
    UpdateControls();
}

void TNewJpkVatWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // The page control's width follows the form, so the tabs are fitted again here and not only in
    // DoShow.
    FitJpkDialogTabs(PageControl, BCreate);
}

void TNewJpkVatWnd::BCreateClick()
{
    const int checked = BooksFrame->GetCheckedCount();
    if (checked == 0)
        return;
    // Must come before the check, which reads FCompany and not the edits. The copied values stay
    // there even if the user then answers No.
    ControlsToCompany();
    const auto blank = [](const TVarcharProperty& text) { return Trim(text.GetValue()).isEmpty(); };
    const bool partnership = FCompany->IsPartnership.GetValue();
    // The NIP is required of both kinds. A partnership also needs the full name, a person the
    // first and last name: a partnership with a NIP and full name passes with both personal names
    // blank. The e-mail is not checked.
    const bool incomplete = blank(FCompany->Nip) || (partnership && blank(FCompany->FullName)) ||
                            (!partnership && (blank(FCompany->FirstName) || blank(FCompany->LastName)));
    if (incomplete) {
        // The page is switched before the question, so the fields in doubt are in view; an answer
        // other than Yes leaves the dialog open there.
        PageControl->setCurrentWidget(TSCompany);
        if (MsgBox(QDX_LngStrW(kJpkGuiSection, "IncompleteTaxpayer"), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) !=
            Vcl::IDYES)
            return;
    }
    // A caller may leave the list null and get no books. Otherwise it is emptied first, so entries
    // from an earlier use do not mix with the present ticks.
    if (FSelectedBooks) {
        FSelectedBooks->Clear();
        for (int i = 0; i < checked; ++i)
            if (TBasicDataObject* book = BooksFrame->GetCheckedObject(i))
                FSelectedBooks->AddNewTyped()->SetId(book->GetId());
    }
    SetModalResult(Vcl::mrOk);
}

// Leaves FSelectedBooks as it was; the caller has to go by the modal result.
void TNewJpkVatWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

// The same dialog comes back on later calls, still holding the previous run's books and taxpayer
// until Initialize is called.
TNewJpkVatWnd* NewJpkVatWnd()
{
    return WindowMadeOnFirstUse<TNewJpkVatWnd>();
}
