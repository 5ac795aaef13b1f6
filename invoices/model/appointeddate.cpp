#include "invoices/model/appointeddate.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/paymentterms.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"

namespace Zoreradarod {

namespace {

// The word keys of [PAYMENTS]: a unit of days, weeks or months in one language, in the form
// its count asks for. Polish has three forms (1, below 5, the rest), English and German two.
QString AppointedDateUnitWord(const QString& language, unsigned kind, int count)
{
    static const char* const unitNames[] = {"Day", "Week", "Month"};
    QByteArray key;
    if (language == QStringLiteral("pl"))
        key = "Pl" + QByteArray(unitNames[kind - 1]) + (count == 1 ? "One" : count < 5 ? "Few" : "Many");
    else if (language == QStringLiteral("en"))
        key = "En" + QByteArray(unitNames[kind - 1]) + (count > 1 ? "Many" : "One");
    else if (language == QStringLiteral("de"))
        key = "De" + QByteArray(unitNames[kind - 1]) + (count == 1 ? "One" : "Many");
    else
        return QString();
    return QDX_LngStrW("PAYMENTS", key.constData());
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
    const uint32_t kind = Kind.GetValue();
    if (kind >= 1 && kind <= 3 && !dateOnly) {
        const QString language = QDX_LngStrW("PAYMENTS", "PaymentDateToWords").toLower();
        const int count = Count.GetValue();
        const QString word = AppointedDateUnitWord(language, kind, count);
        if (!word.isEmpty())
            return QString::number(count) + u' ' + word;
    }
    return DateToDisplayStr(GetDate(base), false);
}

} // namespace Zoreradarod
