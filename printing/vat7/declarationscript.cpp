#include "printing/vat7/declarationscript.h"

#include "datacore/dateproperty.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/vatcalc.h"
#include "platform/os/exception.h"
#include "platform/vcl/printer.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

#include <QHash>

namespace {

QString DeclarationPlaceholder(const QString& name)
{
    return u'#' + name + u'#';
}

QString DeclarationCell(const QString& name, int cell)
{
    return name + u'.' + QString::number(cell);
}

// The template's lines, byte for byte; a form the program does not carry is a broken build.
QStringList DeclarationTemplate(quint32 id)
{
    QStringList lines;
    if (!LoadStringsFromResource(lines, int(id)))
        throw Exception(QDX_LngStrW("DECLARATIONSCRIPT", "ErrorNoTemplate", QString::number(id)));
    return lines;
}

// Every "#name#" of the line that has a value, replaced by it; the scan goes on after the
// inserted text, so what a value holds is never taken for a placeholder.
QString DeclarationFilledLine(const QString& line, const QHash<QString, QString>& values)
{
    QString out;
    out.reserve(line.size());
    qsizetype at = 0;
    while (at < line.size()) {
        const qsizetype open = line.indexOf(u'#', at);
        if (open < 0) {
            out += QStringView(line).mid(at);
            break;
        }
        out += QStringView(line).mid(at, open - at);
        const qsizetype close = line.indexOf(u'#', open + 1);
        if (close > open) {
            const auto it = values.constFind(line.mid(open, close - open + 1).toUpper());
            if (it != values.constEnd()) {
                out += *it;
                at = close + 1;
                continue;
            }
        }
        out += u'#';
        at = open + 1;
    }
    return out;
}

} // namespace

TDeclarationScript::TDeclarationScript() = default;

TDeclarationScript::~TDeclarationScript() = default;

void TDeclarationScript::Make(QStringList& output)
{
    output.clear();
    FOutput = &output;
    // The forms are drawn upright; the printer stays so for whatever prints next.
    Vcl::Printer()->SetOrientation(Vcl::poPortrait);
    SetMetrics();
    FMarginLeft = FMarginTop = FMarginBottom = FMarginRight = 0;
    FFontName = QByteArrayLiteral("Arial");
    FStyles = DeclarationTemplate(FStyleResourceId);
    GenerateHeader();
    const QStringList body = DeclarationTemplate(FBodyResourceId);
    FillValues();
    // Placeholders are compared without regard to case; the first value of a placeholder wins.
    QHash<QString, QString> values;
    values.reserve(qsizetype(FValues.size()));
    for (const TDeclarationValue& value : FValues) {
        const QString key = value.Placeholder.toUpper();
        if (!values.contains(key))
            values.insert(key, Folioviewscript::MarkupLine(Folioviewscript::StrForRenderW(value.Value)));
    }
    QStringList filled;
    filled.reserve(body.size());
    for (const QString& line : body)
        filled.append(DeclarationFilledLine(line, values));
    output.append(filled);
    GenerateFooter();
}

void TDeclarationScript::AddValue(const QString& placeholder, const QString& value)
{
    FValues.push_back({placeholder, value});
}

void TDeclarationScript::AddText(const QString& name, const QString& text)
{
    AddValue(DeclarationPlaceholder(name), text);
}

void TDeclarationScript::AddCharBoxes(const QString& name, const QString& text, int cells)
{
    for (int cell = 1; cell <= cells; ++cell)
        AddText(DeclarationCell(name, cell), cell <= text.size() ? QString(text.at(cell - 1)) : QString());
}

void TDeclarationScript::AddNip(const QString& name, const QString& nip)
{
    AddCharBoxes(name, QString::fromLatin1(PadRight(AlphanumericOnly(nip), u' ', 10)), 10);
}

void TDeclarationScript::AddMonth(const QString& name, unsigned month)
{
    AddCharBoxes(name, QString::fromLatin1(PadLeft(QString::number(month), u'0', 2)), 2);
}

void TDeclarationScript::AddQuarter(const QString& name, unsigned quarter)
{
    AddText(name, QString::number(quarter).left(1));
}

void TDeclarationScript::AddYear(const QString& name, unsigned year)
{
    AddCharBoxes(name, QString::number(year), 4);
}

void TDeclarationScript::AddAmount(const QString& name, Currency amount)
{
    AddText(name, CurrToDisplayStr(amount, 0, true, false));
}

void TDeclarationScript::AddCheckMark(const QString& name, bool checked)
{
    AddText(name, checked ? QStringLiteral("X") : QString());
}

void TDeclarationScript::AddYesNo(const QString& name, bool value)
{
    AddCheckMark(DeclarationCell(name, 1), value);
    AddCheckMark(DeclarationCell(name, 2), !value);
}

void TDeclarationScript::AddDate(const QString& name, const TDateProperty& date)
{
    // The empty date is written like any other: day 0, 30 December 1899.
    AddCharBoxes(name, QString::fromLatin1(date.Format("ddmmyyyy")), 8);
}

void TDeclarationScript::AddAttachmentCount(const QString& name, unsigned count, bool attached)
{
    const QString digits = attached ? QString::number(count) : QString();
    AddText(DeclarationCell(name, 1), digits.size() >= 2 ? QString(digits.at(0)) : QString());
    AddText(DeclarationCell(name, 2), digits.size() >= 2 ? QString(digits.at(1)) : digits);
}
