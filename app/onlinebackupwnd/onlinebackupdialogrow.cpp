/*
 * Builds the OK and Cancel row for the windows of this folder and hands both buttons back through
 * the references.
 */
#include "app/onlinebackupwnd/onlinebackupdialogrow.h"

#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

QHBoxLayout* AddOnlineBackupDialogRow(TBaseForm* form, QBoxLayout* layout, Vcl::TButton*& ok, Vcl::TButton*& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new Vcl::TButton(form, form);
    ok->SetName(QStringLiteral("BOK"));
    ok->SetCaption(QStringLiteral("OK"));
    cancel = new Vcl::TButton(form, form);
    cancel->SetName(QStringLiteral("BCancel"));
    cancel->SetCaption(QStringLiteral("Anuluj"));
    // Keeps Cancel from becoming the default button when it takes the focus, which would let Enter
    // press it.
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(Vcl::mrCancel); });
    return row;
}
