#pragma once
// The boxes of a VAT-7 or VAT-7K declaration that the user or the computation fills; the boxes the
// form derives from these are worked out by the declaration. The editions differ only in their type
// id, their column layout and the column that ties the taxpayer, so each edition's class is this one
// with its own three values.
#include "datacore/basicdataobject.h"
#include "ledger/model/vat7boxes.h"

namespace Qmdataspace {

class TCompany;

class TVat7DataBase : public TBasicDataObject {
public:
    ~TVat7DataBase() override;

    // Empties the money boxes, the yes-or-no boxes and the VAT-ZD count; the header, the date of filling
    // and the taxpayer stay.
    virtual void ClearBoxes();
    // Every money box to whole zloty, half away from zero.
    virtual void RoundAmounts();

    TVat7Boxes& Boxes() { return FBoxes; }
    const TVat7Boxes& Boxes() const { return FBoxes; }
    // The taxpayer; none when the object was constructed bare.
    TCompany* GetCompany() const { return FCompany; }

protected:
    TVat7DataBase(uint16_t typeId, TVat7Edition edition, uint16_t companyColumn, TBasicDataObject* parent,
                  uint16_t linkColumn, bool flat, bool referential);

private:
    TVat7Boxes FBoxes;
    TCompany* FCompany = nullptr;
};

} // namespace Qmdataspace
