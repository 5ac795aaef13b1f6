#pragma once
// One column of the list control: its type, editing settings, header section and
// dictionary. Cells copy the settings when they are made, so a column is set up first.
#include "gui/framework/smartlistdictionary.h"
#include "gui/framework/smartlisttypes.h"

#include <QStringList>
#include <memory>

class TSmartListCheckBox;
class TSmartListEditDialog;

class TSmartListColumn {
public:
    explicit TSmartListColumn(TSmartListColumns* columns);
    virtual ~TSmartListColumn();
    TSmartListColumn(const TSmartListColumn&) = delete;
    TSmartListColumn& operator=(const TSmartListColumn&) = delete;

    TSmartListColumns* Columns() const { return FColumns; }
    TDataType DataType() const { return FDataType; }
    void SetDataType(TDataType value);
    TEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TEditMode value);
    int Width() const { return FWidth; }
    // Stored as given; a caption wider than the column is cut in the header.
    void SetWidth(int value);
    TSmartListAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TSmartListAlignment value);
    int Digits() const { return FDigits; }
    void SetDigits(int value);
    bool Editable() const { return FEditable; }
    void SetEditable(bool value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    TSmartListDictionary& Dictionary() { return FDictionary; }
    const TSmartListDictionary& Dictionary() const { return FDictionary; }
    QStringList& StringValues() { return FStringValues; }
    const QStringList& StringValues() const { return FStringValues; }
    int Index() const;
    bool ShowEditButton() const { return FShowEditButton; }
    void SetShowEditButton(bool value);
    TSmartListEditDialog* EditDialog() const { return FEditDialog; }
    void SetEditDialog(TSmartListEditDialog* value);
    int EditButtonPicture() const { return FEditButtonPicture; }
    void SetEditButtonPicture(int value);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    bool IsInView() const;
    int Left() const;
    void ScrollIntoView();
    void Delete();

    // The header's side: the user dragged the section to this width.
    void DoColumnResized(int width);
    void LinkSection(int section);
    void UnlinkSection();
    int HeadSection() const { return FHeadSection; }
    void SetupCheckBox();
    void PositionCheckBox();
    void DoCheckChanged();
    void DoCheckAdded();
    void OnCheckBoxClick();
    TSmartListCheckBox* HeaderCheckBox() const { return FCheckBox; }

private:
    // Rows made before a setting changes keep the setting their cells copied.
    void KeepCellSettings();

    TSmartListColumns* FColumns;
    TDataType FDataType = dtStr;
    TEditMode FEditMode = emEdit;
    int FWidth = 50;
    TSmartListAlignment FAlignment = taLeftJustify;
    int FDigits = 2;
    bool FEditable = true;
    QString FCaption;
    TSmartListDictionary FDictionary;
    QStringList FStringValues;
    int FHeadSection = -1;
    bool FShowEditButton = false;
    TSmartListEditDialog* FEditDialog = nullptr;
    int FEditButtonPicture = -1;
    int FTag = 0;
    TSmartListCheckBox* FCheckBox = nullptr;
    bool FClearingCheckBox = false;
};
