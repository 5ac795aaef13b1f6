#include "platform/os/localecompare.h"

#include "platform/os/regionalsettings.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace Platform {

namespace {

// The language's collation (the toolkit's, from ICU) orders the letters, and with its
// punctuation kept as characters (not ignored) it puts the blank and every symbol before
// the digits and letters, digits as characters and small letters before capitals, as the
// classic table does. Only the hyphen and the apostrophe differ: the classic word sort
// leaves them out until the texts are otherwise equal, where the collation weighs them as
// symbols. So the collation sees each text without them, and CompareWordMarks settles the
// rest.
struct TLocaleCollators {
    QLocale Locale;
    QCollator Sensitive;
    QCollator Insensitive;
};

// The classic comparison has no order of character codes: a desktop without a language (the
// C locale, whose collator compares codes) sorts by the default table, ICU's root collation,
// which is English's.
QLocale CollatingLocale(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

const QCollator& LocaleCollator(Qt::CaseSensitivity caseSensitivity)
{
    // One pair for each thread: a collator makes itself ready on first use, which two threads
    // must not do at once. Made again when the regional settings change their locale.
    thread_local std::optional<TLocaleCollators> collators;
    const QLocale& locale = Regional().Locale;
    if (!collators || collators->Locale != locale) {
        const QLocale collating = CollatingLocale(locale);
        collators.emplace(TLocaleCollators{locale, QCollator(collating), QCollator(collating)});
        collators->Sensitive.setCaseSensitivity(Qt::CaseSensitive);
        collators->Insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return caseSensitivity == Qt::CaseSensitive ? collators->Sensitive : collators->Insensitive;
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

qsizetype FirstWordMark(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsWordMark(text[i].unicode()))
            return i;
    return -1;
}

// The text without its hyphens and apostrophes: the text itself when it has none, else a copy
// made in room.
QStringView WithoutWordMarks(QStringView text, QString& room)
{
    const qsizetype first = FirstWordMark(text);
    if (first < 0)
        return text;
    room.reserve(text.size() - 1);
    room.append(text.left(first));
    for (qsizetype i = first + 1; i < text.size(); ++i)
        if (!IsWordMark(text[i].unicode()))
            room.append(text[i]);
    return room;
}

// The marks of a text as CompareWordMarks orders them: for each, its place and then its kind,
// as two code units, so that comparing two such texts by their codes compares the marks.
QString WordMarks(QStringView text)
{
    QString marks;
    for (qsizetype i = FirstWordMark(text); i >= 0 && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!IsWordMark(c))
            continue;
        // A place beyond the code units' range is no place a text of the program reaches.
        marks.append(QChar(char16_t(std::min<qsizetype>(i, 0xFFFF))));
        marks.append(QChar(c == u'\'' ? u'\x01' : u'\x02'));
    }
    return marks;
}

int CompareWords(QStringView a, QStringView b, Qt::CaseSensitivity caseSensitivity)
{
    QString roomA;
    QString roomB;
    const QStringView lettersA = WithoutWordMarks(a, roomA);
    const QStringView lettersB = WithoutWordMarks(b, roomB);
    const QCollator& collator = LocaleCollator(caseSensitivity);
    // The toolkit puts an empty text before any other without asking the collation, which
    // finds a text of characters it ignores (control characters) equal to it: the keys ask.
    const int letters = lettersA.isEmpty() == lettersB.isEmpty()
                      ? collator.compare(lettersA, lettersB)
                      : collator.sortKey(lettersA.toString()).compare(collator.sortKey(lettersB.toString()));
    return letters != 0 ? Sign(letters) : CompareWordMarks(a, b);
}

} // namespace

int WideCompareStr(QStringView a, QStringView b)
{
    return CompareWords(a, b, Qt::CaseSensitive);
}

int WideCompareText(QStringView a, QStringView b)
{
    return CompareWords(a, b, Qt::CaseInsensitive);
}

int CompareWordMarks(QStringView a, QStringView b)
{
    if (FirstWordMark(a) < 0 && FirstWordMark(b) < 0)
        return 0;
    return Sign(WordMarks(a).compare(WordMarks(b)));
}

TWideSortKeys::TWideSortKeys(Qt::CaseSensitivity caseSensitivity) : FCollator(LocaleCollator(caseSensitivity))
{
}

void TWideSortKeys::Reserve(size_t count)
{
    FLetters.reserve(count);
}

void TWideSortKeys::Add(const QString& text)
{
    if (FirstWordMark(text) < 0) {
        FLetters.push_back(FCollator.sortKey(text));
        if (!FMarks.empty())
            FMarks.emplace_back();
        return;
    }
    QString letters;
    WithoutWordMarks(text, letters);
    FLetters.push_back(FCollator.sortKey(letters));
    if (FMarks.empty())
        FMarks.resize(FLetters.size() - 1);
    FMarks.push_back(WordMarks(text));
}

int TWideSortKeys::CompareMarks(size_t a, size_t b) const
{
    return Sign(FMarks[a].compare(FMarks[b]));
}

std::vector<qsizetype> WideSortOrder(const QStringList& texts, Qt::CaseSensitivity caseSensitivity, bool descending)
{
    TWideSortKeys keys(caseSensitivity);
    keys.Reserve(size_t(texts.size()));
    for (const QString& text : texts)
        keys.Add(text);
    std::vector<qsizetype> order(keys.Count());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    const int direction = descending ? -1 : 1;
    std::stable_sort(order.begin(), order.end(), [&keys, direction](qsizetype a, qsizetype b) {
        return direction * keys.Compare(size_t(a), size_t(b)) < 0;
    });
    return order;
}

QStringList WideSorted(const QStringList& texts, Qt::CaseSensitivity caseSensitivity)
{
    QStringList sorted;
    sorted.reserve(texts.size());
    for (qsizetype i : WideSortOrder(texts, caseSensitivity))
        sorted.append(texts[i]);
    return sorted;
}

} // namespace Platform
