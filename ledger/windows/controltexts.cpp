/*
 * Fetches language texts by section and key, and either puts them on widgets according to their
 * type or splits one text into list items.
 */
#include "ledger/windows/controltexts.h"

#include "foundation/guiglossa.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void ApplyControlTexts(const char* section, std::initializer_list<std::pair<QWidget*, const char*>> controls)
{
    for (const auto& [control, key] : controls) {
        const QString text = QDX_LngStrW(section, key);
        if (text.isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            box->setTitle(text);
        else
            control->setWindowTitle(text);
    }
}

QStringList ControlTextItems(const char* section, const char* key, int count)
{
    QStringList items = QDX_LngStrW(section, key).split(u';');
    // "A;B;" splits into A, B and an empty third item: a count of 4 adds another empty one, a
    // count of 2 cuts the third off.
    while (items.size() < count)
        items << QString();
    return items.mid(0, count);
}
