#pragma once
#include "platform/vcl/control.h"

#include <QCheckBox>

namespace Vcl {

class VCL_EXPORT TCheckBox : public QCheckBox, public TWinControl {
    VCL_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }
    // Window translation sets a check box's caption as its window text.
    QString WindowText() override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }

protected:
    // The whole box is the button, the blank right of its caption included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace Vcl
