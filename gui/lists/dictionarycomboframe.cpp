/*
 * Keeps three layers in step: the combo's entries point to dictionary items, and an item may point
 * to a data object in a list. Each fill runs RefillPrologue, which empties the combo and makes a
 * new dictionary, then adds items, then RefillEpilogue, which lists them and selects the first.
 * Edits go the other way, from a dialog or a call to the item, its object and the entry. One flag
 * tells an owned list from an attached one; it decides who frees the list and makes several
 * methods return at once. Selections made by code also copy the combo's text to the read-only
 * edit.
 */
#include "gui/lists/dictionarycomboframe.h"

#include "datacore/basicobjectlist.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/objectproperty.h"
#include "datacore/publicdictionary.h"
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "datacore/smartcolsrange.h"
#include "foundation/numbers.h"
#include "gui/framework/dictionarycombo.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/valuewnd.h"
#include "gui/lists/multilingualdictionaryeditwnd.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QStyle>

VCL_DEFINE_CLASS(TDictionaryComboFrm, Vcl::TFrame::StaticClass())

namespace {

// The three lefts used below, 173, 201 and 229, place 28-wide buttons side by side up to 229 + 28
// = 257, the frame's initial width. The right anchor keeps them at that edge, and FrameResize
// takes the combo's width from the first button's place.
Vcl::TSpeedButton* NewDictionaryComboButton(TDictionaryComboFrm* frame, const char* name, int left,
                                            QStyle::StandardPixmap icon)
{
    auto* button = new Vcl::TSpeedButton(frame, frame);
    button->SetName(QString::fromLatin1(name));
    button->setGeometry(left, 0, 28, 28);
    button->setIcon(frame->style()->standardIcon(icon));
    Vcl::SetAnchors(button, Vcl::akTop | Vcl::akRight);
    return button;
}

// A range with the single number 0 included. Items from a query, items from AddItem and the whole
// list in SaveChanges all get this same range.
TSmartColsRange DictionaryComboAllColumns()
{
    TSmartColsRange all;
    all.Include(0);
    return all;
}

// An object's first property supplies its entry's text. An object without properties still becomes
// an entry, with an empty text.
QString FirstPropertyText(const TBasicDataObject& object)
{
    return object.GetPropertyCount() > 0 ? object.GetProperty(0)->AsString() : QString();
}

void SetFirstPropertyText(TBasicDataObject& object, const QString& text)
{
    if (object.GetPropertyCount() > 0)
        object.GetProperty(0)->SetAsString(text);
}

} // namespace

TDictionaryComboFrm::TDictionaryComboFrm(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("DictionaryComboFrm"));
    resize(257, 39);
    // The frame itself can take focus by Tab, so that FrameEnter can hand it to the control then
    // in use.
    setFocusPolicy(Qt::TabFocus);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    CBDictionary = new Vcl::TComboBox(this, this);
    CBDictionary->SetName(QStringLiteral("CBDictionary"));
    CBDictionary->setEditable(false);
    CBDictionary->setGeometry(0, 0, 173, 24);
    Formfonts::UseNavyArial(*CBDictionary);
    Vcl::SetAnchors(CBDictionary, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    EValue = new Vcl::TEdit(this, this);
    EValue->SetName(QStringLiteral("EValue"));
    EValue->setReadOnly(true);
    EValue->setGeometry(0, 0, 173, 24);
    Formfonts::UseNavyArial(*EValue);
    QPalette palette = EValue->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    EValue->setPalette(palette);
    EValue->hide();
    SBAdd = NewDictionaryComboButton(this, "SBAdd", 173, QStyle::SP_FileDialogNewFolder);
    SBEdit = NewDictionaryComboButton(this, "SBEdit", 201, QStyle::SP_FileDialogDetailedView);
    SBDelete = NewDictionaryComboButton(this, "SBDelete", 229, QStyle::SP_TrashIcon);
    // Qt emits activated for a choice by the user only, not for an index set by code; this is what
    // keeps OnChange silent during fills and selections.
    connect(CBDictionary, &QComboBox::activated, this, [this] { CBDictionarySelect(); });
    connect(SBAdd, &QToolButton::clicked, this, [this] { SBAddClick(); });
    connect(SBEdit, &QToolButton::clicked, this, [this] { SBEditClick(); });
    connect(SBDelete, &QToolButton::clicked, this, [this] { SBDeleteClick(); });
    // Comes last because it resizes and updates the combo, the edit and all three buttons, which
    // must exist by then.
    SetButtonsVisible(false);
}

