#pragma once
// The boxes of a VAT-7 or VAT-7K declaration of form edition VAT-7(15) / VAT-7K(9) that the user or the
// computation fills; the boxes the form derives from these are worked out by the declaration.
#include "datacore/basicdataobject.h"
#include "ledger/model/vat7boxes.h"

namespace Qmdataspace {

class TCompany;

class TVat7_v15Data : public TBasicDataObject {
public:
    explicit TVat7_v15Data(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                           bool referential = false);
    ~TVat7_v15Data() override;

    // Empties the money boxes, the yes-or-no boxes and the VAT-ZD count, and the signatory; the header, the
    // date of filling and the taxpayer stay.
    virtual void ClearBoxes();
    // Every money box to whole zloty, half away from zero.
    virtual void RoundAmounts();

    TVat7Boxes& Boxes() { return FBoxes; }
    const TVat7Boxes& Boxes() const { return FBoxes; }
    // The taxpayer; none when the object was constructed bare.
    TCompany* GetCompany() const { return FCompany; }

private:
    TVat7Boxes FBoxes;
    TCompany* FCompany = nullptr;
};

} // namespace Qmdataspace
