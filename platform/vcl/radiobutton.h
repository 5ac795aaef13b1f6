#pragma once
// A radio button: one choice of a group whose members share a parent.
#include "platform/vcl/control.h"

#include <QRadioButton>

namespace Vcl {

class VCL_EXPORT TRadioButton : public QRadioButton, public TWinControl {
    VCL_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }
    // Window translation sets a radio button's caption as its window text.
    QString WindowText() override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }
};

} // namespace Vcl
