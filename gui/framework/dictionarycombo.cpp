#include "gui/framework/dictionarycombo.h"

#include "platform/os/regionalsettings.h"
#include "platform/vcl/stdctrls.h"

#include <QCollator>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace Dictionaryframes {

namespace {

// The platform's sorted lists order their texts as the user's language does, letter case
// ignored: "Łódź" stands between "Lublin" and "Mielec", not after "Zabrze".
QCollator EntryCollator()
{
    QCollator collator{Platform::RegionalLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

int AddComboEntry(Vcl::TComboBox& combo, const QString& text, void* object, bool sorted)
{
    int index = combo.ItemCount();
    if (sorted) {
        const QCollator collator = EntryCollator();
        for (int i = 0; i < combo.ItemCount(); ++i) {
            if (collator.compare(combo.Item(i), text) > 0) {
                index = i;
                break;
            }
        }
    }
    combo.insertItem(index, text, QVariant::fromValue<void*>(object));
    return index;
}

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

void SortComboEntries(Vcl::TComboBox& combo)
{
    struct TEntry {
        QString Text;
        void* Object;
    };
    std::vector<TEntry> entries;
    for (int i = 0; i < combo.ItemCount(); ++i)
        entries.push_back({combo.Item(i), ComboEntryObject(combo, i)});
    const int selected = combo.ItemIndex();
    void* selectedObject = selected >= 0 ? entries[size_t(selected)].Object : nullptr;
    const QString selectedText = selected >= 0 ? entries[size_t(selected)].Text : QString();
    const QCollator collator = EntryCollator();
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const TEntry& a, const TEntry& b) { return collator.compare(a.Text, b.Text) < 0; });
    combo.clear();
    int newSelected = -1;
    for (const TEntry& e : entries) {
        combo.addItem(e.Text, QVariant::fromValue<void*>(e.Object));
        if (selected >= 0 && newSelected < 0 && e.Object == selectedObject && e.Text == selectedText)
            newSelected = combo.ItemCount() - 1;
    }
    combo.SetItemIndex(newSelected);
}

QSize ListFrameSizeHint(const QComboBox& list, QSize design)
{
    return {design.width(), std::max({design.height(), 24, list.sizeHint().height()})};
}

void FitListToFrame(QComboBox& list, const QWidget& frame)
{
    list.resize(frame.width(), std::min(frame.height(), std::max(24, list.sizeHint().height())));
}

} // namespace Dictionaryframes
