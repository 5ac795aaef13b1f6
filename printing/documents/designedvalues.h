#pragma once
// How the designed printouts write their values: amounts with two decimals and the
// separators of the user's regional settings, dates in the interface's date pattern, month
// names from the interface's list of months, rates with four decimals, and the company line
// of the register titles.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

namespace Qmdataspace {
class TFixedAsset;
}

namespace Designedvalues {

// The amount with 2 decimals, thousands grouping and the regional separators, no plus sign;
// a negative amount keeps its minus.
QString AmountText(Currency amount);
// The same as markup: a number holds nothing to escape, so it goes in as its UTF-8.
QByteArray AmountMarkup(Currency amount);
// The date in the pattern of [NUMBERS] "DateFormat"; empty for the empty date.
QString FullDateText(TDateTime date);
QByteArray FullDateMarkup(TDateTime date);
// The name of month 1 to 12 from [NUMBERS] "Months"; empty for any other number.
QString MonthName(unsigned month);
// With 4 decimals and the regional separators, no plus sign.
QString RateText(double value);
// The asset's yearly rate in percent, multiplier applied, with 4 decimals and "%".
QString AssetRateText(const Qmdataspace::TFixedAsset& asset);
// `lead` + " dla " + the company's name + " NIP " + its NIP as stored, from the program's
// settings.
QString CompanyTitle(const QString& lead);

} // namespace Designedvalues
