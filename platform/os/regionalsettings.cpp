#include "platform/os/regionalsettings.h"

namespace Platform {
namespace {

RegionalSettings& Current()
{
    static RegionalSettings settings = RegionalSettings::Polish();
    return settings;
}

} // namespace

RegionalSettings RegionalSettings::Polish()
{
    RegionalSettings s;
    s.LongMonthNames = {QStringLiteral("styczeń"), QStringLiteral("luty"), QStringLiteral("marzec"), QStringLiteral("kwiecień"), QStringLiteral("maj"),
                        QStringLiteral("czerwiec"), QStringLiteral("lipiec"), QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
                        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};
    s.ShortMonthNames = {QStringLiteral("sty"), QStringLiteral("lut"), QStringLiteral("mar"), QStringLiteral("kwi"), QStringLiteral("maj"), QStringLiteral("cze"),
                         QStringLiteral("lip"), QStringLiteral("sie"), QStringLiteral("wrz"), QStringLiteral("paź"), QStringLiteral("lis"), QStringLiteral("gru")};
    s.LongDayNames = {QStringLiteral("niedziela"), QStringLiteral("poniedziałek"), QStringLiteral("wtorek"), QStringLiteral("środa"),
                      QStringLiteral("czwartek"), QStringLiteral("piątek"), QStringLiteral("sobota")};
    s.ShortDayNames = {QStringLiteral("N"), QStringLiteral("Pn"), QStringLiteral("Wt"), QStringLiteral("Śr"), QStringLiteral("Cz"), QStringLiteral("Pt"), QStringLiteral("So")};
    return s;
}

const RegionalSettings& Regional()
{
    return Current();
}

void SetRegionalSettings(const RegionalSettings& settings)
{
    Current() = settings;
}

void ResetRegionalSettings()
{
    Current() = RegionalSettings::Polish();
}

QLocale RegionalLocale()
{
    return QLocale(QLocale::Polish, QLocale::Poland);
}

} // namespace Platform
