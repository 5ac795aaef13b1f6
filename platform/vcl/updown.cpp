#include "platform/vcl/updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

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
    connect(FUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetPosition(int position)
{
    FPosition = qBound(FMin, position, FMax);
}

void TUpDown::SetAssociate(QLineEdit* edit)
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = edit;
    if (FAssociate)
        FAssociate->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FAssociate && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::SetRange(int min, int max)
{
    FMin = min;
    FMax = max;
    SetPosition(FPosition);
}

void TUpDown::Step(int direction)
{
    const int next = qBound(FMin, FPosition + direction, FMax);
    if (next == FPosition)
        return;
    if (FAssociate)
        FAssociate->setText(QString::number(next));
    bool allow = true;
    if (OnChangingEx)
        OnChangingEx(allow, next, direction);
    if (allow)
        FPosition = next;
}

} // namespace Vcl
