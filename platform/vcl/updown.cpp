#include "platform/vcl/updown.h"

#include "platform/vcl/framefocus.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Vcl {

VCL_DEFINE_CLASS(TUpDown, TWinControl::StaticClass())

TUpDown::TUpDown(TComponent* owner, QWidget* parent) : QWidget(parent ? parent : WidgetOf(owner)), TWinControl(owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FUp = new QToolButton(this);
    FUp->setArrowType(Qt::UpArrow);
    FDown = new QToolButton(this);
    FDown->setArrowType(Qt::DownArrow);
    layout->addWidget(FUp);
    layout->addWidget(FDown);
    // The arrows are no stops of Tab and a click on them leaves the focus in the field, as
    // the platform's up-down control takes none.
    FUp->setFocusPolicy(Qt::NoFocus);
    FDown->setFocusPolicy(Qt::NoFocus);
    // The two arrows share whatever height the control has, down to a field's.
    FUp->setMinimumSize(1, 1);
    FDown->setMinimumSize(1, 1);
    connect(FUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(kWidth, layout->sizeHint().height());
}

bool TUpDown::ReadAssociate(int& position) const
{
    if (!FAssociate)
        return false;
    bool number = false;
    const int typed = AssociateText().trimmed().toInt(&number);
    // A number outside the range is no position, as the platform's control refuses it.
    if (!number || typed < FMin || typed > FMax)
        return false;
    position = typed;
    return true;
}

int TUpDown::Position() const
{
    ReadAssociate(FPosition);
    return FPosition;
}

void TUpDown::SetPosition(int position)
{
    FPosition = qBound(FMin, position, FMax);
    // The field shows the position the program sets, as the platform's control writes its field.
    if (FAssociate)
        SetAssociateText(QString::number(FPosition));
}

void TUpDown::SetAssociate(QLineEdit* edit)
{
    Attach(edit);
}

void TUpDown::SetAssociate(TMemo* memo)
{
    Attach(memo);
}

QString TUpDown::AssociateText() const
{
    if (auto* memo = dynamic_cast<TMemo*>(FAssociate.data()))
        return memo->Text();
    if (auto* edit = qobject_cast<QLineEdit*>(FAssociate))
        return edit->text();
    return {};
}

void TUpDown::SetAssociateText(const QString& text)
{
    if (auto* memo = dynamic_cast<TMemo*>(FAssociate.data()))
        memo->SetText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(FAssociate))
        SetEditText(edit, text);
}

void TUpDown::Attach(QWidget* field)
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = field;
    FAlignedPlace = QRect();
    if (FAssociate) {
        FAssociate->installEventFilter(this);
        AlignToAssociate();
    }
}

void TUpDown::AlignToAssociate()
{
    QWidget* field = FAssociate;
    if (!field || FAligning)
        return;
    FAligning = true;
    // The field standing anywhere but where the up-down left it was given a new room: by the
    // window, by its layout, or at first. Only moved, it takes its room along.
    if (field->geometry() != FAlignedPlace)
        FGivenRoom = field->size() == FAlignedPlace.size() ? QRect(field->pos(), FGivenRoom.size()) : field->geometry();
    const int own = width();
    const QRect narrowed(FGivenRoom.topLeft(), QSize(std::max(FGivenRoom.width() - own, 0), FGivenRoom.height()));
    // A width the window fixed for the field is the room of the two: the field itself may be
    // narrower. Its most stays, so that a layout goes on giving it the whole room.
    if (field->minimumWidth() > narrowed.width())
        field->setMinimumWidth(narrowed.width());
    field->setGeometry(narrowed);
    FAlignedPlace = field->geometry();
    QPoint at(FAlignedPlace.right() + 1, FAlignedPlace.top());
    QWidget* fieldParent = field->parentWidget();
    if (fieldParent && parentWidget() && fieldParent != parentWidget())
        at = parentWidget()->mapFromGlobal(fieldParent->mapToGlobal(at));
    setGeometry(QRect(at, QSize(own, FAlignedPlace.height())));
    FAligning = false;
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A height of its own or a new width the window gives it: the field's room is shared anew.
    AlignToAssociate();
}

namespace {

// +1 for Up, -1 for Down, with no key held beside it; 0 for any other key.
int StepOfKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::NoModifier)
        return 0;
    return key->key() == Qt::Key_Up ? +1 : key->key() == Qt::Key_Down ? -1 : 0;
}

} // namespace

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FAssociate && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        AlignToAssociate();
    if (watched == FAssociate && event->type() == QEvent::KeyPress && isEnabled()) {
        if (const int direction = StepOfKey(static_cast<QKeyEvent*>(event))) {
            Step(direction);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    if (const int direction = StepOfKey(event)) {
        Step(direction);
        event->accept();
        return;
    }
    if (!MoveFocusByArrow(this, event))
        QWidget::keyPressEvent(event);
}

void TUpDown::SetRange(int min, int max)
{
    FMin = min;
    FMax = max;
    FPosition = qBound(FMin, FPosition, FMax);
}

void TUpDown::Step(int direction)
{
    // A number typed in the field is where the step starts; text that is no number leaves the
    // position as it was.
    ReadAssociate(FPosition);
    const int next = qBound(FMin, FPosition + direction, FMax);
    if (next == FPosition)
        return;
    if (FAssociate)
        SetAssociateText(QString::number(next));
    bool allow = true;
    if (OnChangingEx)
        OnChangingEx(allow, next, direction);
    if (allow)
        FPosition = next;
}

} // namespace Vcl
