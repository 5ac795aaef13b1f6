#include "platform/vcl/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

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

class TMainMenuKeys final : public QObject {
public:
    explicit TMainMenuKeys(QMenuBar* bar) : QObject(bar), FBar(bar)
    {
        bar->installEventFilter(this);
        Rethink();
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
        const QList<QAction*> titles = FBar->actions();
        QSet<QChar> used;
        for (QAction* title : titles)
            if (const QChar own = OwnHotkey(title->text()); !own.isNull())
                used.insert(own);
        for (QAction* title : titles) {
            QString caption = title->text();
            if (title->isSeparator() || caption.isEmpty() || !OwnHotkey(caption).isNull())
                continue;
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i].toUpper();
                if (caption[i] == u'&' || !CanBeHotkey(c) || used.contains(c))
                    continue;
                used.insert(c);
                caption.insert(i, u'&');
                title->setText(caption);
                break;
            }
        }
        FRethinking = false;
    }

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
