#include "ledger/windows/assetrecordsshell.h"

#include "foundation/guiglossa.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

namespace {

// Undoes the selection a line edit makes of its text when it is tabbed into, once that
// focus-in is over.
class TUnselectedEntryFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, [edit] { edit->deselect(); });
        return false;
    }
};

} // namespace

void KeepTextUnselectedOnEntry(QWidget* field)
{
    field->installEventFilter(new TUnselectedEntryFilter(field));
}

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
