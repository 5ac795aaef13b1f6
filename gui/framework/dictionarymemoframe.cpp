/*
 * Edits a free text beside a list of reusable texts held in an in-memory dictionary. The combo's
 * entries carry raw pointers to items that FDictionary owns, so each replacement of the dictionary
 * clears the combo first and refills it afterwards. Load or LoadFrom fills the dictionary, the
 * buttons change it or copy from it into the memo, and SaveChanges sends the result on. Backup
 * holds a separate copy from which Restore rebuilds both the dictionary and the list.
 */
#include "gui/framework/dictionarymemoframe.h"

#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "gui/framework/dictionarycombo.h"
#include "gui/framework/formfonts.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QStyle>

VCL_DEFINE_CLASS(TDictionaryMemoFrame, Vcl::TFrame::StaticClass())

namespace {

std::unique_ptr<TDictionary> NewMemoDictionary()
{
    return std::make_unique<TDictionary>(TDictionary::MemoType);
}

Vcl::TSpeedButton* NewMemoFrameButton(TDictionaryMemoFrame* frame, const char* name, int left, QStyle::StandardPixmap icon)
{
    auto* button = new Vcl::TSpeedButton(frame);
    button->SetName(QString::fromLatin1(name));
    button->setGeometry(left, 122, 28, 28);
    button->setIcon(frame->style()->standardIcon(icon));
    Vcl::SetAnchors(button, Vcl::akRight | Vcl::akBottom);
    return button;
}

} // namespace

// Drops characters up to and including U+0020 from both ends, so tabs and line breaks go but a
// no-break space stays: "\r\n ab c\t" becomes "ab c". A text of blanks alone comes out empty,
// because the first loop runs to the end.
QString TrimMemoText(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

TDictionaryMemoFrame::TDictionaryMemoFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    resize(320, 154);
    MText = new Vcl::TMemo(this);
    MText->SetName(QStringLiteral("MText"));
    MText->setGeometry(0, 0, 320, 121);
    Formfonts::UseNavyArial(*MText);
    MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Vcl::SetAnchors(MText, Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom);
    CBDictionary = new Vcl::TComboBox(this);
    CBDictionary->SetName(QStringLiteral("CBDictionary"));
    CBDictionary->setGeometry(0, 122, 209, 24);
    Formfonts::UseNavyArial(*CBDictionary);
    Vcl::SetAnchors(CBDictionary, Vcl::akLeft | Vcl::akRight | Vcl::akBottom);
    SBRevert = NewMemoFrameButton(this, "SBRevert", 211, QStyle::SP_ArrowUp);
    SBAppend = NewMemoFrameButton(this, "SBAppend", 238, QStyle::SP_FileDialogNewFolder);
    SBSave = NewMemoFrameButton(this, "SBSave", 265, QStyle::SP_DialogSaveButton);
    SBDelete = NewMemoFrameButton(this, "SBDelete", 292, QStyle::SP_TrashIcon);
    // Entering the frame is routed to FrameEnter, which hands the focus on to the memo.
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };

    // Qt sends activated for a choice made by the user, not for a selection set by code, so
    // methods that change the selection themselves must see to the buttons separately.
    connect(CBDictionary, &QComboBox::activated, this, [this] { CBDictionarySelect(); });
    connect(SBRevert, &QToolButton::clicked, this, [this] { SBRevertClick(); });
    connect(SBAppend, &QToolButton::clicked, this, [this] { SBAppendClick(); });
    connect(SBSave, &QToolButton::clicked, this, [this] { SBSaveClick(); });
    connect(SBDelete, &QToolButton::clicked, this, [this] { SBDeleteClick(); });
}

TDictionaryMemoFrame::~TDictionaryMemoFrame()
{
    // The combo's entries point into the dictionary: they go first.
    CBDictionary->clear();
}

// Null when nothing is selected; the item still belongs to FDictionary, so the pointer must not be
// kept across a reload.
TDictionaryItem* TDictionaryMemoFrame::SelectedItem() const
{
    const int index = CBDictionary->ItemIndex();
    if (index < 0)
        return nullptr;
    return static_cast<TDictionaryItem*>(Dictionaryframes::ComboEntryObject(*CBDictionary, index));
}

// Saving depends on the memo alone, so its button stays enabled even with an empty list; the other
// three need a selected entry.
void TDictionaryMemoFrame::UpdateButtons()
{
    const bool selected = CBDictionary->ItemIndex() >= 0;
    SBRevert->setEnabled(selected);
    SBAppend->setEnabled(selected);
    SBDelete->setEnabled(selected);
    SBSave->setEnabled(true);
}

bool TDictionaryMemoFrame::ContainsText(const QString& text)
{
    if (!FDictionary)
        return false;
    for (unsigned i = 0; i < FDictionary->GetCount(); ++i) {
        const TDictionaryItem* item = FDictionary->GetDictionaryItem(i);
        if (item && !item->IsDeleted() && item->GetText() == text)
            return true;
    }
    return false;
}

void TDictionaryMemoFrame::SetText(const QString& text)
{
    MText->SetText(TrimMemoText(text));
}

QString TDictionaryMemoFrame::GetText()
{
    return TrimMemoText(MText->Text());
}