TDictionaryComboFrm::~TDictionaryComboFrm()
{
    // The entries point into the dictionary: they go first.
    CBDictionary->clear();
    FreeObjects();
}

// The ownership flag stays as it was: AttachObjectList and DetachObjectList set it themselves, and
// it must still describe the current list when this runs.
void TDictionaryComboFrm::FreeObjects()
{
    if (!FExternalObjects)
        delete FObjects;
    FObjects = nullptr;
}

// Null stands both for an index outside the list, such as -1 for no selection, and for the default
// entry, which is stored without an item. Callers thus need a single test.
TDictionaryItem* TDictionaryComboFrm::EntryItem(int index) const
{
    if (index < 0 || index >= CBDictionary->ItemCount())
        return nullptr;
    return static_cast<TDictionaryItem*>(Dictionaryframes::ComboEntryObject(*CBDictionary, index));
}

int TDictionaryComboFrm::AddEntry(const QString& text, TDictionaryItem* item)
{
    return Dictionaryframes::AddComboEntry(*CBDictionary, text, item);
}

void TDictionaryComboFrm::CopyComboText()
{
    EValue->setText(CBDictionary->currentText());
}

// The default entry has no item and cannot match. Id 0 can find an entry made by the add button,
// since such items get id 0.
void TDictionaryComboFrm::SelectById(uint32_t id)
{
    for (int i = 0; i < CBDictionary->ItemCount(); ++i) {
        const TDictionaryItem* item = EntryItem(i);
        if (item && item->GetId() == id) {
            CBDictionary->SetItemIndex(i);
            CopyComboText();
            return;
        }
    }
    // Index 0 is the default entry because RefillPrologue adds it before the others. Without a
    // default entry the index becomes -1 and the edit is emptied.
    CBDictionary->SetItemIndex(ShowDefaultEntry && CBDictionary->ItemCount() > 0 ? 0 : -1);
    CopyComboText();
    UpdateControls();
}

// An entry made by the add button also gives 0, so 0 alone does not prove that nothing is
// selected.
uint32_t TDictionaryComboFrm::GetSelectedId()
{
    const TDictionaryItem* item = EntryItem(CBDictionary->ItemIndex());
    return item ? item->GetId() : 0;
}

int TDictionaryComboFrm::GetItemCount()
{
    return CBDictionary->ItemCount();
}

QString TDictionaryComboFrm::GetSelectedText()
{
    const TDictionaryItem* item = EntryItem(CBDictionary->ItemIndex());
    return item ? item->GetText() : QString();
}

// Visibility is set before the two calls at the end, since both ask whether SBAdd is shown. The
// flag is also read by LoadDictionary for its Load call, so set it before loading.
void TDictionaryComboFrm::SetButtonsVisible(bool visible)
{
    FButtonsVisible = visible;
    SBAdd->setVisible(visible);
    SBEdit->setVisible(visible);
    SBDelete->setVisible(visible);
    FrameResize();
    UpdateControls();
}

void TDictionaryComboFrm::SelectByText(const QString& text)
{
    if (FExternalObjects)
        return;
    for (int i = 0; i < CBDictionary->ItemCount(); ++i) {
        const TDictionaryItem* item = EntryItem(i);
        if (item && item->GetText() == text) {
            CBDictionary->SetItemIndex(i);
            CopyComboText();
            return;
        }
    }
    if (ShowDefaultEntry) {
        CBDictionary->SetItemIndex(CBDictionary->ItemCount() > 0 ? 0 : -1);
        // The edit is left blank here, whereas SelectById shows the default entry's text in it.
        EValue->clear();
    } else {
        // A drop-down list cannot show a text that is no entry; the read-only edit shows it.
        CBDictionary->SetItemIndex(-1);
        EValue->setText(text);
    }
    UpdateControls();
}

