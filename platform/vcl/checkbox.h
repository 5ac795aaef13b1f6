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
    // The whole control is its click area, the empty room beside the caption too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace Vcl
