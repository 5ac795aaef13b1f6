#include "ledger/windows/yearfield.h"

#include "platform/os/clock.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

TYearField MakeYearField(Vcl::TComponent* owner, QWidget* parent, const QString& editName, const QString& upDownName)
{
    TYearField field;
    field.Edit = new Vcl::TEdit(owner, parent);
    field.Edit->SetName(editName);
    field.Edit->setAlignment(Qt::AlignCenter);
    field.Edit->setFixedWidth(70);
    field.UpDown = new Vcl::TUpDown(owner, parent);
    field.UpDown->SetName(upDownName);
    field.UpDown->SetRange(1900, 2100);
    field.UpDown->SetAssociate(field.Edit);
    field.UpDown->SetPosition(Platform::CurrentDate().year());
    field.Edit->setText(QString::number(field.UpDown->Position()));
    return field;
}
