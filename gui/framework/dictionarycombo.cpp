/*
 * Keeps object pointers in the data of combo entries and sizes a list within its frame. Pointers
 * are stored and read as void*, so a caller must cast back to the very type it put in.
 */
#include "gui/framework/dictionarycombo.h"

#include "platform/vcl/stdctrls.h"

#include <QVariant>

#include <algorithm>

namespace Dictionaryframes {

int AddComboEntry(Vcl::TComboBox& combo, const QString& text, void* object)
{
    return combo.AddItem(text, QVariant::fromValue<void*>(object));
}

// Null for an entry without an object and for an index outside the list.
void* ComboEntryObject(const Vcl::TComboBox& combo, int index)
{
    return combo.itemData(index).value<void*>();
}

void SetDefaultEntryText(Vcl::TComboBox& combo, const QString& text)
{
    for (int i = 0; i < combo.ItemCount(); ++i) {
        if (!ComboEntryObject(combo, i)) {
            combo.SetItem(i, text);
            return;
        }
    }
}

// With a design height of 42, a list wanting 30 gives 42 and one wanting 50 gives 50.
QSize ListFrameSizeHint(const QComboBox& list, QSize design)
{
    return {design.width(), std::max({design.height(), 24, list.sizeHint().height()})};
}

void FitListToFrame(QComboBox& list, const QWidget& frame)
{
    list.resize(frame.width(), std::min(frame.height(), std::max(24, list.sizeHint().height())));
}

} // namespace Dictionaryframes
