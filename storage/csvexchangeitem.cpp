/*
 * Turns the rows of a select query into CSV lines, and sends CSV lines to the data server as one
 * import request. The selected columns drive both ways: their order is the order of the fields in
 * a line. Separators, patterns and charset are read from the owner at each call, so the owner must
 * not be null and must outlive the item. The query id and its parameters have to be set before an
 * export, the object type before an import.
 */
#include "storage/csvexchangeitem.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/datetime.h"
#include "foundation/exportformats.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "storage/csvexchangeutility.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <algorithm>
#include <cmath>

namespace Dataexchange {

namespace {

// Column types that need their own treatment in ExportCsv; a type not named here goes out as
// GetValue gives it.
enum : int { TypeDouble = 4, TypeCurrency = 5, TypeDateTime = 7, TypeDate = 8, TypeTime = 9, TypeText = 10 };

// Only a whole CR LF becomes a blank, one for each pair; a lone CR or LF stays.
QString Flatten(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

} // namespace

TCsvExchangeItem::TCsvExchangeItem(TCsvExchangeUtility* owner) : FOwner(owner) {}

TCsvExchangeItem::~TCsvExchangeItem() = default;

QByteArray TCsvExchangeItem::FloatToCsvText(double value, char separator) const
{
    // The general form with "." as its point: the user's decimal separator stands in the
    // same place, and only the point is kept (as `separator`).
    const QString text = FloatToDBStr(value, -1);
    // With ',' as separator, the text "-1234.5" comes out as "-1234,5".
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
    // The separator is one byte of the ANSI code page, so it is decoded before it goes into
    // Unicode text.
    if (FOwner->DecimalSeparator() != '.')
        text.replace(QLatin1Char('.'), Platform::AnsiToString(QByteArray(1, FOwner->DecimalSeparator())));
}

void TCsvExchangeItem::ExportCsv(QList<QByteArray>& lines) const
{
    if (!FExportAllowed || IsSelectionEmpty())
        return;
    // The select result makes every line break of a text whole (CR LF), so that a value typed
    // on another system, or stored with a bare LF or CR, is flattened like any other.
    TSelectQuery query;
    query.SetQueryId(FQueryId);
    query.SetParameters(&FQueryParams);
    query.Execute(0);
    const TSelectResult& result = *query.GetResult();

    const uint8_t charset = FOwner->Charset();
    const bool flatten = FOwner->FlattenMultiLineText();

    // A selected column the result lacks is skipped here, and its missing field is skipped in the
    // rows below, so headings and values stay in step.
    if (FOwner->IncludesHeaders()) {
        std::vector<QByteArray> headers;
        for (uint32_t column : FSelectedColumns) {
            const int i = result.IndexOfColumn(column);
            if (i < 0)
                continue;
            QString alias = result.GetColumnAlias(unsigned(i));
            if (flatten)
                alias = Flatten(alias);
            // The text is converted to the file's charset first, because the CSV encoding works on
            // bytes.
            headers.push_back(Textmorph::ConvertFromUnicode_2(alias, charset));
        }
        lines.append(Textmorph::CSVEncodeByteValues(headers, FOwner->FieldSeparator()));
    }

    // Only the date pattern gets its fallback here. An empty time or date-time pattern has to stay
    // recognisable, since the cases below choose by it.
    const QString dateFormat = FOwner->DateFormat().isEmpty() ? QStringLiteral("yyyy-mm-dd")
                                                              : QString::fromLatin1(FOwner->DateFormat());
    const QString timeFormat = QString::fromLatin1(FOwner->TimeFormat());
    const QString dateTimeFormat = QString::fromLatin1(FOwner->DateTimeFormat());
    for (unsigned row = 0; row < result.GetRecordCount(); ++row) {
        const TSelectRecord* record = result.GetRecord(row);
        std::vector<QByteArray> values;
        for (uint32_t column : FSelectedColumns) {
            const TSelectField* field = record->FieldBySymbol(column);
            if (!field)
                continue;
            QString text = field->GetValue();
            switch (field->GetColumnType()) {
            case TypeDouble:
            case TypeCurrency:
                ApplyDecimalSeparator(text);
                break;
            // A zero value gives an empty field. Otherwise the date-time pattern wins, and without
            // one the date and time patterns are joined by a blank: with "YYYYMMDD" and no time
            // pattern, 5 March 2024 14:07:09.250 becomes "20240305 14:07:09.250".
            case TypeDateTime: {
                const TDateTime value = field->AsDateTime();
                if (value == 0)
                    text.clear();
                else if (!dateTimeFormat.isEmpty())
                    text = FormatDateTimeLiteral(dateTimeFormat, value);
                else
                    text = FormatDateTimeLiteral(dateFormat, value) + QLatin1Char(' ') +
                           FormatDateTimeLiteral(timeFormat.isEmpty() ? QStringLiteral("hh:nn:ss.zzz") : timeFormat, value);
                break;
            }
            case TypeDate: {
                const TDateTime value = field->AsDate();
                text = value == 0 ? QString() : FormatDateTimeLiteral(dateFormat, value);
                break;
            }
            // In the fallback pattern "mm" follows "hh" and so means minutes, like "nn" in the
            // date-time case.
            case TypeTime: {
                const TDateTime value = field->AsTime();
                text = value == 0 ? QString()
                                  : FormatDateTimeLiteral(timeFormat.isEmpty() ? QStringLiteral("hh:mm:ss.zzz") : timeFormat, value);
                break;
            }
            // Flattening keeps a record with a multi-line text on a single line of the file.
            case TypeText:
                if (flatten)
                    text = Flatten(text);
                break;
            default:
                break;
            }
            values.push_back(Textmorph::ConvertFromUnicode_2(text, charset));
        }
        lines.append(Textmorph::CSVEncodeByteValues(values, FOwner->FieldSeparator()));
    }
}

// Builds the request from the item's columns and the owner's settings, then reads the server's
// reply as a number.
int32_t TCsvExchangeItem::ImportCsv(const QList<QByteArray>& lines) const
{
    Network::TNetworkClient& client = FOwner->Client();
    Network::TRequest& request = client.Request();
    // The request object belongs to the client and is reused, so parameters of an earlier call
    // must go first.
    request.Clear();
    request.Add("action", QStringLiteral("15"));
    request.Add("objecttype", QString::number(FObjectType));
    QStringList columns;
    // The server learns the meaning of the fields from this list, such as "3;7;12", so it must
    // keep the file order. A repeated column would count once, at its first place.
    for (uint32_t column : FSelectedColumns)
        if (!columns.contains(QString::number(column)))
            columns.append(QString::number(column));
    request.Add("columns", columns.join(QLatin1Char(';')));
    // The separators are characters of the ANSI code page.
    request.Add("csvfieldseparator", Platform::AnsiToString(QByteArray(1, FOwner->FieldSeparator())));
    request.Add("csvdecimalseparator", Platform::AnsiToString(QByteArray(1, FOwner->DecimalSeparator())));
    request.Add("csvdateformat", QString::fromLatin1(FOwner->DateFormat()));
    request.Add("csvimportmode", QString::number(FOwner->ImportMode()));
    // The parameter is present only when headings are included; its value is left empty.
    if (FOwner->IncludesHeaders())
        request.Add("csvincludesheaders", QString());
    QByteArray text;
    // CR LF stands between lines but not after the last, so "a" and "b" give "a", CR LF, "b".
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    // The request carries Unicode text, so the owner's charset must be the one the lines are
    // really in.
    request.Add("csvdata", Textmorph::ConvertToUnicode_2(text, FOwner->Charset()));
    return TextToInt(QString::fromUtf8(client.ExecuteToText()));
}

bool TCsvExchangeItem::IsSelectionEmpty() const { return FSelectedColumns.empty(); }

// A new column goes to the end of the line. One already selected keeps its place, and no check
// against the possible columns is made.
void TCsvExchangeItem::SelectColumn(uint32_t column)
{
    if (!IsColumnSelected(column))
        FSelectedColumns.push_back(column);
}

void TCsvExchangeItem::DeselectColumn(uint32_t column)
{
    // The remaining columns keep their order: 3, 7, 12 without 7 leaves 3, 12. A column not
    // selected changes nothing.
    FSelectedColumns.erase(std::remove(FSelectedColumns.begin(), FSelectedColumns.end(), column),
                           FSelectedColumns.end());
}

bool TCsvExchangeItem::IsColumnSelected(uint32_t column) const
{
    return std::find(FSelectedColumns.begin(), FSelectedColumns.end(), column) != FSelectedColumns.end();
}

// Replaces the selection along with any order chosen before. Possible columns outside 1 to 4096
// are not picked up.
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
    // Earlier choices stay in front: with 7 selected, adding 5 to 8 gives 7, 5, 6, 8.
    for (uint32_t column = 1; column <= 4096; ++column)
        if (columns.Contains(column))
            SelectColumn(column);
}

void TCsvExchangeItem::SetQueryParams(const QStringList& params) { FQueryParams = params; }

} // namespace Dataexchange
