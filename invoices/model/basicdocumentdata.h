#pragma once
// The columns every Ordwell document shares: type, number, dates, currency and its
// recalculation into a second currency, and the two parties with the document's extra
// issuers.
#include "invoices/model/actualissuer.h"
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TCustomer;

class TBasicDocumentData : public TBasicDataObject {
public:
    explicit TBasicDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                bool referential = false);

    // Null for shallow data.
    TCustomer* GetIssuer() const { return FIssuer; }
    TCustomer* GetRecipient() const { return FRecipient; }
    TActualIssuersList* GetActualIssuers() const { return FActualIssuers; }

    TUnsignedIntegerProperty DocumentType{this, 0, 1792, {}, "BASICDOCUMENTDATA_DOCUMENT_TYPE"};
    TVarcharProperty SerialNo{this, QString(), 1793, {}, "BASICDOCUMENTDATA_SERIAL_NO"};
    TBooleanProperty Flag1794{this, false, 1794, SignFV200MOR12};
    TDateProperty DateOfIssue;
    TVarcharProperty PlaceOfIssue{this, QString(), 1796, {}, "BASICDOCUMENTDATA_PLACE_OF_ISSUE"};
    TVarcharProperty Agreement{this, QString(), 1797, {}, "BASICDOCUMENTDATA_AGREEMENT"};
    TUnsignedIntegerProperty PrintedBy{this, 0, 1798, {}, "BASICDOCUMENTDATA_PRINTED_BY"}; // RR invoice: 0 the purchaser
    TBooleanProperty Duplicate{this, false, 1799, {}, "BASICDOCUMENTDATA_DUPLICATE"};
    TDateProperty DuplicateDate;
    TTextProperty Remarks{this, QString(), 1801, {}, "BASICDOCUMENTDATA_REMARKS"};
    TUnsignedIntegerProperty BaseCurrency{this, 0, 1802, {}, "BASICDOCUMENTDATA_BASE_CURRENCY"}; // 1: home
    TBooleanProperty RecalcBetweenCurrencies{this, false, 1803, {}, "BASICDOCUMENTDATA_RECALC_BETWEEN_CURRENCIES"};
    TUnsignedIntegerProperty RecalcCurrency{this, 0, 1804, {}, "BASICDOCUMENTDATA_RECALC_CURRENCY"};
    TDoubleProperty ExchangeRate{this, 1.0, 1805, {}, "BASICDOCUMENTDATA_EXCHANGE_RATE"};
    TIntegerProperty Denominator{this, 1, 1806, {}, "BASICDOCUMENTDATA_DENOMINATOR"};
    TDateProperty ExchangeRateDate{this, TDateTime(EmptyDate), 1807, {}, "BASICDOCUMENTDATA_EXCHANGE_RATE_DATE"};
    TUnsignedIntegerProperty RecalcMode{this, 1, 1808, SignFV1910MO11};
    TUnsignedIntegerProperty Language{this, 0, 1809, {}, "BASICDOCUMENTDATA_LANGUAGE"};
    TUnsignedIntegerProperty IssuerId{this, 0, 1810, {}, "BASICDOCUMENTDATA_ISSUER"};
    TUnsignedIntegerProperty RecipientId{this, 0, 1811, {}, "BASICDOCUMENTDATA_RECIPIENT"};
    TBooleanProperty UndefinedRecipient{this, false, 1812, {}, "BASICDOCUMENTDATA_UNDEFINED_RECIPIENT"};
    TBooleanProperty Flag1813{this, false, 1813};
    TBooleanProperty Flag1814{this, false, 1814, SignFV262MOR15, {}, SiblingSignLZ110MOR16};

private:
    TCustomer* FIssuer = nullptr;
    TCustomer* FRecipient = nullptr;
    TActualIssuersList* FActualIssuers = nullptr;
};

} // namespace Zoreradarod
