#pragma once
// A sale document: an invoice with a seller and a purchaser, a date of sale and payment
// terms. It can be filled from goods dispatched notes and fill one, and be built from an
// order for the whole amount, as a down payment or as the final settlement of down payments.
#include "invoices/model/basicinvoice.h"

#include <vector>

namespace Zoreradarod {

class TGoodsDispatchedNote;
class TPaymentTerms;
class TSaleDocumentData;
struct TDownPaymentRequest;

class TSaleDocument : public TBasicInvoice {
public:
    explicit TSaleDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The document's flags, with 2 for incomplete seller data and 4 for incomplete
    // purchaser data.
    unsigned GetMissingDataFlags() const override;
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // From the payment terms, for cash and transfer only; else the empty date.
    TDateTime GetDueDate() const override;
    // The invoice's filling, then the corrected date of sale and continuous-sale flag, and
    // the corrected seller and purchaser take the values of this document's.
    void FillCorrectingDocument(TCrtDocument* target, bool fromRecipient) const override;

    virtual TCustomer* GetSaleSeller() const;
    virtual TCustomer* GetSalePurchaser() const;
    // Null without sale data.
    virtual TPaymentTerms* GetPaymentTerms() const;
    // The note's parties (new copies), currency, method, discount and order, with the note
    // as this document's source.
    virtual void FillHeaderFromDispatchNote(const TGoodsDispatchedNote* note);
    // One line per VAT rate of the order with the whole sum at that rate: the net sum from
    // net prices when the order is calculated from them and the request is no margin invoice
    // (9), else the gross sum.
    virtual void AddDownPaymentLines(const TDownPaymentRequest* request);
    // [INVOICE] PreviouslyIssued and a line for each down payment of the series issued up to
    // this invoice's date, earliest first; nothing when there is none.
    virtual void AppendPreviousInvoiceTexts(QStringList& lines, const TDownPaymentRequest* request) const;
    // [INVOICE] EstimatedTotalAmount and the order's totals.
    virtual void AppendEstimateTexts(QStringList& lines, const TDownPaymentRequest* request) const;
    // The header, then a new line for each active line of the note.
    virtual void FillFromDispatchNote(const TGoodsDispatchedNote* note);
    // The first note's header (again a note's while this document's issuer or recipient is
    // still blank), the notes' lines merged by product name: a name already here adds its
    // quantity to that line.
    virtual void FillFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>& notes);
    // The note takes this document's parties, currency, method, discount and order, and the
    // lines that are linked to stock items.
    virtual void FillDispatchNote(TGoodsDispatchedNote* note) const;
    // Builds this new invoice from the request's order: its type, the order's currency
    // settings, parties, terms and discount rule, the order as its source (1867) and the
    // request's scope (1868), then the lines and remarks of the scope. A down payment is
    // shared out over the order's VAT rates in proportion to their sums, the last line taking
    // what the rounding leaves, so the lines add up to it exactly.
    virtual void FillDownPaymentInvoice(const TDownPaymentRequest* request);

    // Null for a shallow document.
    TSaleDocumentData* GetSaleData() const { return FSaleData; }

    TUnsignedIntegerProperty SaleDataId{this, 0, 202};

protected:
    // The note's currency, method, discount and order from this document, and a new note line
    // for each active line linked to a stock item.
    void FillDispatchNoteSettingsAndLines(TGoodsDispatchedNote& note) const;

private:
    TSaleDocumentData* FSaleData = nullptr;
};

} // namespace Zoreradarod
