/*
 * Prints the edition 15 declaration: Make picks the form and title by the quarterly flag before
 * the base class runs, and FillValues hands the box layout to the shared filling code.
 */
#include "printing/vat7/vat7_v15script.h"

#include "datacore/booleanproperty.h"
#include "ledger/model/vat7_v15.h"
#include "printing/vat7/vat7formvalues.h"

TVat7_v15Script::TVat7_v15Script() = default;

void TVat7_v15Script::Make(QStringList& output)
{
    const bool quarterly = Declaration->GetVat7Data()->Boxes().Quarterly().GetValue();
    FBodyResourceId = quarterly ? 11007 : 11005;
    FStyleResourceId = quarterly ? 11008 : 11006;
    FTitle = quarterly ? QStringLiteral("Deklaracja VAT-7K") : QStringLiteral("Deklaracja VAT-7");
    TDeclarationScript::Make(output);
}

void TVat7_v15Script::FillValues()
{
    // Every placeholder carries the box number printed on the form.
    Vat7print::TVat7FormBoxes form;
    form.LastAmountBox = 58;
    // The order matters, not just the numbers: position 0 takes the first derived amount. Box 58
    // is also LastAmountBox.
    form.DerivedBoxes = {38, 39, 48, 51, 53, 54, 58};
    form.FirstCheckBox = 59;
    form.FirstYesNoBox = 63;
    form.AttachmentBox = 67;
    form.FirstNameBox = 68;
    form.LastNameBox = 69;
    form.PhoneBox = 71;
    form.DateBox = 72;
    Vat7print::FillVat7FormValues(*this, *Declaration, form);
}
