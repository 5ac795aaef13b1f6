/*
 * Asks what to convert from Ordwell and how to book it: company, month, target registers, document
 * kinds, and the account and VAT qualification for each group of kinds. The constructor builds two
 * pages, DoShow fills them from the settings and the book month, and UpdateControls enables
 * whatever fits the current ticks. Next only checks that a company folder is chosen and ends the
 * dialog with mrOk; the caller then reads the choices through the getters. The window is made once
 * and kept, so choices last from one showing to the next. The company list is loaded separately,
 * through ReloadCompanies or after a change of settings.
 */
#include "invoices/import/fvconversionwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "invoices/import/fvcompaniesframe.h"
#include "invoices/import/fvimportwindows.h"
#include "invoices/import/fvsettingswnd.h"
#include "ledger/model/book.h"
#include "ledger/model/bookmonth.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/vatqualificationframe.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/image.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFvConversionWnd, TBaseForm::StaticClass())

bool TFvConversionWnd::FDefaultsApplied = false;

namespace {

constexpr const char* kFvConversionSection = "FVCONVERSIONWND";
constexpr int kFvConversionWidth = 600;
constexpr int kFvConversionButtonHeight = 27;

QString FvConversionText(const char* key)
{
    return QDX_LngStrW(kFvConversionSection, key);
}

// Returns the control it was given, with its own type, so that making, naming and storing it fit
// into one expression.
template <class TControl>
TControl* FvNamed(TControl* control, const char* name)
{
    control->SetName(QString::fromLatin1(name));
    return control;
}

// The name is also the key of the label's text, so renaming a label means renaming its text entry
// as well.
Vcl::TLabel* FvLabel(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* label = FvNamed(new Vcl::TLabel(owner, parent), name);
    label->setText(FvConversionText(name));
    return label;
}

// As with FvLabel, the name doubles as the text key. The checked argument is the state before the
// user's first visit.
Vcl::TCheckBox* FvCheckBox(Vcl::TComponent* owner, QWidget* parent, const char* name, bool checked)
{
    auto* box = FvNamed(new Vcl::TCheckBox(owner, parent), name);
    box->setText(FvConversionText(name));
    box->SetChecked(checked);
    return box;
}

// The items have a key of their own, apart from the name, because both booking method lists share
// one set of texts. The first item is chosen at once, so the getters have a valid index from the
// start.
Vcl::TComboBox* FvList(Vcl::TComponent* owner, QWidget* parent, const char* name, const char* itemsKey, int count)
{
    auto* combo = FvNamed(new Vcl::TComboBox(owner, parent), name);
    combo->addItems(ControlTextItems(kFvConversionSection, itemsKey, count));
    combo->SetItemIndex(0);
    return combo;
}

} // namespace

