#include "printing/vat7/vat7script.h"

#include "datacore/booleanproperty.h"
#include "ledger/model/vat7.h"
#include "printing/vat7/vat7formvalues.h"

TVat7Script::TVat7Script() = default;

void TVat7Script::Make(QStringList& output)
{
    const bool quarterly = Declaration->GetVat7Data()->Boxes().Quarterly().GetValue();
    FBodyResourceId = quarterly ? 11003 : 11001;
    FStyleResourceId = quarterly ? 11004 : 11002;
    FTitle = quarterly ? QStringLiteral("Deklaracja VAT-7K") : QStringLiteral("Deklaracja VAT-7");
    TDeclarationScript::Make(output);
}

void TVat7Script::FillValues()
{
    Vat7print::TVat7FormBoxes form;
    // The placeholders of this edition follow the columns of its data, 10 above the printed
    // box from the tax settlement on.
    form.PlaceholderOffset = 10;
    form.LastAmountBox = 55;
    form.DerivedBoxes = {35, 36, 45, 48, 50, 51, 55};
    form.FirstCheckBox = 56;
    form.FirstYesNoBox = 60;
    form.AttachmentBox = 64;
    form.FirstNameBox = 65;
    form.LastNameBox = 66;
    form.PhoneBox = 68;
    form.DateBox = 69;
    Vat7print::FillVat7FormValues(*this, *Declaration, form);
}
