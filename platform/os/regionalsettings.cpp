#include "platform/os/regionalsettings.h"

namespace Platform {
namespace {

RegionalSettings& Current()
{
    // Taken once, when the program first asks for them, which each program does at its
    // start-up; the libraries it loads share them (this library is one for the process).
    static RegionalSettings settings = RegionalSettings::Desktop();
    return settings;
}

QChar FirstCharacter(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text[0];
}

// The character a date or time pattern writes between its fields: the first one that is
// neither a pattern letter nor a quote.
QChar PatternSeparator(const QString& pattern, QChar fallback)
{
    for (QChar c : pattern)
        if (!c.isLetter() && c != u'\'')
            return c;
    return fallback;
}

// The pattern with each run of the letter outside quotes replaced by what the function gives
// for the run's length.
template <class Replace>
QString MapLetterRuns(const QString& pattern, QChar letter, Replace replace)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != letter) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        out += replace(run);
        i += run;
    }
    return out;
}

// The toolkit writes the time zone ("t") in its long times; a time of the settings has none.
QString WithoutTimeZone(const QString& pattern)
{
    return MapLetterRuns(pattern, u't', [](qsizetype) { return QString(); }).trimmed();
}

// A short date with a two-digit year reads a typed 24 back as 1924: a date typed or shown
// with it would be a plainly wrong one, so the settings' short date carries the full year.
QString WithFullYear(const QString& pattern)
{
    return MapLetterRuns(pattern, u'y', [](qsizetype run) { return QString(run == 2 ? 4 : run, u'y'); });
}

// Whether the desktop writes its dates in Polish: its month names and short date are those
// of the toolkit's Polish locale.
bool WritesPolishDates(const QLocale& desktop)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (int month = 1; month <= 12; ++month)
        if (desktop.standaloneMonthName(month) != polish.standaloneMonthName(month))
            return false;
    return desktop.dateFormat(QLocale::ShortFormat) == polish.dateFormat(QLocale::ShortFormat);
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

RegionalSettings RegionalSettings::Desktop()
{
    const QLocale desktop = QLocale::system();
    RegionalSettings s;
    if (WritesPolishDates(desktop)) {
        // Dates as a Polish Windows writes them, which our users know: the toolkit's Polish
        // data differs from them in places (a one-digit day, a time zone, day abbreviations).
        s = Polish();
    } else {
        s.ShortDateFormat = WithFullYear(desktop.dateFormat(QLocale::ShortFormat));
        s.LongDateFormat = desktop.dateFormat(QLocale::LongFormat);
        s.ShortTimeFormat = WithoutTimeZone(desktop.timeFormat(QLocale::ShortFormat));
        s.LongTimeFormat = WithoutTimeZone(desktop.timeFormat(QLocale::LongFormat));
        s.DateSeparator = PatternSeparator(s.ShortDateFormat, u'/');
        s.TimeSeparator = PatternSeparator(s.LongTimeFormat, u':');
        s.LongMonthNames.clear();
        s.ShortMonthNames.clear();
        for (int month = 1; month <= 12; ++month) {
            s.LongMonthNames.append(desktop.standaloneMonthName(month, QLocale::LongFormat));
            s.ShortMonthNames.append(desktop.standaloneMonthName(month, QLocale::ShortFormat));
        }
        s.LongDayNames.clear();
        s.ShortDayNames.clear();
        for (int day = 0; day < 7; ++day) { // Sunday first; the toolkit counts Monday as 1
            const int weekday = day == 0 ? 7 : day;
            s.LongDayNames.append(desktop.dayName(weekday, QLocale::LongFormat));
            s.ShortDayNames.append(desktop.dayName(weekday, QLocale::ShortFormat));
        }
        s.TimeAMString = desktop.amText();
        s.TimePMString = desktop.pmText();
        s.Locale = desktop;
    }
    s.DecimalSeparator = FirstCharacter(desktop.decimalPoint(), u'.');
    s.ThousandSeparator = FirstCharacter(desktop.groupSeparator(), u' ');
    s.CurrencyString = desktop.currencySymbol();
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
    return Regional().Locale;
}

} // namespace Platform
