#pragma once
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Platform {

// The user's regional settings, as the original read them from Windows: here the desktop's
// locale, taken once, the first time a program asks for them (at its start-up). They shape
// what is shown and typed only; what goes to files and the store never depends on them.
// Tests pin the Polish ones through SetRegionalSettings.
struct RegionalSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = QChar(0x00A0);
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongDateFormat = QStringLiteral("d MMMM yyyy");
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");
    QString ShortTimeFormat = QStringLiteral("HH:mm");
    QString CurrencyString = QStringLiteral("zł");
    int CurrencyDecimals = 2;
    QStringList LongMonthNames;  // 12 names, January first
    QStringList ShortMonthNames; // 12 names
    QStringList LongDayNames;    // 7 names, Sunday first
    QStringList ShortDayNames;   // 7 names
    QString TimeAMString;        // the marker of the hours before noon; none in Polish
    QString TimePMString;        // and after
    // The toolkit's locale the settings come from, for what the toolkit does by a locale of
    // its own: the names a date form writes, ordering texts, a calendar's names and first day.
    QLocale Locale = QLocale(QLocale::Polish, QLocale::Poland);

    // A Polish Windows's settings.
    static RegionalSettings Polish();
    // The desktop's: the toolkit's system locale, which reads LC_NUMERIC for the numbers and
    // LC_TIME for the dates and times.
    static RegionalSettings Desktop();
};

const RegionalSettings& Regional();
void SetRegionalSettings(const RegionalSettings& settings);
// Back to the Polish settings that the tests pin.
void ResetRegionalSettings();

// The toolkit's locale of the regional settings above (their Locale).
QLocale RegionalLocale();

} // namespace Platform
