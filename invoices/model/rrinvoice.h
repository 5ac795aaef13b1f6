#pragma once
// The VAT RR invoice (document type 3): a purchase of agricultural produce from a flat-rate
// farmer. Who printed it decides the roles: printed by the purchaser (column 1798 is 0), the
// issuer is the purchaser and the recipient the farmer who sells; otherwise the reverse. The
// purchaser may deduct a fund contribution from what it pays.
#include "invoices/model/regularinvoicebase.h"

class TObjectProperty;

namespace Zoreradarod {

class TRRInvoiceData;
class TRRInvoiceRecordsList;

class TRRInvoice : public TRegularInvoiceBase {
public:
    explicit TRRInvoice(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                        bool referential = false);

    // What the purchaser pays the farmer: the gross total less the fund contribution.
    Currency GetPayableAmount() const override;
    // The absolute totals, negative when the purchaser printed the invoice.
    Currency GetRecalcAmountDue() const override;
    Currency GetAmountDue() const override;
    // Not applicable (0).
    unsigned GetJpkInvoiceType() const override;
    TCustomer* GetSaleSeller() const override;
    TCustomer* GetSalePurchaser() const override;

    // The fund contribution: by the method, a rate per unit of the active lines' quantities
    // or a fraction of the net total, to the grosz and, when so set, to whole złoty; 0 when
    // no contribution is deducted.
    virtual Currency GetFundAmount() const;
    virtual Currency GetAmountLessFund() const;
    // Null for a shallow invoice.
    virtual TRRInvoiceRecordsList* GetRecordsList() const;
    // Columns 712 to 717; null without RR data.
    virtual TObjectProperty* GetCompensateFundProperty() const;
    virtual TObjectProperty* GetFundProperty() const;
    virtual TObjectProperty* GetFundMethodProperty() const;
    virtual TObjectProperty* GetFundNetPercentProperty() const;
    virtual TObjectProperty* GetFundPerUnitRateProperty() const;
    virtual TObjectProperty* GetApproximateFundProperty() const;

    TRRInvoiceData* GetRRData() const { return FRRData; }

    TUnsignedIntegerProperty RRDataId{this, 0, 732};

private:
    bool IsPrintedByPurchaser() const;

    TRRInvoiceData* FRRData = nullptr;
};

} // namespace Zoreradarod
