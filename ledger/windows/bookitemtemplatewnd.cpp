/*
 * Edits one entry template on four pages by copying values between the controls and the template's
 * embedded book entry. ObjectToControls fills the pages from the object held by the base window,
 * and ControlsToObject writes them back and, when asked to validate, insists on a name. In
 * between, the change and click handlers call UpdateControls, which works out from the controls
 * alone which fields are enabled. The customer and VAT item frames are handed the entry's own
 * objects, so they must be pointed at the new ones whenever another template is loaded.
 */
#include "ledger/windows/bookitemtemplatewnd.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/customer.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "ledger/windows/vatsalestypeframe.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/specialvatqualifications_v17wnd.h"
#include "vat/entry/vatitemsframe.h"

#include <QGridLayout>
#include <QTabBar>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookItemTemplateWnd, TObjectBaseWndEx::StaticClass())

namespace {

constexpr const char* kTemplateWndSection = "BOOKITEMTEMPLATEWND";

// Makes a control whose object name is also the key of its text in the window's section, so
// renaming a control here also changes which text it looks up.
template <class TControl>
TControl* TemplateWndControl(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    const QString text = QDX_LngStrW(kTemplateWndSection, name);
    // An edit has setText too, but there it would fill in the content, so the text found goes only
    // to labels and buttons, which in Qt include check boxes. An empty text leaves the control as
    // it was made.
    if constexpr (std::is_base_of_v<QLabel, TControl> || std::is_base_of_v<QAbstractButton, TControl>)
        if (!text.isEmpty())
            control->setText(text);
    return control;
}

Vcl::TTabSheet* TemplateWndPage(Vcl::TComponent* owner, Vcl::TPageControl* pages, const char* name)
{
    auto* page = new Vcl::TTabSheet(owner, pages);
    page->SetName(QString::fromLatin1(name));
    page->SetCaption(QDX_LngStrW(kTemplateWndSection, name));
    return page;
}

} // namespace