// Clears before testing for a dictionary, so having none leaves an empty list. Otherwise the first
// entry, in the combo's own order, ends up selected.
void TDictionaryMemoFrame::FillCombo()
{
    CBDictionary->clear();
    if (!FDictionary)
        return;
    for (unsigned i = 0; i < FDictionary->GetCount(); ++i) {
        if (TDictionaryItem* item = FDictionary->GetDictionaryItem(i))
            Dictionaryframes::AddComboEntry(*CBDictionary, item->GetText(), item);
    }
    if (CBDictionary->ItemCount() > 0)
        CBDictionary->SetItemIndex(0);
}

void TDictionaryMemoFrame::Load()
{
    // The query first: when it fails, the entries and their unsaved changes stay as they were.
    std::unique_ptr<TDictionary> loaded = NewMemoDictionary();
    loaded->LoadMemoDictionary(Kind);
    CBDictionary->clear();
    FDictionary = std::move(loaded);
    FillCombo();
    UpdateButtons();
}

// Copies the items whose value equals Kind into a fresh dictionary; a null source leaves the frame
// empty. The source must not be this frame's own dictionary, which is destroyed before the loop
// reads the source.
void TDictionaryMemoFrame::LoadFrom(const TDictionary* source)
{
    CBDictionary->clear();
    FDictionary = NewMemoDictionary();
    if (source) {
        for (unsigned i = 0; i < source->GetCount(); ++i) {
            const TDictionaryItem* from = source->GetDictionaryItem(i);
            if (!from || from->GetValue() != Kind)
                continue;
            auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
            item->Assign(*from, false);
            TSmartColsRange all;
            all.Include(0);
            item->SetSendColumns(all);
        }
    }
    FillCombo();
    UpdateButtons();
}

void TDictionaryMemoFrame::SaveChanges()
{
    if (!FDictionary || (FDictionary->GetInsertedCount() == 0 && FDictionary->GetDeletedCount() == 0))
        return;
    FDictionary->Update(true, nullptr);
}

// Without a dictionary the backup is an empty one, so a later Restore empties the list rather than
// doing nothing.
void TDictionaryMemoFrame::Backup()
{
    FBackup = NewMemoDictionary();
    if (FDictionary)
        FBackup->Assign(*FDictionary, false);
}

void TDictionaryMemoFrame::Restore()
{
    if (!FBackup)
        return;
    CBDictionary->clear();
    FDictionary = NewMemoDictionary();
    // Copied, not moved, so the same backup can be restored again. The memo's text is not part of
    // it.
    FDictionary->Assign(*FBackup, false);
    FillCombo();
}

void TDictionaryMemoFrame::SetFocus()
{
    MText->setFocus();
}

void TDictionaryMemoFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    FrameResize();
}

void TDictionaryMemoFrame::FrameEnter()
{
    // True just when the frame itself has the focus; when a child such as the combo was entered,
    // the focus stays there.
    if (hasFocus())
        MText->setFocus();
}

// Places the row one pixel below the memo, counting button widths back from the right edge. For a
// width of 320, buttons of 28 and a memo 121 high, the row starts at y 122, the buttons at x 209,
// 237, 265 and 293, and the list is 208 wide.
void TDictionaryMemoFrame::FrameResize()
{
    if (!AutoLayout)
        return;
    const int w = SBDelete->width();
    const int frameWidth = width();
    const int top = MText->height() + 1;
    SBDelete->move(frameWidth - w + 1, top);
    SBSave->move(frameWidth - 2 * w + 1, top);
    SBAppend->move(frameWidth - 3 * w + 1, top);
    SBRevert->move(frameWidth - 4 * w + 1, top);
    CBDictionary->setGeometry(0, top, frameWidth - 4 * w, CBDictionary->height());
}

void TDictionaryMemoFrame::CBDictionarySelect()
{
    UpdateButtons();
}

void TDictionaryMemoFrame::SBRevertClick()
{
    if (const TDictionaryItem* item = SelectedItem())
        MText->SetText(item->GetText());
}

void TDictionaryMemoFrame::SBAppendClick()
{
    if (const TDictionaryItem* item = SelectedItem())
        MText->AddLine(item->GetText());
}

// Stores the trimmed memo text unless a live entry already has exactly that text. A deleted entry
// does not block it, so a text can be deleted and saved again before SaveChanges.
void TDictionaryMemoFrame::SBSaveClick()
{
    const QString text = GetText();
    if (ContainsText(text))
        return;
    if (!FDictionary)
        FDictionary = NewMemoDictionary();
    TDictionaryItem* item = FDictionary->AddMemoText(Kind, text);
    // Exactly the text that was compared, whatever else counts as a blank.
    item->SetText(text);
    // A sorted combo may put the entry anywhere, so the returned index is what gets selected.
    const int index = Dictionaryframes::AddComboEntry(*CBDictionary, text, item);
    CBDictionary->SetItemIndex(index);
    UpdateButtons();
}

// The index and item are read first, since removing the entry changes the selection, and the entry
// goes before the item it points to.
void TDictionaryMemoFrame::SBDeleteClick()
{
    const int index = CBDictionary->ItemIndex();
    TDictionaryItem* item = SelectedItem();
    if (!item)
        return;
    CBDictionary->removeItem(index);
    // An item added since loading is taken out of the dictionary at once; a loaded one is marked
    // deleted, which lets SaveChanges find the deletion to send.
    if (item->IsInserted())
        FDictionary->Remove(item);
    else
        item->SetDeleted(true);
    if (CBDictionary->ItemCount() > 0)
        CBDictionary->SetItemIndex(0);
    UpdateButtons();
}
