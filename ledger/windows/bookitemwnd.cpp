/*
 * Edits one book entry in a modal dialog, working directly on the entry and keeping a copy for
 * undoing. LoadItem needs Item to be set; it takes the backup, fills the controls and lets
 * UpdateControls settle what is visible and enabled. Saving only sets the modal result:
 * FormCloseQuery then has ControlsToObject write and check the values, and a refusal keeps the
 * window open. Any other way of closing copies Backup over the entry. The template and equipment
 * buttons and the VAT frame also write the controls into the entry part way through, which the
 * backup undoes as well.
 */
#include "ledger/windows/bookitemwnd.h"

#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "ledger/windows/partnerslistframe.h"
#include "ledger/windows/stocktakingtypeframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "ledger/windows/vatsalestypeframe.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/specialvatqualifications_v17wnd.h"
#include "vat/entry/vatitemsframe.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <memory>

VCL_DEFINE_CLASS(TBookItemWnd, TBaseForm::StaticClass())

using Qmdataspace::TBookItem;

namespace {

constexpr const char* kBookItemWndSection = "BOOKITEMWND";
// The state of an open month.
constexpr unsigned kBookItemOpenMonth = 3;

QString BookItemWndText(const char* key)
{
    return QDX_LngStrW(kBookItemWndSection, key);
}

// Makes a control whose name is also its text key. The branches are chosen at compile time because
// only a group box has setTitle; an edit matches neither branch, so its content stays empty.
template <class TControl>
TControl* BookItemWndControl(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    const QString text = BookItemWndText(name);
    if (!text.isEmpty()) {
        if constexpr (std::is_base_of_v<QGroupBox, TControl>)
            control->setTitle(text);
        else if constexpr (std::is_base_of_v<QLabel, TControl> || std::is_base_of_v<QAbstractButton, TControl>)
            control->setText(text);
    }
    return control;
}

// A date frame gets only a name and no text; its caption is a separate label made beside it.
TTDateFrame* BookItemWndDate(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* frame = new TTDateFrame(owner, parent);
    frame->SetName(QString::fromLatin1(name));
    return frame;
}

// A warning the user answers with Yes or No; only Yes goes on.
bool BookItemWndGoOn(const char* key)
{
    return MsgBox(BookItemWndText(key), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) == Vcl::IDYES;
}

// Reads a money field to two decimals: 12.3456 becomes 12.35. Templates may hold four decimals,
// but an entry is stored with no more than two.
Currency BookItemWndAmount(const Vcl::TEdit* edit)
{
    return RoundMoney(TextToCurr(edit->text()), 2);
}

} // namespace

