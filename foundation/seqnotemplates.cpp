/*
 * Keeps a list of number templates, moves them to and from an ini section by list position, and
 * does the text work on document numbers. Loading fills items already in the list, so they must be
 * added first, in the order they had when saved. The two functions that read a number cut out its
 * counter by the lengths of prefix and suffix, so texts with date tokens must go through
 * TranslateSeqNoTemplate before they get there.
 */
#include "foundation/seqnotemplates.h"

#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"

#include <limits>

namespace {

QString Key(int position, const char* name)
{
    return QStringLiteral("Template%1%2").arg(position).arg(QLatin1String(name));
}

// The characters where the counter stands: after as many characters as the prefix has,
// up to as many before the end as the suffix has.
QString Middle(const QString& number, const QString& prefix, const QString& suffix)
{
    // "DW/7/03/2019" with the prefix "DW/" and the suffix "/03/2019" leaves 12 - 3 - 8 = 1
    // character, the "7".
    const qsizetype length = number.size() - prefix.size() - suffix.size();
    return length > 0 ? number.mid(prefix.size(), length) : QString();
}

} // namespace

TSeqNoTemplate* TSeqNoTemplates::getPointer(int index) const
{
    // The cast is unchecked: the list must hold nothing but TSeqNoTemplate items.
    return static_cast<TSeqNoTemplate*>(TCommonContainer::getPointer(index));
}

TSeqNoTemplate* TSeqNoTemplates::getFirst() const
{
    return static_cast<TSeqNoTemplate*>(TCommonContainer::getFirst());
}

TSeqNoTemplate* TSeqNoTemplates::getLast() const
{
    return static_cast<TSeqNoTemplate*>(TCommonContainer::getLast());
}

TSeqNoTemplate* TSeqNoTemplates::FindByType(quint32 documentType) const
{
    for (int i = 0; i < getCount(); ++i) {
        TSeqNoTemplate* item = getPointer(i);
        if (item && item->DocumentType() == documentType)
            return item;
    }
    return nullptr;
}

TSeqNoTemplate* TSeqNoTemplates::AddItem(quint32 documentType, const QString& prefix, const QString& suffix,
                                         quint32 padding)
{
    auto* item = new TSeqNoTemplate;
    item->SetDocumentType(documentType);
    item->SetPrefix(prefix);
    item->SetSuffix(suffix);
    item->SetPadding(padding);
    Add(item);
    return item;
}

void TSeqNoTemplates::Copy(const TSeqNoTemplates& source)
{
    // Without this, Clear would empty the source before it is read.
    if (&source == this)
        return;
    Clear();
    // A null entry becomes a template with default values, so the ones after it keep their
    // positions.
    for (int i = 0; i < source.getCount(); ++i)
        Add(new TSeqNoTemplate(source.getPointer(i)));
}

void TSeqNoTemplates::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    // The document type is not written: position alone ties the keys to a template, and a null
    // entry leaves its number unused.
    for (int i = 0; i < getCount(); ++i) {
        const TSeqNoTemplate* item = getPointer(i);
        if (!item)
            continue;
        ini.WriteString(section, Key(i, "Prefix"), TAppSettingsBase::EncodeSpecialChars(item->Prefix()));
        ini.WriteString(section, Key(i, "Suffix"), TAppSettingsBase::EncodeSpecialChars(item->Suffix()));
        ini.WriteInteger(section, Key(i, "LPadding"), qint32(item->Padding()));
    }
}

void TSeqNoTemplates::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    for (int i = 0; i < getCount(); ++i) {
        TSeqNoTemplate* item = getPointer(i);
        if (!item || !ini.ValueExists(section, Key(i, "Prefix")) || !ini.ValueExists(section, Key(i, "Suffix"))
            || !ini.ValueExists(section, Key(i, "LPadding")))
            continue;
        item->SetPrefix(TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, Key(i, "Prefix"), item->Prefix())));
        item->SetSuffix(TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, Key(i, "Suffix"), item->Suffix())));
        item->SetPadding(quint32(ini.ReadInteger(section, Key(i, "LPadding"), qint32(item->Padding()))));
    }
}

QString TSeqNoTemplates::TranslateSeqNoTemplate(const QString& text, TDateTime date)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    const QString year4 = QString::number(year);
    // 2019 gives "19"; this counts on a year of four digits.
    const QString year2 = year4.mid(2, 2);
    const QString month1 = QString::number(month);
    const QString month2 = month1.size() == 1 ? u'0' + month1 : month1;
    const QString day1 = QString::number(day);
    const QString day2 = day1.size() == 1 ? u'0' + day1 : day1;

    const std::pair<const char*, const QString*> tokens[] = {
        {"#RRRR#", &year4}, {"#RR#", &year2},  {"#YYYY#", &year4}, {"#YY#", &year2},
        {"#MM#", &month2},  {"#M#", &month1},  {"#DD#", &day2},    {"#D#", &day1},
    };
    QString result = text;
    // Each token includes both its # signs, so #M# cannot match inside #MM#, and the digits put in
    // form no new token.
    for (const auto& [token, value] : tokens)
        result.replace(QLatin1String(token), *value, Qt::CaseInsensitive);
    return result;
}

bool TSeqNoTemplates::SeqNoMatchesTemplate(const QString& number, const QString& prefix, const QString& suffix)
{
    // A number shorter than prefix and suffix together has nothing between them, however the
    // two overlap in it: it matches when it starts with the one and ends with the other.
    if (!prefix.isEmpty() && !number.startsWith(prefix, Qt::CaseSensitive))
        return false;
    if (!suffix.isEmpty() && !number.endsWith(suffix, Qt::CaseSensitive))
        return false;
    for (QChar c : Middle(number, prefix, suffix)) {
        // Only the ASCII digits pass, where QChar::isDigit would take those of other scripts too.
        // An empty middle also passes.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Does not check that the number fits: other characters between prefix and suffix are dropped, so
// "1a2" reads as 12. Call SeqNoMatchesTemplate first where that matters.
quint32 TSeqNoTemplates::GetSeqNoCounter(const QString& number, const QString& prefix, const QString& suffix)
{
    QString digits;
    for (QChar c : Middle(number, prefix, suffix)) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    // Reading 64 bits first lets 4294967297 give 0 instead of wrapping round to 1.
    return ok && value <= std::numeric_limits<quint32>::max() ? quint32(value) : 0;
}
