/*
 * Joins Qt's tool bar and status bar to the component classes, so each object is both a Qt widget
 * and a TWinControl. Every button on the tool bar stands behind a QAction, and SizeButton finds
 * the button through it to give it the common fixed size. Both bars offer their keys to
 * MoveFocusByArrow before Qt's own handling.
 */
#include "platform/vcl/toolbar.h"

#include "platform/vcl/actnlist.h"
#include "platform/vcl/framefocus.h"
#include "platform/vcl/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

namespace Vcl {
namespace {

QWidget* ToolBarParentFor(TComponent* owner, QWidget* parent)
{
    // A parent that is given wins; otherwise the bar goes into the owner's widget.
    return parent ? parent : WidgetOf(owner);
}

} // namespace

VCL_DEFINE_CLASS(TToolBar, NamedClass("TToolWindow", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TStatusBar, NamedClass("TCustomStatusBar", TWinControl::StaticClass()))

TToolBar::TToolBar(TComponent* owner, QWidget* parent) : QToolBar(ToolBarParentFor(owner, parent)), TWinControl(owner)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TToolBar::AddAction(TAction* action)
{
    addAction(action->Action());
    SizeButton(action->Action());
    // The button exists only once the action is on the bar, so the filter that eventFilter needs
    // is installed last.
    if (QWidget* button = widgetForAction(action->Action()))
        button->installEventFilter(this);
}

void TToolBar::AddSeparator()
{
    addSeparator();
}

QToolButton* TToolBar::AddDropDown(const QString& name, const QString& caption, TPopupMenu* menu)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(toolButtonStyle());
    // The button follows the bar's style as the bar's own buttons do.
    connect(this, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    button->setMenu(menu->Menu());
    button->setPopupMode(QToolButton::InstantPopup);
    // A tool button is drawn on its bar and takes no focus, by Tab or by a click, as the
    // bar's other buttons.
    button->setFocusPolicy(Qt::NoFocus);
    // addWidget returns the action that stands for the button, through which later changes of size
    // reach it too.
    SizeButton(addWidget(button));
    return button;
}

int TToolBar::ButtonCount() const
{
    // Separators are actions as well and are counted.
    return int(actions().size());
}

void TToolBar::SetButtonWidth(int width)
{
    FButtonWidth = width;
    for (QAction* action : actions())
        SizeButton(action);
}

void TToolBar::SetButtonHeight(int height)
{
    FButtonHeight = height;
    for (QAction* action : actions())
        SizeButton(action);
}

void TToolBar::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QToolBar::keyPressEvent(event);
}

bool TToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* button = qobject_cast<QToolButton*>(watched);
        const QAction* action = button ? button->defaultAction() : nullptr;
        // Without a tip of its own an action offers its text as one, which would only repeat the
        // caption. So for an empty hint the event stops here, and a tip still showing from another
        // button is hidden.
        if (action && action->property(kActionHintProperty).toString().isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void TToolBar::SizeButton(QAction* action)
{
    if (action->isSeparator())
        return;
    // The bar may have no widget for an action, and then there is nothing to size.
    if (QWidget* button = widgetForAction(action))
        button->setFixedSize(FButtonWidth, FButtonHeight);
}

TStatusBar::TStatusBar(TComponent* owner, QWidget* parent)
    : QStatusBar(ToolBarParentFor(owner, parent)), TWinControl(owner), FPanel(new QLabel(this))
{
    // Plain text shows characters such as < as they are, not as markup.
    FPanel->setTextFormat(Qt::PlainText);
    // The stretch of 1 lets the panel take the free width of the bar.
    addWidget(FPanel, 1);
    setSizeGripEnabled(false);
}

QString TStatusBar::PanelText() const
{
    return FPanel->text();
}

void TStatusBar::SetPanelText(const QString& text)
{
    FPanel->setText(text);
}

void TStatusBar::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QStatusBar::keyPressEvent(event);
}

} // namespace Vcl
