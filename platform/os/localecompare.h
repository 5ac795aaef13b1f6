#pragma once
// The system's comparison of texts by the user's locale (CompareString of the regional
// settings' locale), the one behind AnsiCompareStr/AnsiCompareText, WideCompareStr/
// WideCompareText, a string list's default sort and the sorted lists and combo boxes.
//
// It is a word sort: a hyphen and an apostrophe weigh nothing until two texts are otherwise
// equal, so "coop" and "co-op" stand together; every other symbol, the blank included, sorts
// before digits and letters ("Nowak Anna" before "Nowakowski", "FV1" before "FV-2"); digits
// are characters, not numbers ("FV10" before "FV2"); letters go in the order of the user's
// language (in Polish a ą b c ć … ł … ń o ó … ś … z ź ż). Texts equal but for their letter
// case are equal to the case-insensitive form; the case-sensitive one puts the small letter
// first, and only where the texts are otherwise equal.
#include <QCollator>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace Platform {

// Case-sensitive: -1, 0 or 1.
int WideCompareStr(QStringView a, QStringView b);
// Letter case ignored: -1, 0 or 1.
int WideCompareText(QStringView a, QStringView b);

// The keys of many texts for the comparison, each made once: a list that sorts many rows
// compares its rows' keys, which order them as the comparison of their texts does.
// The keys follow the locale of the moment they are made.
class TWideSortKeys {
public:
    explicit TWideSortKeys(Qt::CaseSensitivity caseSensitivity);

    void Reserve(size_t count);
    // The key of the next text: its index is the count before.
    void Add(const QString& text);
    size_t Count() const { return FLetters.size(); }
    // The comparison of the texts of two keys: -1, 0 or 1.
    int Compare(size_t a, size_t b) const
    {
        const int letters = FLetters[a].compare(FLetters[b]);
        if (letters != 0)
            return letters < 0 ? -1 : 1;
        return FMarks.empty() ? 0 : CompareMarks(a, b);
    }

private:
    int CompareMarks(size_t a, size_t b) const;

    QCollator FCollator;
    std::vector<QCollatorSortKey> FLetters; // each text without its hyphens and apostrophes
    std::vector<QString> FMarks;            // where they stood, for texts otherwise equal; none
                                            // until a text has them
};

// The texts' order by the comparison, as their indexes, each text's key made once; texts that
// compare equal keep the order they are given in, descending too.
std::vector<qsizetype> WideSortOrder(const QStringList& texts, Qt::CaseSensitivity caseSensitivity,
                                     bool descending = false);
// The texts themselves in that order, ascending.
QStringList WideSorted(const QStringList& texts, Qt::CaseSensitivity caseSensitivity);

// The comparison's last level, for a caller that orders texts of one kind faster by itself
// and finds two equal but for their hyphens and apostrophes: the marks in the order they
// stand, by their places in the text (the earlier first), an apostrophe before a hyphen in
// one place, and a text whose marks end first before the other ("coop", "co-op", "coop-");
// -1, 0 or 1.
int CompareWordMarks(QStringView a, QStringView b);
// Whether the comparison weighs the character only at its last level.
constexpr bool IsWordMark(char16_t c)
{
    return c == u'-' || c == u'\'';
}

} // namespace Platform
