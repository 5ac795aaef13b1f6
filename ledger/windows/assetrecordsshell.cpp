#include "ledger/windows/assetrecordsshell.h"

#include "foundation/guiglossa.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

QHBoxLayout* MakeDialogButtons(Vcl::TForm* form, Vcl::TButton*& ok, Vcl::TButton*& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new Vcl::TButton(form, form);
    ok->SetName(QStringLiteral("BOK"));
    cancel = new Vcl::TButton(form, form);
    cancel->SetName(QStringLiteral("BCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    form->SetCancelButton(cancel);
    QObject::connect(ok, &QPushButton::clicked, form, [form] { form->SetModalResult(Vcl::mrOk); });
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(Vcl::mrCancel); });
    return row;
}
