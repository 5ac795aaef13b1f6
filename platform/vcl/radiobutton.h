#pragma once
#include "platform/vcl/control.h"

#include <QRadioButton>

namespace Vcl {

// A radio button: the buttons of one parent exclude each other, and Tab stops at the chosen one.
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
    // The whole button is the button, the blank right of its caption included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void focusInEvent(QFocusEvent* event) override;
    // A click, or Space, on the chosen button changes nothing and is no click; an arrow key
    // moves the focus to the next or previous button of the parent first and chooses it
    // after, so a click handler that sends the focus on (to the field of "other") keeps it.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowCheckWithTabStop();
};

} // namespace Vcl
