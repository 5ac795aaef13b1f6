#include "app/companies/companynamewnd.h"

#include "app/companies/companyformparts.h"
#include "foundation/strutils.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCompanyNameWnd, TBaseForm::StaticClass())

using namespace Companyforms;

TCompanyNameWnd::TCompanyNameWnd(Vcl::TComponent* owner, QWidget* parent, const QString& caption,
                                 const QString& okCaption)
    : TBaseForm(owner, parent)
{
    SetCaption(caption);
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LName = AddLabel(this, this, layout, "LName", QStringLiteral("Nazwa firmy (lub inny jej opis):"));
    EName = AddEdit(this, this, layout, "EName");
    auto* row = new QHBoxLayout;
    row->addStretch();
    BOK = AddButton(this, this, row, "BOK", okCaption);
    BCancel = AddButton(this, this, row, "BCancel", QStringLiteral("Anuluj"));
    layout->addLayout(row);
    resize(380, 120);

    connect(EName, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TCompanyNameWnd::UpdateControls()
{
    BOK->setEnabled(!GetName().isEmpty());
}

QString TCompanyNameWnd::GetName()
{
    return Trim(EName->text());
}

void TCompanyNameWnd::DoShow()
{
    UpdateControls();
    EName->setFocus();
}
