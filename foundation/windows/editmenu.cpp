#include "foundation/windows/editmenu.h"

#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

VCL_DEFINE_CLASS(TEditMenu, Vcl::TPopupMenu::StaticClass())

namespace {

bool gSharedMenu = false;

// The focused field, whichever kind of Qt editor stands behind it.
struct FocusedField {
    QWidget* widget = nullptr;
    QLineEdit* line = nullptr;
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;
    QComboBox* combo = nullptr;
};

bool IsEditClass(const Vcl::TComponent* c)
{
    return c->InheritsFrom("TCustomEdit") || c->InheritsFrom("TCustomComboBox");
}

bool FindFocused(Vcl::TComponent* component, FocusedField& field)
{
    for (int i = 0; i < component->ComponentCount(); ++i) {
        Vcl::TComponent* c = component->Components(i);
        if (IsEditClass(c)) {
            if (QWidget* w = Vcl::WidgetOf(c); w && w->hasFocus()) {
                field.widget = w;
                field.line = qobject_cast<QLineEdit*>(w);
                field.plain = qobject_cast<QPlainTextEdit*>(w);
                field.rich = qobject_cast<QTextEdit*>(w);
                field.combo = qobject_cast<QComboBox*>(w);
                return true;
            }
        }
        if (FindFocused(c, field))
            return true;
    }
    return false;
}

FocusedField Focused()
{
    FocusedField field;
    FindFocused(Vcl::Application(), field);
    return field;
}

QLineEdit* ComboEdit(const FocusedField& f)
{
    return f.combo ? f.combo->lineEdit() : nullptr;
}

} // namespace

TEditMenu::TEditMenu(Vcl::TComponent* owner) : Vcl::TPopupMenu(owner)
{
    if (IsWindows7())
        return;
    struct ItemEntry {
        Vcl::TMenuItem** field;
        const char* caption;
        const char* name;
        QKeySequence shortcut;
        void (TEditMenu::*handler)();
    };
    Vcl::TMenuItem* separator = nullptr;
    const ItemEntry items[] = {
        {&FSelectAll, "&Zaznacz wszystko", "SelectAll", QKeySequence(QStringLiteral("Ctrl+A")),
         &TEditMenu::SelectAllClick},
        {&separator, "-", "N1", QKeySequence(), nullptr},
        {&FCopy, "&Kopiuj", "Copy", QKeySequence(QStringLiteral("Ctrl+C")), &TEditMenu::CopyClick},
        {&FCut, "&Wytnij", "Cut", QKeySequence(QStringLiteral("Ctrl+X")), &TEditMenu::CutClick},
        {&FPaste, "W&klej", "Paste", QKeySequence(QStringLiteral("Ctrl+V")), &TEditMenu::PasteClick},
        {&FDelete, "&Usuń", "Delete", QKeySequence(), &TEditMenu::DeleteClick},
    };
    for (const ItemEntry& entry : items) {
        auto* item = new Vcl::TMenuItem(this, this);
        item->SetName(QString::fromLatin1(entry.name));
        item->SetCaption(QString::fromUtf8(entry.caption));
        item->Action()->setSeparator(!entry.handler);
        item->Action()->setShortcut(entry.shortcut);
        if (entry.handler)
            QObject::connect(item->Action(), &QAction::triggered, [this, h = entry.handler] { (this->*h)(); });
        *entry.field = item;
    }
    FAutoEnable = true;
}

bool TEditMenu::IsWindows7()
{
    return !gSharedMenu;
}

void TEditMenu::UseSharedMenu(bool value)
{
    gSharedMenu = value;
}

