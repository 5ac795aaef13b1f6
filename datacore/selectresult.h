#pragma once
// The tabular answer of a select query: typed columns (column number, alias, property type
// code) and rows of text values in the store's text forms. Its text form is the <select>
// document in which query answers cross between deliverables.
#include "datacore/commoncontainer.h"
#include "datacore/selectrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TSelectResult : public CommonContainer<TSelectRecord> {
public:
    TSelectResult() = default;

    // A row.
    bool Remove(TSelectRecord* record) override;
    bool Delete(unsigned index) override;
    // Rows and columns.
    void Clear() override;

    virtual unsigned GetRecordCount() const;
    virtual unsigned GetColumnCount() const;
    // Null out of range.
    virtual TSelectRecord* GetRecord(unsigned index) const;
    // Out of range: 0, 0 and the text "0".
    virtual uint32_t GetColumnSymbol(unsigned index) const;
    virtual uint32_t GetColumnType(unsigned index) const;
    virtual QString GetColumnAlias(unsigned index) const;
    // Ignored out of range.
    virtual void SetColumnSymbol(unsigned index, uint32_t symbol);
    virtual void SetColumnType(unsigned index, uint32_t type);
    virtual void SetColumnAlias(unsigned index, const QString& alias);
    // Orders the rows by the sort column under its type (dates as dates, integers as numbers,
    // texts by their UTF-16 units); equal rows keep no particular order.
    virtual void Sort();
    virtual void SortRange(int lo, int hi);
    virtual int CompareRecords(TSelectRecord* a, TSelectRecord* b) const;
    virtual int IndexOfColumn(uint32_t symbol) const;
    virtual int IndexOfRecord(TSelectRecord* record);
    // The first row whose field in the column equals the text exactly; null when none.
    virtual TSelectRecord* FindRecord(uint32_t symbol, const QString& value) const;
    virtual TSelectRecord* AddRecord();
    virtual bool MoveRecord(unsigned from, unsigned to);
    // Reads a <select> document; raises the invalid-reply error for anything malformed (the
    // rows read before the failure stay).
    virtual void ReadXml(const QByteArray& data);
    // The <select> document, one element a line (the list is emptied first).
    virtual void WriteXml(QList<QByteArray>& lines) const;
    virtual bool ReadXmlText(const QByteArray& text);
    // Fills the result from the lists of the store's query engine; raises the invalid-reply
    // error, leaving the result untouched, when their shapes do not fit together.
    virtual void LoadFromServerLists(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                                     const QList<QByteArray>& types, const QList<QByteArray>& values);
    virtual bool InsertColumn(unsigned position, uint32_t symbol, uint32_t type, const QString& alias);
    virtual bool InsertColumnAfter(uint32_t existing, uint32_t symbol, uint32_t type, const QString& alias);
    virtual bool InsertColumnBefore(uint32_t existing, uint32_t symbol, uint32_t type, const QString& alias);
    virtual void SetSortColumn(uint32_t symbol, bool ascending);

    uint32_t GetSortColumn() const { return FSortColumn; }
    int GetSortIndex() const { return FSortIndex; }
    bool GetSortAscending() const { return FSortAscending; }

protected:
    std::vector<uint32_t> FColumnSymbols;
    QStringList FColumnAliases;
    std::vector<uint32_t> FColumnTypes;
    uint32_t FSortColumn = 0;
    int FSortIndex = -1;
    bool FSortAscending = true;
};
