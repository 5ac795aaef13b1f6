#include "invoices/model/appointeddate.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/paymentterms.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"

namespace Zoreradarod {

namespace {

// Whether the deadline is written in words in the language: Polish, English or German.
bool WritesAppointedDateInWords(const QString& language)
{
    return language == QStringLiteral("pl") || language == QStringLiteral("en") || language == QStringLiteral("de");
}

// The unit of days, weeks or months in the form its count asks for: Polish has three forms
// (1, below 5, the rest), English and German two. The words belong to the printed document's
// format, not to the language texts, so every document language has them. Empty for a kind
// without a unit.
QString AppointedDateUnitWord(const QString& language, unsigned kind, int count)
{
    struct TUnitWords {
        const char16_t* One;
        const char16_t* Few;
        const char16_t* Many;
    };
    static const TUnitWords polish[] = {{u" dzień", u" dni", u" dni"},
                                        {u" tydzień", u" tygodnie", u" tygodni"},
                                        {u" miesiąc", u" miesiące", u" miesięcy"}};
    static const TUnitWords english[] = {{u" day", u" days", u" days"},
                                         {u" week", u" weeks", u" weeks"},
                                         {u" month", u" months", u" months"}};
    static const TUnitWords german[] = {{u" Tag", u" Tage", u" Tage"},
                                        {u" Woche", u" Wochen", u" Wochen"},
                                        {u" Monat", u" Monate", u" Monate"}};
    if (kind < 1 || kind > 3)
        return QString();
    const TUnitWords& words = language == QStringLiteral("pl")   ? polish[kind - 1]
                              : language == QStringLiteral("en") ? english[kind - 1]
                                                                 : german[kind - 1];
    // English counts 0 as one; Polish gives 0 the form of 2 to 4, German that of many.
    if (language == QStringLiteral("en"))
        return QString::fromUtf16(count > 1 ? words.Many : words.One);
    if (count == 1)
        return QString::fromUtf16(words.One);
    return QString::fromUtf16(language == QStringLiteral("pl") && count < 5 ? words.Few : words.Many);
}

} // namespace

TAppointedDate::TAppointedDate(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(63, parent, linkColumn, referential), Date(this, FvToday(), 1294)
{
}

TDateTime TAppointedDate::GetDate(TDateTime base) const
{
    const uint32_t kind = Kind.GetValue();
    return kind == 0 ? base : AddTermsPeriod(kind, Count.GetValue(), base);
}

QString TAppointedDate::Describe(TDateTime base, bool dateOnly) const
{
    // Only kind 0 stands for the date itself: any other kind is written as its count, with the
    // unit word when the kind has one.
    const uint32_t kind = Kind.GetValue();
    const QString language = QDX_LngStrW("PAYMENTS", "PaymentDateToWords").toLower();
    if (kind == 0 || dateOnly || !WritesAppointedDateInWords(language))
        return DateToDisplayStr(GetDate(base), false);
    const int count = Count.GetValue();
    return QString::number(count) + AppointedDateUnitWord(language, kind, count);
}

} // namespace Zoreradarod