void TDictionaryComboFrm::UpdateControls()
{
    // The frame's own flag: a frame under a disabled parent still reads enabled, and its
    // controls must take input again with the parent.
    const bool enabled = Enabled();
    CBDictionary->setEnabled(enabled);
    CBDictionary->setVisible(!FReadOnly);
    EValue->setVisible(FReadOnly);
    // isVisibleTo asks whether the button would show if the frame did, so the states are also
    // right while the frame is still hidden.
    if (SBAdd->isVisibleTo(this)) {
        // The default entry counts as selected, index 0 being at least 0. A click on edit or
        // delete then does nothing, because that entry has no item.
        const bool selected = CBDictionary->ItemIndex() >= 0 && enabled;
        SBDelete->setEnabled(selected);
        SBEdit->setEnabled(selected);
        SBAdd->setEnabled(enabled);
    }
}

void TDictionaryComboFrm::SetSorted(bool sorted)
{
    CBDictionary->SetSorted(sorted);
}

bool TDictionaryComboFrm::GetSorted()
{
    return CBDictionary->Sorted();
}

// A query number wins over the columns. LoadDictionary still reads the result by IdColumn and
// TextColumn, so both must be set in either case.
void TDictionaryComboFrm::PrepareQuery(TSelectQuery& query)
{
    if (QueryId != 0) {
        query.SetQueryId(uint32_t(QueryId));
        return;
    }
    query.AddColumn(uint32_t(IdColumn), QString());
    query.AddColumn(uint32_t(TextColumn), QString());
}

int TDictionaryComboFrm::GetDropDownCount()
{
    return CBDictionary->maxVisibleItems();
}

void TDictionaryComboFrm::SetDropDownCount(int count)
{
    CBDictionary->setMaxVisibleItems(count);
}

// The text is kept as well as shown, because each refill adds the default entry anew from
// FDefaultText.
void TDictionaryComboFrm::SetDefaultText(const QString& text)
{
    FDefaultText = text;
    Dictionaryframes::SetDefaultEntryText(*CBDictionary, text);
}

// Records the flag only; the combo and the edit change places at the next UpdateControls.
void TDictionaryComboFrm::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
}

bool TDictionaryComboFrm::GetReadOnly()
{
    return FReadOnly;
}

void TDictionaryComboFrm::SelectFirst()
{
    CBDictionary->SetItemIndex(CBDictionary->ItemCount() > 0 ? 0 : -1);
    CopyComboText();
}

bool TDictionaryComboFrm::IsMultilingual()
{
    const unsigned languages = TPublicDictionary::GetLanguageCount();
    if (languages == 0 || !FObjects)
        return false;
    // The object is made only to count its properties and is freed on return. With 2 registered
    // languages it needs at least 3: the default text and one for each language.
    std::unique_ptr<TBasicDataObject> probe(TDataObjectFactory::CreateByType(FObjects->GetTypeId(), true));
    return probe && probe->GetPropertyCount() >= languages + 1;
}

// On success a multilingual object is already in the list and is returned through the first
// argument. The plain dialog leaves that argument alone, so the caller has to make the object.
bool TDictionaryComboFrm::EnterNewEntry(TBasicDataObject*& object, QString& text)
{
    if (IsMultilingual()) {
        std::unique_ptr<TBasicDataObject> created(TDataObjectFactory::CreateByType(FObjects->GetTypeId(), false));
        if (!created)
            return false;
        TMultiLingualDictionaryEditWnd* editor = MultiLingualDictionaryEditWnd();
        editor->EditedObject = created.get();
        editor->LoadObject();
        const bool ok = editor->ShowModal() == Vcl::mrOk;
        if (ok)
            editor->StoreObject();
        // The window must not keep a pointer to an object that is freed below when the dialog was
        // cancelled or the list refuses it.
        editor->EditedObject = nullptr;
        if (!ok || !FObjects->Add(created.get()))
            return false;
        // Ownership is given up only after Add has succeeded; on each earlier return the
        // unique_ptr frees the object.
        object = created.release();
        text = FirstPropertyText(*object);
        return true;
    }
    TValueWnd* dialog = ValueWnd();
    dialog->SetValue(QString());
    if (dialog->ShowModal() != Vcl::mrOk)
        return false;
    text = dialog->GetValue();
    return true;
}

