#pragma once
// A counterparty: name, address and VAT id. Every book entry owns its own copy; the
// customers directory lists the ones kept for reuse.
#include "datacore/basicdataobject.h"
#include "datacore/textproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TCustomer : public TBasicDataObject {
public:
    explicit TCustomer(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                       bool referential = false);

    // The same VAT id when both have one (letters and digits only), else the same name in
    // lower case.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;
    bool GetDuplicateKeys(TDuplicateKeys& keys) const override;
    // Identified well enough for a document: a VAT id, or both a name and an address.
    virtual bool IsIdentified() const;

    TVarcharProperty Name{this, QString(), 202};
    TTextProperty Address{this, QString(), 203};
    TVarcharProperty VatId{this, QString(), 204};
};

} // namespace Qmdataspace
