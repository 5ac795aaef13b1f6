/*
 * Filters a list by one dictionary entry, chosen in an embedded combo frame and switched on by a
 * check button. The frame reports a new choice through OnChange, which reaches DoChange only while
 * the button is down; a click on the button itself reaches DoChange whichever way it goes. The
 * value passes as text in both directions, and MatchByText decides in GetValue and SetValue alike
 * whether that text is the entry's name or its id.
 */
#include "gui/lists/listdictionaryfilterwnd.h"

#include "foundation/numbers.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/dictionarycomboframe.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TListDictionaryFilterWnd, TListFilterBaseFrame::StaticClass())

TListDictionaryFilterWnd::TListDictionaryFilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(327, 52);
    LDescription = Filterwndparts::NewDescription(this, 265, 19);
    // The label keeps its design width however wide the host makes the window.
    Vcl::SetAnchors(LDescription, Vcl::akLeft | Vcl::akTop);
    SBCheck = Filterwndparts::NewCheckButton(this, 300, 19, 27);
    DictionaryComboFrame = new TDictionaryComboFrm(this, this);
    DictionaryComboFrame->SetName(QStringLiteral("DictionaryComboFrame"));
    // The frame ends at x 298, just left of the check button at 300, and starts at 19 to leave
    // room for the description above it.
    DictionaryComboFrame->setGeometry(0, 19, 298, 38);
    // The add and delete buttons sit where this window places them, at the frame's right.
    DictionaryComboFrame->SBAdd->move(248, 0);
    DictionaryComboFrame->SBDelete->move(273, 0);
    Vcl::SetAnchors(DictionaryComboFrame->SBAdd, Vcl::akTop | Vcl::akRight);
    Vcl::SetAnchors(DictionaryComboFrame->SBDelete, Vcl::akTop | Vcl::akRight);
    Vcl::SetAnchors(DictionaryComboFrame, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    // Calls the virtual DictionaryChanged, so a derived window can react differently without
    // replacing the handler.
    DictionaryComboFrame->OnChange = [this](TDictionaryComboFrm*) { DictionaryChanged(); };
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
}

bool TListDictionaryFilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListDictionaryFilterWnd::SetActive(bool active)
{
    // Qt emits clicked only for user clicks, not for setChecked, so switching the filter from code
    // does not run SBCheckClick and its DoChange.
    SBCheck->setChecked(active);
}

int TListDictionaryFilterWnd::GetValueCount()
{
    return 1;
}

QString TListDictionaryFilterWnd::GetValue(int)
{
    if (MatchByText)
        return DictionaryComboFrame->GetSelectedText();
    return QString::number(DictionaryComboFrame->GetSelectedId());
}

int TListDictionaryFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TListDictionaryFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TListDictionaryFilterWnd::SetLocked(bool locked)
{
    // IsActive does not look at Locked.
    Locked = locked;
    Filterwndparts::SetEnabled({LDescription, SBCheck}, !locked);
    DictionaryComboFrame->SetEnabled(!locked);
}

QString TListDictionaryFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListDictionaryFilterWnd::SetDescription(const QString& description)
{
    // Without a description the frame and button move up to 0 and take the label's place; with one
    // they start right under the label.
    const int top = description.isEmpty() ? 0 : LDescription->height();
    DictionaryComboFrame->move(DictionaryComboFrame->x(), top);
    SBCheck->move(SBCheck->x(), top);
    LDescription->SetCaption(description);
}

void TListDictionaryFilterWnd::LoadValues(TSelectResult*, int)
{
}

void TListDictionaryFilterWnd::SetValue(const QString& value)
{
    // Reads back what GetValue wrote: with MatchByText false, "42" selects the entry with id 42.
    if (MatchByText)
        DictionaryComboFrame->SelectByText(value);
    else
        DictionaryComboFrame->SelectById(uint32_t(TextToInt(value)));
}

void TListDictionaryFilterWnd::ClearValue()
{
}

void TListDictionaryFilterWnd::DictionaryChanged()
{
    if (IsActive())
        DoChange();
}

bool TListDictionaryFilterWnd::GetSorted()
{
    return DictionaryComboFrame->GetSorted();
}

void TListDictionaryFilterWnd::SetSorted(bool sorted)
{
    DictionaryComboFrame->SetSorted(sorted);
}

int TListDictionaryFilterWnd::GetDropDownCount()
{
    return DictionaryComboFrame->GetDropDownCount();
}

void TListDictionaryFilterWnd::SetDropDownCount(int count)
{
    DictionaryComboFrame->SetDropDownCount(count);
}

void TListDictionaryFilterWnd::ReloadDictionary()
{
    // The window's three query fields are handed to the frame here only, so a change to them needs
    // a ReloadDictionary to take effect.
    DictionaryComboFrame->QueryId = QueryNumber;
    DictionaryComboFrame->IdColumn = IdColumn;
    DictionaryComboFrame->TextColumn = TextColumn;
    // Read before the load, which replaces the entries the id was chosen from. The id is used even
    // when MatchByText is set.
    const uint32_t id = DictionaryComboFrame->GetSelectedId();
    DictionaryComboFrame->LoadDictionary(0);
    DictionaryComboFrame->SelectById(id);
}

void TListDictionaryFilterWnd::SBCheckClick()
{
    // Fires for switching off as well, since dropping the filter changes the list too.
    DoChange();
}