void TEditMenu::AttachToControls(Vcl::TComponent* component)
{
    if (IsWindows7() || !component)
        return;
    for (int i = 0; i < component->ComponentCount(); ++i) {
        Vcl::TComponent* c = component->Components(i);
        if (c->InheritsFrom("TMemo") || c->InheritsFrom("TEdit") || c->InheritsFrom("TLabeledEdit") ||
            c->InheritsFrom("TRichEdit") || c->InheritsFrom("TComboBox")) {
            if (QWidget* w = Vcl::WidgetOf(c)) {
                w->setContextMenuPolicy(Qt::CustomContextMenu);
                QObject::disconnect(w, &QWidget::customContextMenuRequested, nullptr, nullptr);
                QObject::connect(w, &QWidget::customContextMenuRequested, w,
                                 [w](const QPoint& pos) { GetEditMenu()->Popup(w->mapToGlobal(pos)); });
            }
        }
        AttachToControls(c);
    }
}

void TEditMenu::Popup(const QPoint& globalPos)
{
    DoPopup();
    Menu()->popup(globalPos);
}

void TEditMenu::DoPopup()
{
    if (!FAutoEnable)
        return;
    const FocusedField f = Focused();
    if (!f.widget)
        return;
    bool hasSelection = false;
    bool readOnly = false;
    QString text;
    if (f.line) {
        hasSelection = f.line->hasSelectedText();
        readOnly = f.line->isReadOnly();
        text = f.line->text();
    } else if (f.plain) {
        hasSelection = f.plain->textCursor().hasSelection();
        readOnly = f.plain->isReadOnly();
        text = f.plain->toPlainText();
    } else if (f.rich) {
        hasSelection = f.rich->textCursor().hasSelection();
        readOnly = f.rich->isReadOnly();
        text = f.rich->toPlainText();
    } else if (f.combo) {
        // A drop-down list cannot be typed into: it counts as read-only.
        QLineEdit* edit = ComboEdit(f);
        hasSelection = edit && edit->hasSelectedText();
        readOnly = !f.combo->isEditable();
        text = f.combo->currentText();
    }
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool clipboardHasText = clip && clip->hasText();
    FCopy->Action()->setEnabled(hasSelection);
    FCut->Action()->setEnabled(hasSelection && !readOnly);
    FDelete->Action()->setEnabled(hasSelection && !readOnly);
    FPaste->Action()->setEnabled(!readOnly && clipboardHasText);
    FSelectAll->Action()->setEnabled(!text.isEmpty());
}

void TEditMenu::SelectAllClick()
{
    const FocusedField f = Focused();
    if (f.line)
        f.line->selectAll();
    else if (f.plain)
        f.plain->selectAll();
    else if (f.rich)
        f.rich->selectAll();
    else if (QLineEdit* edit = ComboEdit(f))
        edit->selectAll();
}

void TEditMenu::CopyClick()
{
    const FocusedField f = Focused();
    if (f.line)
        f.line->copy();
    else if (f.plain)
        f.plain->copy();
    else if (f.rich)
        f.rich->copy();
    else if (QLineEdit* edit = ComboEdit(f))
        QApplication::clipboard()->setText(edit->selectedText());
}

void TEditMenu::CutClick()
{
    const FocusedField f = Focused();
    if (f.line)
        f.line->cut();
    else if (f.plain)
        f.plain->cut();
    else if (f.rich)
        f.rich->cut();
    else if (QLineEdit* edit = ComboEdit(f)) {
        QApplication::clipboard()->setText(edit->selectedText());
        edit->insert(QString());
    }
}

void TEditMenu::PasteClick()
{
    const FocusedField f = Focused();
    if (f.line)
        f.line->paste();
    else if (f.plain)
        f.plain->paste();
    else if (f.rich)
        f.rich->paste();
    else if (QLineEdit* edit = ComboEdit(f))
        edit->insert(QApplication::clipboard()->text());
}

void TEditMenu::DeleteClick()
{
    const FocusedField f = Focused();
    if (f.line) {
        if (f.line->hasSelectedText()) // del() alone would take the character after the cursor
            f.line->del();
    }
    else if (f.plain)
        f.plain->textCursor().removeSelectedText();
    else if (f.rich)
        f.rich->textCursor().removeSelectedText();
    else if (QLineEdit* edit = ComboEdit(f))
        edit->insert(QString());
}

TEditMenu* GetEditMenu()
{
    static TEditMenu* menu = new TEditMenu(Vcl::Application());
    return menu;
}
