#include "printing/vat7/vat7_v17script.h"

#include "datacore/booleanproperty.h"
#include "ledger/model/vat7_v17.h"
#include "printing/vat7/vat7formvalues.h"

TVat7_v17Script::TVat7_v17Script() = default;

void TVat7_v17Script::Make(QStringList& output)
{
    const bool quarterly = Declaration->GetVat7Data()->Boxes().Quarterly().GetValue();
    FBodyResourceId = quarterly ? 11015 : 11013;
    FStyleResourceId = quarterly ? 11016 : 11014;
    FTitle = quarterly ? QStringLiteral("Deklaracja VAT-7K") : QStringLiteral("Deklaracja VAT-7");
    TDeclarationScript::Make(output);
}

void TVat7_v17Script::FillValues()
{
    // Every placeholder carries the box number printed on the form.
    Vat7print::TVat7FormBoxes form;
    form.LastAmountBox = 61;
    form.DerivedBoxes = {40, 41, 51, 54, 56, 57, 61};
    form.FirstCheckBox = 62;
    form.FirstYesNoBox = 66;
    // The art. 89b ust. 4 correction is an amount (box 50) here, not a yes/no question.
    form.YesNoCount = 3;
    form.AttachmentBox = 69;
    form.FirstNameBox = 70;
    form.LastNameBox = 71;
    form.PhoneBox = 73;
    form.DateBox = 74;
    Vat7print::FillVat7FormValues(*this, *Declaration, form);
}
