#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "invoices/model/customer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <algorithm>

namespace Dbstorage {

void AddQueryColumn(TDBStorage& store, TQueryData& query, uint32_t column, int typeCode, const char* key)
{
    store.AddResultColumn(query, column, typeCode, key ? QDX_LngStrW("DBALIASES", key) : QString());
}

TDateTime QueryDateParameter(const TQueryData& query, qsizetype position)
{
    if (position >= query.Parameters.size())
        return TDateTime();
    // Trimmed of blanks and control characters alone, as every text of the store is; then
    // "2018-01-31 23:59" means the day alone.
    const QStringView text = TrimControls(query.Parameters[position]);
    return text.size() < 10 ? TDateTime() : DBStrToDate(text.first(10).toString());
}

int QueryIntParameter(const TQueryData& query, qsizetype position)
{
    return position < query.Parameters.size() ? TextToInt(query.Parameters[position]) : 0;
}

const QString& RequiredQueryParameter(const TQueryData& query, qsizetype position)
{
    if (position >= query.Parameters.size())
        RaiseStoreError(ErrorInvalidQueryParameters);
    return query.Parameters[position];
}

namespace {

// Writes the number's digits backwards, ending at `end`, at least `width` of them; gives the
// first.
char* WriteDigitsBefore(char* end, uint64_t value, int width)
{
    do {
        *--end = char('0' + value % 10);
        value /= 10;
        --width;
    } while (value != 0 || width > 0);
    return end;
}

} // namespace

QByteArray QueryDateText(TDateTime value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(value, year, month, day);
    // The date of any real document, written as DateToDBStr writes it without its texts.
    if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99)
        return DateToDBStr(value).toUtf8();
    char text[10];
    WriteDigitsBefore(text + 4, uint64_t(year), 4);
    text[4] = '-';
    WriteDigitsBefore(text + 7, uint64_t(month), 2);
    text[7] = '-';
    WriteDigitsBefore(text + 10, uint64_t(day), 2);
    return QByteArray(text, 10);
}

QByteArray QueryAmountText(Currency amount)
{
    // Below 10^15 ten-thousandths an amount has at most 15 significant digits, all of which
    // the general form keeps (the double's error lies far below the last of them): its text is
    // the plain decimal of the count, the fraction's trailing zeros dropped, which is made here
    // without the general form's detour through the double's digits. Larger amounts take it.
    constexpr int64_t plainLimit = 1'000'000'000'000'000;
    if (amount.Val <= -plainLimit || amount.Val >= plainLimit)
        return FloatToDBStr(double(amount.Val) * 0.0001, -1).toUtf8();
    const uint64_t count = uint64_t(amount.Val < 0 ? -amount.Val : amount.Val);
    char text[24];
    char* const end = text + sizeof text;
    char* first = end;
    uint64_t fraction = count % 10000;
    if (fraction != 0) {
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        first = WriteDigitsBefore(first, fraction, places);
        *--first = '.';
    }
    first = WriteDigitsBefore(first, count / 10000, 1);
    if (amount.Val < 0)
        *--first = '-';
    return QByteArray(first, qsizetype(end - first));
}

QByteArray QueryFlagText(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray QueryText(const TStringProperty& property)
{
    QByteArray bytes = property.AsUtf8String();
    return Utf8ReadsBackUnchanged(bytes) ? bytes : property.AsString().toUtf8();
}

bool IsBlankQueryText(const TStringProperty& property)
{
    // The property's own test (nothing but characters up to the space) read from the bytes:
    // every other character, and every byte of a character beyond ASCII, is above the space.
    const QByteArray bytes = property.AsUtf8String();
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

QByteArray QueryFixedText(double value)
{
    return FloatToFixedStr(value, -1).toUtf8();
}

void AppendQueryParty(TQueryData& query, const Zoreradarod::TCustomer* party)
{
    query.Rows.append(party ? party->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Address.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Nip.GetValue().toUtf8() : QByteArray());
}

} // namespace Dbstorage
