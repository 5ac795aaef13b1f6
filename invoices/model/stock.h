#pragma once
// The one stock of the Ordwell store, stock 1, with its items.
#include "invoices/model/stockitem.h"

#include "datacore/basicdataobject.h"
#include "datacore/textproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TStock : public TBasicDataObject {
public:
    explicit TStock(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                    bool referential = false);

    // Has no effect.
    virtual void Reserved();

    // Null for a shallow stock.
    TStockItemsList* GetItems() const { return FItems; }

    TVarcharProperty ShortText{this, QString(), 1532};
    TTextProperty LongText{this, QString(), 1533};

private:
    TStockItemsList* FItems = nullptr;
};

} // namespace Zoreradarod
