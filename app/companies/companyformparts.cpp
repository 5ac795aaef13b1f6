#include "app/companies/companyformparts.h"

#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QBoxLayout>

namespace Companyforms {

Vcl::TLabel* AddLabel(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name,
                      const QString& caption)
{
    auto* label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

Vcl::TEdit* AddEdit(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* edit = new Vcl::TEdit(owner, parent);
    edit->SetName(QString::fromLatin1(name));
    layout->addWidget(edit);
    return edit;
}

Vcl::TRadioButton* AddRadio(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name,
                            const QString& caption)
{
    auto* radio = new Vcl::TRadioButton(owner, parent);
    radio->SetName(QString::fromLatin1(name));
    radio->setText(caption);
    layout->addWidget(radio);
    return radio;
}

Vcl::TButton* AddButton(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* row, const char* name,
                        const QString& caption)
{
    auto* button = new Vcl::TButton(owner, parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace Companyforms
