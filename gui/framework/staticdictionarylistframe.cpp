/*
 * Shows a combo box whose entries point at option records held in FOptions, so a selection is
 * translated to an id and back through those pointers. Reload empties both, puts the default entry
 * first when one is wanted, and has the derived LoadOptions fill the list, with AddOption adding
 * each record and its entry together. The default entry carries a null pointer, which the lookups
 * in both directions check for.
 */
#include "gui/framework/staticdictionarylistframe.h"

#include "gui/framework/dictionarycombo.h"
#include "gui/framework/formfonts.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TStaticDictionaryListFrame, Vcl::TFrame::StaticClass())

namespace {

TStaticDictionaryListFrame::TOption* StaticListOptionOfEntry(const Vcl::TComboBox& combo, int index)
{
    // The cast holds only while every non-null entry object is a TOption, so entries must be added
    // through AddOption.
    return static_cast<TStaticDictionaryListFrame::TOption*>(Dictionaryframes::ComboEntryObject(combo, index));
}

constexpr int kDesignWidth = 180;
constexpr int kDesignHeight = 40;

} // namespace

TStaticDictionaryListFrame::TStaticDictionaryListFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    resize(kDesignWidth, kDesignHeight);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    CBDictionary = new Vcl::TComboBox(this);
    CBDictionary->SetName(QStringLiteral("CBDictionary"));
    CBDictionary->setGeometry(0, 0, kDesignWidth, 24);
    Formfonts::UseNavyArial(*CBDictionary);
    // Qt emits activated for a choice by the user, not for an index set in code, so SelectId and
    // Reload stay silent.
    connect(CBDictionary, &QComboBox::activated, this, [this] { CBDictionarySelect(); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TStaticDictionaryListFrame::sizeHint() const
{
    return Dictionaryframes::ListFrameSizeHint(*CBDictionary, {kDesignWidth, kDesignHeight});
}

QSize TStaticDictionaryListFrame::minimumSizeHint() const
{
    return {CBDictionary->minimumSizeHint().width(), sizeHint().height()};
}

void TStaticDictionaryListFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    Dictionaryframes::FitListToFrame(*CBDictionary, *this);
}

int TStaticDictionaryListFrame::GetSelectedId()
{
    const int index = CBDictionary->ItemIndex();
    if (index < 0)
        return 0;
    const TOption* option = StaticListOptionOfEntry(*CBDictionary, index);
    // The default entry has no option and gives 0, so an option with Id 0 could not be told from
    // it by the result.
    return option ? option->Id : 0;
}

void TStaticDictionaryListFrame::SelectId(int id)
{
    for (int i = 0; i < CBDictionary->ItemCount(); ++i) {
        const TOption* option = StaticListOptionOfEntry(*CBDictionary, i);
        // The default entry is passed over here; SelectId(0) reaches it through the fallback below
        // unless an option has Id 0.
        if (option && option->Id == id) {
            CBDictionary->SetItemIndex(i);
            return;
        }
    }
    // An id not listed must not leave the entry of the id selected before standing for it.
    CBDictionary->SetItemIndex(ShowDefaultEntry && CBDictionary->ItemCount() > 0 ? 0 : -1);
}

void TStaticDictionaryListFrame::AddOption(int id, const QString& text)
{
    auto* option = new TOption{id, text};
    FOptions.Add(option);
    Dictionaryframes::AddComboEntry(*CBDictionary, text, option);
}

void TStaticDictionaryListFrame::SetDefaultText(const QString& text)
{
    FDefaultText = text;
    Dictionaryframes::SetDefaultEntryText(*CBDictionary, text);
}

void TStaticDictionaryListFrame::Reload(bool keepSelection)
{
    // Cleared again on every way out, errors included.
    const QScopedValueRollback<bool> reloading(FReloading, true);
    // The entries go before the options they point at.
    const int selected = CBDictionary->ItemIndex();
    CBDictionary->clear();
    FOptions.Clear();
    if (ShowDefaultEntry)
        Dictionaryframes::AddComboEntry(*CBDictionary, FDefaultText, nullptr);
    LoadOptions();
    // With position 2 selected before, a reload that leaves 2 entries fails 2 < 2 and selects
    // nothing, while 3 entries keep position 2. An earlier -1 passes the test and stays -1.
    CBDictionary->SetItemIndex(keepSelection && selected < CBDictionary->ItemCount() ? selected : -1);
}

void TStaticDictionaryListFrame::SetEnabled(bool enabled)
{
    CBDictionary->setEnabled(enabled);
    setEnabled(enabled);
}

bool TStaticDictionaryListFrame::GetSorted() const
{
    return CBDictionary->Sorted();
}

void TStaticDictionaryListFrame::SetSorted(bool sorted)
{
    CBDictionary->SetSorted(sorted);
}

int TStaticDictionaryListFrame::GetDropDownCount() const
{
    return CBDictionary->maxVisibleItems();
}

void TStaticDictionaryListFrame::SetDropDownCount(int count)
{
    CBDictionary->setMaxVisibleItems(count);
}

void TStaticDictionaryListFrame::FrameEnter()
{
    // Focus is handed on only when the frame itself holds it; entering through a child leaves the
    // focus there.
    if (hasFocus() && CBDictionary->isEnabled() && CBDictionary->isVisible())
        CBDictionary->setFocus();
}

void TStaticDictionaryListFrame::CBDictionarySelect()
{
    if (OnChange && !FReloading)
        OnChange(this);
}
