#pragma once
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Platform {

// The user's regional settings as the original read them from Windows. Polish defaults,
// independent of the machine's locale; tests replace them through SetRegionalSettings.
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

    static RegionalSettings Polish();
};

const RegionalSettings& Regional();
void SetRegionalSettings(const RegionalSettings& settings);
void ResetRegionalSettings();

// The toolkit's locale of the regional settings above, for what the toolkit does by a locale of
// its own (ordering texts, the month and day names of a calendar): Polish, never the desktop's.
QLocale RegionalLocale();

} // namespace Platform
