/*
 * Prints the edition 16 declaration: Make sets the form's resources and title before it calls the
 * base class, and FillValues passes the box numbers to the shared filling code.
 */
#include "printing/vat7/vat7_v16script.h"

#include "datacore/booleanproperty.h"
#include "ledger/model/vat7_v16.h"
#include "printing/vat7/vat7formvalues.h"

TVat7_v16Script::TVat7_v16Script() = default;

void TVat7_v16Script::Make(QStringList& output)
{
    const bool quarterly = Declaration->GetVat7Data()->Boxes().Quarterly().GetValue();
    FBodyResourceId = quarterly ? 11011 : 11009;
    FStyleResourceId = quarterly ? 11012 : 11010;
    FTitle = quarterly ? QStringLiteral("Deklaracja VAT-7K") : QStringLiteral("Deklaracja VAT-7");
    TDeclarationScript::Make(output);
}

void TVat7_v16Script::FillValues()
{
    // Every placeholder carries the box number printed on the form.
    Vat7print::TVat7FormBoxes form;
    form.LastAmountBox = 59;
    // Position selects the derived amount, so box 39 takes the first and box 59 the seventh.
    form.DerivedBoxes = {39, 40, 49, 52, 54, 55, 59};
    form.FirstCheckBox = 60;
    form.FirstYesNoBox = 64;
    form.AttachmentBox = 68;
    form.FirstNameBox = 69;
    form.LastNameBox = 70;
    form.PhoneBox = 72;
    form.DateBox = 73;
    Vat7print::FillVat7FormValues(*this, *Declaration, form);
}
