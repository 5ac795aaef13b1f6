/*
 * Adds checking, moving, deleting and searching of rows to the base object list. Changes made
 * through the frame end alike: UpdateButtons sets the buttons from the checked rows and colours
 * the rows again, then ResetSearch drops FoundRow, which could otherwise point at a row that is
 * gone. The two search handlers differ: they set FoundRow themselves and call UpdateSearchPanel
 * instead. Code that checks rows itself holds Updating meanwhile, so that RowEdited does not take
 * it for the user's doing, and refreshes once afterwards.
 */
#include "gui/lists/objectscheckframe.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>
#include <cmath>
#include <QStyle>

VCL_DEFINE_CLASS(TObjectsCheckFrame, TObjectsFrame::StaticClass())

namespace {

// Leaves room for the 27 pixel buttons, which stand 2 pixels from the panel's top and so end at
// 29.
constexpr int kCheckFrameSearchHeight = 30;

QColor CheckFrameColor(const Pictura::RGBQUAD& colour)
{
    return QColor(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

// The frame owns the button while parent decides where it is shown, in the frame or in the search
// panel. PlaceCheckControls counts on the width of 28.
Vcl::TSpeedButton* NewCheckFrameButton(TObjectsCheckFrame* frame, QWidget* parent, const char* name,
                                       QStyle::StandardPixmap icon)
{
    auto* button = new Vcl::TSpeedButton(frame, parent);
    button->SetName(QString::fromLatin1(name));
    button->setIcon(frame->style()->standardIcon(icon));
    button->resize(28, 27);
    return button;
}


} // namespace

TObjectsCheckFrame::TObjectsCheckFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsFrame(owner, parent)
{
    SetName(QStringLiteral("ObjectsCheckFrame"));
    // RGBQUAD lists blue, green, red: this is red 251, green 224, blue 117.
    CheckedRowColor = Pictura::RGBQUAD{117, 224, 251, 0};
    RowColor = Pictura::RGBQUAD{255, 255, 255, 0};

    BUp = NewCheckFrameButton(this, this, "BUp", QStyle::SP_ArrowUp);
    BDown = NewCheckFrameButton(this, this, "BDown", QStyle::SP_ArrowDown);
    BDelete = NewCheckFrameButton(this, this, "BDelete", QStyle::SP_TrashIcon);
    connect(BUp, &QToolButton::clicked, this, [this] { BUpClick(); });
    connect(BDown, &QToolButton::clicked, this, [this] { BDownClick(); });
    connect(BDelete, &QToolButton::clicked, this, [this] { BDeleteClick(); });

    SearchPanel = new Vcl::TPanel(this, this);
    SearchPanel->SetName(QStringLiteral("SearchPanel"));
    SearchPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    LSearchField = new Vcl::TLabel(this, SearchPanel);
    LSearchField->SetName(QStringLiteral("LSearchField"));
    LSearchField->SetCaption(QDX_LngStrW("OBJECTSCHECKFRAME", "LSearchField"));
    LSearchField->setGeometry(0, 6, 70, 18);
    CBSearchField = new Vcl::TComboBox(this, SearchPanel);
    CBSearchField->SetName(QStringLiteral("CBSearchField"));
    CBSearchField->setEditable(false);
    CBSearchField->setGeometry(72, 3, 130, 24);
    ESearchPhrase = new Vcl::TEdit(this, SearchPanel);
    ESearchPhrase->SetName(QStringLiteral("ESearchPhrase"));
    SBSearchItem = NewCheckFrameButton(this, SearchPanel, "SBSearchItem", QStyle::SP_FileDialogContentsView);
    SBSearchNextItem = NewCheckFrameButton(this, SearchPanel, "SBSearchNextItem", QStyle::SP_ArrowForward);
    // The combo box signals activated only for the user's choice, so FillSearchFields does not
    // trigger it; textChanged also comes when code sets the text.
    connect(CBSearchField, &QComboBox::activated, this, [this] { ResetSearch(); });
    connect(ESearchPhrase, &QLineEdit::textChanged, this, [this] { ResetSearch(); });
    connect(SBSearchItem, &QToolButton::clicked, this, [this] { SBSearchItemClick(); });
    connect(SBSearchNextItem, &QToolButton::clicked, this, [this] { SBSearchNextItemClick(); });

    // The header box concerns all rows at once, so no single row is passed on.
    ListView->OnMultiCheck = [this](void* sender) { DoItemChecked(sender, nullptr); };
    // These calls need all the controls made above. Being made in a constructor, they run this
    // class's own versions and not those of a derived frame.
    PlaceCheckControls();
    UpdateButtons();
    UpdateSearchPanel();
}

// Lays the move and delete buttons out from the right edge with gaps of 2 pixels: at a width of
// 430 they start at 342, 372 and 402. The list gets what is left above the search panel.
void TObjectsCheckFrame::PlaceCheckControls()
{
    const int w = width();
    const int buttonTop = height() - BAdd->height();
    BDelete->move(w - 28, buttonTop);
    BDown->move(w - 2 * 28 - 2, buttonTop);
    BUp->move(w - 3 * 28 - 4, buttonTop);
    const int listBottom = ListBottom();
    // A hidden panel takes no height from the list.
    const int searchHeight = SearchVisible ? kCheckFrameSearchHeight : 0;
    SearchPanel->setGeometry(0, listBottom - searchHeight, w, kCheckFrameSearchHeight);
    ESearchPhrase->setGeometry(206, 3, std::max(40, w - 206 - 2 * 30), 24);
    SBSearchItem->move(w - 2 * 30, 2);
    SBSearchNextItem->move(w - 30, 2);
    ListView->setGeometry(0, 0, w, std::max(0, listBottom - searchHeight));
}

// The base gives the list the whole height down to the buttons, so the placing here must come
// after it or the search panel would be covered.
void TObjectsCheckFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    PlaceCheckControls();
}

void TObjectsCheckFrame::Rebuild()
{
    TObjectsFrame::Rebuild();
    UpdateButtons();
    // Refilled after the base has made the rows anew; the chosen field is kept if it is still
    // offered.
    FillSearchFields();
    ResetSearch();
}

void TObjectsCheckFrame::DoObjectChanged(TSmartListItem* item, int columnIndex)
{
    TObjectsFrame::DoObjectChanged(item, columnIndex);
    // Code that changes many rows under Updating refreshes once at its end, which spares colouring
    // all rows for each change.
    if (!Updating) {
        UpdateButtons();
        ResetSearch();
    }
}

void TObjectsCheckFrame::DoObjectAdded(TBasicDataObject* object)
{
    TObjectsFrame::DoObjectAdded(object);
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::DoListChanged()
{
    TObjectsFrame::DoListChanged();
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::RowEdited(TSmartListView* sender, TSmartListItem* item, int columnIndex)
{
    const TSmartListColumn* check = ListView->Columns()->CheckColumn();
    // Worked out before the base call, because the handlers run there may change the columns or
    // the state of the frame.
    const bool checking = !Updating && check && check->Index() == columnIndex;
    TObjectsFrame::RowEdited(sender, item, columnIndex);
    if (checking)
        DoItemChecked(sender, item);
}

// With a single row in the list, that row is both first and last, so neither move button is
// enabled. All rows are coloured again because a move or deletion changes which rows are odd.
void TObjectsCheckFrame::UpdateButtons()
{
    const int checked = GetCheckedCount();
    BUp->setEnabled(checked == 1 && !IsFirstRowChecked());
    BDown->setEnabled(checked == 1 && !IsLastRowChecked());
    BDelete->setEnabled(checked > 0);
    const int count = ListView->Items()->Count();
    for (int i = 0; i < count; ++i)
        ApplyRowColor(ListView->Items()->Items(i), i);
}

void TObjectsCheckFrame::DoItemChecked(void*, TSmartListItem* item)
{
    // The handler goes first, so that the buttons and colours reflect whatever it changes in the
    // rows.
    if (OnItemChecked)
        OnItemChecked(this, item);
    UpdateButtons();
    ResetSearch();
}

// The checked colour wins over the striping. Of the unchecked rows those with index 1, 3, 5 are
// darkened; without a darkening function they keep the plain RowColor.
void TObjectsCheckFrame::ApplyRowColor(TSmartListItem* item, int index)
{
    if (!item)
        return;
    if (index < 0)
        index = item->Index();
    Pictura::RGBQUAD colour = RowColor;
    if (item->Checked())
        colour = CheckedRowColor;
    else if (index % 2 == 1 && Pictura::Pictura_DarkenColor)
        colour = Pictura::Pictura_DarkenColor(RowColor, 5);
    item->SetColor(CheckFrameColor(colour));
}

void TObjectsCheckFrame::SetSearchVisible(bool visible)
{
    SearchVisible = visible;
    UpdateSearchPanel();
    PlaceCheckControls();
}

bool TObjectsCheckFrame::GetSearchVisible()
{
    return SearchVisible;
}

void TObjectsCheckFrame::FillSearchFields()
{
    // Read before clear(), after which no field is chosen and the column would come out as 0. If
    // the old column is no longer offered, the first field stays chosen.
    const int column = GetSearchColumn();
    CBSearchField->clear();
    for (const TSearchField& field : SearchFields)
        CBSearchField->addItem(field.Caption, field.Column);
    if (CBSearchField->count() > 0)
        CBSearchField->setCurrentIndex(0);
    if (column != 0)
        SelectSearchField(column);
}

// Without a handler, an object or a chosen field nothing matches. The handler gets a copy of the
// phrase, so changing it leaves the edit box alone.
bool TObjectsCheckFrame::RowMatchesSearch(TSmartListItem* item)
{
    auto* object = item ? static_cast<TBasicDataObject*>(item->Data()) : nullptr;
    const int column = GetSearchColumn();
    if (!OnMatchSearch || !object || CBSearchField->currentIndex() < 0)
        return false;
    QString phrase = ESearchPhrase->text();
    bool match = false;
    OnMatchSearch(this, object, column, phrase, match);
    return match;
}

// The column is kept as the combo box item's data, apart from the caption. FillSearchFields takes
// 0 as nothing to choose again.
int TObjectsCheckFrame::GetSearchColumn()
{
    const int index = CBSearchField->currentIndex();
    return index < 0 ? 0 : CBSearchField->itemData(index).toInt();
}

// A column that is not offered leaves the present choice as it is.
void TObjectsCheckFrame::SelectSearchField(int column)
{
    const int index = CBSearchField->findData(column);
    if (index >= 0)
        CBSearchField->setCurrentIndex(index);
}

void TObjectsCheckFrame::UpdateSearchPanel()
{
    SearchPanel->setVisible(SearchVisible);
    SBSearchNextItem->setEnabled(FoundRow != nullptr);
    SBSearchItem->setEnabled(!ESearchPhrase->text().isEmpty());
}

void TObjectsCheckFrame::ResetSearch()
{
    FoundRow = nullptr;
    UpdateSearchPanel();
}

// The inner block ends Updating before the buttons and the search are brought up to date.
void TObjectsCheckFrame::UncheckAll()
{
    {
        QScopedValueRollback<bool> updating(Updating, true);
        for (int i = 0; i < ListView->Items()->Count(); ++i)
            ListView->Items()->Items(i)->SetChecked(false);
    }
    UpdateButtons();
    ResetSearch();
}

// The field reaches the combo box at the next FillSearchFields, which Rebuild calls.
void TObjectsCheckFrame::AddSearchField(int column, const QString& caption)
{
    SearchFields.push_back({column, caption});
}

void TObjectsCheckFrame::ClearSearchFields()
{
    SearchFields.clear();
}

void TObjectsCheckFrame::BUpClick()
{
    MoveCheckedUp();
    // The check mark has moved with the values, so the row may now be the first and Up must be
    // switched off.
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::BDownClick()
{
    MoveCheckedDown();
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::BDeleteClick()
{
    DeleteChecked();
    UpdateButtons();
    ResetSearch();
}

// Looks from the top each time. All rows are unchecked first, so that the found row ends up as the
// only checked one; with no match none stays checked.
void TObjectsCheckFrame::SBSearchItemClick()
{
    if (ESearchPhrase->text().isEmpty())
        return;
    {
        QScopedValueRollback<bool> updating(Updating, true);
        TSmartListItems* items = ListView->Items();
        for (int i = 0; i < items->Count(); ++i)
            items->Items(i)->SetChecked(false);
        FoundRow = nullptr;
        for (int i = 0; i < items->Count(); ++i) {
            TSmartListItem* item = items->Items(i);
            if (RowMatchesSearch(item)) {
                item->SetChecked(true);
                item->ScrollIntoView();
                FoundRow = item;
                break;
            }
        }
    }
    if (!FoundRow)
        WarnMsg(QDX_LngStrW("OBJECTSCHECKFRAME", "ErrorNoRecordsFound"));
    UpdateButtons();
    // ResetSearch would drop the row just found, and find next would have nowhere to start.
    UpdateSearchPanel();
}

// Goes on below the last hit without wrapping round: after a hit at row 1 of 5 it tries rows 2, 3
// and 4.
void TObjectsCheckFrame::SBSearchNextItemClick()
{
    if (!FoundRow)
        return;
    bool found = false;
    {
        QScopedValueRollback<bool> updating(Updating, true);
        TSmartListItems* items = ListView->Items();
        for (int i = FoundRow->Index() + 1; i < items->Count(); ++i) {
            TSmartListItem* item = items->Items(i);
            if (RowMatchesSearch(item)) {
                FoundRow->SetChecked(false);
                item->SetChecked(true);
                item->ScrollIntoView();
                FoundRow = item;
                found = true;
                break;
            }
        }
    }
    // The last hit stays checked but is no longer the starting point, so find next is disabled
    // until a new search finds something.
    if (!found) {
        WarnMsg(QDX_LngStrW("OBJECTSCHECKFRAME", "ErrorNoMoreRecords"));
        FoundRow = nullptr;
    }
    UpdateButtons();
    UpdateSearchPanel();
}
