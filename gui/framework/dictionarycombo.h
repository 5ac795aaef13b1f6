#pragma once
// What the dictionary frames share about their drop-down list: entries that carry
// an object the frame does not own, and a Sorted mode that keeps entries in order as they
// are added, as the class library's sorted combo boxes do.
#include <QSize>
#include <QString>

class QComboBox;
class QWidget;

namespace Vcl {
class TComboBox;
}

namespace Dictionaryframes {

// Appends the entry, or with sorted inserts it before the first entry whose text sorts
// after it (in the order of the user's language, letter case ignored); the index it got.
int AddComboEntry(Vcl::TComboBox& combo, const QString& text, void* object, bool sorted);
void* ComboEntryObject(const Vcl::TComboBox& combo, int index);
// Gives the text to the first entry that carries no object (the default entry), if any.
void SetDefaultEntryText(Vcl::TComboBox& combo, const QString& text);
// Puts the entries in that order, keeping the selected entry selected.
void SortComboEntries(Vcl::TComboBox& combo);

// A frame that holds one drop-down list (a dictionary, the date layouts, the character sets)
// asks a layout for its design size, the room under its list included, so that what stands
// under it in its window stands where designed; only a list made higher than that by a larger
// font makes it higher.
QSize ListFrameSizeHint(const QComboBox& list, QSize design);
// The list takes the frame's width, at its own height (the frame's when that is lower).
void FitListToFrame(QComboBox& list, const QWidget& frame);

} // namespace Dictionaryframes
