// The grid's CSV writer: the visible rows in display order, the chosen columns; numbers, times
// and booleans in fixed forms, dates in the pattern the user chose.
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/exportformats.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "gui/lists/selectresultframe.h"

#include <cmath>

namespace {

enum : uint32_t {
    CsvTypeBoolean = 1,
    CsvTypeDouble = 4,
    CsvTypeCurrency = 5,
    CsvTypeDateTime = 7,
    CsvTypeDate = 8,
    CsvTypeTime = 9,
};

// The cell as the grid shows it: only the shown text cells had their CR LF pairs made spaces;
// any other line break stays and the CSV encoder quotes the field that holds it.
QString CsvCellText(const TSelectField& field)
{
    return field.DisplayText.isEmpty() ? field.GetValue() : field.DisplayText;
}

// Very small and very large numbers in plain notation with the same significant digits: an
// exponent would be read back as another number. The mantissa is "-d.ddd" of the general form.
QString CsvPlainNotation(const QString& mantissa, int exponent)
{
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    QString digits = negative ? mantissa.mid(1) : mantissa;
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = digits.size();
    else
        digits.remove(point, 1);
    // The point moves by the exponent: before the digits it takes leading zeros, past them
    // trailing ones.
    const qsizetype at = point + exponent;
    QString out;
    if (at <= 0)
        out = QStringLiteral("0.") + QString(-at, QLatin1Char('0')) + digits;
    else if (at >= digits.size())
        out = digits + QString(at - digits.size(), QLatin1Char('0'));
    else
        out = digits.left(at) + QLatin1Char('.') + digits.mid(at);
    return negative ? QLatin1Char('-') + out : out;
}

} // namespace

QString TSelectResultFrame::FormatNumberForExport(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return QString();
    // The shortest general form with a point, whatever the C library's locale says.
    QString text = FloatToDBStr(value, -1);
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'));
    if (exponentAt >= 0)
        text = CsvPlainNotation(text.left(exponentAt), text.mid(exponentAt + 1).toInt());
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QChar::fromLatin1(decimalSeparator));
    return text;
}

void TSelectResultFrame::WriteCsv(QList<QByteArray>& lines, const TSelectResultFrameCsvSettings& settings)
{
    TSelectResult* result = Result();
    if (!result)
        return;
    const uint8_t charset = uint8_t(settings.Charset);
    const bool allColumns = settings.Columns.IsEmpty();
    std::vector<unsigned> indexes; // result column indexes that take part, in result order
    for (unsigned c = 0; c < result->GetColumnCount(); ++c)
        if (allColumns || settings.Columns.Contains(result->GetColumnSymbol(c)))
            indexes.push_back(c);

    std::vector<QByteArray> values;
    values.reserve(indexes.size());
    if (settings.WithHeader) {
        for (unsigned c : indexes)
            values.push_back(Textmorph::ConvertFromUnicode_2(result->GetColumnAlias(c), charset));
        lines.append(Textmorph::CSVEncodeByteValues(values, settings.Separator));
    }

    const QString dateFormat = QString::fromLatin1(settings.DateFormat);
    const QString timeFormat = QStringLiteral("hh:nn:ss.zzz");
    Busy = true;
    try {
        for (int i = 0; i < GetRowCount(); ++i) {
            if (settings.SelectedOnly && !IsRowSelected(i))
                continue;
            TSelectRecord* row = GetRow(i);
            values.clear();
            for (unsigned c : indexes) {
                const TSelectField* field = row ? row->GetField(c) : nullptr;
                QString text;
                if (field) {
                    switch (result->GetColumnType(c)) {
                    case CsvTypeDouble:
                    case CsvTypeCurrency:
                        text = FormatNumberForExport(field->AsDouble(), settings.DecimalSeparator);
                        break;
                    case CsvTypeDateTime: {
                        // The empty date stays an empty field, never 1899-12-30. The date is
                        // written as the user's pattern asks, "/" being the regional date
                        // separator; the time keeps its fixed form.
                        const TDateTime moment = field->AsDateTime();
                        if (moment != 0)
                            text = FormatDateTime(dateFormat, moment) + QLatin1Char(' ') +
                                   FormatDateTimeLiteral(timeFormat, moment);
                        break;
                    }
                    case CsvTypeDate: {
                        const TDateTime date = field->AsDate();
                        if (date != 0)
                            text = FormatDateTime(dateFormat, date);
                        break;
                    }
                    case CsvTypeTime:
                        if (!field->GetValue().isEmpty())
                            text = FormatDateTimeLiteral(timeFormat, field->AsTime());
                        break;
                    case CsvTypeBoolean:
                        text = field->AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
                        break;
                    default:
                        text = CsvCellText(*field);
                        break;
                    }
                }
                values.push_back(Textmorph::ConvertFromUnicode_2(text, charset));
            }
            lines.append(Textmorph::CSVEncodeByteValues(values, settings.Separator));
        }
    } catch (...) {
        Busy = false;
        throw;
    }
    Busy = false;
}
