/*
 * Search panel of a result grid: a column list, a phrase field and the buttons for the first and
 * the next hit. It does no searching itself: a click, or Return in the phrase field, calls the
 * attached TListSearch, which reads the phrase and column back from this panel. LastFound keeps
 * the outcome of the latest search and decides whether the next button is enabled. SearchColumns
 * runs parallel to the combo's items, so an item's index leads to its column id.
 */
#include "gui/lists/listsearchframe.h"

#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/listsearch.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtualkeys.h"

#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

VCL_DEFINE_CLASS(TListSearchFrame, Vcl::TFrame::StaticClass())

namespace {

QFont ListSearchFont()
{
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels, like the fixed geometry of the controls.
    font.setPixelSize(13);
    return font;
}

} // namespace

TListSearchFrame::TListSearchFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("ListSearchFrame"));
    resize(548, 52);
    setFont(ListSearchFont());
    setFocusPolicy(Qt::TabFocus);

    LColumn = new Vcl::TLabel(this, this);
    LColumn->SetName(QStringLiteral("LColumn"));
    // Both captions keep the width they are given: a longer text is cut, not spread over
    // the phrase label beside it.
    LColumn->SetAutoSize(false);
    LColumn->SetCaption(QStringLiteral("Pole:"));
    LColumn->setGeometry(0, 0, 193, 18);
    LPhrase = new Vcl::TLabel(this, this);
    LPhrase->SetName(QStringLiteral("LPhrase"));
    LPhrase->SetAutoSize(false);
    LPhrase->SetCaption(QStringLiteral("Szukana fraza:"));
    LPhrase->setGeometry(199, 0, 202, 18);

    CBColumn = new Vcl::TComboBox(this, this);
    CBColumn->SetName(QStringLiteral("CBColumn"));
    CBColumn->setEditable(false);
    CBColumn->setMaxVisibleItems(16);
    CBColumn->setGeometry(0, 20, 193, 24);
    Formfonts::UseNavyText(*CBColumn);

    EPhrase = new Vcl::TEdit(this, this);
    EPhrase->SetName(QStringLiteral("EPhrase"));
    EPhrase->setGeometry(199, 20, 286, 24);
    Formfonts::UseNavyText(*EPhrase);
    EPhrase->installEventFilter(this);

    BFind = new Vcl::TSpeedButton(this, this);
    BFind->SetName(QStringLiteral("BFind"));
    BFind->setGeometry(490, 20, 28, 28);
    BFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BNext = new Vcl::TSpeedButton(this, this);
    BNext->SetName(QStringLiteral("BNext"));
    BNext->setGeometry(519, 20, 28, 28);
    // Two pictures: the arrow and its greyed form while there is nothing to continue.
    BNext->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    connect(BFind, &QToolButton::clicked, this, [this] { BFindClick(); });
    connect(BNext, &QToolButton::clicked, this, [this] { BNextClick(); });

    // Runs after the built-in captions are set, because it replaces only those that have a
    // language text.
    ApplyTexts();
    UpdateButtons();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TListSearchFrame::sizeHint() const
{
    return {548, 52};
}

QSize TListSearchFrame::minimumSizeHint() const
{
    // The phrase field starts at 199, keeps at least 80, and the gap and buttons to its right take
    // 63, as in the design (548 - 485). That makes 342 wide and 20 + 28 = 48 high.
    return {199 + 80 + 63, BFind->y() + BFind->height()};
}

void TListSearchFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    // The phrase grows with the panel; the buttons keep to its right edge.
    const int right = width() - 548;
    // At most the design width of 202, cut to what the panel leaves right of x 199, and never
    // negative.
    LPhrase->resize(std::max(0, std::min(202, width() - 199)), LPhrase->height());
    // The difference to the design width goes wholly to the field: at 648 it is 386 wide and the
    // find button stands at 590. In a panel narrower than 548 the difference is negative and the
    // field shrinks; at the minimum of 342 it is 80 wide.
    EPhrase->setGeometry(199, 20, 286 + right, 24);
    BFind->move(490 + right, 20);
    BNext->move(519 + right, 20);
}

void TListSearchFrame::ApplyTexts()
{
    const QString column = QDX_LngStrW("LISTSEARCHFRAME", "LColumn");
    const QString phrase = QDX_LngStrW("LISTSEARCHFRAME", "LPhrase");
    if (!column.isEmpty())
        LColumn->SetCaption(column);
    if (!phrase.isEmpty())
        LPhrase->SetCaption(phrase);
}

