#include "storage/csvexchangeitem.h"

#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"
#include "storage/csvexchangeutility.h"
#include "storage/networkclient.h"
#include "storage/querydata.h"
#include "storage/request.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace Dataexchange {

namespace {

enum : int { TypeDouble = 4, TypeCurrency = 5, TypeDateTime = 7, TypeDate = 8, TypeTime = 9, TypeText = 10 };

QString Pad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// A date-time pattern applied to a moment: "yyyy"/"yy" year, "m"/"mm" month (the minute
// right after an hour), "d"/"dd" day, "h"/"hh" hour, "n"/"nn" minute, "s"/"ss" second,
// "z"/"zzz" milliseconds, letters in any case; text in quotes and every other character
// stand as written.
QString FormatDateTime(const QString& pattern, TDateTime value)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'y':
            out += run >= 3 ? Pad(year, 4) : Pad(year % 100, 2);
            break;
        case 'm':
            if (afterHour)
                out += run >= 2 ? Pad(minute, 2) : QString::number(minute);
            else
                out += run >= 2 ? Pad(month, 2) : QString::number(month);
            afterHour = false;
            break;
        case 'd':
            out += run >= 2 ? Pad(day, 2) : QString::number(day);
            break;
        case 'h':
            out += run >= 2 ? Pad(hour, 2) : QString::number(hour);
            afterHour = true;
            break;
        case 'n':
            out += run >= 2 ? Pad(minute, 2) : QString::number(minute);
            afterHour = false;
            break;
        case 's':
            out += run >= 2 ? Pad(second, 2) : QString::number(second);
            break;
        case 'z':
            out += run >= 3 ? Pad(msec, 3) : QString::number(msec);
            break;
        default:
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

// One CSV line of values already in the file's charset.
QByteArray EncodeLine(const std::vector<QByteArray>& values, char separator)
{
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const QByteArray& value : values)
        pointers.push_back(value.constData());
    if (!Textmorph::Textmorph_CSVEncodeValues || !Textmorph::Textmorph_FreeMemory) {
        QByteArray unused;
        Textmorph::CSVEncodeValues({}, unused, u','); // raises the binding's own error
    }
    char* text = nullptr;
    Textmorph::Textmorph_CSVEncodeValues(pointers.data(), uint32_t(pointers.size()), &text, 0,
                                         uint16_t(static_cast<unsigned char>(separator)));
    QByteArray line(text ? text : "");
    if (text)
        Textmorph::Textmorph_FreeMemory(text);
    return line;
}

QString Flatten(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

} // namespace

TCsvExchangeItem::TCsvExchangeItem(TCsvExchangeUtility* owner) : FOwner(owner) {}

TCsvExchangeItem::~TCsvExchangeItem() = default;

QByteArray TCsvExchangeItem::FloatToCsvText(double value, char separator) const
{
    // The general form with "." as its point: the user's decimal separator stands in the
    // same place, and only the point is kept (as `separator`).
    const QString text = FloatToDBStr(value, -1);
    QByteArray out;
    for (QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-'))
            out += char(c.unicode());
        else if (c == QLatin1Char('.'))
            out += separator;
    }
    return out;
}

void TCsvExchangeItem::ApplyDecimalSeparator(QString& text) const
{
    if (FOwner->DecimalSeparator() != '.')
        text.replace(QLatin1Char('.'), Platform::AnsiToString(QByteArray(1, FOwner->DecimalSeparator())));
}

