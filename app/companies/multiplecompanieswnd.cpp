#include "app/companies/multiplecompanieswnd.h"

#include "app/companies/companiesframe.h"
#include "app/companies/companyformparts.h"
#include "app/companies/editcompanywnd.h"
#include "app/companies/newcompanywnd.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TMultipleCompaniesWnd, TBaseForm::StaticClass())

using namespace Companyforms;

namespace {

QString MultipleCompaniesText(const char* key)
{
    return QDX_LngStrW("MULTIPLECOMPANIESWND", key);
}

} // namespace

TMultipleCompaniesWnd::TMultipleCompaniesWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Firmy"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LHeader = AddLabel(this, this, layout, "LHeader", QStringLiteral("Program działa w trybie obsługi wielu firm"));
    QFont bold = LHeader->font();
    bold.setBold(true);
    LHeader->setFont(bold);
    LInformation = AddLabel(
        this, this, layout, "LInformation",
        QStringLiteral("Poniżej znajduje się lista dostępnych firm z możliwością przełączenia się na wybraną z "
                       "nich oraz opcje pozwalające dokonywać w nich zmian. Możesz także wrócić do trybu obsługi "
                       "jednej firmy."));
    CompaniesFrame = new TCompaniesFrame(this, this);
    CompaniesFrame->SetName(QStringLiteral("CompaniesFrame"));
    layout->addWidget(CompaniesFrame);
    auto* buttons = new QHBoxLayout;
    BOpen = AddButton(this, this, buttons, "BOpen", QStringLiteral("Otwórz"));
    BEdit = AddButton(this, this, buttons, "BEdit", QStringLiteral("Edytuj..."));
    BDelete = AddButton(this, this, buttons, "BDelete", QStringLiteral("Usuń"));
    BNew = AddButton(this, this, buttons, "BNew", QStringLiteral("Nowa..."));
    layout->addLayout(buttons);
    auto* switchRow = new QHBoxLayout;
    BSwitch = AddButton(this, this, switchRow, "BSwitch", QStringLiteral("Przełącz na obsługę jednej firmy..."));
    switchRow->addStretch();
    layout->addLayout(switchRow);
    LNotice = AddLabel(this, this, layout, "LNotice",
                       QStringLiteral("Uwaga: tryb obsługi wielu firm nie działa poprawnie, jeśli program jest "
                                      "uruchamiany z dysku przenośnego na różnych komputerach."));
    resize(480, 260);

    CompaniesFrame->OnChange = [this] { UpdateControls(); };
    connect(BOpen, &QPushButton::clicked, this, [this] { BOpenClick(); });
    connect(BEdit, &QPushButton::clicked, this, [this] { BEditClick(); });
    connect(BDelete, &QPushButton::clicked, this, [this] { BDeleteClick(); });
    connect(BNew, &QPushButton::clicked, this, [this] { BNewClick(); });
    connect(BSwitch, &QPushButton::clicked, this, [this] {
        FAction = 1;
        SetModalResult(Vcl::mrOk);
    });
}

void TMultipleCompaniesWnd::UpdateControls()
{
    const bool chosen = GetSelectedCompany() != nullptr;
    BOpen->setEnabled(chosen);
    BEdit->setEnabled(chosen);
    BDelete->setEnabled(chosen);
}

TMultiStorageItem* TMultipleCompaniesWnd::GetSelectedCompany()
{
    return CompaniesFrame->GetSelectedCompany();
}

void TMultipleCompaniesWnd::DoShow()
{
    CompaniesFrame->FillCompanies();
    UpdateControls();
    FAction = 0;
}

void TMultipleCompaniesWnd::DoClose(Vcl::TCloseAction& action)
{
    // A company created, edited or deleted must reach the caller however the window closes.
    if (FAction != 0 && ModalResult() != Vcl::mrOk)
        SetModalResult(Vcl::mrOk);
    TBaseForm::DoClose(action);
}

void TMultipleCompaniesWnd::BOpenClick()
{
    TMultiStorageItem* company = GetSelectedCompany();
    if (!company)
        return;
    if (company == GetMultiStorage().GetSelected()) {
        ErrorMsg(MultipleCompaniesText("ErrorOpeningActiveCompany"));
        return;
    }
    if (MsgBox(MultipleCompaniesText("OpenCompanyPrompt"), Vcl::MB_YESNO | Vcl::MB_ICONQUESTION) != Vcl::IDYES)
        return;
    FAction = 2;
    SetModalResult(Vcl::mrOk);
}

void TMultipleCompaniesWnd::BEditClick()
{
    TMultiStorageItem* company = GetSelectedCompany();
    if (!company)
        return;
    TEditCompanyWnd* edit = EditCompanyWnd();
    edit->FCompany = company;
    edit->CompanyToControls();
    if (edit->ShowModal() != Vcl::mrOk)
        return;
    edit->ControlsToCompany();
    // The new name is in the list either way; a description that could not be written is
    // read back as before at the next start.
    company->SaveDescription();
    CompaniesFrame->RefreshDescriptions();
    UpdateControls();
    FAction = 5;
}

void TMultipleCompaniesWnd::BDeleteClick()
{
    TMultiStorageItem* company = GetSelectedCompany();
    if (!company)
        return;
    TMultiStorage& storage = GetMultiStorage();
    if (company == storage.GetSelected()) {
        ErrorMsg(MultipleCompaniesText("ErrorDeletingActiveCompany"));
        return;
    }
    if (storage.Count() <= 1) {
        ErrorMsg(MultipleCompaniesText("ErrorDeletingLastCompany"));
        return;
    }
    if (MsgBox(MultipleCompaniesText("DeleteCompanyPrompt"), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) != Vcl::IDYES)
        return;
    if (!company->Remove())
        ErrorMsg(MultipleCompaniesText("ErrorDeletingCompany"));
    CompaniesFrame->FillCompanies();
    UpdateControls();
    FAction = 4;
}

void TMultipleCompaniesWnd::BNewClick()
{
    TNewCompanyWnd* wnd = NewCompanyWnd();
    wnd->SetName(QString());
    wnd->SetImportDirectory(QString());
    TMultiStorage& storage = GetMultiStorage();
    for (;;) {
        if (wnd->ShowModal() != Vcl::mrOk)
            return;
        if (!storage.FindByDescription(wnd->GetName()))
            break;
        ErrorMsg(MultipleCompaniesText("ErrorCompanyAlreadyExists"));
    }
    TMultiStorageItem* company = storage.AddFolder();
    if (!company) {
        ErrorMsg(TMultiStorage::TooManyCompaniesText());
        return;
    }
    company->SetDescription(wnd->GetName());
    bool imported = true;
    if (wnd->FChoice == 2)
        imported = company->ImportFromSingleFolder();
    else if (wnd->FChoice == 3)
        imported = company->ImportFromFolder(wnd->GetImportDirectory());
    if (!imported) {
        ErrorMsg(MultipleCompaniesText("ErrorImporingData"));
        storage.RemoveFolder(company);
        return;
    }
    if (!company->SaveDescription()) {
        ErrorMsg(MultipleCompaniesText("ErrorSavingCompanyInformation"));
        storage.RemoveFolder(company);
        return;
    }
    CompaniesFrame->FillCompanies();
    FAction = 3;
    UpdateControls();
    NotifyMsg(MultipleCompaniesText("CompanySuccessfullyCreated"));
}

TMultipleCompaniesWnd* MultipleCompaniesWnd()
{
    return WindowMadeOnce<TMultipleCompaniesWnd>();
}