// Builds the pages first, then places the page control and buttons, and connects the handlers
// last. BSave and BCancel are not made here: they come from the base window and are only
// positioned.
TBookItemTemplateWnd::TBookItemTemplateWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("BookItemTemplateWnd"));
    ObjectType = 36;
    BaseCaption = QDX_LngStrW(kTemplateWndSection, "Caption");
    SetClientSize(560, 480);
    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    QFont bold = PageControl->tabBar()->font();
    bold.setBold(true);
    PageControl->tabBar()->setFont(bold);
    PageControl->tabBar()->setExpanding(false);

    TSTemplate = TemplateWndPage(this, PageControl, "TSTemplate");
    auto* templateGrid = new QGridLayout(TSTemplate);
    LTemplateName = TemplateWndControl<Vcl::TLabel>(this, TSTemplate, "LTemplateName");
    ETemplateName = TemplateWndControl<Vcl::TEdit>(this, TSTemplate, "ETemplateName");
    ETemplateName->SetMaxLength(255);
    templateGrid->addWidget(LTemplateName, 0, 0);
    templateGrid->addWidget(ETemplateName, 1, 0);
    // The empty row 2 takes all the spare height, which keeps the label and the field at the top
    // of the page.
    templateGrid->setRowStretch(2, 1);

    TSBooking = TemplateWndPage(this, PageControl, "TSBooking");
    auto* booking = new QGridLayout(TSBooking);
    LEventDescription = TemplateWndControl<Vcl::TLabel>(this, TSBooking, "LEventDescription");
    EEventDescription = TemplateWndControl<Vcl::TEdit>(this, TSBooking, "EEventDescription");
    EEventDescription->SetMaxLength(255);
    LAmount = TemplateWndControl<Vcl::TLabel>(this, TSBooking, "LAmount");
    EAmount = TemplateWndControl<Vcl::TEdit>(this, TSBooking, "EAmount");
    EAmount->setAlignment(Qt::AlignRight);
    LBookAccount = TemplateWndControl<Vcl::TLabel>(this, TSBooking, "LBookAccount");
    BookAccountFrame = new TBookAccountFrame(this, TSBooking);
    LResearchAndDevelopmentDescription =
        TemplateWndControl<Vcl::TLabel>(this, TSBooking, "LResearchAndDevelopmentDescription");
    EResearchAndDevelopmentDescription =
        TemplateWndControl<Vcl::TEdit>(this, TSBooking, "EResearchAndDevelopmentDescription");
    EResearchAndDevelopmentDescription->SetMaxLength(255);
    LRemarks = TemplateWndControl<Vcl::TLabel>(this, TSBooking, "LRemarks");
    ERemarks = TemplateWndControl<Vcl::TEdit>(this, TSBooking, "ERemarks");
    ERemarks->SetMaxLength(255);
    booking->addWidget(LEventDescription, 0, 0, 1, 2);
    booking->addWidget(EEventDescription, 1, 0, 1, 2);
    booking->addWidget(LAmount, 2, 0);
    booking->addWidget(LBookAccount, 2, 1);
    booking->addWidget(EAmount, 3, 0);
    booking->addWidget(BookAccountFrame, 3, 1);
    booking->addWidget(LResearchAndDevelopmentDescription, 4, 0, 1, 2);
    booking->addWidget(EResearchAndDevelopmentDescription, 5, 0, 1, 2);
    booking->addWidget(LRemarks, 6, 0, 1, 2);
    booking->addWidget(ERemarks, 7, 0, 1, 2);
    booking->setRowStretch(8, 1);

    TSCustomer = TemplateWndPage(this, PageControl, "TSCustomer");
    auto* customer = new QVBoxLayout(TSCustomer);
    CustomerFrame = new TCustomerFrame(this, TSCustomer);
    CBUndefinedCustomer = TemplateWndControl<Vcl::TCheckBox>(this, TSCustomer, "CBUndefinedCustomer");
    customer->addWidget(CustomerFrame);
    customer->addWidget(CBUndefinedCustomer);
    customer->addStretch();

    TSVat = TemplateWndPage(this, PageControl, "TSVat");
    auto* vat = new QGridLayout(TSVat);
    CBSkipVatAccounting = TemplateWndControl<Vcl::TCheckBox>(this, TSVat, "CBSkipVatAccounting");
    LVatQualification = TemplateWndControl<Vcl::TLabel>(this, TSVat, "LVatQualification");
    VatQualificationFrame = new TVatQualificationFrame(this, TSVat);
    BSpecialVatQualifications = TemplateWndControl<Vcl::TButton>(this, TSVat, "BSpecialVatQualifications");
    VatItemsFrame = new TVatItemsFrame(this, TSVat);
    VatItemsFrame->setMinimumHeight(180);
    LVatSalesType = TemplateWndControl<Vcl::TLabel>(this, TSVat, "LVatSalesType");
    VatSalesTypeFrame = new TVatSalesTypeFrame(this, TSVat);
    vat->addWidget(CBSkipVatAccounting, 0, 0, 1, 3);
    vat->addWidget(LVatQualification, 1, 0);
    vat->addWidget(VatQualificationFrame, 1, 1);
    vat->addWidget(BSpecialVatQualifications, 1, 2);
    vat->addWidget(VatItemsFrame, 2, 0, 1, 3);
    vat->addWidget(LVatSalesType, 3, 0);
    vat->addWidget(VatSalesTypeFrame, 3, 1, 1, 2);
    vat->setColumnStretch(1, 1);
    vat->setRowStretch(2, 1);

    // Fixed places within the 560 x 480 client area: the pages end at 8 + 544 = 552, and so does
    // BCancel with 455 + 97. The pages' bottom is 8 + 414 = 422, ten above the buttons.
    PageControl->setGeometry(8, 8, 544, 414);
    BSave->setGeometry(352, 432, 97, 33);
    BCancel->setGeometry(455, 432, 97, 33);

    // The handlers end in UpdateControls, which reads controls from several pages, so they are
    // attached only when every control exists. Attached earlier, a change during construction
    // would reach pointers not yet set.
    BookAccountFrame->OnChange = [this](TValueListFrame* sender) { OnAccountChanged(sender); };
    VatQualificationFrame->OnChange = [this](TValueListFrame* sender) { OnVatQualificationChanged(sender); };
    VatItemsFrame->OnBeforeAdd = [this](TVatItemsFrame* sender) { OnBeforeAsInBook(sender); };
    VatItemsFrame->AsInBookVisible = true;
    // Qt emits clicked for the user's action and not for setChecked, so filling the boxes in
    // ObjectToControls does not run these handlers. That is why ObjectToControls calls
    // UpdateControls itself.
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this, [this] { CBUndefinedCustomerClick(); });
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this, [this] { CBSkipVatAccountingClick(); });
    connect(BSpecialVatQualifications, &QPushButton::clicked, this, [this] { BSpecialVatQualificationsClick(); });
    // Comes after the geometry is set, because the tab height is taken from BSave's height.
    SizeTabs();
}