// Changes the data object, if there is one; the item's text and the combo's entry are left to
// SBEditClick. In the plain case an entry without an object can still be renamed, but then only
// the dictionary and the combo change.
bool TDictionaryComboFrm::EditEntry(TDictionaryItem* item, QString& text)
{
    TBasicDataObject* object = item->GetObject();
    if (IsMultilingual()) {
        // The texts of every language live in the entry's object; an entry without one
        // (a copied dictionary) cannot be edited that way.
        if (!object)
            return false;
        TMultiLingualDictionaryEditWnd* editor = MultiLingualDictionaryEditWnd();
        editor->EditedObject = object;
        editor->LoadObject();
        const bool ok = editor->ShowModal() == Vcl::mrOk;
        if (ok)
            editor->StoreObject();
        editor->EditedObject = nullptr;
        if (!ok)
            return false;
        text = FirstPropertyText(*object);
        return true;
    }
    TValueWnd* dialog = ValueWnd();
    dialog->SetValue(item->GetText());
    if (dialog->ShowModal() != Vcl::mrOk)
        return false;
    text = dialog->GetValue();
    if (object)
        SetFirstPropertyText(*object, text);
    return true;
}

// The combo is cleared first because its entries point to items of the dictionary that the last
// line replaces. Pointers to items that a caller got earlier are invalid from here on.
void TDictionaryComboFrm::RefillPrologue(int typeId)
{
    CBDictionary->clear();
    if (ShowDefaultEntry)
        AddEntry(FDefaultText, nullptr);
    FDictionary = std::make_unique<TDictionary>(uint16_t(typeId));
}

// The first entry ends up selected, which is the default entry when there is one. OnChange does
// not fire.
void TDictionaryComboFrm::RefillEpilogue()
{
    for (unsigned i = 0; i < FDictionary->GetCount(); ++i)
        if (TDictionaryItem* item = FDictionary->GetDictionaryItem(i))
            AddEntry(item->GetText(), item);
    SelectFirst();
    UpdateControls();
}

// The source must not be the frame's own dictionary: RefillPrologue destroys that one before
// Assign reads from the source.
void TDictionaryComboFrm::AssignDictionary(const TDictionary* source)
{
    if (FExternalObjects || !source)
        return;
    RefillPrologue(source->GetTypeId());
    FDictionary->Assign(*source, false);
    RefillEpilogue();
}

void TDictionaryComboFrm::LoadDictionary(int typeId)
{
    // Columns matter only for type 0. Type 0 with a text column but no id column returns here and
    // leaves the old entries; type 7 with both columns 0 goes on.
    if (((IdColumn == 0 || TextColumn == 0) && typeId == 0) || FExternalObjects)
        return;
    std::unique_ptr<TBasicObjectList> list;
    TSelectQuery query;
    if (typeId != 0) {
        list = std::make_unique<TBasicObjectList>(uint16_t(typeId), nullptr, 0, 0);
        list->GetQuery()->SetQueryId(uint32_t(QueryId));
        list->Load(FButtonsVisible ? 1 : 0);
    } else {
        PrepareQuery(query);
        query.Run();
    }
    // Nothing was replaced before the list or the query had answered.
    FreeObjects();
    FObjects = list.release();
    RefillPrologue(typeId);
    if (FObjects) {
        for (unsigned i = 0; i < FObjects->GetCount(); ++i) {
            TBasicDataObject* element = FObjects->GetItem(i);
            auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
            item->SetId(element->GetId());
            item->SetText(FirstPropertyText(*element));
            // This link lets a later rename or deletion reach the object in the list.
            item->SetObject(element);
        }
    } else if (const TSelectResult* result = query.GetResult()) {
        // Rows from a query have no objects and FObjects is null. The add button and SaveChanges
        // then do nothing, while a rename or deletion changes just the dictionary and the combo.
        for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
            const TSelectRecord* record = result->GetRecord(r);
            const TSelectField* id = record ? record->FieldBySymbol(uint32_t(IdColumn)) : nullptr;
            const TSelectField* text = record ? record->FieldBySymbol(uint32_t(TextColumn)) : nullptr;
            // A row without the id or the text is no entry.
            if (!id || !text)
                continue;
            auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
            item->SetId(uint32_t(TextToInt(id->GetValue())));
            item->SetText(text->GetValue());
            item->SetTextColumn(uint32_t(TextColumn));
            item->SetSendColumns(DictionaryComboAllColumns());
        }
    }
    RefillEpilogue();
}

