#pragma once
// An up-down control: two arrow buttons that step a position within a range and show it in
// an associated edit field.
#include "platform/vcl/control.h"

#include <QPointer>
#include <QRect>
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
    // and down arrow keys in the field step as the arrow buttons do. Attached, the up-down
    // places itself as the classic control aligns to its buddy (on its right): on the field's
    // right edge, as high as the field, the field narrowed by the up-down's width, so that the
    // two take the room the window gives the field. It keeps there whenever the window or its
    // layout moves or sizes the field again, and the window leaves it out of its layouts. Its
    // width is its own (kWidth unless the window sets another).
    void SetAssociate(QLineEdit* edit);
    // A memo as the field, as the classic control takes any window as its buddy.
    void SetAssociate(class TMemo* memo);
    QWidget* Associate() const { return FAssociate; }
    // The up-down's width as made.
    static constexpr int kWidth = 16;
    // Before a step: may refuse it (allow false) or show the new value its own way.
    std::function<void(bool& allow, int newValue, int direction)> OnChangingEx;
    // One step up (+1) or down (-1), as a click on an arrow does, from the number in the field
    // when it holds one within the range.
    void Step(int direction);
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Given the focus (by the arrows of its parent's controls, or the program), it steps on Up
    // and Down as the classic control with its arrow keys does, and hands Left and Right, which
    // a vertical up-down does not take, to its parent's controls.
    void keyPressEvent(QKeyEvent* event) override;
    // A new width the window gives the up-down is taken from its field's room again.
    void resizeEvent(QResizeEvent* event) override;

private:
    mutable int FPosition = 0;
    // The field's number; false when it holds none within the range (or there is no field).
    bool ReadAssociate(int& position) const;
    int FMin = 0;
    int FMax = 100;
    void Attach(QWidget* field);
    QString AssociateText() const;
    void SetAssociateText(const QString& text);
    // Narrows the field within the room it was given and stands on its right edge.
    void AlignToAssociate();
    QPointer<QWidget> FAssociate;
    // The room the window (or its layout) gave the field last, and the place the up-down left
    // the field in: a place of the field other than that one is a new room given.
    QRect FGivenRoom;
    QRect FAlignedPlace;
    bool FAligning = false;
    QToolButton* FUp;
    QToolButton* FDown;
};

} // namespace Vcl
