#pragma once
// A named, reusable booking: an entry with its description, amount, account, counterparty
// and VAT lines.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TBookItem;

class TBookItemTemplate : public TBasicDataObject {
public:
    // The template entry is always made, with its customer and VAT record: a template without
    // its booking is useless, so the flat flag is ignored.
    explicit TBookItemTemplate(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                               bool referential = false);

    // Copies the booking of an entry into the template entry; dates, numbers, partner,
    // investment and stock-taking columns stay.
    virtual void AssignFromBookItem(const TBookItem& item);

    TBookItem* GetBookItem() const { return FBookItem; }

    TVarcharProperty Name;
    TUnsignedIntegerProperty BookItemId;

private:
    TBookItem* FBookItem = nullptr;
};

} // namespace Qmdataspace