// Null when the window holds no object or one of another class, so callers have to test the
// result.
Qmdataspace::TBookItemTemplate* TBookItemTemplateWnd::Template() const
{
    return dynamic_cast<Qmdataspace::TBookItemTemplate*>(Object);
}

// The entry is part of the template and is reached through it; without a template there is none.
Qmdataspace::TBookItem* TBookItemTemplateWnd::Entry() const
{
    return Template() ? Template()->GetBookItem() : nullptr;
}

// Four tabs take 20/21 of the width and leave a little free: with pages 544 wide, a tab gets about
// 129 and all four about 518.
void TBookItemTemplateWnd::SizeTabs()
{
    // Each tab 5/21 of the pages' width, as high as "Zapisz".
    PageControl->SetTabWidthShare(5.0 / 21);
    PageControl->SetTabHeight(BSave->height());
}

void TBookItemTemplateWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    SizeTabs();
}

// Runs on each showing, not just the first. The window is reused, so without the reset in FormShow
// it would open on the page the previous template was left on.
void TBookItemTemplateWnd::DoShow()
{
    FormShow();
}

void TBookItemTemplateWnd::FormShow()
{
    PageControl->setCurrentWidget(TSTemplate);
    if (ETemplateName->isEnabled())
        ETemplateName->setFocus();
}

// Fills all pages from the template. Without a template or entry it returns early and leaves the
// controls showing what they showed before.
void TBookItemTemplateWnd::ObjectToControls()
{
    Qmdataspace::TBookItemTemplate* bookItemTemplate = Template();
    Qmdataspace::TBookItem* entry = Entry();
    if (!bookItemTemplate || !entry)
        return;
    Qmdataspace::TVatRecord* record = entry->GetVatRecord();
    ETemplateName->setText(bookItemTemplate->Name.GetValue());
    EEventDescription->setText(entry->Description.GetValue());
    // Two decimals as everywhere, but a template may hold four: they are shown, so that
    // saving the template unchanged, or a clone of it, keeps its amount instead of rounding
    // it quietly.
    const Currency amount = entry->Amount.GetValue();
    // Val counts ten-thousandths: 12.34 is 123400, whose remainder by 100 is 0, so two decimals
    // are shown; 12.3456 is 123456 with remainder 56, so four are shown.
    EAmount->setText(CurrToDisplayStr(amount, amount.Val % 100 != 0 ? 4 : 2, true, false));
    BookAccountFrame->SetAccount(int(entry->Account.GetValue()));
    EResearchAndDevelopmentDescription->setText(entry->ResearchDescription.GetValue());
    ERemarks->setText(entry->Remarks.GetValue());
    // The frame gets the entry's own customer before it is told to fill its fields; its
    // ControlsToObject later needs no customer passed in.
    CustomerFrame->FCustomer = entry->GetCustomer();
    CustomerFrame->ObjectToControls();
    CBUndefinedCustomer->setChecked(entry->UndefinedCustomer.GetValue());
    CBSkipVatAccounting->setChecked(record->OutsideVat.GetValue());
    // The frame is given the record's own list, so neither this method nor ControlsToObject copies
    // any items.
    VatItemsFrame->SetObjectList(record->GetItems());
    VatItemsFrame->Rebuild();
    VatItemsFrame->ArrangeView();
    VatQualificationFrame->SetQualification(int(record->Qualification.GetValue()));
    VatSalesTypeFrame->SetSalesType(int(record->SalesType.GetValue()));
    // Must stay last: it reads the check boxes, the account and the qualification set above.
    UpdateControls();
}