TBookItemWnd::TBookItemWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("BookItemWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(BookItemWndText("Caption"));
    SetClientSize(980, 720);
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // Left column: the document and its booking.
    GBDocument = BookItemWndControl<Vcl::TGroupBox>(this, this, "GBDocument");
    auto* doc = new QGridLayout(GBDocument);
    LItemPos = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LItemPos");
    EItemPos = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EItemPos");
    // The position is shown but not typed: ControlsToObject does not read this field, and the
    // numbers come from renumbering the months' entries. The grey base colour marks it as such.
    EItemPos->setReadOnly(true);
    EItemPos->setFixedWidth(60);
    QPalette grey = EItemPos->palette();
    grey.setColor(QPalette::Base, Vcl::clSilver);
    EItemPos->setPalette(grey);
    LEventDate = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LEventDate");
    EventDateFrame = BookItemWndDate(this, GBDocument, "EventDateFrame");
    LDocumentSeqno = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LDocumentSeqno");
    EDocumentSeqno = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EDocumentSeqno");
    EDocumentSeqno->SetMaxLength(128);
    doc->addWidget(LItemPos, 0, 0);
    doc->addWidget(LEventDate, 0, 1);
    doc->addWidget(LDocumentSeqno, 0, 2);
    doc->addWidget(EItemPos, 1, 0);
    doc->addWidget(EventDateFrame, 1, 1);
    doc->addWidget(EDocumentSeqno, 1, 2);
    LEventDescription = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LEventDescription");
    EEventDescription = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EEventDescription");
    EEventDescription->SetMaxLength(255);
    doc->addWidget(LEventDescription, 2, 0, 1, 3);
    doc->addWidget(EEventDescription, 3, 0, 1, 3);
    LAmount = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LAmount");
    EAmount = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EAmount");
    EAmount->setAlignment(Qt::AlignRight);
    LBookAccount = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LBookAccount");
    BookAccountFrame = new TBookAccountFrame(this, GBDocument);
    BookAccountFrame->SetName(QStringLiteral("BookAccountFrame"));
    doc->addWidget(LAmount, 4, 0, 1, 2);
    doc->addWidget(LBookAccount, 4, 2);
    doc->addWidget(EAmount, 5, 0, 1, 2);
    doc->addWidget(BookAccountFrame, 5, 2);
    LResearchAndDevelopmentDescription =
        BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LResearchAndDevelopmentDescription");
    EResearchAndDevelopmentDescription =
        BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EResearchAndDevelopmentDescription");
    EResearchAndDevelopmentDescription->SetMaxLength(255);
    doc->addWidget(LResearchAndDevelopmentDescription, 6, 0, 1, 3);
    doc->addWidget(EResearchAndDevelopmentDescription, 7, 0, 1, 3);
    LRemarks = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LRemarks");
    ERemarks = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "ERemarks");
    ERemarks->SetMaxLength(255);
    doc->addWidget(LRemarks, 8, 0, 1, 3);
    doc->addWidget(ERemarks, 9, 0, 1, 3);
    LFreeColumn = BookItemWndControl<Vcl::TLabel>(this, GBDocument, "LFreeColumn");
    EFreeColumn = BookItemWndControl<Vcl::TEdit>(this, GBDocument, "EFreeColumn");
    EFreeColumn->SetMaxLength(255);
    EFreeColumn->setAlignment(Qt::AlignRight);
    doc->addWidget(LFreeColumn, 10, 0, 1, 2);
    doc->addWidget(EFreeColumn, 10, 2);
    CBInvestment = BookItemWndControl<Vcl::TCheckBox>(this, GBDocument, "CBInvestment");
    doc->addWidget(CBInvestment, 11, 0, 1, 3);
    CBStockTaking = BookItemWndControl<Vcl::TCheckBox>(this, GBDocument, "CBStockTaking");
    doc->addWidget(CBStockTaking, 12, 0, 1, 2);
    StockTakingTypeFrame = TStaticDictionaryListFrame::Create<TStockTakingTypeFrame>(this, GBDocument);
    StockTakingTypeFrame->SetName(QStringLiteral("StockTakingTypeFrame"));
    doc->addWidget(StockTakingTypeFrame, 12, 2);
    CBSelectedPartnerOnly = BookItemWndControl<Vcl::TCheckBox>(this, GBDocument, "CBSelectedPartnerOnly");
    doc->addWidget(CBSelectedPartnerOnly, 13, 0, 1, 2);
    PartnersFrame = new TPartnersListFrame(this, GBDocument);
    PartnersFrame->SetName(QStringLiteral("PartnersFrame"));
    doc->addWidget(PartnersFrame, 13, 2);
    doc->setColumnStretch(2, 1);
    left->addWidget(GBDocument);

    GBActions = BookItemWndControl<Vcl::TGroupBox>(this, this, "GBActions");
    auto* actions = new QHBoxLayout(GBActions);
    BSaveAsTemplate = BookItemWndControl<Vcl::TButton>(this, GBActions, "BSaveAsTemplate");
    BAddToEquipment = BookItemWndControl<Vcl::TButton>(this, GBActions, "BAddToEquipment");
    actions->addWidget(BSaveAsTemplate);
    actions->addWidget(BAddToEquipment);
    actions->addStretch();
    left->addWidget(GBActions);
    left->addStretch();

    // Right column: the counterparty and the VAT part.
    GBCustomer = BookItemWndControl<Vcl::TGroupBox>(this, this, "GBCustomer");
    auto* customer = new QVBoxLayout(GBCustomer);
    CustomerFrame = new TCustomerFrame(this, GBCustomer);
    CustomerFrame->SetName(QStringLiteral("CustomerFrame"));
    CBUndefinedCustomer = BookItemWndControl<Vcl::TCheckBox>(this, GBCustomer, "CBUndefinedCustomer");
    customer->addWidget(CustomerFrame);
    customer->addWidget(CBUndefinedCustomer);
    right->addWidget(GBCustomer);

    GBVat = BookItemWndControl<Vcl::TGroupBox>(this, this, "GBVat");
    auto* vat = new QGridLayout(GBVat);
    CBSkipVatAccounting = BookItemWndControl<Vcl::TCheckBox>(this, GBVat, "CBSkipVatAccounting");
    vat->addWidget(CBSkipVatAccounting, 0, 0, 1, 3);
    LVatQualification = BookItemWndControl<Vcl::TLabel>(this, GBVat, "LVatQualification");
    VatQualificationFrame = new TVatQualificationFrame(this, GBVat);
    VatQualificationFrame->SetName(QStringLiteral("VatQualificationFrame"));
    BSpecialVatQualifications = BookItemWndControl<Vcl::TButton>(this, GBVat, "BSpecialVatQualifications");
    vat->addWidget(LVatQualification, 1, 0);
    vat->addWidget(VatQualificationFrame, 1, 1);
    vat->addWidget(BSpecialVatQualifications, 1, 2);
    VatItemsFrame = new TVatItemsFrame(this, GBVat);
    VatItemsFrame->setMinimumHeight(150);
    vat->addWidget(VatItemsFrame, 2, 0, 1, 3);
    // Pairs each label and frame member with its name, so that one loop can create both and store
    // them through the pointers. A new date needs only a line here, as the grid rows are counted.
    const struct {
        Vcl::TLabel** Label;
        TTDateFrame** Frame;
        const char* LabelName;
        const char* FrameName;
    } dates[] = {{&LVatDate, &VatDateFrame, "LVatDate", "VatDateFrame"},
                 {&LInvoiceDate, &InvoiceDateFrame, "LInvoiceDate", "InvoiceDateFrame"},
                 {&LReceptionDate, &ReceptionDateFrame, "LReceptionDate", "ReceptionDateFrame"},
                 {&LDateOfSale, &DateOfSaleFrame, "LDateOfSale", "DateOfSaleFrame"}};
    // Rows 0 to 2 hold the skip box, the qualification and the items. The four dates take rows 3
    // to 6, which leaves row at 7 for the sales type below.
    int row = 3;
    for (const auto& date : dates) {
        *date.Label = BookItemWndControl<Vcl::TLabel>(this, GBVat, date.LabelName);
        *date.Frame = BookItemWndDate(this, GBVat, date.FrameName);
        vat->addWidget(*date.Label, row, 0);
        vat->addWidget(*date.Frame, row, 1, 1, 2);
        ++row;
    }
    LVatSalesType = BookItemWndControl<Vcl::TLabel>(this, GBVat, "LVatSalesType");
    VatSalesTypeFrame = new TVatSalesTypeFrame(this, GBVat);
    VatSalesTypeFrame->SetName(QStringLiteral("VatSalesTypeFrame"));
    vat->addWidget(LVatSalesType, row, 0);
    vat->addWidget(VatSalesTypeFrame, row, 1, 1, 2);
    vat->setColumnStretch(1, 1);
    right->addWidget(GBVat, 1);

    PButtons = new Vcl::TPanel(this, this);
    PButtons->SetName(QStringLiteral("PButtons"));
    PButtons->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* buttons = new QHBoxLayout(PButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    BSave = BookItemWndControl<Vcl::TButton>(this, PButtons, "BSave");
    BCancel = BookItemWndControl<Vcl::TButton>(this, PButtons, "BCancel");
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    outer->addWidget(PButtons);
    SetCancelButton(BCancel);

    // Attached only after all controls are made, because the handlers reach across both columns: a
    // change of account, for example, runs UpdateControls, which reads the VAT controls.
    BookAccountFrame->OnChange = [this](TValueListFrame* sender) { OnAccountChanged(sender); };
    VatItemsFrame->OnBeforeAdd = [this](TVatItemsFrame* sender) { OnBeforeAsInBook(sender); };
    VatItemsFrame->AsInBookVisible = true;
    VatQualificationFrame->OnChange = [this](TValueListFrame* sender) { OnVatQualificationChanged(sender); };
    EventDateFrame->OnChange = [this](TTDateFrame* sender) { OnEventDateChanged(sender); };
    // These four dates cannot be cleared by the user; the date of sale can, so it is the one that
    // may be left empty.
    for (TTDateFrame* frame : {EventDateFrame, VatDateFrame, InvoiceDateFrame, ReceptionDateFrame})
        frame->SetClearVisible(false);
    DateOfSaleFrame->SetClearVisible(true);

    // Qt emits clicked for the user's action and not for setChecked, so the values LoadItem puts
    // into the boxes do not run the click handlers below.
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    connect(CBSelectedPartnerOnly, &QCheckBox::clicked, this, [this] { CBSelectedPartnerOnlyClick(); });
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this, [this] { CBSelectedPartnerOnlyClick(); });
    connect(CBStockTaking, &QCheckBox::clicked, this, [this] { CBStockTakingClick(); });
    connect(CBInvestment, &QCheckBox::clicked, this, [this] { CBInvestmentClick(); });
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this, [this] { CBUndefinedCustomerClick(); });
    connect(BSpecialVatQualifications, &QPushButton::clicked, this, [this] { BSpecialVatQualificationsClick(); });
    connect(BSaveAsTemplate, &QPushButton::clicked, this, [this] { BSaveAsTemplateClick(); });
    connect(BAddToEquipment, &QPushButton::clicked, this, [this] { BAddToEquipmentClick(); });
    OnCloseQuery = [this](Vcl::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// Frees the backup, which this window owns. Item is not deleted here; it belongs to its book.
TBookItemWnd::~TBookItemWnd()
{
    FormDestroy();
}

// Null when no entry is set or the entry has no book yet. Company and IsPartnership build on this,
// so callers must be ready for null as well.
Qmdataspace::TBook* TBookItemWnd::Book() const
{
    return Item ? Item->GetBook() : nullptr;
}

Qmdataspace::TCompany* TBookItemWnd::Company() const
{
    Qmdataspace::TBook* book = Book();
    return book ? book->GetCompany() : nullptr;
}

// A missing entry, book or company counts as no partnership. The partner controls are then hidden
// and ControlsToObject clears the partner fields.
bool TBookItemWnd::IsPartnership() const
{
    const Qmdataspace::TCompany* company = Company();
    return company && company->IsPartnership.GetValue();
}

// Resets the pointer because a null Backup is what tells FormCloseQuery that there is nothing to
// restore. Calling it twice does no harm.
void TBookItemWnd::FreeBackup()
{
    delete Backup;
    Backup = nullptr;
}

// Shows Item in the controls. With makeBackup true the present state becomes the one that
// cancelling returns to; with false the earlier backup stays, so cancelling still goes back to the
// older state.
void TBookItemWnd::LoadItem(bool makeBackup)
{
    if (!Item)
        return;
    const Qmdataspace::TBookMonth* month = Item->GetMonth();
    // Only an entry in an open month, status 3, can be changed. An entry without a month, or in a
    // month with any other status, is read-only.
    FReadOnly = !month || month->Status.GetValue() != kBookItemOpenMonth;
    if (makeBackup) {
        FreeBackup();
        // Taken before any control can write to the entry. FormCloseQuery copies it back with the
        // same second argument.
        Backup = new TBookItem;
        Backup->Assign(*Item, false);
    }
    Qmdataspace::TVatRecord* record = Item->GetVatRecord();
    {
        // While this is true, the stock-taking, partner and investment handlers do nothing, so
        // that loaded values do not adjust each other half way through. The rollback restores the
        // old value at the end of the block, even on an exception.
        QScopedValueRollback<bool> updating(FUpdating, true);
        const int position = Item->Position.GetValue();
        // Position 0 means that the entry has no number yet, and the field is left blank instead
        // of showing 0.
        EItemPos->setText(position == 0 ? QString() : QString::number(position));
        // The event date goes in before the VAT dates. Its change handler copies it into them, so
        // in the other order it could overwrite the record's own dates.
        EventDateFrame->SetDate(Item->EventDate.GetValue());
        EDocumentSeqno->setText(Item->DocumentNumber.GetValue());
        EEventDescription->setText(Item->Description.GetValue());
        EAmount->setText(CurrToDisplayStr(Item->Amount.GetValue(), 2, true, false));
        BookAccountFrame->SetAccount(int(Item->Account.GetValue()));
        EResearchAndDevelopmentDescription->setText(Item->ResearchDescription.GetValue());
        ERemarks->setText(Item->Remarks.GetValue());
        EFreeColumn->setText(CurrToDisplayStr(Item->FreeColumn.GetValue(), 2, true, false));
        // Stock-taking and the single partner exclude each other. Should an entry hold both,
        // stock-taking wins and the partner box is shown unticked.
        CBSelectedPartnerOnly->setChecked(Item->SelectedPartnerOnly.GetValue() && !Item->StockTaking.GetValue());
        // The order matters: the frame needs the company's partners before it can load them, and
        // the rows must be there before one is selected by id. Without a company the list is null.
        PartnersFrame->Partners = Company() ? Company()->GetPartners() : nullptr;
        PartnersFrame->LoadPartners();
        PartnersFrame->SelectById(Item->PartnerId.GetValue());
        CBInvestment->setChecked(Item->Investment.GetValue());
        CBStockTaking->setChecked(Item->StockTaking.GetValue());
        StockTakingTypeFrame->SelectId(int(Item->StockTakingType.GetValue()));
        // The frame is given the entry's own customer, so it must be pointed at the new one on
        // every load, since the window is reused for other entries.
        CustomerFrame->FCustomer = Item->GetCustomer();
        CustomerFrame->ObjectToControls();
        CBUndefinedCustomer->setChecked(Item->UndefinedCustomer.GetValue());
        CBSkipVatAccounting->setChecked(record->OutsideVat.GetValue());
        // The frame gets the record's own list; ControlsToObject therefore copies no items back.
        VatItemsFrame->SetObjectList(record->GetItems());
        VatItemsFrame->Rebuild();
        VatItemsFrame->ArrangeView();
        VatDateFrame->SetDate(record->VatDate.GetValue());
        InvoiceDateFrame->SetDate(record->IssueDate.GetValue());
        ReceptionDateFrame->SetDate(record->ReceptionDate.GetValue());
        DateOfSaleFrame->SetDate(record->SaleDate.GetValue());
        VatQualificationFrame->SetQualification(int(record->Qualification.GetValue()));
        VatSalesTypeFrame->SetSalesType(int(record->SalesType.GetValue()));
    }
    UpdateControls();
    // Set on each load, not only for read-only entries, because the window is reused and would
    // otherwise keep the caption of the entry shown before.
    SetCaption(BookItemWndText(FReadOnly ? "ReadOnlyCaption" : "Caption"));
}

// Works out what is visible and enabled from the controls, the entry's book and company, and
// FReadOnly. It changes no values, so it can be called after any change.
void TBookItemWnd::UpdateControls()
{
    const bool skip = CBSkipVatAccounting->isChecked();
    const unsigned qualification = unsigned(VatQualificationFrame->GetQualification());
    const bool research = BookAccountFrame->GetAccount() == Qmdataspace::akResearchCosts;
    LResearchAndDevelopmentDescription->setEnabled(research);
    EResearchAndDevelopmentDescription->setEnabled(research);
    const bool partnership = IsPartnership();
    CBSelectedPartnerOnly->setVisible(partnership);
    // The partner list needs both a partnership and the ticked box; the box itself is hidden for
    // other companies.
    PartnersFrame->setVisible(partnership && CBSelectedPartnerOnly->isChecked());
    CustomerFrame->SetEnabled(!CBUndefinedCustomer->isChecked());
    StockTakingTypeFrame->SetEnabled(CBStockTaking->isChecked());
    const Qmdataspace::TBook* book = Book();
    // In a book without VAT the whole group disappears. ControlsToObject still reads the hidden
    // controls, which hold what LoadItem put there.
    GBVat->setVisible(book && book->VatTaxable.GetValue());
    for (QWidget* label : std::initializer_list<QWidget*>{LVatQualification, LVatDate, LInvoiceDate})
        label->setEnabled(!skip);
    // The frames disable their fields and buttons with themselves, so that these are drawn
    // disabled too.
    VatQualificationFrame->SetEnabled(!skip);
    VatDateFrame->SetEnabled(!skip);
    InvoiceDateFrame->SetEnabled(!skip);
    VatItemsFrame->SetEnabled(!skip);
    // Special qualifications are offered for books from 2017 on: with the year 2016 the button
    // stays disabled, with 2017 it is enabled unless VAT accounting is skipped.
    BSpecialVatQualifications->setEnabled(!skip && book && book->Year.GetValue() > 2016);
    // The reception date and the sales type belong to acquisitions, and the date of sale below to
    // the sales register. A disabled field keeps its value and is still stored.
    const bool acquisition = !skip && Qmdataspace::IsAcquisitionQualification(qualification);
    LReceptionDate->setEnabled(acquisition);
    ReceptionDateFrame->SetEnabled(acquisition);
    LVatSalesType->setEnabled(acquisition);
    VatSalesTypeFrame->SetEnabled(acquisition);
    const bool sales = !skip && Qmdataspace::IsSalesRegisterQualification(qualification);
    LDateOfSale->setEnabled(sales);
    DateOfSaleFrame->SetEnabled(sales);
    // A read-only entry can be looked at but not saved, used for a template or added to the
    // equipment. What is left is to close the window, which restores the backup.
    for (QWidget* control : std::initializer_list<QWidget*>{BSave, BSaveAsTemplate, BAddToEquipment})
        control->setEnabled(!FReadOnly);
}

// Writes all controls into the entry and, with validate true, then runs the checks. A false answer
// therefore does not mean that the entry is unchanged; the backup is what undoes it.
bool TBookItemWnd::ControlsToObject(bool validate)
{
    // A read-only entry is refused only when validating, that is on saving. Without validation the
    // values are still written, as the VAT frame's handler needs them.
    if (!Item || (validate && FReadOnly))
        return false;
    Qmdataspace::TVatRecord* record = Item->GetVatRecord();
    Item->EventDate.SetValue(EventDateFrame->GetDate());
    Item->DocumentNumber.SetValue(Trim(EDocumentSeqno->text()));
    Item->Description.SetValue(Trim(EEventDescription->text()));
    Item->Amount.SetValue(BookItemWndAmount(EAmount));
    const int account = BookAccountFrame->GetAccount();
    Item->Account.SetValue(unsigned(account));
    // The description is kept only with the research costs column; moving the entry to another
    // column empties it when the values are written.
    Item->ResearchDescription.SetValue(account == Qmdataspace::akResearchCosts
                                           ? EResearchAndDevelopmentDescription->text()
                                           : QString());
    Item->Remarks.SetValue(Trim(ERemarks->text()));
    Item->FreeColumn.SetValue(BookItemWndAmount(EFreeColumn));
    if (IsPartnership()) {
        // Keeps the same exclusion as LoadItem: a stock-taking entry is not stored as belonging to
        // a single partner, even if both boxes were ticked.
        Item->SelectedPartnerOnly.SetValue(CBSelectedPartnerOnly->isChecked() && !CBStockTaking->isChecked());
        Item->PartnerId.SetValue(PartnersFrame->GetSelectedId());
    } else {
        // Outside a partnership the partner data is reset, so nothing from an earlier state stays
        // in the entry behind hidden controls.
        Item->SelectedPartnerOnly.SetValue(false);
        Item->PartnerId.SetValue(0);
    }
    Item->Investment.SetValue(CBInvestment->isChecked());
    Item->StockTaking.SetValue(CBStockTaking->isChecked());
    Item->StockTakingType.SetValue(unsigned(StockTakingTypeFrame->GetSelectedId()));
    Item->UndefinedCustomer.SetValue(CBUndefinedCustomer->isChecked());
    // For an undefined customer the details are cleared instead of being read, so the entry does
    // not keep a customer it claims not to have.
    if (!CBUndefinedCustomer->isChecked())
        CustomerFrame->ControlsToObject();
    else if (Qmdataspace::TCustomer* customer = Item->GetCustomer())
        customer->ClearValues();
    record->OutsideVat.SetValue(CBSkipVatAccounting->isChecked());
    VatItemsFrame->ValidateRows(true);
    record->Qualification.SetValue(unsigned(VatQualificationFrame->GetQualification()));
    record->VatDate.SetValue(VatDateFrame->GetDate());
    record->IssueDate.SetValue(InvoiceDateFrame->GetDate());
    record->ReceptionDate.SetValue(ReceptionDateFrame->GetDate());
    record->SaleDate.SetValue(DateOfSaleFrame->GetDate());
    record->SalesType.SetValue(unsigned(VatSalesTypeFrame->GetSalesType()));
    // The callers that need only the current values stop here, with no messages and no storing of
    // the customer.
    if (!validate)
        return true;

    // The one check that cannot be waved through: a stock-taking entry needs a type, and 0 means
    // that none is chosen. The checks after it ask, and Yes goes on.
    if (Item->StockTaking.GetValue() && Item->StockTakingType.GetValue() == 0) {
        ErrorMsg(BookItemWndText("ErrorStockTakingType"));
        return false;
    }
    const Qmdataspace::TBookMonth* month = Item->GetMonth();
    const Qmdataspace::TBook* book = Book();
    const QDate eventDate = DateTimeToQDate(Item->EventDate.GetValue());
    // Compares the date with the month and year of the book: in March 2024, a date of 2 April 2024
    // gives 4 against 3 and raises the question. Without a month or book there is nothing to
    // compare.
    if (month && book
        && (eventDate.month() != month->MonthNumber.GetValue() || eventDate.year() != book->Year.GetValue())
        && !BookItemWndGoOn("WarningEventDate"))
        return false;
    // A missing number passes without a question only when the entry is both an investment and
    // outside VAT; with just one of the two the user is asked.
    if (Item->DocumentNumber.GetValue().isEmpty() && !(Item->Investment.GetValue() && record->OutsideVat.GetValue())
        && !BookItemWndGoOn("WarningNoDocumentNumber"))
        return false;
    if (Item->Description.GetValue().isEmpty() && !BookItemWndGoOn("WarningNoDescription"))
        return false;
    Qmdataspace::TCustomer* customer = Item->GetCustomer();
    // The customer is checked only when the entry is meant to have one. The undefined box switches
    // this question off.
    const bool definedCustomer = !Item->UndefinedCustomer.GetValue() && customer;
    if (definedCustomer && !customer->IsIdentified() && !BookItemWndGoOn("WarningCustomer"))
        return false;
    // Stands after all the checks, so that a customer is stored only from an entry the user has
    // really accepted.
    if (Settings()->CustomersAutoSave())
        AutoSaveBookItemCustomer(*Item);
    return true;
}

// Every closing passes through here. After Save the answer of ControlsToObject decides, and false
// keeps the window open for corrections.
void TBookItemWnd::FormCloseQuery(Vcl::TComponent*, bool& canClose)
{
    if (ModalResult() == Vcl::mrOk) {
        // Backup is kept even when this fails, because the values are already in the entry:
        // cancelling after a refused save must still bring the old ones back.
        canClose = ControlsToObject(true);
        return;
    }
    // Any other way out leaves the entry as it was when the editor took it.
    if (Backup && Item) {
        // The backup is freed once restored, so a repeated close request finds none and leaves the
        // entry alone.
        Item->Assign(*Backup, false);
        FreeBackup();
    }
    canClose = true;
}

// Writes nothing itself; the entry is read from the controls and checked in FormCloseQuery when
// the window tries to close.
void TBookItemWnd::BSaveClick()
{
    SetModalResult(Vcl::mrOk);
}

void TBookItemWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TBookItemWnd::DoShow()
{
    FormShow();
}

// Starts in the document number. The test comes first because focus makes no sense on a field that
// is hidden or disabled.
void TBookItemWnd::FormShow()
{
    if (EDocumentSeqno->isEnabled() && EDocumentSeqno->isVisible())
        EDocumentSeqno->setFocus();
}

void TBookItemWnd::FormDestroy()
{
    FreeBackup();
}

// Carries the event date over to the four VAT dates, replacing whatever they held: choosing 5
// March puts 5 March in all of them. For an investment the dates are independent and stay as they
// are.
void TBookItemWnd::OnEventDateChanged(TTDateFrame*)
{
    if (CBInvestment->isChecked())
        return;
    const TDateTime date = EventDateFrame->GetDate();
    for (TTDateFrame* frame : {VatDateFrame, InvoiceDateFrame, DateOfSaleFrame, ReceptionDateFrame})
        frame->SetDate(date);
}

// Writes the controls into the entry before the VAT frame adds its row, so that the row can follow
// the present amount and account. Validation is off, as the entry may still be incomplete.
void TBookItemWnd::OnBeforeAsInBook(TVatItemsFrame*)
{
    ControlsToObject(false);
}

void TBookItemWnd::OnVatQualificationChanged(TValueListFrame*)
{
    UpdateControls();
}

// The research description depends on the chosen account, so its label and field have to be
// enabled or disabled again.
void TBookItemWnd::OnAccountChanged(TValueListFrame*)
{
    UpdateControls();
}

void TBookItemWnd::CBInvestmentClick()
{
    if (!FUpdating)
        UpdateControls();
}

void TBookItemWnd::CBUndefinedCustomerClick()
{
    UpdateControls();
}

// Ticking stock-taking drops the partner choice, since the two exclude each other. Index -1 leaves
// the combo box with nothing selected. Unticking does not bring the partner back.
void TBookItemWnd::CBStockTakingClick()
{
    if (FUpdating)
        return;
    if (CBStockTaking->isChecked()) {
        QScopedValueRollback<bool> updating(FUpdating, true);
        PartnersFrame->CBPartners->setCurrentIndex(-1);
        CBSelectedPartnerOnly->setChecked(false);
    }
    UpdateControls();
}

// The opposite direction of CBStockTakingClick: choosing a single partner unticks stock-taking and
// resets its type to 0, so whichever box was ticked last wins.
void TBookItemWnd::CBSelectedPartnerOnlyClick()
{
    if (FUpdating)
        return;
    if (CBStockTaking->isChecked() && CBSelectedPartnerOnly->isChecked()) {
        QScopedValueRollback<bool> updating(FUpdating, true);
        CBStockTaking->setChecked(false);
        StockTakingTypeFrame->SelectId(0);
    }
    UpdateControls();
}

// The dialog's answer goes straight into the VAT record, as no control here holds it and
// ControlsToObject does not write it.
void TBookItemWnd::BSpecialVatQualificationsClick()
{
    if (!Item)
        return;
    Qmdataspace::TVatRecord* record = Item->GetVatRecord();
    record->SpecialQualifications.SetValue(EditSpecialVatQualifications(record->SpecialQualifications.GetValue(), this));
}

// Makes a template from what the controls show now, not from the entry as last saved. The values
// are written without checks, so an incomplete entry can serve as a template.
void TBookItemWnd::BSaveAsTemplateClick()
{
    if (FReadOnly || !Item)
        return;
    ControlsToObject(false);
    // Owned here and destroyed when the method returns; ShowDocumentWnd gets a plain pointer and
    // must be finished with it by then.
    auto bookItemTemplate = std::make_unique<Qmdataspace::TBookItemTemplate>();
    bookItemTemplate->AssignFromBookItem(*Item);
    ShowDocumentWnd(bookItemTemplate.get(), BookItemTemplateWnd(), this);
}

// Creates an equipment item from the entry in stages: write the controls, confirm an unusual
// account, store the entry if it is new, then edit the item in its own window. Each refusal ends
// the method, but stages already done stay done.
void TBookItemWnd::BAddToEquipmentClick()
{
    if (FReadOnly || !Item)
        return;
    ControlsToObject(false);
    // Equipment normally comes from a cost, so an entry booked to a revenue account needs the
    // user's confirmation.
    if (Qmdataspace::IsRevenueBookAccount(Item->Account.GetValue())
        && !ConfirmMsg(BookItemWndText("ConfirmEquipmentFromSale")))
        return;
    // Id 0 means that the entry has not been stored yet. It is stored first, so that the equipment
    // item is made from an entry that has its id.
    if (Item->GetId() == 0) {
        if (!ConfirmMsg(BookItemWndText("ConfirmSaveFirst")))
            return;
        Qmdataspace::TBook* book = Book();
        if (!book)
            return;
        Item->SetInserted(true);
        // Renumbering comes before the update, so that the book is stored with the final
        // positions, including that of the new entry.
        if (book->GetMonths())
            book->GetMonths()->RenumberAllPositions();
        Datacore::RequireDataServerLink().UpdateObject(*book, false, nullptr);
        // Shows the new position and replaces the backup. With the old one, cancelling would put
        // back the state from before the entry was stored.
        LoadItem(true);
    }
    // The program-wide record: the book window keeps its links to the entries when entries
    // move, so the item must live there and not in a copy of its own.
    Qmdataspace::TEquipmentRecord* record = &Qmdataspace::GetEquipmentRecord();
    // An empty list is taken as not loaded yet. A record that really has no items is simply loaded
    // again on the next call.
    if (record->GetItems()->GetCount() == 0)
        Datacore::RequireDataServerLink().LoadObject(*record, 0);
    Qmdataspace::TEquipmentRecordItemsList* items = record->GetItems();
    // The item is in the shared list from this moment, before the user has confirmed anything, so
    // each way out without saving has to remove it again.
    auto* equipmentItem = static_cast<Qmdataspace::TEquipmentRecordItem*>(items->AddNew());
    equipmentItem->AssignFromBookItem(*Item);
    equipmentItem->SetInserted(true);
    TEquipmentRecordItemWnd* editor = EquipmentRecordItemWnd();
    editor->Item = equipmentItem;
    editor->LoadItem();
    // Cancelling takes back only the equipment item. A new entry stored above remains in the book.
    if (Vcl::ShowModalOver(*editor, this) != Vcl::mrOk) {
        items->Remove(equipmentItem);
        return;
    }
    // The book and the record wait in the store for the book window, which writes the data file
    // when it closes.
    Datacore::RequireDataServerLink().UpdateObject(*record, false, nullptr);
}

// One window serves all entries, so Item has to be set and LoadItem called before each showing;
// otherwise it still shows the previous entry.
TBookItemWnd* BookItemWnd()
{
    return WindowMadeOnFirstUse<TBookItemWnd>();
}
