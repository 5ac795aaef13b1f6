// The grid's CSV writer: the visible rows in display order, the chosen columns, each value in
// a form another program reads back the same whatever the user's regional settings.
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/exportformats.h"
#include "foundation/textmorphlib.h"
#include "gui/lists/selectresultframe.h"

#include <cmath>
#include <cstdio>

namespace {

enum : uint32_t {
    CsvTypeBoolean = 1,
    CsvTypeDouble = 4,
    CsvTypeCurrency = 5,
    CsvTypeVarchar = 6,
    CsvTypeDateTime = 7,
    CsvTypeDate = 8,
    CsvTypeTime = 9,
    CsvTypeText = 10,
};

// The cell as the grid shows it; a value written on several lines stays on one.
QString CsvCellText(const TSelectField& field)
{
    QString text = field.DisplayText.isEmpty() ? field.GetValue() : field.DisplayText;
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return text;
}

// Texts come from outside too (customers of imported invoices): a cell that a spreadsheet
// would take for a formula is written with a leading apostrophe, so opening the file never
// runs it. Numbers, dates and the other typed columns are written by their own rules.
QString CsvNeutralFormulaText(QString text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    return text;
}

} // namespace

QString TSelectResultFrame::FormatNumberForExport(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return QString();
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'));
    if (exponentAt >= 0) {
        // Very small and very large numbers in plain notation, with the same 15 significant
        // digits: an exponent would be read back as another number.
        const int exponent = text.mid(exponentAt + 1).toInt();
        const int decimals = exponent < 0 ? 14 - exponent : 0;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = QString::fromLatin1(buffer);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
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
                        // The empty date stays an empty field, never 1899-12-30.
                        const TDateTime moment = field->AsDateTime();
                        if (moment != 0)
                            text = FormatDateTimeLiteral(dateFormat, moment) + QLatin1Char(' ') +
                                   FormatDateTimeLiteral(timeFormat, moment);
                        break;
                    }
                    case CsvTypeDate: {
                        const TDateTime date = field->AsDate();
                        if (date != 0)
                            text = FormatDateTimeLiteral(dateFormat, date);
                        break;
                    }
                    case CsvTypeTime:
                        if (!field->GetValue().isEmpty())
                            text = FormatDateTimeLiteral(timeFormat, field->AsTime());
                        break;
                    case CsvTypeBoolean:
                        text = field->AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
                        break;
                    case CsvTypeVarchar:
                    case CsvTypeText:
                        text = CsvNeutralFormulaText(CsvCellText(*field));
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