// The pages are built before the signals are connected, because the connections use BSettings and
// the check boxes that BuildSourcePage and BuildConversionPage create.
TFvConversionWnd::TFvConversionWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FvConversionWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(FvConversionText("FvConversionWnd"));
    SetClientSize(kFvConversionWidth, 550);
    auto* outer = new QVBoxLayout(this);
    PageControl = FvNamed(new Vcl::TPageControl(this, this), "PageControl");
    TSSource = FvNamed(new Vcl::TTabSheet(this, PageControl), "TSSource");
    TSSource->SetCaption(FvConversionText("TSSource"));
    TSConversion = FvNamed(new Vcl::TTabSheet(this, PageControl), "TSConversion");
    TSConversion->SetCaption(FvConversionText("TSConversion"));
    outer->addWidget(PageControl, 1);
    // Tabs as high as the buttons and a sixth of the control wide.
    PageControl->SetTabWidthShare(1.0 / 6);
    PageControl->SetTabHeight(kFvConversionButtonHeight);
    BuildSourcePage();
    BuildConversionPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BNext = FvNamed(new Vcl::TButton(this, this), "BNext");
    BNext->SetCaption(FvConversionText("BNext"));
    BCancel = FvNamed(new Vcl::TButton(this, this), "BCancel");
    BCancel->SetCaption(FvConversionText("BCancel"));
    for (Vcl::TButton* button : {BNext, BCancel}) {
        button->setMinimumHeight(kFvConversionButtonHeight);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    SetCancelButton(BCancel);

    connect(BNext, &QPushButton::clicked, this, [this] { BNextClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    connect(BSettings, &QPushButton::clicked, this, [this] { BSettingsClick(); });
    // Each tick that affects UpdateControls is connected here; a new document kind needs its box
    // in this list too. Qt sends clicked for a user's click but not for setChecked, so code that
    // changes a tick must call UpdateControls itself, as DoShow does.
    for (Vcl::TCheckBox* kind : {CBVat, CBVatMP, CBMargin, CBCrt, CBReceipt, CBDaily, CBInternal, CBRR,
                                 CBBookIntoPkpir, CBBookIntoVat})
        connect(kind, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

// Builds the page with the company, the month and the target registers. The controls are owned by
// the window and parented to their group box, so neither needs deleting by hand.
void TFvConversionWnd::BuildSourcePage()
{
    auto* page = new QVBoxLayout(TSSource);
    GroupBox1 = FvNamed(new Vcl::TGroupBox(this, TSSource), "GroupBox1");
    GroupBox1->setTitle(FvConversionText("GroupBox1"));
    auto* source = new QGridLayout(GroupBox1);
    Label1 = FvLabel(this, GroupBox1, "Label1");
    FvCompaniesFrame = new TFvCompaniesFrame(this, GroupBox1);
    BSettings = FvNamed(new Vcl::TButton(this, GroupBox1), "BSettings");
    BSettings->SetCaption(FvConversionText("BSettings"));
    LMonth = FvLabel(this, GroupBox1, "LMonth");
    // The twelve items must stay in calendar order: the date getters take index + 1 as the month.
    CBMonth = FvList(this, GroupBox1, "CBMonth", "CBMonthItems", 12);
    LYearM = FvLabel(this, GroupBox1, "LYearM");
    EYearM = FvNamed(new Vcl::TEdit(this, GroupBox1), "EYearM");
    // Read-only, so the year changes only through UDYear and stays within 2000 to 2100. The
    // getters read UDYear and never this text.
    EYearM->setReadOnly(true);
    UDYear = FvNamed(new Vcl::TUpDown(this, GroupBox1), "UDYear");
    UDYear->SetRange(2000, 2100);
    UDYear->SetAssociate(EYearM);
    UDYear->SetPosition(2000);
    EYearM->setText(QString::number(UDYear->Position()));
    source->addWidget(Label1, 0, 0);
    source->addWidget(FvCompaniesFrame, 0, 1);
    source->addWidget(BSettings, 0, 2);
    source->addWidget(LMonth, 1, 0);
    source->addWidget(CBMonth, 1, 1);
    source->addWidget(LYearM, 2, 0);
    source->addWidget(EYearM, 2, 1, Qt::AlignLeft);
    source->setColumnStretch(1, 1);
    page->addWidget(GroupBox1);

    GroupBox4 = FvNamed(new Vcl::TGroupBox(this, TSSource), "GroupBox4");
    GroupBox4->setTitle(FvConversionText("GroupBox4"));
    auto* targets = new QGridLayout(GroupBox4);
    CBBookIntoPkpir = FvCheckBox(this, GroupBox4, "CBBookIntoPkpir", true);
    CBPkpirBookingMethod = FvList(this, GroupBox4, "CBPkpirBookingMethod", "BookingMethodItems", 2);
    CBBookIntoVat = FvCheckBox(this, GroupBox4, "CBBookIntoVat", true);
    CBVatBookingMethod = FvList(this, GroupBox4, "CBVatBookingMethod", "BookingMethodItems", 2);
    // The VAT booking method is shown but cannot be changed; UpdateControls keeps it disabled as
    // well.
    CBVatBookingMethod->setEnabled(false);
    targets->addWidget(CBBookIntoPkpir, 0, 0);
    targets->addWidget(CBPkpirBookingMethod, 0, 1);
    targets->addWidget(CBBookIntoVat, 1, 0);
    targets->addWidget(CBVatBookingMethod, 1, 1);
    targets->setColumnStretch(1, 1);
    page->addWidget(GroupBox4);

    auto* notice = new QHBoxLayout;
    NoticeImage = FvNamed(new Vcl::TImage(this, TSSource), "NoticeImage");
    NoticeImage->SetPicture(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    NoticeImage->setAlignment(Qt::AlignTop);
    LNotice = FvLabel(this, TSSource, "LNotice");
    LNotice->setWordWrap(true);
    LNotice->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    notice->addWidget(NoticeImage, 0, Qt::AlignTop);
    notice->addWidget(LNotice, 1);
    page->addLayout(notice, 1);
}

// Builds the page with the document kinds in three groups: general sales, internal documents and
// RR. Each group has its ticks, an account and its VAT qualifications, and UpdateControls enables
// it as a unit.
void TFvConversionWnd::BuildConversionPage()
{
    auto* page = new QVBoxLayout(TSConversion);
    GroupBox3 = FvNamed(new Vcl::TGroupBox(this, TSConversion), "GroupBox3");
    GroupBox3->setTitle(FvConversionText("GroupBox3"));
    page->addWidget(GroupBox3);
    auto* grid = new QGridLayout(GroupBox3);
    // The next free grid row. A label is placed with row and the field beside it with row++, so
    // the label has to come first; a line that spans both columns advances the row itself.
    int row = 0;

    CBVat = FvCheckBox(this, GroupBox3, "CBVat", true);
    CBVatMP = FvCheckBox(this, GroupBox3, "CBVatMP", false);
    CBMargin = FvCheckBox(this, GroupBox3, "CBMargin", false);
    CBCrt = FvCheckBox(this, GroupBox3, "CBCrt", true);
    CBReceipt = FvCheckBox(this, GroupBox3, "CBReceipt", false);
    CBDaily = FvCheckBox(this, GroupBox3, "CBDaily", false);
    auto* kinds = new QGridLayout;
    const Vcl::TCheckBox* generalKinds[] = {CBVat, CBVatMP, CBMargin, CBCrt, CBReceipt, CBDaily};
    for (int i = 0; i < 6; ++i)
        kinds->addWidget(const_cast<Vcl::TCheckBox*>(generalKinds[i]), i / 3, i % 3);
    grid->addLayout(kinds, row++, 0, 1, 2);
    LGeneralSalesAccount = FvLabel(this, GroupBox3, "LGeneralSalesAccount");
    GeneralSalesAccountFrame = FvNamed(new TBookAccountFrame(this, GroupBox3), "GeneralSalesAccountFrame");
    grid->addWidget(LGeneralSalesAccount, row, 0);
    grid->addWidget(GeneralSalesAccountFrame, row++, 1);
    LGeneralSalesVatQualification = FvLabel(this, GroupBox3, "LGeneralSalesVatQualification");
    grid->addWidget(LGeneralSalesVatQualification, row++, 0, 1, 2);
    LDomesticVatQualification = FvLabel(this, GroupBox3, "LDomesticVatQualification");
    DomesticVatQualificationFrame =
        FvNamed(new TVatQualificationFrame(this, GroupBox3), "DomesticVatQualificationFrame");
    grid->addWidget(LDomesticVatQualification, row, 0);
    grid->addWidget(DomesticVatQualificationFrame, row++, 1);
    LICVatQualification = FvLabel(this, GroupBox3, "LICVatQualification");
    ICVatQualificationFrame = FvNamed(new TVatQualificationFrame(this, GroupBox3), "ICVatQualificationFrame");
    grid->addWidget(LICVatQualification, row, 0);
    grid->addWidget(ICVatQualificationFrame, row++, 1);
    LExportVatQualification = FvLabel(this, GroupBox3, "LExportVatQualification");
    ExportVatQualificationFrame =
        FvNamed(new TVatQualificationFrame(this, GroupBox3), "ExportVatQualificationFrame");
    grid->addWidget(LExportVatQualification, row, 0);
    grid->addWidget(ExportVatQualificationFrame, row++, 1);

    Bevel1 = FvNamed(new Vcl::TBevel(this, GroupBox3), "Bevel1");
    grid->addWidget(Bevel1, row++, 0, 1, 2);
    CBInternal = FvCheckBox(this, GroupBox3, "CBInternal", true);
    grid->addWidget(CBInternal, row++, 0, 1, 2);
    LInternalAccount = FvLabel(this, GroupBox3, "LInternalAccount");
    InternalAccountFrame = FvNamed(new TBookAccountFrame(this, GroupBox3), "InternalAccountFrame");
    grid->addWidget(LInternalAccount, row, 0);
    grid->addWidget(InternalAccountFrame, row++, 1);
    LInternalVatQualification = FvLabel(this, GroupBox3, "LInternalVatQualification");
    InternalVatQualificationFrame =
        FvNamed(new TVatQualificationFrame(this, GroupBox3), "InternalVatQualificationFrame");
    grid->addWidget(LInternalVatQualification, row, 0);
    grid->addWidget(InternalVatQualificationFrame, row++, 1);

    Bevel2 = FvNamed(new Vcl::TBevel(this, GroupBox3), "Bevel2");
    grid->addWidget(Bevel2, row++, 0, 1, 2);
    CBRR = FvCheckBox(this, GroupBox3, "CBRR", false);
    grid->addWidget(CBRR, row++, 0, 1, 2);
    LRRAccount = FvLabel(this, GroupBox3, "LRRAccount");
    RRAccountFrame = FvNamed(new TBookAccountFrame(this, GroupBox3), "RRAccountFrame");
    grid->addWidget(LRRAccount, row, 0);
    grid->addWidget(RRAccountFrame, row++, 1);
    LRRVatQualification = FvLabel(this, GroupBox3, "LRRVatQualification");
    RRVatQualificationFrame = FvNamed(new TVatQualificationFrame(this, GroupBox3), "RRVatQualificationFrame");
    grid->addWidget(LRRVatQualification, row, 0);
    grid->addWidget(RRVatQualificationFrame, row++, 1);
    grid->setColumnStretch(1, 1);
    page->addStretch();
}

// The first day of the chosen month: index 1 with the year 2024 gives 1 February 2024. It relies
// on a month being chosen, since an index of -1 would ask for month 0.
TDateTime TFvConversionWnd::GetBeginDate() const
{
    return EncodeDate(UDYear->Position(), CBMonth->ItemIndex() + 1, 1);
}

// The last day of the chosen month, leap years included: February 2024 gives the 29th. The date
// has no time of day, so it marks the start of that day.
TDateTime TFvConversionWnd::GetEndDate() const
{
    const int year = UDYear->Position();
    const int month = CBMonth->ItemIndex() + 1;
    return EncodeDate(year, month, DaysInMonth(year, month));
}

// Sets one bit for each ticked box, at the position of its document type number. The numbers are
// not consecutive: 4 and 6 have no box. With the ticks the window starts with, CBVat, CBCrt and
// CBInternal, the bits 1, 5 and 8 are set.
TFvDocumentKinds TFvConversionWnd::GetDocumentKinds() const
{
    TFvDocumentKinds kinds;
    const std::pair<const Vcl::TCheckBox*, int> boxes[] = {{CBVat, 1},     {CBVatMP, 2},  {CBRR, 3},
                                                           {CBCrt, 5},     {CBReceipt, 7}, {CBInternal, 8},
                                                           {CBMargin, 9},  {CBDaily, 10}};
    for (const auto& [box, type] : boxes)
        if (box->Checked())
            kinds.set(std::size_t(type));
    return kinds;
}

// Like the other account and qualification getters, this answers with the frame's value even when
// the frame is disabled. Whether the value applies depends on GetDocumentKinds.
unsigned TFvConversionWnd::GetGeneralSalesAccount() const
{
    return unsigned(GeneralSalesAccountFrame->GetAccount());
}

unsigned TFvConversionWnd::GetDomesticVatQualification() const
{
    return unsigned(DomesticVatQualificationFrame->GetQualification());
}

unsigned TFvConversionWnd::GetICVatQualification() const
{
    return unsigned(ICVatQualificationFrame->GetQualification());
}

unsigned TFvConversionWnd::GetExportVatQualification() const
{
    return unsigned(ExportVatQualificationFrame->GetQualification());
}

unsigned TFvConversionWnd::GetInternalAccount() const
{
    return unsigned(InternalAccountFrame->GetAccount());
}

unsigned TFvConversionWnd::GetInternalVatQualification() const
{
    return unsigned(InternalVatQualificationFrame->GetQualification());
}

unsigned TFvConversionWnd::GetRRAccount() const
{
    return unsigned(RRAccountFrame->GetAccount());
}

unsigned TFvConversionWnd::GetRRVatQualification() const
{
    return unsigned(RRVatQualificationFrame->GetQualification());
}

// False as well when no book month is set or the month has no book, so the VAT controls stay
// disabled until a VAT-taxable book is known.
bool TFvConversionWnd::BookVatTaxable() const
{
    const Qmdataspace::TBook* book = FBookMonth ? FBookMonth->GetBook() : nullptr;
    return book && book->VatTaxable.GetValue();
}

// Works out every enabled state afresh from the ticks and the book, so it can be called at any
// time and in any order. It only enables and disables; ticks and values stay as they are.
void TFvConversionWnd::UpdateControls()
{
    const bool v = BookVatTaxable();
    const bool g = CBVat->Checked() || CBVatMP->Checked() || CBMargin->Checked() || CBCrt->Checked() ||
                   CBReceipt->Checked() || CBDaily->Checked();
    const bool internal = CBInternal->Checked();
    const bool rr = CBRR->Checked();
    LGeneralSalesAccount->setEnabled(g);
    GeneralSalesAccountFrame->SetEnabled(g);
    // The labels are plain widgets and share one loop, while the frames are switched one by one
    // through their own SetEnabled.
    for (QWidget* control : std::initializer_list<QWidget*>{LGeneralSalesVatQualification, LDomesticVatQualification,
                                                            LICVatQualification, LExportVatQualification})
        control->setEnabled(g && v);
    DomesticVatQualificationFrame->SetEnabled(g && v);
    ICVatQualificationFrame->SetEnabled(g && v);
    ExportVatQualificationFrame->SetEnabled(g && v);
    LInternalAccount->setEnabled(internal);
    InternalAccountFrame->SetEnabled(internal);
    LInternalVatQualification->setEnabled(internal && v);
    InternalVatQualificationFrame->SetEnabled(internal && v);
    LRRAccount->setEnabled(rr);
    RRAccountFrame->SetEnabled(rr);
    LRRVatQualification->setEnabled(rr && v);
    RRVatQualificationFrame->SetEnabled(rr && v);
    CBPkpirBookingMethod->setEnabled(CBBookIntoPkpir->Checked());
    CBBookIntoVat->setEnabled(v);
    CBVatBookingMethod->setEnabled(false);
    // The settings button works only if a maker for the settings page has been registered.
    BSettings->setEnabled(bool(FvImportWindows().MakeSettingsPage));

    // Next needs at least one kind of document and at least one usable target. A ticked VAT
    // register does not count for a book that is not VAT-taxable: with CBBookIntoPkpir off and v
    // false, the button stays disabled whatever kinds are ticked.
    BNext->setEnabled((g || internal || rr) && (CBBookIntoPkpir->Checked() || (CBBookIntoVat->Checked() && v)));
}

// Not empty after mrOk, as BNextClick refuses to end the dialog without a folder.
QString TFvConversionWnd::GetCompanyFolder() const
{
    return FvCompaniesFrame->GetSelectedFolder();
}

bool TFvConversionWnd::GetBookIntoPkpir() const
{
    return CBBookIntoPkpir->Checked();
}

// Turns the list index into the method number: index 1 gives 2, and index 0 or no choice gives 1.
unsigned TFvConversionWnd::GetPkpirBookingMethod() const
{
    return CBPkpirBookingMethod->ItemIndex() == 1 ? 2u : 1u;
}

// Reads the tick alone. It agrees with the book because DoShow clears the tick for a book that is
// not VAT-taxable and UpdateControls then keeps the box disabled.
bool TFvConversionWnd::GetBookIntoVat() const
{
    return CBBookIntoVat->Checked();
}

// Neither the constructor nor DoShow loads the companies. Until this is called the list is empty
// and Next ends in the error message.
void TFvConversionWnd::ReloadCompanies()
{
    FvCompaniesFrame->LoadCompanies();
}

// Prepares the window for each showing. The accounts and qualifications are filled in only the
// first time, so the user's later choices survive, while the year and month follow the book month
// every time.
void TFvConversionWnd::DoShow()
{
    TBaseForm::DoShow();
    // The flag is static, so it belongs to the class and not to one window, which fits the single
    // window that FvConversionWnd keeps.
    if (!FDefaultsApplied) {
        GeneralSalesAccountFrame->SetAccount(int(Settings()->BookItemSalesAccount()));
        DomesticVatQualificationFrame->SetQualification(int(Settings()->BookItemSalesVatQualification()));
        ICVatQualificationFrame->SetQualification(4);
        ExportVatQualificationFrame->SetQualification(8);
        InternalAccountFrame->SetAccount(6);
        InternalVatQualificationFrame->SetQualification(64);
        RRAccountFrame->SetAccount(3);
        RRVatQualificationFrame->SetQualification(1024);
        FDefaultsApplied = true;
    }
    // Without a book the year stays as the last showing left it. The text is written after the
    // position, so that it shows the value UDYear actually holds.
    if (const Qmdataspace::TBook* book = FBookMonth ? FBookMonth->GetBook() : nullptr) {
        UDYear->SetPosition(book->Year.GetValue());
        EYearM->setText(QString::number(UDYear->Position()));
    }
    if (FBookMonth)
        CBMonth->SetItemIndex(int(FBookMonth->MonthNumber.GetValue()) - 1);
    // Has to come before UpdateControls, which reads this tick for the state of Next.
    if (!BookVatTaxable())
        CBBookIntoVat->SetChecked(false);
    // Needed on every showing, since the book may differ from the last one and the changes above
    // send no clicked signal.
    UpdateControls();
    PageControl->setCurrentWidget(TSSource);
}

// With no folder chosen, the modal result is left unset, so the window stays open, and the page
// with the company list comes to the front.
void TFvConversionWnd::BNextClick()
{
    if (FvCompaniesFrame->GetSelectedFolder().isEmpty()) {
        ErrorMsg(FvConversionText("ErrorNoFvDirectory"));
        PageControl->setCurrentWidget(TSSource);
        return;
    }
    SetModalResult(Vcl::mrOk);
}

void TFvConversionWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

// Opens the settings over this window. Cancelling leaves the company list and the current choice
// untouched.
void TFvConversionWnd::BSettingsClick()
{
    TFvSettingsWnd* settings = FvSettingsWnd();
    if (Vcl::ShowModalOver(*settings, this) != Vcl::mrOk)
        return;
    // The save hook is optional and is skipped when nobody has set it.
    if (BookWindows().SaveSettings)
        BookWindows().SaveSettings(false);
    // The Ordwell folder may have changed, so the list is built again. The company picked before
    // is not kept: LoadCompanies chooses the entry anew.
    FvCompaniesFrame->LoadCompanies();
}

// Gives the same window on every call, so ticks, accounts and the loaded companies persist between
// uses. The caller must not delete it.
TFvConversionWnd* FvConversionWnd()
{
    return WindowMadeOnFirstUse<TFvConversionWnd>();
}
