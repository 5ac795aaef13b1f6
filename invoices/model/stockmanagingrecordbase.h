#pragma once
// The base of every document line that names a product with a quantity and can post it to
// the stock. Besides the product and quantity sub-objects, which the concrete line makes,
// it carries working values that are never stored: the stock item holding the line's
// product, the quantity that item had when the link was loaded, and whether the line was
// cut to it.
#include "datacore/basicdataobject.h"

namespace Zoreradarod {

class TProduct;
class TProductQuantity;

class TStockManagingRecordBase : public TBasicDataObject {
public:
    TStockManagingRecordBase(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, bool referential);

    // The line's quantity (column 233); 0 without a quantity sub-object.
    virtual double GetQuantity() const;
    // Hooks that fill the stock link and the product's fiscal data (with `updateVatRate` its
    // VAT rate too) through the installed stock data source (stockdatasource.h). qm installs
    // none: it has no stock to look up, so every line stays unlinked there.
    virtual void LoadStockLink();
    virtual void LoadFiscalData(bool updateVatRate);
    // Stores the quantity with its decimal places (-1 for a whole number).
    virtual void SetQuantity(double quantity);

    // The document three owner levels up (line, list, document data, document).
    TBasicDataObject* GetDocument() const;

    TProduct* GetProduct() const { return FProduct; }
    TProductQuantity* GetQuantityObject() const { return FQuantity; }
    uint32_t GetStockItemId() const { return FStockItemId; }
    double GetStockQuantity() const { return FStockQuantity; }
    bool GetExceedsStock() const { return FExceedsStock; }
    // What the loading hooks fill; 0 unlinks the line.
    void SetStockLink(uint32_t stockItemId, double stockQuantity);
    void SetExceedsStock(bool exceeds) { FExceedsStock = exceeds; }

protected:
    uint32_t FStockItemId = 0;
    double FStockQuantity = 0.0;
    bool FExceedsStock = false;
    TProduct* FProduct = nullptr;
    TProductQuantity* FQuantity = nullptr;
};

} // namespace Zoreradarod
