#pragma once
// One cell of a list row: it picks the in-place editor its column's type needs, turns the
// stored value into display text, paints itself and runs grid-mode editing. The editor
// widget belongs to the row window and exists while the row has one.
#include "gui/framework/smartlisttypes.h"
#include "gui/framework/smartlistvalue.h"

#include <QColor>

class QPainter;
class QWidget;
class TSmartListBar;
class TSmartListEditDialog;

// The system's window colour (clWindow): the base of the list's palette, and the colour of a
// cell made for a row that was given none.
QColor SmartListWindowColour(const TSmartListView* view);

class TSmartListCell {
public:
    // Which editor CreateControl builds; a row window reuses an editor of the same kind.
    enum TEditorKind {
        ekNone,
        ekEdit,
        ekMemo,
        ekComboText,    // dtStr in emCombo: free text with the column's pick list
        ekComboBool,    // "TAK"/"NIE"
        ekComboDict,    // dictionary captions, free text
        ekComboDictList,// dictionary captions only
        ekCheckBox,
        ekDateFrame,
        ekDateTimeFrame,
    };

    TSmartListCell(TSmartListColumn* column, TSmartListItem* item);
    ~TSmartListCell();

    bool Editable() const { return FEditable; }
    void SetEditable(bool value);
    TEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TEditMode value);
    bool ShowEditButton() const { return FShowEditButton; }
    void SetShowEditButton(bool value);
    TSmartListEditDialog* EditDialog() const { return FEditDialog; }
    void SetEditDialog(TSmartListEditDialog* value);
    int EditButtonPicture() const { return FEditButtonPicture; }
    void SetEditButtonPicture(int value);
    int Digits() const { return FDigits; }
    void SetDigits(int value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    bool HasOwnSettings() const;

    TSmartListItem* Item() const { return FItem; }
    TSmartListColumn* Column() const { return FColumn; }
    int Index() const;
    TSmartListView* List() const;
    // The editor while the row has a window, none otherwise.
    QWidget* Control() const;
    int Left() const;

    bool InSelectionControlMode() const { return IsSelectionControlMode(FEditMode); }
    static bool IsSelectionControlMode(TEditMode mode);
    bool CanSelect() const;
    bool CanFocus() const;
    bool Focused() const;
    bool Editing() const;
    TEditorKind EditorKind() const;
    bool HasEditButton() const;

    void Select();
    bool IsSelected() const;
    void ScrollIntoView();
    void SetFocus();
    bool StartEditing();
    void EndEditing();
    void BackupValue();
    void RestoreValue();

    static QString MakeSingleLine(const QString& text);
    QString BuildValueStr() const;
    int GetMinHeight() const;
    void Draw(QPainter& painter, int rowHeight);

    // The stored value into the editor (or a repaint when the cell shows text); an editor
    // given another text or state than it holds raises its change handling, a date frame
    // raises it for every date it is given.
    void DoValueChanged();
    // Sets an editor check box without its value event.
    void DoCheckChanged(bool state);
    void ClearCheckBox();

    // What the editors report.
    void OnEditChanged(const QString& text);
    void OnMemoChanged(const QString& text);
    void OnCheckBoxClicked(bool state);
    void OnComboSelected(int index, const QString& text);
    // A date frame's and a date-time frame's change: the frame's date is stored as it is.
    void OnDateChanged(TDateTime date);
    void OnDateTimeChanged(TDateTime date);
    void OnControlEnter();
    void OnEditButtonClicked();
    void OnUserActionButtonClick(int action);

    bool Clearing() const { return FClearing; }
    // The editor was closed from outside (the list lost the focus).
    void EditingClosed() { FEditing = false; }

private:
    friend class TSmartListItem;
    bool EditorShown() const;
    QString& HeldText() const;
    TSmartListBar* Bar() const;

    TSmartListColumn* FColumn;
    TSmartListItem* FItem;
    TEditMode FEditMode;
    bool FEditable;
    bool FShowEditButton;
    TSmartListEditDialog* FEditDialog;
    int FEditButtonPicture;
    int FDigits;
    // The value's text as it stood when editing began; Esc writes it back as a text.
    QString FBackupValue;
    QColor FColor;
    bool FClearing = false;
    bool FEditing = false;
};
