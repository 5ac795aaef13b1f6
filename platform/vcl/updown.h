#pragma once
// An up-down control: two arrow buttons that step a position within a range and show it in
// an associated edit field.
#include "platform/vcl/control.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace Vcl {

class VCL_EXPORT TUpDown : public QWidget, public TWinControl {
    VCL_CLASS(TUpDown)
public:
    explicit TUpDown(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // The number the field holds, as the platform's control reads its field whenever its
    // position is asked for: what the user typed counts without any handler copying it over.
    // A field that holds no number, or one outside the range, leaves the last position.
    int Position() const;
    // Bounded by the range, and shown in the field.
    void SetPosition(int position);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    void SetRange(int min, int max);
    // The field that shows the position; stepping writes the decimal text there, and the up
    // and down arrow keys in the field step as the arrow buttons do.
    void SetAssociate(QLineEdit* edit);
    // A memo as the field, as the classic control takes any window as its buddy.
    void SetAssociate(class TMemo* memo);
    // Before a step: may refuse it (allow false) or show the new value its own way.
    std::function<void(bool& allow, int newValue, int direction)> OnChangingEx;
    // One step up (+1) or down (-1), as a click on an arrow does, from the number in the field
    // when it holds one within the range.
    void Step(int direction);
    QToolButton* UpButton() const { return FUp; }
    // Attached to a field, the arrows are as high as the field, as the platform's control
    // sizes itself to its buddy; alone, as high as its two arrows. A size the window sets
    // stands.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QToolButton* DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Given the focus (by the arrows of its parent's controls, or the program), it steps on Up
    // and Down as the classic control with its arrow keys does, and hands Left and Right, which
    // a vertical up-down does not take, to its parent's controls.
    void keyPressEvent(QKeyEvent* event) override;

private:
    mutable int FPosition = 0;
    // The field's number; false when it holds none within the range (or there is no field).
    bool ReadAssociate(int& position) const;
    int FMin = 0;
    int FMax = 100;
    void Associate(QWidget* field);
    QString AssociateText() const;
    void SetAssociateText(const QString& text);
    QWidget* FAssociate = nullptr;
    QToolButton* FUp;
    QToolButton* FDown;
};

} // namespace Vcl
