#pragma once
// The daily sales report (document type 10): a day of sales to unnamed buyers. It has no
// recipient and answers every total, per-rate sum and rate from its lines as a VAT invoice
// does, so it is booked like one.
#include "invoices/model/basicinvoice.h"

class TObjectProperty;

namespace Zoreradarod {

class TDailyRecordsList;
class TDailyReportData;

class TDailyReport : public TBasicInvoice {
public:
    explicit TDailyReport(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                          bool referential = false);

    // Always null: a daily report has no recipient, whatever its document data holds.
    TCustomer* GetRecipient() const override;
    // The invoice's flags, with 0x80 for an incomplete line and 2 for an issuer without a
    // name, address or NIP.
    unsigned GetMissingDataFlags() const override;
    Currency GetNetTotal() const override;
    Currency GetTaxTotal() const override;
    Currency GetGrossTotal() const override;
    Currency GetRecalcNetTotal() const override;
    Currency GetRecalcTaxTotal() const override;
    Currency GetRecalcGrossTotal() const override;
    unsigned GetTaxRateCount() const override;
    double GetTaxRate(unsigned index) const override;
    // The empty date: nothing falls due.
    TDateTime GetDueDate() const override;
    // Not applicable (0).
    unsigned GetJpkInvoiceType() const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    Currency GetNetAtRate(double rate) const override;
    Currency GetTaxAtRate(double rate) const override;
    Currency GetGrossAtRate(double rate) const override;
    Currency GetRecalcNetAtRate(double rate) const override;
    Currency GetRecalcTaxAtRate(double rate) const override;
    Currency GetRecalcGrossAtRate(double rate) const override;

    // Columns 622 and 623; null without report data.
    virtual TObjectProperty* GetReportDateProperty() const;
    virtual TObjectProperty* GetReportSettingProperty() const;
    // Null for a shallow report.
    virtual TDailyRecordsList* GetRecordsList() const;
    // The issuer of the document data.
    virtual TCustomer* GetReportIssuer() const;

    TDailyReportData* GetReportData() const { return FReportData; }

    TUnsignedIntegerProperty ReportDataId{this, 0, 602};

private:
    TDailyReportData* FReportData = nullptr;
};

} // namespace Zoreradarod
