#pragma once
// One entry of a dictionary: an id with a display text and, optionally, a number. The entry
// has no properties; its text and number travel as fields under the columns it is given,
// which is how a memo dictionary entry (type 11, text 173, number 172) is saved.
#include "datacore/basicdataobject.h"

class TDictionaryItem : public TBasicDataObject {
public:
    explicit TDictionaryItem(uint16_t typeId);
    ~TDictionaryItem() override;

    // The text field, then the number field when the entry has a value column.
    void GetFields(TDBFields& fields) const override;
    void SetFields(const TDBFields& fields) override;
    // From another entry only: id, inserted and deleted flags, text, number and their columns.
    bool Assign(const TBasicDataObject& other, bool onlyRanges) override;
    // As Assign, with id 0 and the inserted and deleted flags clear.
    bool AssignAsNew(const TBasicDataObject& other, bool onlyRanges) override;
    // The entry's record: never a declaration or an <object> wrapper, columns 172 and 173.
    void WriteXml(QList<QByteArray>& lines, bool standalone, bool full) const override;
    bool ApplyReplyText(const QByteArray& text, bool inPlace) override;

    const QString& GetText() const { return FText; }
    void SetText(const QString& text) { FText = text; }
    uint32_t GetTextColumn() const { return FTextColumn; }
    void SetTextColumn(uint32_t column) { FTextColumn = column; }
    uint32_t GetValue() const { return FValue; }
    void SetValue(uint32_t value) { FValue = value; }
    uint32_t GetValueColumn() const { return FValueColumn; }
    void SetValueColumn(uint32_t column) { FValueColumn = column; }
    // The object the entry stands for, set by the entry's user; not owned.
    TBasicDataObject* GetObject() const { return FObject; }
    void SetObject(TBasicDataObject* object) { FObject = object; }

private:
    QString FText;
    uint32_t FTextColumn = 0;
    uint32_t FValue = 0;
    uint32_t FValueColumn = 0;
    TBasicDataObject* FObject = nullptr;
};
