#pragma once
// The named controls the company windows are made of, each added to the window's layout.
#include <QString>

class QBoxLayout;
class QWidget;

namespace Vcl {
class TButton;
class TComponent;
class TEdit;
class TLabel;
class TRadioButton;
} // namespace Vcl

namespace Companyforms {

Vcl::TLabel* AddLabel(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name,
                      const QString& caption);
Vcl::TEdit* AddEdit(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name);
Vcl::TRadioButton* AddRadio(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* layout, const char* name,
                            const QString& caption);
// A button on the row of buttons at the window's bottom.
Vcl::TButton* AddButton(Vcl::TComponent* owner, QWidget* parent, QBoxLayout* row, const char* name,
                        const QString& caption);

} // namespace Companyforms
