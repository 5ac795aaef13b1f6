#pragma once
// The receipt (document type 7), a bill without VAT: its lines carry gross prices only, so
// its net total is its gross total and it has no VAT.
#include "invoices/model/saledocument.h"

namespace Zoreradarod {

class TReceiptData;
class TReceiptRecordsList;

class TReceipt : public TSaleDocument {
public:
    explicit TReceipt(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                      bool referential = false);

    // The sale document's flags, with 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    // Net and gross are the lines' gross amounts; the VAT total stays 0.
    Currency GetNetTotal() const override;
    Currency GetGrossTotal() const override;
    // The lines' recalculated gross amounts, for the net total as for the gross total: a
    // receipt in a foreign currency is booked at its value in złoty, not at 0.
    Currency GetRecalcNetTotal() const override;
    Currency GetRecalcGrossTotal() const override;
    // Not applicable (0).
    unsigned GetJpkInvoiceType() const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    // Null for a shallow receipt.
    virtual TReceiptRecordsList* GetRecordsList() const;

    TReceiptData* GetReceiptData() const { return FReceiptData; }

    TUnsignedIntegerProperty ReceiptDataId{this, 0, 502};

private:
    TReceiptData* FReceiptData = nullptr;
};

} // namespace Zoreradarod
