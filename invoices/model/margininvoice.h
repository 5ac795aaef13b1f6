#pragma once
// The margin invoice (document type 9): a sales invoice of the margin scheme whose lines
// carry gross prices only. It shows no VAT: its net total and its net per rate are the gross
// ones, and its VAT is 0 throughout.
#include "invoices/model/saledocument.h"

namespace Zoreradarod {

class TMarginInvoiceData;
class TMarginInvoiceRecordsList;

class TMarginInvoice : public TSaleDocument {
public:
    explicit TMarginInvoice(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // The sale document's flags, with 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    Currency GetNetTotal() const override;
    Currency GetGrossTotal() const override;
    // The lines' recalculated gross amounts, for the net total as for the gross total: an
    // invoice in a foreign currency is booked at its value in złoty, not at 0.
    Currency GetRecalcNetTotal() const override;
    Currency GetRecalcGrossTotal() const override;
    unsigned GetTaxRateCount() const override;
    double GetTaxRate(unsigned index) const override;
    // 3 (down payment) for the down-payment scope, otherwise 1 (VAT).
    unsigned GetJpkInvoiceType() const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    // The gross sum at the rate, for net and gross alike; the VAT at a rate stays 0.
    Currency GetNetAtRate(double rate) const override;
    Currency GetGrossAtRate(double rate) const override;
    // Null for a shallow invoice.
    TMarginInvoiceRecordsList* GetRecordsList() const;

    TMarginInvoiceData* GetMarginData() const { return FMarginData; }

    TUnsignedIntegerProperty MarginDataId{this, 0, 542};

private:
    TMarginInvoiceData* FMarginData = nullptr;
};

} // namespace Zoreradarod
