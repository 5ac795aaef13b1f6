#include "gui/framework/smartlisteditors.h"

#include "gui/framework/smartlistbar.h"
#include "platform/vcl/virtuallistview.h"

#include <QKeyEvent>

bool SmartListEditors::TakesTab(QWidget* editor, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Only inside a row: the header's check box is an ordinary control of its dialog.
    if (!dynamic_cast<TSmartListBar*>(editor->parentWidget()))
        return false;
    // The row window saw the key first (it watches its editors); here it only must not
    // move the focus in the dialog.
    event->accept();
    return true;
}

void TSmartListEdit::SetAlignment(int alignment)
{
    FAlignment = alignment;
    setAlignment(Vcl::AlignmentFlags(Vcl::TAlignment(alignment)));
}
