#pragma once
#include "platform/vcl/control.h"

#include <QRadioButton>

namespace Vcl {

// A radio button: the buttons of one parent exclude each other. As on the classic platform only
// the checked button is a stop of Tab, so Tab comes into a group on its chosen button (none
// when no button is chosen); a click or an arrow key still reaches the others.
class VCL_EXPORT TRadioButton : public QRadioButton, public TWinControl {
    VCL_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Checked() const { return isChecked(); }
    // Checking one clears the others of its parent; false clears this one alone, so that no
    // button of the group may be chosen.
    void SetChecked(bool value);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Window translation sets a radio button's caption as its window text.
    QString WindowText() override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }

protected:
    // The toolkit makes the button that last had the focus its group's stop of Tab.
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace Vcl
