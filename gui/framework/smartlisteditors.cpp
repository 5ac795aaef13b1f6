#include "gui/framework/smartlisteditors.h"

#include "gui/framework/smartlistbar.h"

bool SmartListEditors::WantsKey(QWidget* editor, QKeyEvent* event)
{
    // Only inside a row: the header's check box is an ordinary control of its dialog.
    if (!dynamic_cast<TSmartListBar*>(editor->parentWidget()))
        return false;
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

namespace {

// Tab must reach the editor's key handling (and so the row window's preview) rather than
// the dialog's focus chain, which QWidget::event consults before any key handler.
bool SmartListEditorTakesTab(QWidget* editor, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!SmartListEditors::WantsKey(editor, key))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return false;
}

} // namespace

void TSmartListEdit::SetAlignment(int alignment)
{
    FAlignment = alignment;
    setAlignment(alignment == 1 ? Qt::AlignRight | Qt::AlignVCenter
                 : alignment == 2 ? Qt::AlignHCenter | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
}

bool TSmartListEdit::event(QEvent* event)
{
    if (SmartListEditorTakesTab(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && SmartListEditors::WantsKey(this, static_cast<QKeyEvent*>(event))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return TEdit::event(event);
}

bool TSmartListMemo::event(QEvent* event)
{
    if (SmartListEditorTakesTab(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && SmartListEditors::WantsKey(this, static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true; // the row window saw it first; a memo never types a tab here
    }
    return TMemo::event(event);
}

bool TSmartListComboBox::event(QEvent* event)
{
    if (SmartListEditorTakesTab(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && SmartListEditors::WantsKey(this, static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TComboBox::event(event);
}

bool TSmartListCheckBox::event(QEvent* event)
{
    if (SmartListEditorTakesTab(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && SmartListEditors::WantsKey(this, static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TCheckBox::event(event);
}
