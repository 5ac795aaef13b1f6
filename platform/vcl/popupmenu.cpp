#include "platform/vcl/menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QMap>
#include <QSet>
#include <QShortcut>

namespace Vcl {

void TPopupMenu::Popup(int x, int y)
{
    Menu()->popup(QPoint(x, y));
}

namespace {

// The characters the platform gives as hotkeys of their own accord.
bool CanBeHotkey(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

// The hotkey a caption names with '&' ("&&" is a plain '&'); a null character when none.
QChar OwnHotkey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The entry's caption with a hotkey: its own, or the first letter or digit of it that no other
// entry of the menu uses; as it was when none is left.
QString WithHotkey(const QList<QAction*>& entries, const QAction* entry)
{
    QString caption = entry->text();
    if (entry->isSeparator() || caption.isEmpty() || !OwnHotkey(caption).isNull())
        return caption;
    QSet<QChar> used;
    for (const QAction* other : entries)
        if (const QChar own = OwnHotkey(other->text()); !own.isNull())
            used.insert(own);
    // Entries before this one took theirs first.
    for (const QAction* other : entries) {
        if (other == entry)
            break;
        const QString text = other->text();
        if (other->isSeparator() || !OwnHotkey(text).isNull())
            continue;
        for (const QChar ch : text)
            if (CanBeHotkey(ch.toUpper()) && !used.contains(ch.toUpper())) {
                used.insert(ch.toUpper());
                break;
            }
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toUpper();
        if (caption[i] != u'&' && CanBeHotkey(c) && !used.contains(c)) {
            caption.insert(i, u'&');
            break;
        }
    }
    return caption;
}

class TMainMenuKeys final : public QObject {
public:
    explicit TMainMenuKeys(QMenuBar* bar) : QObject(bar), FBar(bar)
    {
        bar->installEventFilter(this);
        Rethink();
        // F10 takes the keyboard to the menu bar as Alt alone does, its first title lit and no
        // menu open, whichever control has the focus. The bar knows that road only from Alt
        // pressed and let go, so F10 stands in for those two keys.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window(), nullptr, nullptr, Qt::WindowShortcut);
        connect(f10, &QShortcut::activated, this, [this] {
            if (!FBar || !FBar->isVisible())
                return;
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : FBar->window();
            QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
            QApplication::sendEvent(target, &altOverride);
            QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QApplication::sendEvent(target, &altPress);
            QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QApplication::sendEvent(target, &altRelease);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FBar && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged))
            Rethink();
        return false;
    }

private:
    void Rethink()
    {
        if (FRethinking)
            return;
        FRethinking = true;
        for (QAction* title : FBar->actions()) {
            if (const QString caption = WithHotkey(FBar->actions(), title); caption != title->text())
                title->setText(caption);
            if (title->menu())
                HookMenu(title->menu());
        }
        FRethinking = false;
    }

    // The entries of an open menu have their hotkeys while the menu shows, given as the titles'
    // are; the captions go back as they were when it closes (the entries' commands are shared
    // with tool bars and keep their own captions).
    void HookMenu(QMenu* menu)
    {
        if (menu->property("MainMenuKeys").toBool())
            return;
        menu->setProperty("MainMenuKeys", true);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            FShownCaptions.remove(menu);
            QList<QPair<QPointer<QAction>, QString>>& shown = FShownCaptions[menu];
            const QList<QAction*> entries = menu->actions();
            for (QAction* entry : entries) {
                const QString caption = WithHotkey(entries, entry);
                if (caption != entry->text()) {
                    shown.append({entry, entry->text()});
                    entry->setText(caption);
                }
                if (entry->menu())
                    HookMenu(entry->menu());
            }
        });
        connect(menu, &QMenu::aboutToHide, this, [this, menu] {
            for (const auto& [entry, caption] : FShownCaptions.take(menu))
                if (entry)
                    entry->setText(caption);
        });
    }

    QMap<QMenu*, QList<QPair<QPointer<QAction>, QString>>> FShownCaptions;
    QPointer<QMenuBar> FBar;
    bool FRethinking = false;
};

} // namespace

void UseMainMenuKeys(QMenuBar* bar)
{
    if (bar && !bar->property("MainMenuKeys").toBool()) {
        bar->setProperty("MainMenuKeys", true);
        new TMainMenuKeys(bar);
    }
}

} // namespace Vcl
