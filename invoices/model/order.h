#pragma once
// An order (document type 23): the products a customer ordered with how much of each has been
// realised, and the materials the order uses. Chosen quantities of its items are handed over
// to goods dispatched and received notes.
#include "invoices/model/stockmanagingdocument.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TGoodsDispatchedNote;
class TGoodsReceivedNote;
class TMaterialsList;
class TOrderData;
class TOrderItemsList;
class TPaymentTerms;

class TOrder : public TStockManagingDocument {
public:
    explicit TOrder(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                    bool referential = false);

    // The document's flags, with 2 for a blank issuer name, address or NIP, 4 for a blank
    // recipient name or address (unless the recipient is left undefined) and 0x80 for an
    // incomplete item.
    unsigned GetMissingDataFlags() const override;
    // Null without order data.
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TOrderItemsList* GetItems() const;
    virtual TMaterialsList* GetMaterials() const;
    // The note takes new copies of the order's parties, its currency, its discount rule and
    // method (dispatched note only) and the order as its source, and one line per active item
    // linked to a stock item (only the selected ones when some are selected) with the item's
    // pending quantity.
    virtual void FillGoodsDispatchedNote(TGoodsDispatchedNote* note) const;
    virtual void FillGoodsReceivedNote(TGoodsReceivedNote* note) const;

    // On-set handler of the document type: any type other than 23 gives way to the current
    // one, so the type can only be set to 23.
    void CheckDocumentType(uint32_t* value);

    // The order data's method; 3 without order data.
    unsigned GetCalculationMethod() const;
    TOrderData* GetOrderData() const { return FOrderData; }

    TUnsignedIntegerProperty OrderDataId{this, 0, 2182};

private:
    TOrderData* FOrderData = nullptr;
};

} // namespace Zoreradarod