// Items get the id and text but no object, so the frame holds no pointer into the list and later
// edits do not reach it.
void TDictionaryComboFrm::CopyObjectList(TBasicObjectList* list)
{
    if (!list)
        return;
    RefillPrologue(list->GetTypeId());
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        const TBasicDataObject* element = list->GetItem(i);
        auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
        item->SetId(element->GetId());
        item->SetText(FirstPropertyText(*element));
    }
    RefillEpilogue();
}

bool TDictionaryComboFrm::AttachObjectList(TBasicObjectList* list)
{
    // Runs before the flag changes: with the flag already set, an owned list would be forgotten
    // instead of freed. For the same reason the argument must not be the list the frame owns.
    FreeObjects();
    FExternalObjects = true;
    FObjects = list;
    // No list is an empty one: the entries of an owned list just freed must not outlive it.
    RefillPrologue(list ? list->GetTypeId() : 0);
    for (unsigned i = 0; list && i < list->GetCount(); ++i) {
        TBasicDataObject* element = list->GetItem(i);
        auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
        item->SetId(element->GetId());
        item->SetText(FirstPropertyText(*element));
        item->SetObject(element);
    }
    RefillEpilogue();
    return true;
}

void TDictionaryComboFrm::DetachObjectList()
{
    if (!FExternalObjects)
        return;
    // The pointer and the flag are cleared before Reset. Reset returns at once while the flag is
    // set, and with the flag cleared it would delete a list still held here.
    FObjects = nullptr;
    FExternalObjects = false;
    Reset(0);
}

void TDictionaryComboFrm::Reset(int typeId)
{
    if (FExternalObjects)
        return;
    RefillPrologue(typeId);
    FreeObjects();
    // The new list is not loaded; it gives AddItem and the add button a place for their objects.
    if (typeId != 0)
        FObjects = new TBasicObjectList(uint16_t(typeId), nullptr, 0, 0);
    SelectFirst();
    UpdateControls();
}

TDictionaryItem* TDictionaryComboFrm::AddItem(uint32_t id, const QString& text)
{
    if (FExternalObjects)
        return nullptr;
    if (!FDictionary)
        FDictionary = std::make_unique<TDictionary>(0);
    for (unsigned i = 0; i < FDictionary->GetCount(); ++i) {
        const TDictionaryItem* existing = FDictionary->GetDictionaryItem(i);
        // Only live items block an id: after the entry with id 5 is deleted, AddItem(5, ...)
        // succeeds again.
        if (existing && !existing->IsDeleted() && existing->GetId() == id)
            return nullptr;
    }
    auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
    item->SetId(id);
    item->SetText(text);
    item->SetSendColumns(DictionaryComboAllColumns());
    AddEntry(text, item);
    if (FObjects) {
        if (TBasicDataObject* object = FObjects->AddNew()) {
            object->SetInserted(true);
            SetFirstPropertyText(*object, text);
            item->SetObject(object);
        }
    }
    // The selection goes to the first entry, not to the one just added.
    SelectFirst();
    UpdateControls();
    return item;
}

void TDictionaryComboFrm::DeleteItem(TDictionaryItem* item)
{
    if (!item || !FDictionary)
        return;
    int entry = -1;
    for (int i = 0; i < CBDictionary->ItemCount(); ++i)
        if (EntryItem(i) == item)
            entry = i;
    // The entry lets go of the item before the item may be freed; a deleted selected entry
    // leaves nothing selected (the list would move on to its neighbour by itself).
    if (entry >= 0) {
        if (entry == CBDictionary->ItemIndex())
            CBDictionary->SetItemIndex(-1);
        CBDictionary->removeItem(entry);
    }
    if (FObjects && item->GetObject()) {
        TBasicDataObject* object = item->GetObject();
        // The item drops its pointer before the list marks the object, so that it holds none to an
        // object the list may free.
        item->SetObject(nullptr);
        FObjects->MarkDeleted(object);
    }
    FDictionary->MarkDeleted(item);
    if (entry < 0)
        return;
    // With three entries and the second selected, deleting it gives -1 above and then index 0
    // here. Deleting an unselected entry keeps the selection. If the list is now empty, the copy
    // below blanks the edit.
    if (CBDictionary->ItemIndex() < 0 && CBDictionary->ItemCount() > 0)
        SelectFirst();
    CopyComboText();
}