QByteArray TListSearchFrame::GetPhrase()
{
    return Platform::StringToAnsi(EPhrase->text());
}

int TListSearchFrame::GetSearchColumn()
{
    const int index = CBColumn->ItemIndex();
    // Gives 0 when nothing is chosen, which LoadColumns takes as no earlier choice.
    return index >= 0 && size_t(index) < SearchColumns.size() ? SearchColumns[size_t(index)].Id : 0;
}

void TListSearchFrame::UpdateButtons()
{
    BNext->setEnabled(LastFound);
}

void TListSearchFrame::SearchFirst()
{
    TWaitCursor wait;
    if (!Search)
        return;
    // FindFirst also returns false for an empty phrase or a column the result lacks, so those
    // cases show the same message as a search without a hit.
    LastFound = Search->FindFirst();
    if (!LastFound)
        WarnMsg(QDX_LngStrW("LISTSEARCHFRAME", "ErrorNoRecordsFound"));
    UpdateButtons();
}

void TListSearchFrame::SearchNext()
{
    TWaitCursor wait;
    if (!Search)
        return;
    // After a miss the next button goes grey, and only a successful SearchFirst enables it again.
    // The last hit stays selected in the grid.
    LastFound = Search->FindNext();
    if (!LastFound)
        WarnMsg(QDX_LngStrW("LISTSEARCHFRAME", "ErrorNoMoreRecords"));
    UpdateButtons();
}

void TListSearchFrame::AddColumn(int32_t id, const QByteArray& caption)
{
    // Add to both lists together and in the same order, or GetSearchColumn returns the id of
    // another column.
    SearchColumns.push_back({id, caption});
    CBColumn->addItem(Platform::AnsiToString(caption));
    if (CBColumn->ItemIndex() < 0)
        CBColumn->SetItemIndex(0);
}

bool TListSearchFrame::HasColumn(int32_t id)
{
    for (const TColumn& column : SearchColumns)
        if (column.Id == id)
            return true;
    return false;
}

void TListSearchFrame::ResetSearch()
{
    // Greys the next button until a new search finds something; the phrase and column stay.
    LastFound = false;
    UpdateButtons();
}

// Rebuilds the column choice from a result; a null result leaves the list empty. LastFound is not
// touched, so call ResetSearch where the old hit no longer counts.
void TListSearchFrame::LoadColumns(TSelectResult* result, TColsRange excluded)
{
    // Must be read before the lists are cleared, since it looks the id up in them.
    const int chosen = GetSearchColumn();
    SearchColumns.clear();
    CBColumn->clear();
    if (result) {
        for (unsigned i = 0; i < result->GetColumnCount(); ++i) {
            const uint32_t id = result->GetColumnSymbol(i);
            const uint32_t type = result->GetColumnType(i);
            // HasColumn sees the columns added since the clear, so an id occurring twice in the
            // result is offered once.
            if (HasColumn(int32_t(id)) || (type != 10 && type != 6) || excluded.Contains(id))
                continue;
            AddColumn(int32_t(id), Platform::StringToAnsi(result->GetColumnAlias(i)));
        }
    }
    // Chooses by id, since the position may differ: if 7 was chosen and the new columns are 9 and
    // 7, the choice moves from index 0 to 1. If the id is gone, the first column stays chosen, as
    // AddColumn left it.
    if (chosen != 0) {
        for (size_t i = 0; i < SearchColumns.size(); ++i)
            if (SearchColumns[i].Id == chosen)
                CBColumn->SetItemIndex(int(i));
    }
}

void TListSearchFrame::BFindClick()
{
    SearchFirst();
}

void TListSearchFrame::BNextClick()
{
    SearchNext();
}

void TListSearchFrame::EPhraseKeyDown(int key)
{
    if (key == Vcl::VK_RETURN)
        SearchFirst();
}

bool TListSearchFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The key is only watched here; the event still goes on to the base class.
    if (watched == EPhrase && event->type() == QEvent::KeyPress)
        EPhraseKeyDown(Vcl::VirtualKeyCode(static_cast<QKeyEvent*>(event)));
    return Vcl::TFrame::eventFilter(watched, event);
}
