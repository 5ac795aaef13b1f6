#pragma once
// A recurring invoicing: the type of document the cycle issues, one template document of each
// cyclic kind and the customers it issues them to.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TBasicInvoice;
class TCustomerToCycleAssignmentsList;
class TMarginInvoice;
class TReceipt;
class TRegularInvoice;

class TInvoiceCycle : public TBasicDataObject {
public:
    explicit TInvoiceCycle(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The template of the cycle's document type: the VAT invoice for 1, 2 and 6, the receipt
    // for 7, the margin invoice for 9; null for any other type or a shallow cycle.
    virtual TBasicInvoice* GetTemplateDocument() const;
    // On-set handler of the document type: 0, 1, 2, 6, 7 and 9 pass, any other becomes 1.
    virtual void CheckDocumentType(uint32_t* value);

    // Null for a shallow cycle.
    TRegularInvoice* GetRegularInvoice() const { return FRegularInvoice; }
    TMarginInvoice* GetMarginInvoice() const { return FMarginInvoice; }
    TReceipt* GetReceipt() const { return FReceipt; }
    TCustomerToCycleAssignmentsList* GetAssignments() const { return FAssignments; }

    TVarcharProperty Description{this, QString(), 1422, {}, "INVOICECYCLE_DESCRIPTION"};
    TUnsignedIntegerProperty RegularInvoiceId{this, 0, 1423};
    TUnsignedIntegerProperty MarginInvoiceId{this, 0, 1424};
    TUnsignedIntegerProperty ReceiptId{this, 0, 1425};
    TUnsignedIntegerProperty DocumentType{this, 0, 1426, {}, "INVOICECYCLE_DOCUMENT_TYPE"};

private:
    TRegularInvoice* FRegularInvoice = nullptr;
    TMarginInvoice* FMarginInvoice = nullptr;
    TReceipt* FReceipt = nullptr;
    TCustomerToCycleAssignmentsList* FAssignments = nullptr;
};

} // namespace Zoreradarod
