#include "platform/vcl/buttoncaption.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace Vcl {
namespace {

class TButtonCaption : public QObject {
public:
    TButtonCaption(QAbstractButton* button, QLabel* caption) : QObject(caption), FButton(button), FCaption(caption) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is a click of its own, as on the control.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                FPressed = FButton && FButton->isEnabled();
                if (FPressed && (FButton->focusPolicy() & Qt::ClickFocus))
                    FButton->setFocus(Qt::MouseFocusReason);
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            const bool pressed = FPressed;
            FPressed = false;
            // Released away from the caption, the press is given up, as on a button; on the
            // caption of the chosen radio button it changes nothing and is no click.
            if (pressed && FButton && FButton->isEnabled() && FCaption->rect().contains(mouse->position().toPoint())
                && !(FButton->inherits("QRadioButton") && FButton->isChecked()))
                FButton->click();
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> FButton;
    QLabel* FCaption;
    bool FPressed = false;
};

} // namespace

void AttachCaption(QAbstractButton* button, QLabel* caption)
{
    caption->installEventFilter(new TButtonCaption(button, caption));
}

} // namespace Vcl
