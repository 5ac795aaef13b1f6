#include "billvault/store/dbstorage.h"

#include "foundation/numbers.h"

namespace Dbstorage {

namespace {

// The running number's place: after the prefix, up to the suffix; empty when they overlap.
QString SeqNoTemplateMiddle(const QString& number, const QString& prefix, const QString& suffix)
{
    const qsizetype count = number.size() - prefix.size() - suffix.size();
    if (count <= 0)
        return QString();
    return number.mid(prefix.size(), count);
}

QString SeqNoTemplateTwoDigits(int value)
{
    QString text = QString::number(value);
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}

} // namespace

void TDBStorage::ReplaceTemplateToken(QString& text, const QString& token, const QString& replacement) const
{
    const qsizetype at = text.indexOf(token, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    text.replace(at, token.size(), replacement);
}

QString TDBStorage::ExpandSeqNoTemplate(const QString& pattern, TDateTime date) const
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    const QString yearText = QString::number(year);
    const QString shortYear = yearText.mid(2, 2);
    QString result = pattern;
    ReplaceTemplateToken(result, QStringLiteral("#RRRR#"), yearText);
    ReplaceTemplateToken(result, QStringLiteral("#RR#"), shortYear);
    ReplaceTemplateToken(result, QStringLiteral("#YYYY#"), yearText);
    ReplaceTemplateToken(result, QStringLiteral("#YY#"), shortYear);
    ReplaceTemplateToken(result, QStringLiteral("#MM#"), SeqNoTemplateTwoDigits(month));
    ReplaceTemplateToken(result, QStringLiteral("#M#"), QString::number(month));
    ReplaceTemplateToken(result, QStringLiteral("#DD#"), SeqNoTemplateTwoDigits(day));
    ReplaceTemplateToken(result, QStringLiteral("#D#"), QString::number(day));
    return result;
}

bool TDBStorage::MatchesSeqNoPattern(const QString& number, const QString& prefix, const QString& suffix) const
{
    if (!prefix.isEmpty() && !number.startsWith(prefix))
        return false;
    if (!suffix.isEmpty() && !number.endsWith(suffix))
        return false;
    const QString middle = SeqNoTemplateMiddle(number, prefix, suffix);
    for (const QChar c : middle)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int TDBStorage::ExtractSeqNo(const QString& number, const QString& prefix, const QString& suffix) const
{
    return TextToInt(SeqNoTemplateMiddle(number, prefix, suffix));
}

} // namespace Dbstorage
