#pragma once
// What the dictionary frames share about their drop-down list: entries that carry
// an object the frame does not own, and a Sorted mode that keeps entries in order as they
// are added, as the class library's sorted combo boxes do.
#include <QString>

namespace Vcl {
class TComboBox;
}

namespace Dictionaryframes {

// Appends the entry, or with sorted inserts it before the first entry whose text sorts
// after it (letter case ignored); the index it got.
int AddComboEntry(Vcl::TComboBox& combo, const QString& text, void* object, bool sorted);
void* ComboEntryObject(const Vcl::TComboBox& combo, int index);
// Gives the text to the first entry that carries no object (the default entry), if any.
void SetDefaultEntryText(Vcl::TComboBox& combo, const QString& text);
// Puts the entries in order (letter case ignored), keeping the selected entry selected.
void SortComboEntries(Vcl::TComboBox& combo);

} // namespace Dictionaryframes
