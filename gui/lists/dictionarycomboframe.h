#pragma once
// A drop-down list of the entries of a dictionary, (id, text) pairs, with optional buttons
// to add, rename and delete entries. The entries come from a select query (a numbered one or
// a plain query of an id and a text column), from an object list of one type the frame loads
// and owns, from an object list handed in (attached, not owned) or from a copied dictionary.
// When entries stand for data objects, additions become new objects of the list, renames
// change the object's first property and deletions mark the object deleted; SaveChanges
// stores the list. The frame itself shows no message and asks no question.
//
// Read-only mode shows the selected text in a read-only edit instead of the list.
#include "platform/vcl/form.h"

#include <cstdint>
#include <functional>
#include <memory>

class TBasicDataObject;
class TBasicObjectList;
class TDictionary;
class TDictionaryItem;
class TSelectQuery;

namespace Vcl {
class TComboBox;
class TEdit;
class TSpeedButton;
} // namespace Vcl

class TDictionaryComboFrm : public Vcl::TFrame {
    VCL_CLASS(TDictionaryComboFrm)
public:
    using TNotifyEvent = std::function<void(TDictionaryComboFrm* sender)>;

    explicit TDictionaryComboFrm(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TDictionaryComboFrm() override;

    // The first entry of the id; none: the default entry when there is one, else nothing.
    virtual void SelectById(uint32_t id);
    // 0 when nothing or the default entry is selected.
    virtual uint32_t GetSelectedId();
    // The entries, the default entry included.
    virtual int GetItemCount();
    virtual QString GetSelectedText();
    virtual void SetButtonsVisible(bool visible);
    // Case-sensitive; without a match and a default entry the text itself is shown.
    virtual void SelectByText(const QString& text);
    virtual void UpdateControls();
    virtual void SetSorted(bool sorted);
    virtual bool GetSorted();
    // A numbered query (QueryId), or the two columns of a plain one.
    virtual void PrepareQuery(TSelectQuery& query);
    virtual int GetDropDownCount();
    virtual void SetDropDownCount(int count);
    virtual void SetDefaultText(const QString& text);
    virtual void SetReadOnly(bool readOnly);
    virtual bool GetReadOnly();
    virtual void SelectFirst();
    // Languages are registered and the list's objects hold a text for each after the default.
    virtual bool IsMultilingual();
    // Asks for a new entry's text (and, multilingual, makes its object); false when cancelled.
    virtual bool EnterNewEntry(TBasicDataObject*& object, QString& text);
    // Asks for an entry's new text; false when cancelled.
    virtual bool EditEntry(TDictionaryItem* item, QString& text);
    // A copy of the dictionary.
    virtual void AssignDictionary(const TDictionary* source);
    // Type 0: the query; any other type: an owned list of that type, loaded.
    virtual void LoadDictionary(int typeId);
    // The entries of the list, which is neither kept nor owned.
    virtual void CopyObjectList(TBasicObjectList* list);
    // The entries of the list, which stays the frame's until DetachObjectList; not owned.
    virtual bool AttachObjectList(TBasicObjectList* list);
    virtual void DetachObjectList();
    // Stores the owned list's changes.
    virtual void SaveChanges();
    // The server releases the owned list's objects.
    virtual void ReleaseObjects();
    // No entries; type not 0: a new empty owned list of that type.
    virtual void Reset(int typeId);
    // Null when an entry not deleted has the id.
    virtual TDictionaryItem* AddItem(uint32_t id, const QString& text);
    virtual void DeleteById(uint32_t id);
    virtual void DeleteItem(TDictionaryItem* item);
    virtual void DeleteSelected();
    virtual void SetEnabled(bool enabled);

    TDictionary* Dictionary() const { return FDictionary.get(); }
    TBasicObjectList* Objects() const { return FObjects; }

    int IdColumn = 0;
    int TextColumn = 0;
    int QueryId = 0;
    // The user picked an entry; not for selections made by code.
    TNotifyEvent OnChange;
    // Every refill starts with an entry without a dictionary item.
    bool ShowDefaultEntry = false;

    Vcl::TComboBox* CBDictionary;
    Vcl::TEdit* EValue;
    Vcl::TSpeedButton* SBAdd;
    Vcl::TSpeedButton* SBEdit;
    Vcl::TSpeedButton* SBDelete;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void FrameEnter();
    void CBDictionarySelect();
    void FrameResize();
    void SBAddClick();
    void SBEditClick();
    void SBDeleteClick();
    void RefillPrologue(int typeId);
    void RefillEpilogue();
    void CopyComboText();
    TDictionaryItem* EntryItem(int index) const;
    int AddEntry(const QString& text, TDictionaryItem* item);
    // Frees the owned list; an attached one is only forgotten by DetachObjectList.
    void FreeObjects();

    bool FButtonsVisible = false;
    std::unique_ptr<TDictionary> FDictionary;
    TBasicObjectList* FObjects = nullptr;
    bool FExternalObjects = false;
    QString FDefaultText;
    bool FReadOnly = false;
};
