#pragma once
// One object type of the CSV exchange: the columns that may be exchanged, the columns of the
// CSV file in file order, and the select query that lists the objects for export.
#include "datacore/largeset.h"
#include "storage/orderedset.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Dataexchange {

class TCsvExchangeUtility;

class TCsvExchangeItem {
public:
    explicit TCsvExchangeItem(TCsvExchangeUtility* owner);
    TCsvExchangeItem(const TCsvExchangeItem&) = delete;
    TCsvExchangeItem& operator=(const TCsvExchangeItem&) = delete;

    // The double's digits and minus signs, with `separator` in place of the decimal point;
    // grouping, exponent letters and "+" are dropped.
    virtual QByteArray FloatToCsvText(double value, char separator) const;
    // Appends the CSV lines of the export, in the owner's charset (no line at all when export
    // is not allowed or no column is selected).
    virtual void ExportCsv(QList<QByteArray>& lines) const;
    // Puts the owner's decimal separator in place of every ".".
    virtual void ApplyDecimalSeparator(QString& text) const;
    // Sends the lines of a CSV file (in the owner's charset) to the data server's import;
    // the number of objects it stored. Raises EDatabaseError with the server's failure.
    virtual int32_t ImportCsv(const QList<QByteArray>& lines) const;
    virtual bool IsSelectionEmpty() const;
    virtual void SelectColumn(uint32_t column);
    virtual void DeselectColumn(uint32_t column);
    virtual bool IsColumnSelected(uint32_t column) const;
    // The possible columns, in ascending column order.
    virtual void SelectAllColumns();
    virtual void ClearSelection();
    // Appends every member from 1 to 4096 not selected yet, ascending.
    virtual void SelectColumns(const TColsRange& columns);
    virtual void SetQueryParams(const QStringList& params);
    virtual ~TCsvExchangeItem();

    TCsvExchangeUtility* GetOwner() const { return FOwner; }
    TOrderedSet<unsigned int>& PossibleColumns() { return FPossibleColumns; }
    const TOrderedSet<unsigned int>& PossibleColumns() const { return FPossibleColumns; }
    const std::vector<uint32_t>& SelectedColumns() const { return FSelectedColumns; }
    uint32_t ObjectType() const { return FObjectType; }
    void SetObjectType(uint32_t type) { FObjectType = type; }
    bool ImportAllowed() const { return FImportAllowed; }
    void SetImportAllowed(bool value) { FImportAllowed = value; }
    bool ExportAllowed() const { return FExportAllowed; }
    void SetExportAllowed(bool value) { FExportAllowed = value; }
    uint32_t QueryId() const { return FQueryId; }
    void SetQueryId(uint32_t id) { FQueryId = id; }
    const QStringList& QueryParams() const { return FQueryParams; }

private:
    TCsvExchangeUtility* FOwner;
    TOrderedSet<unsigned int> FPossibleColumns;
    std::vector<uint32_t> FSelectedColumns;
    uint32_t FObjectType = 0;
    bool FImportAllowed = true;
    bool FExportAllowed = true;
    uint32_t FQueryId = 0;
    QStringList FQueryParams;
};

} // namespace Dataexchange