// Writes every value into the template first and checks the name afterwards, so when the check
// fails the object already holds what was typed. With validate false only a missing template or
// entry gives false.
bool TBookItemTemplateWnd::ControlsToObject(bool validate)
{
    Qmdataspace::TBookItemTemplate* bookItemTemplate = Template();
    Qmdataspace::TBookItem* entry = Entry();
    if (!bookItemTemplate || !entry)
        return false;
    Qmdataspace::TVatRecord* record = entry->GetVatRecord();
    bookItemTemplate->Name.SetValue(Trim(ETemplateName->text()));
    entry->Description.SetValue(Trim(EEventDescription->text()));
    // A template keeps the amount as typed, to four decimals: the entry editor rounds it.
    entry->Amount.SetValue(TextToCurr(EAmount->text()));
    const int account = BookAccountFrame->GetAccount();
    entry->Account.SetValue(unsigned(account));
    // The research description is stored only with the research costs column. With any other
    // column an empty string goes in, even if the disabled field still shows text.
    entry->ResearchDescription.SetValue(account == Qmdataspace::akResearchCosts
                                            ? EResearchAndDevelopmentDescription->text()
                                            : QString());
    entry->Remarks.SetValue(Trim(ERemarks->text()));
    entry->UndefinedCustomer.SetValue(CBUndefinedCustomer->isChecked());
    // An undefined customer must not keep old details in the entry, so the values are cleared
    // instead of being read from the frame.
    if (!CBUndefinedCustomer->isChecked())
        CustomerFrame->ControlsToObject();
    else if (Qmdataspace::TCustomer* customer = entry->GetCustomer())
        customer->ClearValues();
    record->OutsideVat.SetValue(CBSkipVatAccounting->isChecked());
    VatItemsFrame->ValidateRows(true);
    record->Qualification.SetValue(unsigned(VatQualificationFrame->GetQualification()));
    record->SalesType.SetValue(unsigned(VatSalesTypeFrame->GetSalesType()));
    // The name was trimmed when stored, so one made of spaces counts as empty too. The page is
    // switched before the message, so that the user sees the field it speaks of.
    if (validate && bookItemTemplate->Name.GetValue().isEmpty()) {
        PageControl->setCurrentWidget(TSTemplate);
        ErrorMsg(QDX_LngStrW(kTemplateWndSection, "ErrorNoName"));
        return false;
    }
    return true;
}

// Decides from the controls, not from the template, so it gives the right answer for changes that
// have not been written back yet.
void TBookItemTemplateWnd::UpdateControls()
{
    const bool skip = CBSkipVatAccounting->isChecked();
    const unsigned qualification = unsigned(VatQualificationFrame->GetQualification());
    CustomerFrame->SetEnabled(!CBUndefinedCustomer->isChecked());
    const bool research = BookAccountFrame->GetAccount() == Qmdataspace::akResearchCosts;
    LResearchAndDevelopmentDescription->setEnabled(research);
    EResearchAndDevelopmentDescription->setEnabled(research);
    // The sales type needs both an acquisition qualification and VAT accounting that is not
    // skipped; ticking the skip box disables it whatever the qualification.
    const bool salesType = Qmdataspace::IsAcquisitionQualification(qualification) && !skip;
    LVatSalesType->setEnabled(salesType);
    VatSalesTypeFrame->SetEnabled(salesType);
    LVatQualification->setEnabled(!skip);
    VatQualificationFrame->SetEnabled(!skip);
    BSpecialVatQualifications->setEnabled(!skip);
    VatItemsFrame->SetEnabled(!skip);
}

void TBookItemTemplateWnd::OnVatQualificationChanged(TValueListFrame*)
{
    UpdateControls();
}

// Brings the entry up to date with the controls before the VAT frame adds its row. Validation is
// off, so a template that has no name yet does not stop the row with an error.
void TBookItemTemplateWnd::OnBeforeAsInBook(TVatItemsFrame*)
{
    ControlsToObject(false);
}

void TBookItemTemplateWnd::OnAccountChanged(TValueListFrame*)
{
    UpdateControls();
}

// Only the enabled state changes here. The customer's values are cleared later, in
// ControlsToObject, if the box is still ticked then.
void TBookItemTemplateWnd::CBUndefinedCustomerClick()
{
    UpdateControls();
}

// Skipping VAT disables the fields but does not empty them; ControlsToObject stores the
// qualification and sales type either way.
void TBookItemTemplateWnd::CBSkipVatAccountingClick()
{
    UpdateControls();
}

// The special qualifications have no control on the page. They go straight from the dialog into
// the record, and ControlsToObject does not touch them.
void TBookItemTemplateWnd::BSpecialVatQualificationsClick()
{
    Qmdataspace::TBookItem* entry = Entry();
    if (!entry)
        return;
    Qmdataspace::TVatRecord* record = entry->GetVatRecord();
    record->SpecialQualifications.SetValue(EditSpecialVatQualifications(record->SpecialQualifications.GetValue(), this));
}

TBookItemTemplateWnd* BookItemTemplateWnd()
{
    return WindowMadeOnFirstUse<TBookItemTemplateWnd>();
}
