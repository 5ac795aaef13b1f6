#pragma once
// What the VAT-7 printouts of every form edition fill alike: the header boxes, the taxpayer,
// the amounts in box order, the other information, the attachments and the signatory. The
// editions differ only in their box numbers and in the placeholders of the first edition,
// which stand 10 above the printed number from the tax settlement on.
#include "foundation/currency.h"

#include <QString>

#include <array>

class TDeclarationScript;

namespace Qmdataspace {
class TCompany;
class TVat7Boxes;
} // namespace Qmdataspace

namespace Vat7print {

// The printed numbers of an edition's boxes from the tax settlement on.
struct TVat7FormBoxes {
    // Added to the printed number of every box from 10 on to give its placeholder.
    unsigned PlaceholderOffset = 0;
    unsigned LastAmountBox = 0;
    // The boxes the declaration derives, in the order of TVat7FormDerived.
    std::array<unsigned, 7> DerivedBoxes{};
    unsigned FirstCheckBox = 0;  // four single check boxes
    // Yes/no pairs in a row, the last one the VAT-ZD notification.
    unsigned FirstYesNoBox = 0;
    unsigned YesNoCount = 4;
    unsigned AttachmentBox = 0;
    unsigned FirstNameBox = 0;
    unsigned LastNameBox = 0;
    unsigned PhoneBox = 0;
    unsigned DateBox = 0;
};

// The derived boxes as the declaration works them out: total tax base, total output tax,
// total input tax, tax payable, excess of input tax, refund total, amount carried forward.
using TVat7FormDerived = std::array<Currency, 7>;

// Box 9: a partnership's full name and REGON as they stand, or a person's surname, first name
// and date of birth without blanks or control characters at either end.
QString TaxpayerNameAndId(const Qmdataspace::TCompany& company);

// Appends the values of every box of the form, in the form's order.
void FillVat7FormValues(TDeclarationScript& script, const Qmdataspace::TVat7Boxes& boxes,
                        const Qmdataspace::TCompany& company, const TVat7FormDerived& derived,
                        const TVat7FormBoxes& form);

// The same for a declaration of any edition, its derived boxes from its own operations.
template <class TDeclaration>
void FillVat7FormValues(TDeclarationScript& script, const TDeclaration& declaration, const TVat7FormBoxes& form)
{
    const TVat7FormDerived derived{declaration.GetTotalTaxBase(),   declaration.GetTotalOutputTax(),
                                   declaration.GetTotalInputTax(),  declaration.GetTaxPayable(),
                                   declaration.GetExcessInputTax(), declaration.GetRefundTotal(),
                                   declaration.GetCarryForward()};
    FillVat7FormValues(script, declaration.GetVat7Data()->Boxes(), *declaration.GetCompany(), derived, form);
}

} // namespace Vat7print
