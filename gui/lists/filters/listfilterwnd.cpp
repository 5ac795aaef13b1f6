/*
 * Supplies the row test with one value read straight from the combo box, while the check button
 * holds the on/off state. A click on the button goes to DoChange in either state; choosing or
 * typing gets there only when the filter is on. SetValue and SetItems change the list from code
 * and set Updating meanwhile, which CBDictionaryChange checks. LoadValues gathers the column's
 * values and passes them to SetItems.
 */
#include "gui/lists/filters/listfilterwnd.h"

#include "gui/framework/formfonts.h"
#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listfilter.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

#include <QLineEdit>

VCL_DEFINE_CLASS(TListFilterWnd, TListFilterBaseFrame::StaticClass())

TListFilterWnd::TListFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterBaseFrame(owner, parent)
{
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(328, 55);
    SBCheck = Filterwndparts::NewCheckButton(this, 298, 19, 28);
    LDescription = Filterwndparts::NewDescription(this, 265, 17);
    CBDictionary = new Vcl::TComboBox(this);
    CBDictionary->SetName(QStringLiteral("CBDictionary"));
    CBDictionary->setGeometry(0, 19, 297, 24);
    CBDictionary->setMaxVisibleItems(16);
    Formfonts::UseNavyArial(*CBDictionary);
    Vcl::SetAnchors(CBDictionary, Vcl::akLeft | Vcl::akTop | Vcl::akRight);

    // Qt does not emit clicked for setChecked, nor activated for setCurrentIndex, so changes made
    // from code do not reach these handlers.
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
    connect(CBDictionary, &QComboBox::activated, this, [this] { CBDictionarySelect(); });
}

bool TListFilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListFilterWnd::SetActive(bool active)
{
    SBCheck->setChecked(active);
}

int TListFilterWnd::GetValueCount()
{
    return 1;
}

QString TListFilterWnd::GetValue(int index)
{
    if (index != 0)
        return QString();
    // The edit line may hold a text that matches no choice, so it is read without looking at the
    // index.
    if (IsEditable())
        return CBDictionary->currentText();
    return CBDictionary->currentIndex() >= 0 ? CBDictionary->itemText(CBDictionary->currentIndex()) : QString();
}

int TListFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TListFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TListFilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    Filterwndparts::SetEnabled({LDescription, CBDictionary, SBCheck}, !locked);
}

QString TListFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListFilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
}

void TListFilterWnd::LoadValues(TSelectResult* result, int column)
{
    QStringList values;
    GetColumnValues(result, column, values);
    SetItems(values);
}

void TListFilterWnd::SetValue(const QString& value)
{
    Updating = true;
    CBDictionary->setCurrentIndex(-1);
    int index = -1;
    for (int i = 0; i < CBDictionary->count() && index < 0; ++i)
        if (CBDictionary->itemText(i) == value)
            index = i;
    if (index < 0) {
        CBDictionary->addItem(value);
        index = CBDictionary->count() - 1;
    }
    CBDictionary->setCurrentIndex(index);
    DoChange();
    Updating = false;
}

void TListFilterWnd::ClearValue()
{
    // The button is left as it is: a filter that was on stays on, with an empty value.
    Updating = true;
    CBDictionary->setCurrentIndex(-1);
    Updating = false;
}

void TListFilterWnd::SetItems(const QStringList& values)
{
    Updating = true;
    // Both are read before clear, which loses them.
    const int index = CBDictionary->currentIndex();
    const QString text = CBDictionary->currentText();
    CBDictionary->clear();
    CBDictionary->addItems(values);
    if (IsEditable()) {
        // The refill chooses nothing by itself, and the text stays, typed or picked from the
        // list alike: it is what the filter matches.
        CBDictionary->setCurrentIndex(-1);
        // Must come after setCurrentIndex(-1), which empties the edit line.
        CBDictionary->setEditText(text);
    }
    if (index >= 0 && IsActive()) {
        // SetValue ends in DoChange, so the handler is taken out while it runs. With B chosen from
        // A, B, C and a new list of A, C, the value is appended and chosen at index 2.
        TChangeEvent change = std::move(OnChange);
        OnChange = nullptr;
        SetValue(text);
        OnChange = std::move(change);
        // SetValue has just reset the flag, which is needed until the end of this method.
        Updating = true;
    } else if (CBDictionary->count() > 0 && !IsEditable()) {
        CBDictionary->setCurrentIndex(0);
    }
    Updating = false;
}

void TListFilterWnd::SetPartialMatch(bool partial)
{
    // Without this return, a second call with true would connect the same edit line twice, and
    // each keystroke would fire twice.
    if (partial == IsEditable())
        return;
    Updating = true;
    CBDictionary->setEditable(partial);
    if (partial) {
        // The edit line exists only while the box is editable, so it is connected anew after each
        // switch to free text.
        connect(CBDictionary->lineEdit(), &QLineEdit::textEdited, this, [this] { CBDictionaryChange(); });
        CBDictionary->setCompleter(nullptr); // no completion while typing
    }
    PartialMatch = partial;
    ExclusionTest = !partial;
    Updating = false;
}

bool TListFilterWnd::IsEditable()
{
    return CBDictionary->isEditable();
}

bool TListFilterWnd::FindItemByText()
{
    QString text;
    TListFilter::LowerText(CBDictionary->currentText(), text);
    // Every text contains the empty one, so without this test any non-empty list would count as a
    // match.
    if (text.isEmpty())
        return false;
    QString item;
    for (int i = 0; i < CBDictionary->count(); ++i) {
        TListFilter::LowerText(CBDictionary->itemText(i), item);
        if (item.contains(text))
            return true;
    }
    return false;
}

void TListFilterWnd::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    Filterwndparts::SetEnabled({LDescription, CBDictionary, SBCheck}, enabled);
}

void TListFilterWnd::SBCheckClick()
{
    DoChange();
}

void TListFilterWnd::CBDictionarySelect()
{
    // While the filter is off, a new choice hides or shows no rows, so nothing is reported.
    if (IsActive())
        DoChange();
}

void TListFilterWnd::CBDictionaryChange()
{
    if (IsActive() && IsEditable() && !Updating)
        DoChange();
}
