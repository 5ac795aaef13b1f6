#pragma once
// A memo for a free text (a remark) with the stored texts of one kind below it: copy a stored
// text into the memo, append one as a new line, store the memo's text, delete a stored text.
// Additions and deletions stay in memory until the host calls SaveChanges; Backup and
// Restore let a host undo what the user did in a cancelled dialog.
#include "platform/vcl/form.h"

#include <cstdint>
#include <memory>

namespace Vcl {
class TComboBox;
class TMemo;
class TSpeedButton;
} // namespace Vcl
class TDictionary;
class TDictionaryItem;

class TDictionaryMemoFrame : public Vcl::TFrame {
    VCL_CLASS(TDictionaryMemoFrame)
public:
    explicit TDictionaryMemoFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TDictionaryMemoFrame() override;

    virtual void UpdateButtons();
    // Case-sensitive; entries deleted since the last load do not count.
    virtual bool ContainsText(const QString& text);
    // The memo's text, trimmed, with CR LF line breaks as remarks are stored.
    virtual void SetText(const QString& text);
    virtual QString GetText();
    virtual void FillCombo();
    // The stored texts of Kind, through the memo dictionary query; unsaved changes are gone.
    virtual void Load();
    // The entries of Kind copied from another dictionary.
    virtual void LoadFrom(const TDictionary* source);
    // Stores the additions and deletions; sends nothing when there are none.
    virtual void SaveChanges();
    virtual void Backup();
    virtual void Restore();
    // Focuses the memo.
    virtual void SetFocus();

    TDictionary* Dictionary() const { return FDictionary.get(); }

    // The kind (dictionary number) of the texts this frame shows and stores.
    uint32_t Kind = 0;
    // FrameResize arranges the controls; a host that lays the frame out by anchors clears it.
    bool AutoLayout = true;

    Vcl::TMemo* MText;
    Vcl::TComboBox* CBDictionary;
    Vcl::TSpeedButton* SBRevert;
    Vcl::TSpeedButton* SBAppend;
    Vcl::TSpeedButton* SBSave;
    Vcl::TSpeedButton* SBDelete;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void FrameEnter();
    void FrameResize();
    void CBDictionarySelect();
    void SBRevertClick();
    void SBAppendClick();
    void SBSaveClick();
    void SBDeleteClick();
    TDictionaryItem* SelectedItem() const;

    std::unique_ptr<TDictionary> FDictionary;
    std::unique_ptr<TDictionary> FBackup;
};

// The text without spaces and control characters before and after it.
QString TrimMemoText(const QString& text);
