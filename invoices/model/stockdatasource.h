#pragma once
// Where document lines get the stock and fiscal data of their products. The invoice store
// library installs its source when it is attached, and its lines then ask its request server;
// in qm's own build of the model none is installed and the lines' loading hooks do nothing.
namespace Zoreradarod {

class TStockManagingRecordBase;
class TStockManagingRecordsListBase;

class TStockDataSource {
public:
    virtual ~TStockDataSource();
    // One line: the stock item and quantity of its product (and its unit when one comes).
    virtual void RefreshStockData(TStockManagingRecordBase& record) = 0;
    // One line: its product's fiscal flag and name, and with `updateVatRate` its VAT rate.
    virtual void RefreshFiscalData(TStockManagingRecordBase& record, bool updateVatRate) = 0;
    // The active lines of a list, in one request each.
    virtual void RefreshStockData(TStockManagingRecordsListBase& list) = 0;
    virtual void RefreshFiscalData(TStockManagingRecordsListBase& list, bool updateVatRate) = 0;
};

// Installs the source (not owned) and returns the one it replaces.
TStockDataSource* SetStockDataSource(TStockDataSource* source);
// The source in force, or null.
TStockDataSource* StockDataSource();

} // namespace Zoreradarod
