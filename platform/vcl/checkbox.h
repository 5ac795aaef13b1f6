#pragma once
#include "platform/vcl/control.h"

#include <QCheckBox>

#include <functional>

namespace Vcl {

class VCL_EXPORT TCheckBox : public QCheckBox, public TWinControl {
    VCL_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Checked() const { return isChecked(); }
    // Setting the check mark by code is a click when it changes it: OnClick runs, as after the
    // user's click. The toolkit's own setter, and the toolkit's clicked signal, know nothing
    // of it.
    void SetChecked(bool value);
    // The classic click event: the user's click, Space, or a change of SetChecked.
    std::function<void(TComponent* sender)> OnClick;
    // Window translation sets a check box's caption as its window text.
    QString WindowText() override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }

protected:
    // The whole control answers the mouse, the room beside a short caption included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // The arrow keys move the focus among the controls of the box's own parent, as the classic
    // form's dialog keys do; the toolkit's box would go on to the window's next tab stop.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Vcl
