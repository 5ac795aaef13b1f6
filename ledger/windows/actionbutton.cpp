#include "ledger/windows/actionbutton.h"

#include "platform/vcl/actnlist.h"

#include <QAbstractButton>
#include <QAction>

void LinkButtonToAction(QAbstractButton* button, Vcl::TAction* action)
{
    QAction* qaction = action->Action();
    auto follow = [button, qaction] {
        button->setText(qaction->text());
        button->setEnabled(qaction->isEnabled());
    };
    follow();
    QObject::connect(qaction, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, button, [action] { action->Execute(); });
}
