#include "platform/vcl/widgetapplication.h"

#include "platform/vcl/application.h"
#include "platform/vcl/classicfonts.h"
#include "platform/vcl/control.h"
#include "platform/vcl/virtualkeys.h"
#include "platform/vcl/windowshown.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QWidget>

#include <functional>

namespace Vcl {
namespace {

// A disabled control draws its text in the system's grey whatever its font colour, as the
// platform's controls do. A window gives a control (or a panel of them) its font colour through
// the palette, which sets the colour for every state, the disabled one included: that one is
// let go again here, so the widget takes the style's grey from its parent or the application.
// The colours of the enabled states and every background stay as the window set them.
void KeepDisabledTextGrey(QWidget* widget)
{
    const QPalette own = widget->palette();
    QPalette::ResolveMask disabledText = 0;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (!own.isBrushSet(QPalette::Disabled, role))
            continue;
        QPalette single;
        single.setResolveMask(0);
        single.setBrush(QPalette::Disabled, role, own.brush(QPalette::Disabled, role));
        disabledText |= single.resolveMask();
    }
    if (!disabledText)
        return;
    QPalette kept = own;
    kept.setResolveMask(own.resolveMask() & ~disabledText);
    widget->setPalette(kept);
}

// The widgets that draw as enabled while a disabled container keeps them from input: a control
// inside a disabled container is drawn from its own Enabled flag, as the platform's controls
// paint themselves, where the toolkit greys everything its container disables. The widget and
// those above it up to the container, when a control of the layer lies between them (a list's
// viewport belongs to the list: inside a list disabled itself it is grey with its list). Empty
// when the widget is drawn as it stands.
QList<QWidget*> EnabledLookChain(QWidget* widget)
{
    if (widget->isEnabled())
        return {};
    QList<QWidget*> chain;
    bool control = false;
    for (QWidget* up = widget; up && !up->testAttribute(Qt::WA_ForceDisabled); up = up->parentWidget()) {
        if (up->isWindow())
            return {};
        chain.append(up);
        control = control || dynamic_cast<TControl*>(up);
    }
    return control ? chain : QList<QWidget*>{};
}

// A memo or a browser draws its text in the colours its text control took when its enabled state
// last changed, not in the look of its painting: it is told of its palette again when the two
// part.
void TakeTextColoursOfLook(QWidget* painted, bool enabledLook)
{
    static constexpr char kEnabledLookGiven[] = "vclEnabledLookGiven";
    QWidget* field = painted->parentWidget();
    const bool text = qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTextEdit*>(field);
    if (!text || static_cast<QAbstractScrollArea*>(field)->viewport() != painted ||
        field->property(kEnabledLookGiven).toBool() == enabledLook)
        return;
    field->setProperty(kEnabledLookGiven, enabledLook);
    QEvent change(QEvent::PaletteChange);
    QCoreApplication::sendEvent(field, &change);
}

// Delivers a paint event to a widget in the look its own flags give it.
bool PaintInOwnLook(QWidget* widget, QPaintEvent* event, const std::function<bool()>& deliver)
{
    const QList<QWidget*> chain = EnabledLookChain(widget);
    for (QWidget* enabled : chain)
        enabled->setAttribute(Qt::WA_Disabled, false);
    const auto restore = qScopeGuard([&chain] {
        for (QWidget* enabled : chain)
            enabled->setAttribute(Qt::WA_Disabled, true);
    });
    TakeTextColoursOfLook(widget, !chain.isEmpty());
    // The toolkit has filled the widget's ground before its paint event in the disabled colour.
    if (!chain.isEmpty() && widget->autoFillBackground()) {
        const QPalette::ColorRole role = widget->backgroundRole();
        const QBrush ground = widget->palette().brush(role);
        if (ground != widget->palette().brush(QPalette::Disabled, role)) {
            QPainter painter(widget);
            for (const QRect& part : event->region())
                painter.fillRect(part, ground);
        }
    }
    return deliver();
}

// True while a widget's font is worked out without its parent's: the font changes it makes
// are no changes to the widgets.
bool FontTrial = false;

// The font a widget's own font makes alone: the attributes its window gave it, the others the
// toolkit's default for its kind of widget. The toolkit resolves a widget's font again when the
// application's font changes, and does not take a parent's font into one with a style sheet.
QFont OwnFontAlone(QWidget* widget)
{
    FontTrial = true;
    const auto restore = qScopeGuard([widget] {
        widget->setAttribute(Qt::WA_StyleSheet, false);
        QEvent resolve(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &resolve);
        FontTrial = false;
    });
    widget->setAttribute(Qt::WA_StyleSheet, true);
    QEvent resolve(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(widget, &resolve);
    return widget->font();
}

// A control given a font of its own (family and size, say) has that whole font, as the
// platform's control with ParentFont off: no bold, italic, underline or strike-out of its
// parent's unless its window gave them. The toolkit takes every attribute the window did not
// set from the parent. A control without a font of its own takes its parent's as before.
void KeepOwnFontWhole(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || !widget->testAttribute(Qt::WA_SetFont) ||
        widget->testAttribute(Qt::WA_StyleSheet) || !dynamic_cast<TControl*>(widget))
        return;
    const QFont own = widget->font();
    const QFont from = parent->font();
    const QFont plain = QApplication::font(widget);
    // Only an attribute the parent has otherwise than the default may have come from it.
    const auto maybeInherited = [&](auto attribute) {
        return attribute(own) == attribute(from) && attribute(from) != attribute(plain);
    };
    if (!maybeInherited([](const QFont& f) { return f.weight(); }) &&
        !maybeInherited([](const QFont& f) { return f.style(); }) &&
        !maybeInherited([](const QFont& f) { return f.underline(); }) &&
        !maybeInherited([](const QFont& f) { return f.strikeOut(); }))
        return;
    const QFont alone = OwnFontAlone(widget);
    QFont whole = own;
    whole.setWeight(alone.weight());
    whole.setStyle(alone.style());
    whole.setUnderline(alone.underline());
    whole.setStrikeOut(alone.strikeOut());
    if (whole != own)
        widget->setFont(whole);
}

// Whether the widget takes the text of a key typed into it: an edit (a masked and a labelled one
// too, the field of an up-down, a combo box's own edit), a memo, a field of the toolkit's.
bool TakesTypedText(const QObject* receiver)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(receiver))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(receiver) || qobject_cast<const QAbstractSpinBox*>(receiver)
        || qobject_cast<const QPlainTextEdit*>(receiver) || qobject_cast<const QTextEdit*>(receiver);
}

