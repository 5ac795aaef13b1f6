#pragma once
// One cell of a select result: the value in the store's text form, read typed on demand.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TSelectRecord;

class TSelectField {
public:
    TSelectField(TSelectRecord* record, const QString& value) : FValue(value), FRecord(record) {}
    TSelectField(const TSelectField&) = delete;
    TSelectField& operator=(const TSelectField&) = delete;
    virtual ~TSelectField();

    // Unreadable or empty text reads as 0, false or the empty date; AsUnsigned reads the whole
    // unsigned 32-bit range (object ids above 2,147,483,647 included), anything else as 0.
    virtual int AsInteger() const;
    virtual uint32_t AsUnsigned() const;
    virtual double AsDouble() const;
    virtual bool AsBoolean() const;
    virtual TDateTime AsDate() const;
    virtual TDateTime AsTime() const;
    virtual TDateTime AsDateTime() const;
    virtual QByteArray AsUtf8String() const;
    virtual bool IsEmpty() const;

    // The result's column at the field's position in its row (0 or "0" when it has none).
    uint32_t GetColumnSymbol() const;
    uint32_t GetColumnType() const;
    QString GetColumnAlias() const;

    const QString& GetValue() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }
    TSelectRecord* GetRecord() const { return FRecord; }

    // The value as the list frame shows it, filled once per load by the frame; empty means
    // the value text is shown as it stands.
    QString DisplayText;

private:
    int Position() const;

    QString FValue;
    TSelectRecord* FRecord;
};
