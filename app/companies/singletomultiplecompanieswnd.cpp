/*
 * Offers three radio buttons and turns the checked one into a number in FChoice when the user goes
 * on. DoShow puts the window back to its starting state: first option checked, FChoice 0, the
 * third option enabled or not. A caller reads FChoice after mrOk; after a cancel it is still 0.
 */
#include "app/companies/singletomultiplecompanieswnd.h"

#include "app/companies/companyformparts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "storage/multistorage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSingleToMultipleCompaniesWnd, TBaseForm::StaticClass())

using namespace Companyforms;

TSingleToMultipleCompaniesWnd::TSingleToMultipleCompaniesWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Przełączenie w tryb obsługi wielu firm"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LInformation = AddLabel(this, this, layout, "LInformation",
                            QStringLiteral("Wybierz sposób przełączenia się na obsługę wielu firm:"));
    RBCreateWithImport = AddRadio(
        this, this, layout, "RBCreateWithImport",
        QStringLiteral("Utwórz nową firmę importując do niej bazę danych i ustawienia z obecnej jednej firmy *"));
    RBCreateEmpty = AddRadio(this, this, layout, "RBCreateEmpty",
                             QStringLiteral("Utwórz nową firmę z pustą bazą danych i ustawieniami *"));
    RBSwitchOnly =
        AddRadio(this, this, layout, "RBSwitchOnly",
                 QStringLiteral("Po prostu przełącz bez tworzenia nowej firmy ani importowania czegokolwiek"));
    // The asterisks that end the two captions creating a company refer to this note, so these
    // texts have to change together.
    LStorageInfo = AddLabel(this, this, layout, "LStorageInfo",
                            QStringLiteral("*) Jeśli w magazynie wielu firm znajdują się już jakieś dane, zostaną "
                                           "one udostępnione niezależnie od ewentualnego utworzenia nowej firmy."));
    auto* row = new QHBoxLayout;
    row->addStretch();
    BNext = AddButton(this, this, row, "BNext", QStringLiteral("Dalej >>"));
    BCancel = AddButton(this, this, row, "BCancel", QStringLiteral("Anuluj"));
    layout->addLayout(row);
    resize(570, 230);

    connect(BNext, &QPushButton::clicked, this, [this] {
        // Tested from the last option to the first, with 1 as the fallback. With RBCreateEmpty
        // checked the first test fails and the second gives 2; with neither of the two checked the
        // result is 1.
        FChoice = RBSwitchOnly->Checked() ? 3 : RBCreateEmpty->Checked() ? 2 : 1;
        SetModalResult(Vcl::mrOk);
    });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TSingleToMultipleCompaniesWnd::DoShow()
{
    RBCreateWithImport->SetChecked(true);
    FChoice = 0;
    // Switching alone makes sense only when the multi-company storage already holds an entry: at a
    // count of 0 the option is disabled and one of the two that create a company remains. The
    // count is read at each showing because it may have changed since the last.
    RBSwitchOnly->setEnabled(GetMultiStorage().Count() > 0);
}

TSingleToMultipleCompaniesWnd* SingleToMultipleCompaniesWnd()
{
    return WindowMadeOnce<TSingleToMultipleCompaniesWnd>();
}
