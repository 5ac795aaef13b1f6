#include "billvault/store/dbstorage.h"

#include "foundation/datetime.h"

#include <gtest/gtest.h>

namespace {

struct TSeqNoExpansionCase {
    const char* Pattern;
    const char* Expected;
};

TEST(SeqNoTemplates, ExpandsTheDateTokensOnceEach)
{
    const Dbstorage::TDBStorage store;
    const TDateTime march7 = EncodeDate(2017, 3, 7);
    const TSeqNoExpansionCase cases[] = {
        {"FV/#MM#/#RRRR#/", "FV/03/2017/"},
        {"#M#-#D#", "3-7"},
        {"#mm#", "03"},
        {"#yyyy#/#Rr#", "2017/17"},
        {"#YY##YY#", "17#YY#"},
        {"#DD#.#MM#.#YY#", "07.03.17"},
        {"", ""},
        {"FV", "FV"},
    };
    for (const TSeqNoExpansionCase& c : cases)
        EXPECT_EQ(store.ExpandSeqNoTemplate(QString::fromUtf8(c.Pattern), march7), QString::fromUtf8(c.Expected))
            << c.Pattern;
}

struct TSeqNoMatchCase {
    const char* Number;
    const char* Prefix;
    const char* Suffix;
    bool Matches;
    int Running;
};

TEST(SeqNoTemplates, MatchesAndExtractsTheRunningNumber)
{
    const Dbstorage::TDBStorage store;
    const TSeqNoMatchCase cases[] = {
        {"FV/12/2017", "FV/", "/2017", true, 12},
        {"FV/1a/2017", "FV/", "/2017", false, 1},
        {"fv/12/2017", "FV/", "/2017", false, 12},
        {"FV/12/2018", "FV/", "/2017", false, 12},
        {"FV/2017", "FV/", "/2017", true, 0}, // prefix and suffix overlap: empty middle
        {"0042", "", "", true, 42},
        {"", "", "", true, 0},
        {"12a", "", "", false, 12},
        {"FV/007", "FV/", "", true, 7},
    };
    for (const TSeqNoMatchCase& c : cases) {
        const QString number = QString::fromUtf8(c.Number);
        const QString prefix = QString::fromUtf8(c.Prefix);
        const QString suffix = QString::fromUtf8(c.Suffix);
        EXPECT_EQ(store.MatchesSeqNoPattern(number, prefix, suffix), c.Matches) << c.Number;
        if (c.Matches) {
            EXPECT_EQ(store.ExtractSeqNo(number, prefix, suffix), c.Running) << c.Number;
        }
    }
}

} // namespace
