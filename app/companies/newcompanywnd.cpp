#include "app/companies/newcompanywnd.h"

#include "app/companies/companyformparts.h"
#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TNewCompanyWnd, TBaseForm::StaticClass())

using namespace Companyforms;

TNewCompanyWnd::TNewCompanyWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Nowa firma"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LName = AddLabel(this, this, layout, "LName", QStringLiteral("Nazwa nowej firmy (lub inny jej opis):"));
    EName = AddEdit(this, this, layout, "EName");
    LInformation =
        AddLabel(this, this, layout, "LInformation", QStringLiteral("Wybierz sposób utworzenia nowej firmy:"));
    RBCreateEmpty = AddRadio(this, this, layout, "RBCreateEmpty",
                             QStringLiteral("Utwórz firmę z pustą bazą danych i domyślnymi ustawieniami"));
    RBImportFromSingle = AddRadio(this, this, layout, "RBImportFromSingle",
                                  QStringLiteral("Zaimportuj dane i ustawienia z trybu obsługi jednej firmy"));
    RBImportFromDirectory =
        AddRadio(this, this, layout, "RBImportFromDirectory",
                 QStringLiteral("Zaimportuj dane i ustawienia z wybranej lokalizacji (folderu):"));
    RBCreateEmpty->SetChecked(true);
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(20, 0, 0, 0);
    EImportDirectory = AddEdit(this, this, folderRow, "EImportDirectory");
    SBImportDirectory = new Vcl::TSpeedButton(this, this);
    SBImportDirectory->SetName(QStringLiteral("SBImportDirectory"));
    SBImportDirectory->SetCaption(QStringLiteral("..."));
    folderRow->addWidget(SBImportDirectory);
    layout->addLayout(folderRow);
    auto* row = new QHBoxLayout;
    row->addStretch();
    BOK = AddButton(this, this, row, "BOK", QStringLiteral("Utwórz"));
    BCancel = AddButton(this, this, row, "BCancel", QStringLiteral("Anuluj"));
    layout->addLayout(row);
    resize(460, 240);

    connect(EName, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    for (Vcl::TRadioButton* radio : {RBCreateEmpty, RBImportFromSingle, RBImportFromDirectory})
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(SBImportDirectory, &QToolButton::clicked, this, [this] { SBImportDirectoryClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TNewCompanyWnd::UpdateControls()
{
    const bool fromFolder = RBImportFromDirectory->Checked();
    EImportDirectory->setEnabled(fromFolder);
    SBImportDirectory->setEnabled(fromFolder);
    BOK->setEnabled(!GetName().isEmpty() && (!fromFolder || !GetImportDirectory().isEmpty()));
}

QString TNewCompanyWnd::GetImportDirectory()
{
    return Trim(EImportDirectory->text());
}

QString TNewCompanyWnd::GetName()
{
    return Trim(EName->text());
}

void TNewCompanyWnd::SetImportDirectory(const QString& folder)
{
    EImportDirectory->setText(folder);
}

void TNewCompanyWnd::SetName(const QString& name)
{
    EName->setText(name);
}

void TNewCompanyWnd::DoShow()
{
    UpdateControls();
    FChoice = 0;
    EName->setFocus();
}

void TNewCompanyWnd::SBImportDirectoryClick()
{
    QString folder;
    if (BrowseForFolder(this, QDX_LngStrW("NEWCOMPANYWND", "BrowseForFolderInformation"), GetImportDirectory(),
                        folder))
        EImportDirectory->setText(folder);
    UpdateControls();
}

void TNewCompanyWnd::BOKClick()
{
    FChoice = RBImportFromDirectory->Checked() ? 3 : RBImportFromSingle->Checked() ? 2 : 1;
    SetModalResult(Vcl::mrOk);
}

TNewCompanyWnd* NewCompanyWnd()
{
    return WindowMadeOnce<TNewCompanyWnd>();
}
