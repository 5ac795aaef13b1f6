#pragma once
// The base of every list of stock-managing lines: it checks the lines against the stock
// and posts a document's lines to their stock items as events.
#include "datacore/basicobjectlist.h"

namespace Zoreradarod {

class TStockManagingRecordBase;

class TStockManagingRecordsListBase : public TBasicObjectList {
public:
    TStockManagingRecordsListBase(uint16_t itemTypeId, TBasicDataObject* parent, uint16_t linkColumn);

    // The base exchange, and the two lines' stock working values with them.
    bool ExchangeValues(TBasicDataObject* a, TBasicDataObject* b) override;

    // Active lines linked to a stock item.
    virtual unsigned GetLinkedRecordCount() const;
    // Null when the item is no stock-managing line.
    virtual TStockManagingRecordBase* GetRecord(unsigned index) const;
    // The loading hooks for every active line at once, through the installed stock data
    // source; nothing to look up in qm.
    virtual void LoadStockLinks();
    virtual void LoadFiscalData(bool updateVatRate);
    // Appends one event per active linked line to its stock item (the line's own quantity,
    // column 233, added for a receipt, taken away otherwise), moves the quantity on hand,
    // keeps at most maxEvents active events per touched item (0 keeps all) and saves the
    // items through the data server. Failures of the load or save pass to the caller; a
    // stock item missing from the store fails the load, so nothing is posted.
    virtual void UpdateStock(bool receipt, unsigned maxEvents);
    // Hands each stock item's quantity out to its lines in list order through GetQuantity
    // and SetQuantity (an order item's working quantity), cutting the line that first
    // exceeds it to what is left and every later one to 0; true when nothing had to be cut.
    virtual bool FitQuantitiesToStock();
    // Every active line's product is fiscal with a fiscal name that is not blank; true for
    // an empty list.
    virtual bool AreAllProductsFiscal() const;
    // Some active line has its own quantity (column 233) below 0.
    virtual bool HasNegativeQuantity() const;

    // Appends a new line, marked inserted, whose product and quantity are new unsaved copies
    // of the given line's: how one document's lines become another's. Null when the current
    // factory makes no line of this list.
    TStockManagingRecordBase* AppendCopyOf(const TStockManagingRecordBase& line);
};

} // namespace Zoreradarod