// Alt with a key types nothing into a field: the classic control hears it as a system key and
// no character, which leaves the key to the accelerators of the menus and labels (the toolkit
// tries those first) or to nothing. The toolkit's fields type the letter of Alt with a key no
// accelerator takes. The key itself still reaches the field and its window, without a text.
// Ctrl with Alt, the platform's AltGr, still types the letter of its layer.
void DropTextOfAltKey(QObject* receiver, QKeyEvent* key)
{
    // The toolkit keeps a key's text for its own; its subclasses may reach it.
    struct TKeyText : QKeyEvent {
        static QString QKeyEvent::*Text() { return &TKeyText::m_text; }
    };
    if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() && KeyCharacter(key).isNull()
        && TakesTypedText(receiver))
        (key->*TKeyText::Text()).clear();
}

// A window of its own on the screen that the program hides or closes (a form, a box, a chooser);
// not a menu or a tip, which come and go with the pointer.
bool IsWindowThatCloses(const QWidget* widget)
{
    const Qt::WindowType kind = widget->windowType();
    return widget->isWindow() && widget->internalWinId() && kind != Qt::Popup && kind != Qt::ToolTip
        && kind != Qt::Desktop;
}

} // namespace

TWidgetApplication::TWidgetApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    RegisterClassicFonts();
}

bool TWidgetApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const QEvent::Type type = event->type();
        // Before the widget hears of its new palette, so that it reads the kept one.
        if (type == QEvent::PaletteChange && receiver->isWidgetType())
            KeepDisabledTextGrey(static_cast<QWidget*>(receiver));
        if (type == QEvent::Paint && receiver->isWidgetType())
            return PaintInOwnLook(static_cast<QWidget*>(receiver), static_cast<QPaintEvent*>(event),
                                  [&] { return QApplication::notify(receiver, event); });
        if (type == QEvent::FontChange && receiver->isWidgetType()) {
            if (FontTrial)
                return true;
            const bool handled = QApplication::notify(receiver, event);
            KeepOwnFontWhole(static_cast<QWidget*>(receiver));
            return handled;
        }
        // The control the key is for hears its character first; the toolkit hands a key the
        // control leaves on to the control's parents, which the platform's character never is.
        // A disabled control takes no keys.
        if (type == QEvent::KeyPress && receiver->isWidgetType())
            DropTextOfAltKey(receiver, static_cast<QKeyEvent*>(event));
        if (type == QEvent::KeyPress && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isEnabled())
            if (auto* control = dynamic_cast<TWinControl*>(receiver))
                if (!control->DoKeyPress(static_cast<QKeyEvent*>(event))) {
                    event->accept();
                    return true;
                }
        if (type == QEvent::Hide && receiver->isWidgetType() && !event->spontaneous()) {
            const bool handled = QApplication::notify(receiver, event);
            if (IsWindowThatCloses(static_cast<QWidget*>(receiver)))
                PaintUncovered(*static_cast<QWidget*>(receiver));
            return handled;
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Caught where the event was delivered, also inside a nested delivery (a close sent
        // from a click): the rest of the outer event's handling goes on as the platform's does.
        Application()->HandleException();
    }
    return false;
}

} // namespace Vcl
