#include "printing/documents/designedvalues.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "ledger/model/fixedasset.h"

namespace Designedvalues {

QString AmountText(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

QByteArray AmountMarkup(Currency amount)
{
    return AmountText(amount).toUtf8();
}

QString FullDateText(TDateTime date)
{
    return DateToDisplayStr(date, false);
}

QByteArray FullDateMarkup(TDateTime date)
{
    return FullDateText(date).toUtf8();
}

QString MonthName(unsigned month)
{
    if (month < 1 || month > 12)
        return QString();
    return QDX_GetListItemW2("NUMBERS", "Months", int(month) - 1);
}

QString RateText(double value)
{
    return FloatToDisplayStr(value, 4, true, false);
}

QString AssetRateText(const Qmdataspace::TFixedAsset& asset)
{
    return RateText(asset.Rate.GetValue() * 100 * asset.Multiplier.GetValue()) + u'%';
}

QString CompanyTitle(const QString& lead)
{
    const TMySettings& settings = *Settings();
    return lead + QStringLiteral(" dla ") + settings.CompanyDescriptiveName() + QStringLiteral(" NIP ") +
           settings.CompanyVatid();
}

} // namespace Designedvalues
