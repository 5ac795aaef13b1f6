/*
 * Collects what a JPK_PKPIR file needs (dates, one book, tax office, taxpayer) and leaves it in
 * the controls, where the caller reads it through the getters after mrOk. The constructor builds
 * the window and starts the dates; Initialize fills the books, then the taxpayer from the first
 * ticked book, then the remembered office. Ticks and date changes come back through handlers that
 * keep the taxpayer page and the Next button in step. BNextClick is the one way to mrOk and makes
 * its checks in a fixed order. Initialize drops FSelectedBooks, so a caller sets its list after
 * that call.
 */
#include "jpk/windows/newjpkpkpirwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/vatcalc.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "gui/framework/windowmadeonce.h"
#include "jpk/windows/jpkdialogparts.h"
#include "jpk/windows/jpktaxofficeframe.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/clock.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TNewJpkPkpirWnd, TBaseForm::StaticClass())

namespace {

// Holds the texts of the dialog's own controls; the messages of BNextClick come from
// kJpkGuiSection instead.
constexpr const char* kNewJpkPkpirSection = "NEWJPKPKPIRWND";

} // namespace

TNewJpkPkpirWnd::TNewJpkPkpirWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FBooks(std::make_unique<Qmdataspace::TBooksList>())
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("NewJpkPkpirWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(Vcl::ScaleFrom120Ppi(808), Vcl::ScaleFrom120Ppi(564));
    auto* column = new QVBoxLayout(this);

    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    column->addWidget(PageControl, 1);

    TSGeneral = new Vcl::TTabSheet(this, PageControl);
    TSGeneral->SetName(QStringLiteral("TSGeneral"));
    auto* general = new QVBoxLayout(TSGeneral);
    GBPeriod = new Vcl::TGroupBox(this, TSGeneral);
    GBPeriod->SetName(QStringLiteral("GBPeriod"));
    auto* period = new QHBoxLayout(GBPeriod);
    LBegin = new Vcl::TLabel(this, GBPeriod);
    LBegin->SetName(QStringLiteral("LBegin"));
    BeginDateFrame = new TTDateFrame(this, GBPeriod);
    BeginDateFrame->SetName(QStringLiteral("BeginDateFrame"));
    LEnd = new Vcl::TLabel(this, GBPeriod);
    LEnd->SetName(QStringLiteral("LEnd"));
    EndDateFrame = new TTDateFrame(this, GBPeriod);
    EndDateFrame->SetName(QStringLiteral("EndDateFrame"));
    for (TTDateFrame* frame : {BeginDateFrame, EndDateFrame})
        frame->setFixedSize(137, 24);
    period->addWidget(LBegin);
    period->addWidget(BeginDateFrame);
    period->addSpacing(24);
    period->addWidget(LEnd);
    period->addWidget(EndDateFrame);
    period->addStretch();
    general->addWidget(GBPeriod);

    GBTaxOffice = new Vcl::TGroupBox(this, TSGeneral);
    GBTaxOffice->SetName(QStringLiteral("GBTaxOffice"));
    auto* office = new QGridLayout(GBTaxOffice);
    LTaxOffice = new Vcl::TLabel(this, GBTaxOffice);
    LTaxOffice->SetName(QStringLiteral("LTaxOffice"));
    JpkTaxOfficeFrame = new TJpkTaxOfficeFrame(this, GBTaxOffice);
    LPurpose = new Vcl::TLabel(this, GBTaxOffice);
    LPurpose->SetName(QStringLiteral("LPurpose"));
    RBDeclaration = new Vcl::TRadioButton(this, GBTaxOffice);
    RBDeclaration->SetName(QStringLiteral("RBDeclaration"));
    RBCorrection = new Vcl::TRadioButton(this, GBTaxOffice);
    RBCorrection->SetName(QStringLiteral("RBCorrection"));
    RBDeclaration->SetChecked(true);
    // A JPK_PKPIR file is always a first submission.
    RBDeclaration->setEnabled(false);
    RBCorrection->setEnabled(false);
    // The office frame stands at its designed height, its list at the top: the label beside it
    // is as high as the list, so their texts stand level.
    LTaxOffice->setMinimumHeight(JpkTaxOfficeFrame->CBDictionary->height());
    office->addWidget(LTaxOffice, 0, 0, Qt::AlignTop);
    office->addWidget(JpkTaxOfficeFrame, 0, 1, 1, 3);
    office->addWidget(LPurpose, 1, 0);
    office->addWidget(RBDeclaration, 1, 1);
    office->addWidget(RBCorrection, 1, 2);
    // The spare width goes to the fourth column, which only the office frame reaches into, so the
    // two radio buttons stay close to their label.
    office->setColumnStretch(3, 1);
    general->addWidget(GBTaxOffice);

    GroupBox2 = new Vcl::TGroupBox(this, TSGeneral);
    GroupBox2->SetName(QStringLiteral("GroupBox2"));
    auto* books = new QVBoxLayout(GroupBox2);
    BooksFrame = new TBooksFrame(this, GroupBox2);
    BooksFrame->SetName(QStringLiteral("BooksFrame"));
    books->addWidget(BooksFrame);
    general->addWidget(GroupBox2, 1);

    TSCompany = new Vcl::TTabSheet(this, PageControl);
    TSCompany->SetName(QStringLiteral("TSCompany"));
    auto* company = new QGridLayout(TSCompany);
    int row = 0;
    // One row counter serves every field and then the note below them, so a new field belongs
    // among these calls, before LNote is placed.
    const auto addEdit = [&](const char* labelName, const char* editName, int maxLength, bool centred) {
        Vcl::TEdit* edit =
            AddJpkLabelledEdit(this, TSCompany, company, row, kNewJpkPkpirSection, labelName, editName, maxLength);
        if (centred)
            edit->setAlignment(Qt::AlignHCenter);
        return edit;
    };
    EFullName = addEdit("LFullName", "EFullName", 240, false);
    ENIP = addEdit("LNIP", "ENIP", 10, false);
    EREGON = addEdit("LREGON", "EREGON", 14, false);
    EState = addEdit("LState", "EState", 0, false);
    EVoivodship = addEdit("LVoivodship", "EVoivodship", 36, false);
    ECounty = addEdit("LCounty", "ECounty", 36, false);
    ECommune = addEdit("LCommune", "ECommune", 36, false);
    EStreet = addEdit("LStreet", "EStreet", 65, false);
    EHouse = addEdit("LHouse", "EHouse", 9, true);
    EFlat = addEdit("LFlat", "EFlat", 10, true);
    ECity = addEdit("LCity", "ECity", 56, false);
    EZip = addEdit("LZip", "EZip", 8, true);
    EPost = addEdit("LPost", "EPost", 56, false);
    // The state is a fixed text from the language section. It cannot be edited, has no getter, and
    // is left out of both the filling and the clearing of the taxpayer page.
    EState->setEnabled(false);
    LNote = new Vcl::TLabel(this, TSCompany);
    LNote->SetName(QStringLiteral("LNote"));
    company->addWidget(LNote, row++, 0, 1, 2);
    // After the note's increment, row is the empty row below it; that row takes the spare height
    // and keeps the fields together at the top.
    company->setRowStretch(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BNext = new Vcl::TButton(this, this);
    BNext->SetName(QStringLiteral("BNext"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addWidget(BNext);
    buttons->addWidget(BCancel);
    column->addLayout(buttons);
    SetCancelButton(BCancel);

    SetCaption(QDX_LngStrW(kNewJpkPkpirSection, "NewJpkPkpirWnd"));
    TSGeneral->SetCaption(QDX_LngStrW(kNewJpkPkpirSection, "TSGeneral"));
    TSCompany->SetCaption(QDX_LngStrW(kNewJpkPkpirSection, "TSCompany"));
    // The labels of the taxpayer fields are not listed here: AddJpkLabelledEdit was given the
    // section and their names.
    ApplyControlTexts(kNewJpkPkpirSection, {{GBPeriod, "GBPeriod"},
                                            {LBegin, "LBegin"},
                                            {LEnd, "LEnd"},
                                            {GBTaxOffice, "GBTaxOffice"},
                                            {LTaxOffice, "LTaxOffice"},
                                            {LPurpose, "LPurpose"},
                                            {RBDeclaration, "RBDeclaration"},
                                            {RBCorrection, "RBCorrection"},
                                            {GroupBox2, "GroupBox2"},
                                            {LNote, "LNote"},
                                            {BNext, "BNext"},
                                            {BCancel, "BCancel"}});
    EState->setText(QDX_LngStrW(kNewJpkPkpirSection, "Poland"));

    // Today is read once, so both ends fall in the same month even around midnight. On 14 February
    // 2024 the range starts as 1 to 29 February.
    const TDateTime today = QDateToDateTime(Platform::CurrentDate());
    BeginDateFrame->SetDate(FirstDayOfMonth(today));
    EndDateFrame->SetDate(LastDayOfMonth(today));
    // The handlers are attached after the starting dates are set, so those dates do not try to
    // tick books before LoadBooks has listed them.
    BeginDateFrame->OnChange = [this](TTDateFrame*) { BeginDateChanged(); };
    EndDateFrame->OnChange = [this](TTDateFrame*) { EndDateChanged(); };
    JpkTaxOfficeFrame->FillItems();
    BooksFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { BooksObjectChanged(); };
    BooksFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { BooksItemChecked(); };
    connect(BNext, &QPushButton::clicked, this, [this] { BNextClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateControls();
}

// The member FBooks is destroyed before the base class deletes the child widgets, so without this
// call the frame would outlive the list it points to.
TNewJpkPkpirWnd::~TNewJpkPkpirWnd()
{
    // The frame shows the list: it lets go of it before the list goes.
    BooksFrame->SetObjectList(nullptr);
}

TDateTime TNewJpkPkpirWnd::GetDateFrom()
{
    return BeginDateFrame->GetDate();
}

TDateTime TNewJpkPkpirWnd::GetDateTo()
{
    return EndDateFrame->GetDate();
}

QString TNewJpkPkpirWnd::GetTaxOfficeCode()
{
    return JpkTaxOfficeFrame->GetValue().GetString();
}

QString TNewJpkPkpirWnd::GetFullName() { return Trim(EFullName->text()); }
// Separators are dropped on reading, not on typing: "12-34 5" gives "12345". A NIP of punctuation
// alone therefore counts as empty in BNextClick.
QString TNewJpkPkpirWnd::GetNip() { return AlphanumericOnly(ENIP->text()); }
QString TNewJpkPkpirWnd::GetRegon() { return DigitsOnly(EREGON->text()); }
QString TNewJpkPkpirWnd::GetVoivodship() { return Trim(EVoivodship->text()); }
QString TNewJpkPkpirWnd::GetCounty() { return Trim(ECounty->text()); }
QString TNewJpkPkpirWnd::GetCommune() { return Trim(ECommune->text()); }
QString TNewJpkPkpirWnd::GetStreet() { return Trim(EStreet->text()); }
QString TNewJpkPkpirWnd::GetHouseNo() { return Trim(EHouse->text()); }
QString TNewJpkPkpirWnd::GetFlatNo() { return Trim(EFlat->text()); }
QString TNewJpkPkpirWnd::GetCity() { return Trim(ECity->text()); }
QString TNewJpkPkpirWnd::GetPostalCode() { return Trim(EZip->text()); }
QString TNewJpkPkpirWnd::GetPostOffice() { return Trim(EPost->text()); }

// Two or more ticked books also leave the button open; BNextClick then refuses them with a message
// that says why.
void TNewJpkPkpirWnd::UpdateControls()
{
    BNext->setEnabled(BooksFrame->GetCheckedCount() > 0);
}

// The begin date alone decides the year here: for December 2023 to January 2024 it is 2023. FBooks
// keeps ownership of the list and must live as long as the frame uses it.
void TNewJpkPkpirWnd::LoadBooks()
{
    LoadJpkBooks(BooksFrame, FBooks.get(), false, YearOf(GetDateFrom()));
}

TBasicDataObject* TNewJpkPkpirWnd::FirstCheckedBook()
{
    return BooksFrame->GetCheckedCount() > 0 ? BooksFrame->GetCheckedObject(0) : nullptr;
}

// Overwrites whatever the user typed on the taxpayer page. Nothing ticked, an object that is not a
// TBook and a book without a company all end as a null company, which empties the page.
void TNewJpkPkpirWnd::BookCompanyToControls()
{
    auto* book = dynamic_cast<Qmdataspace::TBook*>(FirstCheckedBook());
    Qmdataspace::TCompany* company = book ? book->GetCompany() : nullptr;
    if (!company) {
        ClearCompanyControls();
        return;
    }
    EFullName->setText(company->FullName.GetValue());
    ENIP->setText(company->Nip.GetValue());
    EREGON->setText(company->Regon.GetValue());
    EVoivodship->setText(company->Voivodship.GetValue());
    ECounty->setText(company->County.GetValue());
    ECommune->setText(company->Commune.GetValue());
    EStreet->setText(company->Street.GetValue());
    EHouse->setText(company->HouseNumber.GetValue());
    EFlat->setText(company->FlatNumber.GetValue());
    ECity->setText(company->Town.GetValue());
    EZip->setText(company->PostalCode.GetValue());
    EPost->setText(company->PostOffice.GetValue());
}

void TNewJpkPkpirWnd::ClearCompanyControls()
{
    for (Vcl::TEdit* edit :
         {EFullName, ENIP, EREGON, EVoivodship, ECounty, ECommune, EStreet, EHouse, EFlat, ECity, EZip, EPost})
        edit->clear();
}

void TNewJpkPkpirWnd::LoadTaxOffice()
{
    const QString code = Settings()->JpkPkpirTaxOffice();
    // The old choice is dropped first, so an office from an earlier run cannot stay selected if
    // the stored code matches nothing.
    JpkTaxOfficeFrame->CBDictionary->setCurrentIndex(-1);
    JpkTaxOfficeFrame->SetValue(TMultiVar(code));
}

void TNewJpkPkpirWnd::StoreTaxOffice()
{
    Settings()->SetJpkPkpirTaxOffice(GetTaxOfficeCode());
}

// The object that changed is not used: the page is filled from the first ticked book, whichever
// row the event is about.
void TNewJpkPkpirWnd::BooksObjectChanged()
{
    BookCompanyToControls();
    UpdateControls();
}

void TNewJpkPkpirWnd::BooksItemChecked()
{
    BookCompanyToControls();
    UpdateControls();
}

void TNewJpkPkpirWnd::BeginDateChanged()
{
    BooksFrame->CheckBooksOfYear(YearOf(GetDateFrom()));
    UpdateControls();
}

// The date changed last decides the year. With a begin date in December 2023, moving the end to
// January 2024 asks for the books of 2024, and BNextClick will then question the begin date's
// year.
void TNewJpkPkpirWnd::EndDateChanged()
{
    BooksFrame->CheckBooksOfYear(YearOf(GetDateTo()));
    UpdateControls();
}

// The books come before the taxpayer, who is read from the first ticked one. The dates are left
// alone, and LoadBooks uses the begin date as it stands. The flag is set last, so a first load
// that throws is tried again at the next showing.
void TNewJpkPkpirWnd::Initialize()
{
    FSelectedBooks = nullptr;
    LoadBooks();
    BookCompanyToControls();
    LoadTaxOffice();
    FInitialized = true;
}

void TNewJpkPkpirWnd::DoShow()
{
    TBaseForm::DoShow();
    // A caller that has run Initialize itself keeps the FSelectedBooks it set afterwards;
    // otherwise the first showing would clear it here.
    if (!FInitialized)
        Initialize();
    PageControl->setCurrentWidget(TSGeneral);
    FitJpkDialogTabs(PageControl, BNext);
    UpdateControls();
    if (BeginDateFrame->isEnabled() && BeginDateFrame->isVisible())
        BeginDateFrame->setFocus();
}

// The tab widths are fixed pixel numbers in a style sheet, so each new window size needs them
// worked out again.
void TNewJpkPkpirWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    FitJpkDialogTabs(PageControl, BNext);
}

// Date order, book count and tax office are hard stops; a differing year and an incomplete
// taxpayer are questions the user may accept. Each refusal leaves the dialog open on the page
// concerned.
void TNewJpkPkpirWnd::BNextClick()
{
    // Equal dates pass, so a range of one day is allowed.
    if (GetDateFrom() > GetDateTo()) {
        ErrorMsg(QDX_LngStrW(kJpkGuiSection, "PkpirDateOrder"));
        PageControl->setCurrentWidget(TSGeneral);
        BeginDateFrame->setFocus();
        return;
    }
    if (BooksFrame->GetCheckedCount() != 1) {
        ErrorMsg(QDX_LngStrW(kJpkGuiSection, "PkpirOneBook"));
        PageControl->setCurrentWidget(TSGeneral);
        BooksFrame->setFocus();
        return;
    }
    if (GetTaxOfficeCode().isEmpty()) {
        PageControl->setCurrentWidget(TSGeneral);
        JpkTaxOfficeFrame->setFocus();
        ErrorMsg(QDX_LngStrW(kJpkGuiSection, "PkpirTaxOffice"));
        return;
    }
    auto* book = dynamic_cast<Qmdataspace::TBook*>(FirstCheckedBook());
    // Clearing first keeps the list at one book when the user declines a question below and
    // presses the button again. The list is already filled at that point, so it counts only after
    // mrOk.
    if (FSelectedBooks) {
        FSelectedBooks->Clear();
        if (book)
            FSelectedBooks->AddNewTyped()->SetId(book->GetId());
    }
    // Both ends must lie in the book's year: a 2024 book with a range from December 2024 to
    // January 2025 brings up the question. Without a book the year is 0, which brings it up too.
    const int year = book ? int(book->Year.GetValue()) : 0;
    if (year != YearOf(GetDateFrom()) || year != YearOf(GetDateTo())) {
        PageControl->setCurrentWidget(TSGeneral);
        BeginDateFrame->setFocus();
        if (!ConfirmMsg(QDX_LngStrW(kJpkGuiSection, "PkpirYearQuestion")))
            return;
    }
    // The getters are asked rather than the fields, so a name of spaces counts as missing. Only
    // these three are checked; an empty street or postal code passes without a word.
    if (GetFullName().isEmpty() || GetNip().isEmpty() || GetCity().isEmpty()) {
        PageControl->setCurrentWidget(TSCompany);
        if (MsgBox(QDX_LngStrW(kJpkGuiSection, "IncompleteTaxpayer"), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) !=
            Vcl::IDYES)
            return;
    }
    // The office is remembered only once every check is passed, so a cancelled or refused run
    // leaves the setting as it was.
    StoreTaxOffice();
    SetModalResult(Vcl::mrOk);
}

void TNewJpkPkpirWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

// The same window serves every call, which is why the dates last between runs and the rest has to
// be read again by Initialize.
TNewJpkPkpirWnd* NewJpkPkpirWnd()
{
    return WindowMadeOnFirstUse<TNewJpkPkpirWnd>();
}
