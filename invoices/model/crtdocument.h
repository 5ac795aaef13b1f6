#pragma once
// The base of the two correcting documents, the correcting note and the correcting invoice:
// an invoice that refers to an earlier one, whose data it keeps in its own data object.
#include "invoices/model/basicinvoice.h"

namespace Zoreradarod {

class TCrtDocumentData;

class TCrtDocument : public TBasicInvoice {
public:
    explicit TCrtDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                          bool referential = false);

    // The invoice's flags, with 0x40 for a blank corrected number, 2 for an incomplete
    // corrected seller and 4 for an incomplete corrected purchaser.
    unsigned GetMissingDataFlags() const override;
    // The parties of the corrected invoice; null without them.
    virtual TCustomer* GetCorrectedSeller() const;
    virtual TCustomer* GetCorrectedPurchaser() const;

    // Null for a shallow document.
    TCrtDocumentData* GetCrtData() const { return FCrtData; }

    TUnsignedIntegerProperty CrtDataId{this, 0, 662};

private:
    TCrtDocumentData* FCrtData = nullptr;
};

} // namespace Zoreradarod
