#pragma once
// What the dictionary frames share about their drop-down list: entries that carry
// an object the frame does not own; the combo's Sorted mode keeps them in order.
#include <QSize>
#include <QString>

class QComboBox;
class QWidget;

namespace Vcl {
class TComboBox;
}

namespace Dictionaryframes {

// Adds the entry through the combo's AddItem (in its place when the combo is sorted); the
// index it got.
int AddComboEntry(Vcl::TComboBox& combo, const QString& text, void* object);
void* ComboEntryObject(const Vcl::TComboBox& combo, int index);
// Gives the text to the first entry that carries no object (the default entry), if any.
void SetDefaultEntryText(Vcl::TComboBox& combo, const QString& text);

// A frame that holds one drop-down list (a dictionary, the date layouts, the character sets)
// asks a layout for its design size, the room under its list included, so that what stands
// under it in its window stands where designed; only a list made higher than that by a larger
// font makes it higher.
QSize ListFrameSizeHint(const QComboBox& list, QSize design);
// The list takes the frame's width, at its own height (the frame's when that is lower).
void FitListToFrame(QComboBox& list, const QWidget& frame);

} // namespace Dictionaryframes