// Stops at the first match, since the removal shifts the entries being walked.
void TDictionaryComboFrm::DeleteById(uint32_t id)
{
    if (FExternalObjects)
        return;
    for (int i = 0; i < CBDictionary->ItemCount(); ++i) {
        TDictionaryItem* item = EntryItem(i);
        if (item && item->GetId() == id) {
            DeleteItem(item);
            return;
        }
    }
}

// Unlike DeleteById this also works on an attached list, whose object is then marked deleted.
void TDictionaryComboFrm::DeleteSelected()
{
    if (TDictionaryItem* item = EntryItem(CBDictionary->ItemIndex()))
        DeleteItem(item);
}

void TDictionaryComboFrm::SaveChanges()
{
    if (FExternalObjects || !FObjects)
        return;
    FObjects->SetSendColumns(DictionaryComboAllColumns());
    FObjects->Update(true, nullptr);
}

void TDictionaryComboFrm::ReleaseObjects()
{
    if (FExternalObjects || !FObjects)
        return;
    FObjects->Release();
}

void TDictionaryComboFrm::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    UpdateControls();
}

void TDictionaryComboFrm::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    FrameResize();
}

void TDictionaryComboFrm::FrameEnter()
{
    // Only focus on the frame itself is passed on; when a child already has it, as after a click
    // on a button, it stays there.
    if (!hasFocus())
        return;
    if (CBDictionary->isEnabled() && CBDictionary->isVisible())
        CBDictionary->setFocus();
    else if (EValue->isEnabled())
        EValue->setFocus();
}

void TDictionaryComboFrm::FrameResize()
{
    // With the buttons shown at the initial width the combo gets 173 - 1 = 172; without them it
    // takes the full width.
    const int comboWidth = SBAdd->isVisibleTo(this) ? SBAdd->x() - 1 : width();
    CBDictionary->resize(comboWidth, CBDictionary->height());
    EValue->resize(comboWidth, EValue->height());
}

void TDictionaryComboFrm::CBDictionarySelect()
{
    // Done before the handler is called, so that it finds the buttons already matching the new
    // selection.
    UpdateControls();
    if (OnChange)
        OnChange(this);
}

void TDictionaryComboFrm::SBAddClick()
{
    if (!FObjects)
        return;
    TBasicDataObject* object = nullptr;
    QString text;
    if (!EnterNewEntry(object, text))
        return;
    if (!FDictionary)
        FDictionary = std::make_unique<TDictionary>(FObjects->GetTypeId());
    auto* item = static_cast<TDictionaryItem*>(FDictionary->AddNew());
    // The new entry has no id of its own yet; it is tied to its data by the object set below.
    item->SetId(0);
    item->SetText(text);
    item->SetTextColumn(uint32_t(TextColumn));
    // Null here means the plain dialog was used. A multilingual object is in the list already and
    // must not be added twice.
    if (!object)
        object = FObjects->AddNew();
    if (object) {
        object->SetInserted(true);
        item->SetObject(object);
        SetFirstPropertyText(*object, text);
    }
    AddEntry(text, item);
    CopyComboText();
    // An existing selection is kept and the new entry is not selected; only when nothing was
    // selected does the first entry become so.
    if (CBDictionary->ItemIndex() < 0)
        SelectFirst();
}

void TDictionaryComboFrm::SBEditClick()
{
    const int index = CBDictionary->ItemIndex();
    TDictionaryItem* item = EntryItem(index);
    if (!item)
        return;
    QString text;
    if (!EditEntry(item, text))
        return;
    // EditEntry has already changed the object, if any; the item and the visible entry follow, so
    // that all three layers hold the same text.
    item->SetText(text);
    CBDictionary->SetItem(index, text);
    CopyComboText();
}

void TDictionaryComboFrm::SBDeleteClick()
{
    DeleteSelected();
}
