/*
 * Edits a book's header, company and partners in one modal dialog, working on the live objects.
 * LoadBook first copies the company as a backup and then hands the objects to the page frames.
 * BOKClick writes the header and company controls back and closes with mrOk, while any other way
 * of closing puts the company back from the backup. UpdateControls matches the partners page and
 * the OK caption to the kind of company and to whether the book is stored.
 */
#include "ledger/windows/bookpropertieswnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/objectsframe.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookPropertiesWnd, TBaseForm::StaticClass())

TBookPropertiesWnd::TBookPropertiesWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsDialog);
    SetName(QStringLiteral("BookPropertiesWnd"));
    SetCaption(QDX_LngStrW("BOOKPROPERTIESWND", "BookPropertiesWnd"));
    SetClientSize(890, 600);
    auto* outer = new QVBoxLayout(this);
    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    TSBook = new Vcl::TTabSheet(this, PageControl);
    TSBook->SetName(QStringLiteral("TSBook"));
    TSBook->SetCaption(QDX_LngStrW("BOOKPROPERTIESWND", "TSBook"));
    TSCompany = new Vcl::TTabSheet(this, PageControl);
    TSCompany->SetName(QStringLiteral("TSCompany"));
    TSCompany->SetCaption(QDX_LngStrW("BOOKPROPERTIESWND", "TSCompany"));
    TSPartners = new Vcl::TTabSheet(this, PageControl);
    TSPartners->SetName(QStringLiteral("TSPartners"));
    TSPartners->SetCaption(QDX_LngStrW("BOOKPROPERTIESWND", "TSPartners"));
    outer->addWidget(PageControl);

    BookFrame = new TBookFrame(this, TSBook);
    (new QVBoxLayout(TSBook))->addWidget(BookFrame);
    CompanyFrame = new TCompanyFrame(this, TSCompany);
    CBSaveCompany = new Vcl::TCheckBox(this, TSCompany);
    CBSaveCompany->SetName(QStringLiteral("CBSaveCompany"));
    CBSaveCompany->setText(QDX_LngStrW("BOOKPROPERTIESWND", "CBSaveCompany"));
    auto* companyPage = new QVBoxLayout(TSCompany);
    companyPage->addWidget(CompanyFrame, 1);
    companyPage->addWidget(CBSaveCompany);
    // The factory is asked only here, and the dialog is made once, so it must be registered before
    // the first call of BookPropertiesWnd. Otherwise PartnersFrame stays null, which the other
    // methods check for.
    if (BookWindows().MakePartnersFrame) {
        PartnersFrame = BookWindows().MakePartnersFrame(TSPartners);
        (new QVBoxLayout(TSPartners))->addWidget(PartnersFrame);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW("BOOKPROPERTIESWND", "BCancel"));
    // The dialog's buttons are as high as those of the program's other windows; a tab of the
    // desktop style would not get lower than its caption, so the buttons set the height.
    for (Vcl::TButton* button : {BOK, BCancel}) {
        button->setFixedHeight(33);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    SetCancelButton(BCancel);
    // Tabs as high as the OK button and a fifth of the page control wide.
    PageControl->SetTabWidthShare(0.2);
    // The fixed height pins the button's maximum to 33, so the tabs get 33 as well and follow any
    // change made in the loop above.
    PageControl->SetTabHeight(BOK->maximumHeight());

    // Lets the partners page appear or vanish while the user is still editing the company, before
    // anything is written to the object.
    CompanyFrame->OnChange = [this](TCompanyFrame*) { OnCompanyChanged(); };
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

// Defined here, where TCompany is a complete type; the header only declares it, and the unique_ptr
// could not delete its object there.
TBookPropertiesWnd::~TBookPropertiesWnd() = default;

void TBookPropertiesWnd::showEvent(QShowEvent* event)
{
    // The window is reused, so without the line after this it would open on the page viewed last.
    TBaseForm::showEvent(event);
    PageControl->setCurrentWidget(TSBook);
}

void TBookPropertiesWnd::UpdateControls()
{
    const int partners = PageControl->indexOf(TSPartners);
    // Without the partners' module there is nothing to show on the page.
    PageControl->setTabVisible(partners, PartnersFrame && CompanyFrame->IsPartnership());
    // Id 0 marks a book not stored yet. The OK button then reads as the create caption, and
    // BOKClick asks for confirmation.
    const bool stored = Book && Book->GetId() != 0;
    BOK->SetCaption(stored ? QStringLiteral("OK") : QDX_LngStrW("BOOKPROPERTIESWND", "BCreate"));
    if (PartnersFrame && BookWindows().SetPartnersBookStored)
        BookWindows().SetPartnersBookStored(PartnersFrame, stored);
}

void TBookPropertiesWnd::OnCompanyChanged()
{
    UpdateControls();
}

// Has to run before each showing, after Book is set, as the frames and the backup otherwise belong
// to the book shown before.
void TBookPropertiesWnd::LoadBook()
{
    // After OK the old backup is still held; dropping it first keeps it from being restored into
    // another book's company.
    FCompanyBackup.reset();
    if (!Book)
        return;
    Qmdataspace::TCompany* company = Book->GetCompany();
    if (company) {
        FCompanyBackup = std::make_unique<Qmdataspace::TCompany>();
        // The copy is taken before the frames get the company, so it holds the state from before
        // any edit.
        FCompanyBackup->Assign(*company, false);
    }
    BookFrame->Book = Book;
    BookFrame->ObjectToControls();
    CompanyFrame->Company = company;
    CompanyFrame->ObjectToControls();
    if (PartnersFrame) {
        // The frame gets the company's own list, or null when the book has no company.
        PartnersFrame->SetObjectList(company ? company->GetPartners() : nullptr);
        PartnersFrame->Rebuild();
    }
    // Proposes saving the company as long as the settings hold no company data; the user may
    // change the tick.
    CBSaveCompany->setChecked(!Settings()->CompanyDataFilled());
    // Comes last because it asks CompanyFrame whether the company is a partnership, which needs
    // the controls filled.
    UpdateControls();
}

void TBookPropertiesWnd::BOKClick()
{
    if (!Book)
        return;
    // The controls go into the objects first, since CompanyToSettings below reads the book's
    // company and not the fields.
    BookFrame->ControlsToObject();
    CompanyFrame->ControlsToObject();
    // Rows that fail keep the dialog open, before the settings are touched.
    if (PartnersFrame && !PartnersFrame->ValidateRows(true))
        return;
    if (CBSaveCompany->isChecked()) {
        CompanyToSettings(Book->GetCompany(), Settings());
        // Written quietly: the company data stay in the settings in memory, and closing the
        // program writes them again and asks when that fails.
        if (BookWindows().SaveSettings)
            BookWindows().SaveSettings(true);
    }
    // Only a new book asks. Declining sets no modal result, so the user returns to the dialog.
    if (Book->GetId() == 0 && !ConfirmMsg(QDX_LngStrW("BOOKPROPERTIESWND", "CreateConfirm")))
        return;
    SetModalResult(Vcl::mrOk);
}

void TBookPropertiesWnd::BCancelClick()
{
    RestoreCompany();
    SetModalResult(Vcl::mrCancel);
}

void TBookPropertiesWnd::RestoreCompany()
{
    // Copies the values back into the existing company object instead of replacing it, so pointers
    // to it, such as the one in CompanyFrame, stay valid.
    if (FCompanyBackup && Book && Book->GetCompany())
        Book->GetCompany()->Assign(*FCompanyBackup, false);
    // With the backup gone a second call does nothing, so BCancelClick and DoClose may both
    // restore during one closing.
    FCompanyBackup.reset();
}

void TBookPropertiesWnd::DoClose(Vcl::TCloseAction& action)
{
    // Only mrOk keeps the edited company; here the backup stays until the next LoadBook drops it.
    if (ModalResult() != Vcl::mrOk)
        RestoreCompany();
    TBaseForm::DoClose(action);
}

// Book and the field contents remain from the previous use, so the caller sets Book and calls
// LoadBook again.
TBookPropertiesWnd* BookPropertiesWnd()
{
    return WindowMadeOnce<TBookPropertiesWnd>();
}
