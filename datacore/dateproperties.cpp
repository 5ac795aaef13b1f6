// The date-time, date and time properties. All three hold day-count doubles; the date and the
// time property keep only their part of the value.
#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dateproperty.h"
#include "datacore/datetimeproperty.h"
#include "datacore/timeproperty.h"
#include "foundation/multivar.h"
#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"

#include <cmath>

using Datacore::ReadLE;
using Datacore::WriteLE;

namespace {

// Day counts of 0001-01-01 and of the day after 9999-12-31: the calendar the date type covers.
constexpr double FirstDay = -693593.0;
constexpr double EndDay = 2958466.0;

bool InCalendar(double value)
{
    return std::isfinite(value) && value > FirstDay - 1 && value < EndDay;
}

// A stored date-time outside the calendar (or not a number at all) reads as the empty date:
// the writer takes any value, and one odd date must not make the whole archive unreadable.
double ReadDayCount(Datacore::TBinaryReader& in)
{
    const double value = in.ReadLE<double>();
    return InCalendar(value) ? value : EmptyDateTime;
}

QByteArray FormatValue(const QByteArray& format, TDateTime value)
{
    if (!InCalendar(value))
        value = EmptyDateTime;
    return Platform::StringToAnsi(FormatDateTime(Platform::AnsiToString(format), value));
}

// The day of the value as a whole day count: what decoding it into year, month and day and
// encoding those again gives, without the calendar arithmetic (a load reads a date into every
// such property of every record, and a new object sets each of its own). A moment less than
// half a millisecond before the end of the calendar rounds to the day after it, which the
// calendar does not hold, and reads as the empty date as the encoding would refuse it.
TDateTime DatePart(TDateTime value)
{
    // A whole day (today, as new objects start their dates, and any date set from a date) is
    // its own day. Zero takes the long way, which answers the empty date for -0 too.
    // (Within the calendar a day count converts to a 64-bit integer exactly when it is whole.)
    if (value >= FirstDay && value < EndDay && value != 0 && value == double(int64_t(value)))
        return value;
    if (!InCalendar(value))
        return EmptyDate;
    const double day = DateOf(value);
    return day >= FirstDay && day < EndDay ? day : EmptyDate;
}

TDateTime TimePart(TDateTime value)
{
    if (!InCalendar(value))
        return EmptyTime;
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    return EncodeTime(hour, minute, second, msec);
}

} // namespace

// ---- TDateTimeProperty

TDateTimeProperty::TDateTimeProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column,
                                     QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 7, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

QString TDateTimeProperty::AsString() const
{
    return DateTimeToDBStr(FValue);
}

void TDateTimeProperty::SetAsString(const QString& text)
{
    FValue = DBStrToDateTime(text);
}

qint64 TDateTimeProperty::BinarySize() const
{
    return sizeof(double);
}

void TDateTimeProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<double>(FValue);
}

void TDateTimeProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    FValue = ReadDayCount(in);
}

void TDateTimeProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TDateTimeProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TDateTimeProperty::Clear()
{
    FValue = EmptyDateTime;
}

QByteArray TDateTimeProperty::Format(const QByteArray& format) const
{
    return FormatValue(format, FValue);
}

// ---- TDateProperty

TDateProperty::TDateProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column,
                             QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 8, versionSign, caption, siblingSign), FValue(DatePart(initial))
{
    AttachTo(owner);
}

QString TDateProperty::AsString() const
{
    return DateToDBStr(FValue);
}

void TDateProperty::SetAsString(const QString& text)
{
    FValue = DBStrToDate(text);
    Normalize(FValue);
}

qint64 TDateProperty::BinarySize() const
{
    return sizeof(double);
}

void TDateProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<double>(FValue);
}

void TDateProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    FValue = ReadDayCount(in);
    Normalize(FValue);
}

void TDateProperty::SetOwnFormDay(double stored)
{
    FValue = DatePart(InCalendar(stored) ? stored : EmptyDateTime);
}

void TDateProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TDateProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TDateProperty::Clear()
{
    FValue = EmptyDate;
}

void TDateProperty::Normalize(TDateTime& value) const
{
    value = Truncate(value);
}

TDateTime TDateProperty::Truncate(TDateTime value) const
{
    return DatePart(value);
}

QByteArray TDateProperty::Format(const QByteArray& format) const
{
    return FormatValue(format, FValue);
}

TDateProperty::operator TMultiVar() const
{
    return TMultiVar(FValue);
}

TDateProperty& TDateProperty::SetValue(TDateTime value)
{
    Normalize(value);
    FValue = value;
    return *this;
}

// ---- TTimeProperty

TTimeProperty::TTimeProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column,
                             QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 9, versionSign, caption, siblingSign), FValue(TimePart(initial))
{
    AttachTo(owner);
}

QString TTimeProperty::AsString() const
{
    return TimeToDBStr(FValue);
}

void TTimeProperty::SetAsString(const QString& text)
{
    FValue = DBStrToTime(text);
    Normalize(FValue);
}

qint64 TTimeProperty::BinarySize() const
{
    return sizeof(double);
}

void TTimeProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<double>(FValue);
}

void TTimeProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    FValue = ReadDayCount(in);
    Normalize(FValue);
}

void TTimeProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TTimeProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TTimeProperty::Clear()
{
    FValue = EmptyTime;
}

void TTimeProperty::Normalize(TDateTime& value) const
{
    value = Truncate(value);
}

TDateTime TTimeProperty::Truncate(TDateTime value) const
{
    return TimePart(value);
}

QByteArray TTimeProperty::Format(const QByteArray& format) const
{
    return FormatValue(format, FValue);
}
