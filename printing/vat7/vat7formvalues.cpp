/*
 * Fills the placeholders of the VAT-7 forms from the stored boxes, the taxpayer and the derived
 * amounts. The header boxes 1 to 9 have fixed placeholders; from box 10 on, the caller's form
 * layout says where things stand and how far the placeholders are shifted. The script receives the
 * values through its Add methods, which take the placeholder without the # signs.
 */
#include "printing/vat7/vat7formvalues.h"

#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "foundation/numbers.h"
#include "ledger/model/company.h"
#include "ledger/model/vat7boxes.h"
#include "printing/vat7/declarationscript.h"

#include <algorithm>

using Qmdataspace::TCompany;
using Qmdataspace::TVat7Boxes;

namespace Vat7print {

namespace {

// A box without a stored tick counts as not ticked.
bool Vat7Tick(const TVat7Boxes& boxes, unsigned box)
{
    const TBooleanProperty* tick = boxes.GetTick(box);
    return tick && tick->GetValue();
}

} // namespace

QString TaxpayerNameAndId(const TCompany& company)
{
    if (company.IsPartnership.GetValue())
        return company.FullName.AsString() + u' ' + company.Regon.AsString();
    const QString name = company.LastName.AsString() + u' ' + company.FirstName.AsString() + u' ' +
                         DateToDisplayStr(company.BirthDate.GetValue(), false);
    const auto kept = [](QChar c) { return c.unicode() > u' '; };
    const auto first = std::find_if(name.begin(), name.end(), kept);
    // base() turns the reverse iterator into the position just after the last kept character. With
    // nothing to keep, first is the end and last the beginning, so the result is empty.
    const auto last = std::find_if(name.rbegin(), name.rend(), kept).base();
    return first < last ? QString(first, last - first) : QString();
}

void FillVat7FormValues(TDeclarationScript& script, const TVat7Boxes& boxes, const TCompany& company,
                        const TVat7FormDerived& derived, const TVat7FormBoxes& form)
{
    // With an offset of 10, box 35 becomes placeholder 45.
    const auto placeholder = [&form](unsigned box) { return QString::number(box + form.PlaceholderOffset); };
    script.AddNip(QStringLiteral("1"), company.Nip.AsString());
    if (boxes.Quarterly().GetValue())
        script.AddQuarter(QStringLiteral("4"), boxes.Quarter().GetValue());
    else
        script.AddMonth(QStringLiteral("4"), boxes.Month().GetValue());
    script.AddYear(QStringLiteral("5"), boxes.Year().GetValue());
    script.AddText(QStringLiteral("6"), boxes.TaxOffice().AsString());
    const bool correction = boxes.Correction().GetValue();
    script.AddCheckMark(QStringLiteral("7.1"), !correction);
    script.AddCheckMark(QStringLiteral("7.2"), correction);
    const bool partnership = company.IsPartnership.GetValue();
    script.AddCheckMark(QStringLiteral("8.1"), partnership);
    script.AddCheckMark(QStringLiteral("8.2"), !partnership);
    script.AddText(QStringLiteral("9"), TaxpayerNameAndId(company));
    for (unsigned box = 10; box <= form.LastAmountBox; ++box) {
        // The position in DerivedBoxes is the index into derived. In edition 15 box 38 takes
        // derived[0], while box 37 isn't listed and takes its stored amount.
        const auto derivedAt = std::find(form.DerivedBoxes.begin(), form.DerivedBoxes.end(), box);
        const Currency amount = derivedAt != form.DerivedBoxes.end()
                                    ? derived[std::size_t(derivedAt - form.DerivedBoxes.begin())]
                                    : boxes.Box(box);
        script.AddAmount(placeholder(box), amount);
    }
    for (unsigned box = form.FirstCheckBox; box < form.FirstCheckBox + 4; ++box)
        script.AddCheckMark(placeholder(box), Vat7Tick(boxes, box));
    // The last yes/no question also decides how the attachment count is printed, so YesNoCount
    // must match the form.
    const unsigned vatZdNotice = form.FirstYesNoBox + form.YesNoCount - 1;
    for (unsigned box = form.FirstYesNoBox; box <= vatZdNotice; ++box)
        script.AddYesNo(placeholder(box), Vat7Tick(boxes, box));
    script.AddAttachmentCount(placeholder(form.AttachmentBox), boxes.VatZdCount().GetValue(),
                              Vat7Tick(boxes, vatZdNotice));
    script.AddText(placeholder(form.FirstNameBox), boxes.FirstName().AsString());
    script.AddText(placeholder(form.LastNameBox), boxes.LastName().AsString());
    script.AddText(placeholder(form.PhoneBox), boxes.Phone().AsString());
    script.AddDate(placeholder(form.DateBox), boxes.FillDate());
}

} // namespace Vat7print
