/*
 * Shows the values of an XSD enumeration in a drop-down list and translates between the selected
 * entry and its value. FillItems builds the entries from XsdValue and tags them with their
 * enumeration index; SetValue and GetValue go through that tag, never through the position in the
 * list, which sorting or a default entry may shift. XsdValue and the Show flags must therefore be
 * set before FillItems, and FillItems must run before SetValue can find anything.
 */
#include "gui/framework/xsdenumarationcomboframe.h"

#include "gui/framework/dictionarycombo.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/xsdenumerationsource.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TXsdEnumarationComboFrame, Vcl::TFrame::StaticClass())

namespace {

// An entry carries its enumeration index plus one, so that the default entry carries none.
void* XsdEntryTag(unsigned index)
{
    // Index 0 becomes 1, so it stays distinct from the null pointer of the default entry.
    // EntryIndex subtracts the one again, and null gives -1.
    return reinterpret_cast<void*>(quintptr(index) + 1);
}

} // namespace

TXsdEnumarationComboFrame::TXsdEnumarationComboFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    resize(320, 37);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    CBDictionary = new Vcl::TComboBox(this);
    CBDictionary->SetName(QStringLiteral("CBDictionary"));
    CBDictionary->setGeometry(0, 0, 320, 24);
    Formfonts::UseNavyArial(*CBDictionary);
    // QComboBox emits activated for a user's choice only, so SetValue and FillItems do not reach
    // OnChange.
    connect(CBDictionary, &QComboBox::activated, this, [this] { CBDictionarySelect(); });
}

int TXsdEnumarationComboFrame::EntryIndex(int comboIndex) const
{
    if (comboIndex < 0 || comboIndex >= CBDictionary->ItemCount())
        return -1;
    return int(reinterpret_cast<quintptr>(Dictionaryframes::ComboEntryObject(*CBDictionary, comboIndex))) - 1;
}

void TXsdEnumarationComboFrame::SetValue(const TMultiVar& value)
{
    if (XsdValue) {
        for (int i = 0; i < CBDictionary->ItemCount(); ++i) {
            // The default entry gives -1 and is skipped; converted to unsigned it would be a huge
            // index.
            const int entry = EntryIndex(i);
            // Compared in the kind of the entry's value.
            if (entry >= 0 && XsdValue->GetEnumerationValue(unsigned(entry)) == value) {
                CBDictionary->SetItemIndex(i);
                UpdateEnabled();
                return;
            }
        }
    }
    // A value not listed must not leave the entry selected before standing for it.
    CBDictionary->SetItemIndex(ShowDefaultEntry && CBDictionary->ItemCount() > 0 ? 0 : -1);
}

TMultiVar TXsdEnumarationComboFrame::GetValue()
{
    const int entry = EntryIndex(CBDictionary->ItemIndex());
    // No selection, the default entry and a missing XsdValue all read as an empty string.
    if (entry < 0 || !XsdValue)
        return TMultiVar(QString());
    return XsdValue->GetEnumerationValue(unsigned(entry));
}

int TXsdEnumarationComboFrame::GetItemCount()
{
    return CBDictionary->ItemCount();
}

void TXsdEnumarationComboFrame::UpdateEnabled()
{
    // The frame's own flag: under a disabled parent the frame reads enabled, and its list
    // must take input again with the parent.
    CBDictionary->setEnabled(Enabled());
}

void TXsdEnumarationComboFrame::SetSorted(bool sorted)
{
    CBDictionary->SetSorted(sorted);
}

bool TXsdEnumarationComboFrame::GetSorted()
{
    return CBDictionary->Sorted();
}

int TXsdEnumarationComboFrame::GetDropDownCount()
{
    return CBDictionary->maxVisibleItems();
}

void TXsdEnumarationComboFrame::SetDropDownCount(int count)
{
    CBDictionary->setMaxVisibleItems(count);
}

void TXsdEnumarationComboFrame::SetDefaultText(const QString& text)
{
    // Kept as well as shown, because FillItems clears the list and adds the default entry again
    // from this field.
    FDefaultText = text;
    Dictionaryframes::SetDefaultEntryText(*CBDictionary, text);
}

void TXsdEnumarationComboFrame::FillItems()
{
    // Cleared again on every way out, errors included.
    const QScopedValueRollback<bool> filling(FFilling, true);
    CBDictionary->clear();
    if (ShowDefaultEntry)
        Dictionaryframes::AddComboEntry(*CBDictionary, FDefaultText, nullptr);
    const unsigned count = XsdValue->GetEnumerationCount();
    for (unsigned i = 0; i < count; ++i) {
        const QString code = XsdValue->GetEnumerationCode(i);
        const QString description = XsdValue->GetEnumerationCaption(i);
        QString text;
        // With both flags set, or neither, an entry shows both parts: code "1" and description
        // "Yes" give "1 - Yes".
        if (ShowCode && !ShowDescription)
            text = code;
        else if (ShowDescription && !ShowCode)
            text = description;
        else
            text = code + QStringLiteral(" - ") + description;
        Dictionaryframes::AddComboEntry(*CBDictionary, text, XsdEntryTag(i));
    }
    // Selects the first entry, so a selection made before the refill is lost and SetValue has to
    // follow it.
    if (CBDictionary->ItemCount() > 0)
        CBDictionary->SetItemIndex(0);
}

void TXsdEnumarationComboFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    UpdateEnabled();
}

void TXsdEnumarationComboFrame::FrameEnter()
{
    // Passes the focus on only when the frame itself holds it; if a child already has it, it stays
    // there.
    if (hasFocus() && CBDictionary->isEnabled())
        CBDictionary->setFocus();
}

void TXsdEnumarationComboFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    // Anchored left and right: the list takes the frame's width.
    CBDictionary->resize(width(), CBDictionary->height());
}

void TXsdEnumarationComboFrame::CBDictionarySelect()
{
    if (FFilling)
        return;
    UpdateEnabled();
    if (OnChange)
        OnChange(this);
}