void TCsvExchangeItem::ExportCsv(QList<QByteArray>& lines) const
{
    if (!FExportAllowed || IsSelectionEmpty())
        return;
    Dbstorage::TQueryData query;
    query.QueryId = FQueryId;
    query.Parameters = FQueryParams;
    FOwner->RunQuery(query);

    const qsizetype columnCount = query.ColumnNumbers.size();
    auto indexOfColumn = [&](uint32_t column) -> qsizetype {
        for (qsizetype i = 0; i < columnCount; ++i)
            if (query.ColumnNumbers[i].toUInt() == column)
                return i;
        return -1;
    };
    const uint8_t charset = FOwner->Charset();
    const bool flatten = FOwner->FlattenMultiLineText();

    if (FOwner->IncludesHeaders()) {
        std::vector<QByteArray> headers;
        for (uint32_t column : FSelectedColumns) {
            const qsizetype i = indexOfColumn(column);
            if (i < 0)
                continue;
            QString alias = i < query.ColumnCaptions.size() ? QString::fromUtf8(query.ColumnCaptions[i]) : QString();
            if (flatten)
                alias = Flatten(alias);
            headers.push_back(Textmorph::ConvertFromUnicode_2(alias, charset));
        }
        lines.append(EncodeLine(headers, FOwner->FieldSeparator()));
    }

    if (columnCount == 0)
        return;
    const QString dateFormat = FOwner->DateFormat().isEmpty() ? QStringLiteral("yyyy-mm-dd")
                                                              : QString::fromLatin1(FOwner->DateFormat());
    const QString timeFormat = QString::fromLatin1(FOwner->TimeFormat());
    const QString dateTimeFormat = QString::fromLatin1(FOwner->DateTimeFormat());
    const qsizetype rowCount = query.Rows.size() / columnCount;
    for (qsizetype row = 0; row < rowCount; ++row) {
        std::vector<QByteArray> values;
        for (uint32_t column : FSelectedColumns) {
            const qsizetype i = indexOfColumn(column);
            if (i < 0)
                continue;
            QString text = QString::fromUtf8(query.Rows[row * columnCount + i]);
            const int type = i < query.ColumnTypes.size() ? query.ColumnTypes[i].toInt() : 0;
            switch (type) {
            case TypeDouble:
            case TypeCurrency:
                ApplyDecimalSeparator(text);
                break;
            case TypeDateTime: {
                const TDateTime value = DBStrToDateTime(text);
                if (value == 0)
                    text.clear();
                else if (!dateTimeFormat.isEmpty())
                    text = FormatDateTime(dateTimeFormat, value);
                else
                    text = FormatDateTime(dateFormat, value) + QLatin1Char(' ') +
                           FormatDateTime(timeFormat.isEmpty() ? QStringLiteral("hh:nn:ss.zzz") : timeFormat, value);
                break;
            }
            case TypeDate: {
                const TDateTime value = DBStrToDate(text);
                text = value == 0 ? QString() : FormatDateTime(dateFormat, value);
                break;
            }
            case TypeTime: {
                const TDateTime value = DBStrToTime(text);
                text = value == 0 ? QString()
                                  : FormatDateTime(timeFormat.isEmpty() ? QStringLiteral("hh:mm:ss.zzz") : timeFormat, value);
                break;
            }
            case TypeText:
                if (flatten)
                    text = Flatten(text);
                break;
            default:
                break;
            }
            values.push_back(Textmorph::ConvertFromUnicode_2(text, charset));
        }
        lines.append(EncodeLine(values, FOwner->FieldSeparator()));
    }
}

namespace {

// The code page number of UTF-8 among the exchange's code pages.
constexpr uint8_t CharsetUtf8 = 12;

bool IsValidUtf8(const QByteArray& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text); // the decoder works when its result is taken
    return !decoder.hasError();
}

} // namespace

int32_t TCsvExchangeItem::ImportCsv(const QList<QByteArray>& lines) const
{
    Network::TNetworkClient& client = FOwner->Client();
    Network::TRequest& request = client.Request();
    request.Clear();
    request.Add("action", QStringLiteral("15"));
    request.Add("objecttype", QString::number(FObjectType));
    QStringList columns;
    for (uint32_t column : FSelectedColumns)
        if (column != 0 && !columns.contains(QString::number(column)))
            columns.append(QString::number(column));
    request.Add("columns", columns.join(QLatin1Char(';')));
    // The separators are characters of the ANSI code page.
    request.Add("csvfieldseparator", Platform::AnsiToString(QByteArray(1, FOwner->FieldSeparator())));
    request.Add("csvdecimalseparator", Platform::AnsiToString(QByteArray(1, FOwner->DecimalSeparator())));
    request.Add("csvdateformat", QString::fromLatin1(FOwner->DateFormat()));
    request.Add("csvimportmode", QString::number(FOwner->ImportMode()));
    if (FOwner->IncludesHeaders())
        request.Add("csvincludesheaders", QString());
    QByteArray text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    // Bytes the chosen code page cannot hold would be stored as replacement characters, and a
    // zero byte would cut the data short: both refuse the file before anything is sent.
    const bool utf8 = FOwner->Charset() == CharsetUtf8;
    if (text.contains('\0') || (utf8 && !IsValidUtf8(text)))
        throw Exception(QDX_LngStrW("GENERAL", "CsvDataNotInCharset"));
    request.Add("csvdata", Textmorph::ConvertToUnicode_2(text, FOwner->Charset()));
    return TextToInt(QString::fromUtf8(client.ExecuteToText()));
}

bool TCsvExchangeItem::IsSelectionEmpty() const { return FSelectedColumns.empty(); }

void TCsvExchangeItem::SelectColumn(uint32_t column)
{
    if (!IsColumnSelected(column))
        FSelectedColumns.push_back(column);
}

void TCsvExchangeItem::DeselectColumn(uint32_t column)
{
    FSelectedColumns.erase(std::remove(FSelectedColumns.begin(), FSelectedColumns.end(), column),
                           FSelectedColumns.end());
}

bool TCsvExchangeItem::IsColumnSelected(uint32_t column) const
{
    return std::find(FSelectedColumns.begin(), FSelectedColumns.end(), column) != FSelectedColumns.end();
}

void TCsvExchangeItem::SelectAllColumns()
{
    FSelectedColumns.clear();
    for (uint32_t column = 1; column <= 4096; ++column)
        if (FPossibleColumns.Contains(column))
            FSelectedColumns.push_back(column);
}

void TCsvExchangeItem::ClearSelection() { FSelectedColumns.clear(); }

void TCsvExchangeItem::SelectColumns(const TColsRange& columns)
{
    for (uint32_t column = 1; column <= 4096; ++column)
        if (columns.Contains(column))
            SelectColumn(column);
}

void TCsvExchangeItem::SetQueryParams(const QStringList& params) { FQueryParams = params; }

} // namespace Dataexchange
